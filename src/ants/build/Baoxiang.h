#pragma once
// A treasure chest buried in the rock a little ahead of the digging. It remembers the chunks
// its trigger touches; once every one of them is dug it flies toward the camera, opens (-563)
// and goes back to the pool a second later.
#include <vector>

#include "engine/base/Math3D.h"
#include "engine/object/Behaviour.h"
#include "engine/object/ObjectRef.h"
#include "engine/routine/Routine.h"
#include "engine/world/TriggerReceiver.h"

namespace TesselEngine {
class Animation;
class GameObject;
}  // namespace TesselEngine

namespace Nq::Game {

class Baoxiang : public TesselEngine::Behaviour, public TesselEngine::TriggerReceiver {
public:
    static constexpr float kChunkZ = -5.0f;
    static constexpr float kFlyZ = -10.0f;
    static constexpr float kFlyScale = 3.0f;

    // Puts the chest at a chunk's position, turned at random, and forgets the chunks it touched.
    void Init(const TesselEngine::Vector3& pos);

    // The chunks met so far (tests, diagnostics).
    const std::vector<TesselEngine::ObjectRef<TesselEngine::GameObject>>& CurCompList() const { return curCompList; }
    // The watch has seen every chunk dug and the chest is on its way out.
    bool IsOpening() const { return m_IsOpening; }

    void OnTriggerEnter(TesselEngine::Collider& other) override;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    TesselEngine::Routine CheckCompVisiable();
    bool AnyCompShown() const;

    std::vector<TesselEngine::ObjectRef<TesselEngine::GameObject>> curCompList;
    TesselEngine::ObjectRef<TesselEngine::Animation> openAnim;
    bool openClip = false;  // the model has its "Open" clip (looked up, never played)
    bool m_IsOpening = false;
};

}  // namespace Nq::Game
