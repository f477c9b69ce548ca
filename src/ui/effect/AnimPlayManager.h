#pragma once
// Stand-in until the effects land: the one world effect the game scene plays at a fixed place.
// It takes the effect from the object pool, puts it at the position, and after the play time
// gives it back and calls the end callback. The real AnimPlayManager replaces this file.
#include <functional>
#include <string>

#include "core/app/SingletonOfMono.h"
#include "core/res/GameObjectPool.h"
#include "engine/base/Math3D.h"
#include "engine/object/GameObject.h"
#include "engine/object/ObjectRef.h"
#include "engine/object/Transform.h"

class AnimPlayManager : public SingletonOfMono<AnimPlayManager> {
public:
    using Vector3 = TesselEngine::Vector3;
    using EndCallback = std::function<void()>;

    static constexpr const char* kEffectPath = "Prefab/Effect";

    void DoFixedPosEffAnim(const std::string& animPath, const std::string& animName, const Vector3& palyPos,
                           float playTime, EndCallback palyEndCallBack) {
        GameObjectPool* pool = GameObjectPool::Instance();
        TesselEngine::GameObject* go = pool ? pool->GetGo(animPath, animName) : nullptr;
        if (!go) {
            // Callers that go on from the end never wait for an effect that cannot play.
            if (palyEndCallBack) palyEndCallBack();
            return;
        }
        go->transform()->SetParent(transform(), true);
        go->transform()->SetPosition(palyPos);
        go->transform()->SetRotation(TesselEngine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
        go->transform()->SetLocalScale(Vector3(1.0f));
        go->SetActive(true);
        ++m_playing;
        TesselEngine::ObjectRef<TesselEngine::GameObject> ref(go);
        Invoke(
            "DoFixedPosEffAnim",
            [this, ref, animPath, animName, end = std::move(palyEndCallBack)] {
                --m_playing;
                if (TesselEngine::GameObject* g = ref.get())
                    if (GameObjectPool* p = GameObjectPool::Instance())
                        p->ReleaseGo(PoolObjectType::POT_Effect, animPath, animName, g);
                if (end) end();
            },
            playTime);
    }

    // Effects started and not yet ended (tests, diagnostics).
    int PlayingCount() const { return m_playing; }

private:
    int m_playing = 0;
};
