#pragma once
// The reward and feedback effects: each operation takes an object of the effect's template
// from the object pool, places it (world effects under the manager's own object, screen
// effects under the UI's centre container, at positions in UI world units), gives its
// controller the play's parameters, starts it and, when the controller ends, returns the
// object to the pool before calling the caller's end callback.
//
// An effect whose template cannot be had plays nothing and calls the end callback at once:
// callers that go on from the end (an introduction after a flight) never wait for nothing.
#include <functional>
#include <string>
#include <vector>

#include "core/app/SingletonOfMono.h"
#include "core/num/IdleNum.h"
#include "engine/base/Math3D.h"
#include "uikit/effect/AnimControl.h"

namespace TesselEngine {
class Transform;
}

class AnimPlayManager : public SingletonOfMono<AnimPlayManager> {
public:
    using Vector3 = TesselEngine::Vector3;
    using EndCallback = std::function<void()>;

    static constexpr const char* kEffectPath = "Prefab/Effect";

    void DoFixedPosEffAnim(const std::string& animPath, const std::string& animName, const Vector3& palyPos,
                           float playTime, EndCallback palyEndCallBack);
    // Placed at the transform's position; the effect plays unrotated.
    void DoFixedPosEffAnim(const std::string& animPath, const std::string& animName, TesselEngine::Transform* palyTf,
                           float playTime, EndCallback palyEndCallBack);
    void DoGoldFlyAnim(const Vector3& startPos, const Vector3& endPos, float playTime, EndCallback palyEndCallBack);
    void DoDiamondFlyAnim(const std::vector<Vector3>& startPos, const Vector3& endPos, float playTime,
                          EndCallback palyEndCallBack);
    void DoOpenTreasureAnim(const Vector3& startPos, const Vector3& endPos, float playTime,
                            EndCallback palyEndCallBack);
    void DoPaperAnim(float hight, float playTime, EndCallback callback);
    void ShowGoldTxtUpEffAnim(const NQ::Core::Num::IdleNum& goldNum, const Vector3& palyPos, float playTime,
                              EndCallback palyEndCallBack);
    void DoBookFlyAnim(const Vector3& startPos, const Vector3& endPos, int bookNum, float playTime,
                       EndCallback palyEndCallBack);

    // Effects started and not yet ended (tests, diagnostics).
    int PlayingCount() const { return m_playing; }

private:
    enum class Space { World, Screen };

    // The shared steps of every operation; `fill` writes the play's keys.
    template <typename Ctrl>
    void Play(const std::string& path, const std::string& name, Space space, float time,
              const std::function<void(AnimParams&)>& fill, EndCallback end,
              const std::function<void(TesselEngine::GameObject&)>& place = {});

    AnimParams parms_Dic;
    int m_playing = 0;
};
