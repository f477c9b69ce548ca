/*
 * Keeps one engine's enabled colliders and answers ray and sphere queries and trigger contacts
 * over them. Colliders and their cached bounding boxes sit in two parallel arrays, and each
 * collider stores its own index. Queries call Sync first, which refreshes the boxes only when
 * something changed. After each fixed step a hook compares the current overlaps with the previous
 * ones and sends enter, stay and exit calls. The world drops itself when its last collider leaves.
 */
#include "engine/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_set>

#include "engine/Collider.h"
#include "engine/Engine.h"
#include "engine/EngineLocal.h"
#include "engine/GameObject.h"
#include "engine/Ray.h"
#include "engine/RaycastHit.h"
#include "engine/TriggerReceiver.h"

namespace TesselEngine {
namespace {

EngineLocal<PhysicsWorld>& worlds() {
    static EngineLocal<PhysicsWorld> w;
    return w;
}

// Gives the same key whichever way round the pair comes: IDs 7 and 3 both ways give 3 in the high
// half and 7 in the low half.
std::uint64_t pairKey(const Collider& a, const Collider& b) {
    auto ia = static_cast<std::uint32_t>(a.GetInstanceID()), ib = static_cast<std::uint32_t>(b.GetInstanceID());
    if (ia > ib) std::swap(ia, ib);
    return (static_cast<std::uint64_t>(ia) << 32) | ib;
}

enum class TriggerCall { Enter, Stay, Exit };

// Sends one call to the receivers on `self`'s object, if both colliders still exist.
void deliver(const ObjectRef<Collider>& self, const ObjectRef<Collider>& other, TriggerCall call) {
    Collider* s = self.get();
    Collider* o = other.get();
    if (!s || !o || !s->gameObject() || !s->gameObject()->activeInHierarchy()) return;
    // Receivers are gathered before any is called, because a callback may add or destroy
    // components while the list is being walked.
    std::vector<std::pair<TriggerReceiver*, LifeWatch>> receivers;
    GameObject* g = s->gameObject();
    for (size_t i = 0; i < g->componentCount(); ++i) {
        Component* c = g->GetComponentAt(i);
        if (c->destroying()) continue;
        if (auto* r = dynamic_cast<TriggerReceiver*>(c)) receivers.emplace_back(r, c->Watch());
    }
    for (auto& [r, w] : receivers) {
        // An earlier receiver may have destroyed this one or the other collider, so both are
        // checked again before each call.
        if (!w.Alive() || !other.get()) continue;
        switch (call) {
            case TriggerCall::Enter: r->OnTriggerEnter(*o); break;
            case TriggerCall::Stay: r->OnTriggerStay(*o); break;
            case TriggerCall::Exit: r->OnTriggerExit(*o); break;
        }
    }
}

} // namespace

PhysicsWorld::PhysicsWorld(Engine& engine) : engine_(&engine) {
    Engine* e = engine_;
    // The hook captures the engine rather than `this` and looks the world up on each run. The
    // shared pointer keeps the world alive through the pass even if a receiver removes the last
    // collider.
    hook_ = engine.AddPhaseHook(FramePhase::AfterFixedStep, [e] {
        if (auto w = PhysicsWorld::Share(e)) w->RunTriggerPass();
    });
}

PhysicsWorld::~PhysicsWorld() = default;

// The raw pointer does not keep the world alive; use Share where colliders may be removed during
// the work.
PhysicsWorld* PhysicsWorld::Of(const Engine* engine) { return engine ? worlds().Find(engine).get() : nullptr; }

std::shared_ptr<PhysicsWorld> PhysicsWorld::Share(const Engine* engine) { return worlds().Find(engine); }

PhysicsWorld& PhysicsWorld::Obtain(Engine& engine) { return worlds().Obtain(engine); }

void PhysicsWorld::Add(Collider& c) {
    // A slot of 0 or more means already listed, so adding twice has no effect.
    if (c.slot_ >= 0) return;
    c.slot_ = static_cast<int>(colliders_.size());
    colliders_.push_back(&c);
    // An invalid placeholder keeps both arrays the same length; the membership flag makes the next
    // Sync fill it in.
    boxes_.push_back(Box{{0, 0, 0}, {0, 0, 0}, false});
    if (c.isTrigger()) ++triggerCount_;
    membershipChanged_ = true;
}

void PhysicsWorld::Remove(Collider& c) {
    const int slot = c.slot_;
    if (slot < 0 || static_cast<size_t>(slot) >= colliders_.size() || colliders_[static_cast<size_t>(slot)] != &c)
        return;
    // Keep enable order for deterministic results: shift the tail down.
    colliders_.erase(colliders_.begin() + slot);
    boxes_.erase(boxes_.begin() + slot);
    // Removing slot 1 of three moves the third collider from slot 2 to 1, so the stored indices of
    // the tail must follow.
    for (size_t i = static_cast<size_t>(slot); i < colliders_.size(); ++i) colliders_[i]->slot_ = static_cast<int>(i);
    c.slot_ = -1;
    if (c.isTrigger()) --triggerCount_;
    membershipChanged_ = true;
    if (colliders_.empty()) {
        // The hook goes first, while the members are still valid. Nothing may touch a member after
        // the drop.
        engine_->RemovePhaseHook(hook_);
        worlds().Drop(engine_);  // may free `this`
    }
}

// Keeps the count right for listed colliders only; an unlisted one is counted by Add when it
// joins.
void PhysicsWorld::OnTriggerFlagChanged(Collider& c) {
    if (c.slot_ < 0) return;
    triggerCount_ += c.isTrigger() ? 1 : -1;
}

void PhysicsWorld::Sync() {
    const std::uint64_t te = Transform::changeEpoch(), se = Collider::shapeEpoch();
    // With no collider added or removed and both change counts as before, the boxes are still
    // right. Otherwise every box is refreshed, even if just one collider moved.
    if (!membershipChanged_ && te == syncedTransformEpoch_ && se == syncedShapeEpoch_) return;
    for (size_t i = 0; i < colliders_.size(); ++i) {
        const ColliderShape& s = colliders_[i]->worldShape();
        Box& b = boxes_[i];
        b.valid = s.valid;
        const Vector3 mn = s.aabb.min(), mx = s.aabb.max();
        for (int k = 0; k < 3; ++k) {
            b.mn[k] = mn[k];
            b.mx[k] = mx[k];
        }
    }
    syncedTransformEpoch_ = te;
    syncedShapeEpoch_ = se;
    membershipChanged_ = false;
}

// Passes on colliders whose box the ray crosses within maxDistance and which pass the trigger and
// layer filters. This is a coarse test: the callback must still test the real shape.
template <typename Fn>
void PhysicsWorld::ForEachRayCandidate(const Ray& ray, float maxDistance, LayerMask mask, bool hitTriggers, Fn&& fn) {
    // Written as a negated comparison so that a NaN distance is rejected too; infinity is
    // accepted.
    if (!(maxDistance >= 0.0f) || ray.direction == Vector3(0.0f)) return;
    for (int k = 0; k < 3; ++k)
        if (!std::isfinite(ray.origin[k]) || !std::isfinite(ray.direction[k])) return;
    Sync();
    float inv[3];
    for (int k = 0; k < 3; ++k)
        inv[k] = ray.direction[k] != 0.0f ? 1.0f / ray.direction[k] : std::numeric_limits<float>::infinity();
    const size_t n = colliders_.size();
    for (size_t i = 0; i < n; ++i) {
        const Box& b = boxes_[i];
        if (!b.valid) continue;
        // The range of ray distances still inside the box, narrowed axis by axis; the ray misses
        // once it is empty.
        float t0 = 0.0f, t1 = maxDistance;
        bool miss = false;
        for (int k = 0; k < 3 && !miss; ++k) {
            const float o = ray.origin[k];
            if (ray.direction[k] == 0.0f) {
                // A ray parallel to this pair of faces lies between them for its whole length or
                // not at all.
                miss = o < b.mn[k] || o > b.mx[k];
                continue;
            }
            float a = (b.mn[k] - o) * inv[k], c = (b.mx[k] - o) * inv[k];
            // A negative direction reaches the far face first: origin 5, direction -1 and box 1..3
            // give 4 and 2, swapped to 2..4.
            if (a > c) std::swap(a, c);
            t0 = std::max(t0, a);
            t1 = std::min(t1, c);
            miss = t0 > t1;
        }
        if (miss) continue;
        Collider* col = colliders_[i];
        if (!hitTriggers && col->isTrigger()) continue;
        GameObject* g = col->gameObject();
        if (!g || !mask.Contains(g->layer())) continue;
        fn(*col);
    }
}

bool PhysicsWorld::Raycast(const Ray& ray, float maxDistance, LayerMask mask, bool hitTriggers, RaycastHit& hit) {
    bool found = false;
    float best = maxDistance;
    ForEachRayCandidate(ray, maxDistance, mask, hitTriggers, [&](Collider& c) {
        float d = 0.0f;
        Vector3 p, nrm;
        // The best distance so far limits each further shape test. On a tie the strict comparison
        // keeps the collider that was enabled first.
        if (c.worldShape().Raycast(ray, best, d, p, nrm) && (!found || d < best)) {
            found = true;
            best = d;
            hit.colliderRef = ObjectRef<Collider>(&c);
            hit.distance = d;
            hit.point = p;
            hit.normal = nrm;
        }
    });
    return found;
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const Ray& ray, float maxDistance, LayerMask mask, bool hitTriggers) {
    std::vector<RaycastHit> out;
    ForEachRayCandidate(ray, maxDistance, mask, hitTriggers, [&](Collider& c) {
        RaycastHit h;
        if (c.Raycast(ray, h, maxDistance)) out.push_back(std::move(h));
    });
    // Stable, so hits at equal distance stay in enable order.
    std::stable_sort(out.begin(), out.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return out;
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(const Vector3& center, float radius, LayerMask mask,
                                                   bool hitTriggers) {
    std::vector<Collider*> out;
    // A NaN, infinite or negative radius finds nothing; zero is allowed and probes a point.
    if (!std::isfinite(radius) || radius < 0.0f) return out;
    Sync();
    const ColliderShape probe = ColliderShape::MakeSphere(Matrix4x4(1.0f), center, radius);
    for (Collider* c : colliders_) {
        if (!hitTriggers && c->isTrigger()) continue;
        if (!c->gameObject() || !mask.Contains(c->gameObject()->layer())) continue;
        if (ColliderShape::Overlap(probe, c->worldShape())) out.push_back(c);
    }
    return out;
}

void PhysicsWorld::RunTriggerPass() {
    // With no triggers left, the pass must still run while old contacts remain, so that their
    // exits are sent.
    if (triggerCount_ <= 0 && contacts_.empty()) return;
    Sync();
    // Current contacts, in enable order of the trigger, then of the other collider.
    std::vector<Contact> now;
    std::unordered_set<std::uint64_t> nowKeys;
    if (triggerCount_ > 0) {
        for (Collider* t : colliders_) {
            if (!t->isTrigger()) continue;
            const ColliderShape& ts = t->worldShape();
            if (!ts.valid) continue;
            for (Collider* o : colliders_) {
                // Colliders on the same object do not touch each other.
                if (o == t || o->gameObject() == t->gameObject()) continue;
                if (!ColliderShape::Overlap(ts, o->worldShape())) continue;
                const std::uint64_t key = pairKey(*t, *o);
                // Two overlapping triggers are met twice, once from each side; the key lets only
                // the first through.
                if (nowKeys.insert(key).second) now.push_back(Contact{key, ObjectRef<Collider>(t), ObjectRef<Collider>(o)});
            }
        }
    }
    std::unordered_set<std::uint64_t> before;
    for (auto& c : contacts_) before.insert(c.key);
    struct Event {
        ObjectRef<Collider> self, other;
        TriggerCall call;
    };
    std::vector<Event> events;
    for (auto& c : now) {
        // A pair also present in the last pass is a stay, a new one an enter. Both sides get their
        // own event.
        const TriggerCall call = before.count(c.key) ? TriggerCall::Stay : TriggerCall::Enter;
        events.push_back({c.a, c.b, call});
        events.push_back({c.b, c.a, call});
    }
    for (auto& c : contacts_) {
        if (nowKeys.count(c.key)) continue;
        // A side that left the world (disabled, inactive, destroyed) hears nothing; the other
        // side still hears the exit while the leaver exists.
        events.push_back({c.a, c.b, TriggerCall::Exit});
        events.push_back({c.b, c.a, TriggerCall::Exit});
    }
    // Stored before any delivery, so the record is complete whatever the receivers do; the events
    // hold their own references.
    contacts_ = std::move(now);
    // Receivers may change the world (destroy, deactivate, move); the list above is fixed.
    auto keepAlive = Share(engine_);
    for (auto& e : events) {
        Collider* s = e.self.get();
        // Checked at delivery time, since an earlier event in this pass may have destroyed or
        // disabled this side.
        if (!s || s->worldSlot() < 0) continue;
        deliver(e.self, e.other, e.call);
    }
}

} // namespace TesselEngine
