/*
 * Runs a treasure chest that lies among dig chunks until they are gone. Trigger contacts collect
 * the chunk objects touching it, and a routine started on each enable polls that list once a
 * second. When none is shown any more, the chest flies up, posts the open message and goes back to
 * the pool. Since chests are reused, Init has to undo what the last flight and the last place left
 * behind.
 */
#include "ants/build/Baoxiang.h"

#include <algorithm>

#include "ants/BuildManager.h"
#include "ants/build/BuildManagerDetail.h"
#include "core/bus/GameMessageDefine.h"
#include "core/bus/MessageFactory.h"
#include "core/res/GameObjectPool.h"
#include "engine/anim/Animation.h"
#include "engine/base/Random.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/world/Collider.h"
#include "engine/world/FracturedChunk.h"
#include "engine/world/LayerMask.h"
#include "engine/world/Renderer.h"

namespace Nq::Game {

using TesselEngine::GameObject;
using TesselEngine::Math3D;
using TesselEngine::Random;
using TesselEngine::Vector3;

void Baoxiang::Awake() {
    openAnim = gameObject()->GetComponentInChildren<TesselEngine::Animation>(true);
    openClip = openAnim && openAnim->GetClip("Open") != nullptr;
}

void Baoxiang::OnEnable() {
    m_IsOpening = false;
    StartCoroutine(CheckCompVisiable(), "CheckCompVisiable");
}

void Baoxiang::Init(const Vector3& pos) {
    curCompList.clear();
    m_IsOpening = false;
    TesselEngine::Transform* t = transform();
    t->SetLocalScale(Vector3(1.0f));
    // Only x and y of the given position count; the depth is fixed to that of the chunks.
    t->SetPosition(Vector3(pos.x, pos.y, kChunkZ));
    // The half turn puts the second angle between 135 and 225 degrees.
    t->SetRotation(Math3D::Euler(Random::Range(0.0f, 20.0f), Random::Range(-45.0f, 45.0f) + 180.0f,
                                 Random::Range(-45.0f, 45.0f)));
}

void Baoxiang::OnTriggerEnter(TesselEngine::Collider& other) {
    GameObject* go = other.gameObject();
    if (!go || go->layer() != TesselEngine::LayerMask::NameToLayer("CompObj")) return;
    // An object can enter more than once but is listed once. Expired references yield null and
    // never match, as go is not null here.
    const bool known = std::any_of(curCompList.begin(), curCompList.end(),
                                   [&](const TesselEngine::ObjectRef<GameObject>& g) { return g.get() == go; });
    if (!known) curCompList.emplace_back(go);
}

// Objects that are destroyed or inactive count as gone, and an empty list gives false, which lets
// the chest open.
bool Baoxiang::AnyCompShown() const {
    for (const auto& ref : curCompList) {
        GameObject* go = ref.get();
        if (!go || !go->activeInHierarchy()) continue;
        // A chunk's own shown flag decides alone; renderers are only asked for objects without a
        // chunk.
        if (auto* chunk = go->GetComponent<TesselEngine::FracturedChunk>()) {
            if (chunk->isShown()) return true;
            continue;
        }
        for (auto* r : go->GetComponents<TesselEngine::Renderer>())
            if (r->enabled()) return true;
    }
    return false;
}

TesselEngine::Routine Baoxiang::CheckCompVisiable() {
    // 1.
    if (TesselEngine::Animation* anim = openAnim.get()) anim->Play("Idle");
    // Leaves time for trigger contacts to arrive before the first check, because an empty list
    // would read as uncovered.
    co_await TesselEngine::WaitForSeconds{1.0f};
    // 2.
    while (AnyCompShown()) co_await TesselEngine::WaitForSeconds{1.0f};
    // 3.
    m_IsOpening = true;
    TesselEngine::Transform& t = *transform();
    // The start position is read before the tweens begin, so the flight target is relative to
    // where the chest lay.
    const Vector3 p = t.position();
    TesselEngine::DOMove(t, Vector3(p.x, p.y, p.z + kFlyZ), 1.0f);
    TesselEngine::DOScale(t, kFlyScale, 1.0f);
    TesselEngine::DORotate(t, Math3D::Euler(20.0f, 180.0f, 0.0f), 1.0f);
    // Outlasts the one-second tweens by 0.2 seconds, so the message goes out after the flight has
    // ended.
    co_await TesselEngine::WaitForSeconds{1.2f};
    // 4.
    BuildDetail::Post(MessageFactory::CreateMessage(GameMessageDefine::Open_One_Baoxiang));
    // 5.
    co_await TesselEngine::WaitForSeconds{1.0f};
    if (GameObjectPool* pool = GameObjectPool::Instance())
        pool->ReleaseGo(PoolObjectType::POT_Prefab, BuildManager::kBaoxiangPath, BuildManager::kBaoxiangName,
                        gameObject());
}

}  // namespace Nq::Game
