/*
 * Keeps the colliders of each engine and answers ray, sphere and trigger-contact questions about
 * them. Colliders enter through Add and leave through Remove; in between, MarkDirty only queues a
 * moved or reshaped one, and Sync later refreshes its box and grid cells. The queries and the
 * trigger pass call Sync before they read the grid, take rough candidates from it, and let a test
 * on each candidate's real shape decide. A collider's slot_ is its index into colliders_, boxes_,
 * grid_ and marks_, so these four arrays must grow and shrink together.
 */
#include "engine/world/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_set>

#include "engine/loop/Engine.h"
#include "engine/loop/EngineLocal.h"
#include "engine/object/GameObject.h"
#include "engine/world/Collider.h"
#include "engine/world/Ray.h"
#include "engine/world/RaycastHit.h"
#include "engine/world/TriggerReceiver.h"

namespace TesselEngine {
namespace {

EngineLocal<PhysicsWorld>& worlds() {
    static EngineLocal<PhysicsWorld> w;
    return w;
}

// The smaller id goes into the high half, so a pair has one key whichever side comes first: ids 7
// and 3, in either order, give (3 << 32) | 7.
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
    // The receivers are gathered before any of them is called, because a callback may add or
    // destroy components. One added during these calls does not hear the current event.
    std::vector<std::pair<TriggerReceiver*, LifeWatch>> receivers;
    GameObject* g = s->gameObject();
    for (size_t i = 0; i < g->componentCount(); ++i) {
        Component* c = g->GetComponentAt(i);
        if (c->destroying()) continue;
        if (auto* r = dynamic_cast<TriggerReceiver*>(c)) receivers.emplace_back(r, c->Watch());
    }
    for (auto& [r, w] : receivers) {
        // Checked again before each call: an earlier receiver may have destroyed this one, or the
        // other collider, which would leave `o` dangling.
        if (!w.Alive() || !other.get()) continue;
        switch (call) {
            case TriggerCall::Enter:
                r->OnTriggerEnter(*o);
                break;
            case TriggerCall::Stay:
                r->OnTriggerStay(*o);
                break;
            case TriggerCall::Exit:
                r->OnTriggerExit(*o);
                break;
        }
    }
}

}  // namespace

PhysicsWorld::PhysicsWorld(Engine& engine) : engine_(&engine) {
    Engine* e = engine_;
    // The hook captures the engine and not `this`, and looks the world up on each step. The shared
    // pointer keeps the world alive through the pass, even if a receiver removes the last
    // collider.
    hook_ = engine.AddPhaseHook(FramePhase::AfterFixedStep, [e] {
        if (auto w = PhysicsWorld::Share(e)) w->RunTriggerPass();
    });
}

PhysicsWorld::~PhysicsWorld() = default;

// The raw pointer does not keep the world alive. Code that may cause the last collider to leave
// while it still uses the world needs Share instead.
PhysicsWorld* PhysicsWorld::Of(const Engine* engine) {
    return engine ? worlds().Find(engine).get() : nullptr;
}

std::shared_ptr<PhysicsWorld> PhysicsWorld::Share(const Engine* engine) {
    return worlds().Find(engine);
}

PhysicsWorld& PhysicsWorld::Obtain(Engine& engine) {
    return worlds().Obtain(engine);
}

// Adding a collider that already has a slot does nothing. The new box starts invalid and the grid
// entry unlisted; the next Sync fills in both from the collider's shape.
void PhysicsWorld::Add(Collider& c) {
    if (c.slot_ >= 0) return;
    c.slot_ = static_cast<int>(colliders_.size());
    colliders_.push_back(&c);
    boxes_.push_back(Box{{0, 0, 0}, {0, 0, 0}, false});
    grid_.push_back(GridEntry{});
    marks_.push_back(0);
    if (c.isTrigger()) ++triggerCount_;
    // MarkDirty ignores a collider whose flag is already set, so a leftover true would keep this
    // one out of dirty_ and its box would stay invalid.
    c.worldDirty_ = false;
    MarkDirty(c);
}

// The flag keeps a collider from being queued twice, however often it moves between two Syncs.
// Colliders without a slot are ignored, as Sync indexes boxes_ by slot.
void PhysicsWorld::MarkDirty(Collider& c) {
    if (c.worldDirty_ || c.slot_ < 0) return;
    c.worldDirty_ = true;
    dirty_.push_back(&c);
}

void PhysicsWorld::Remove(Collider& c) {
    const int slot = c.slot_;
    // The slot must also point back at this very collider, so a call for one that is not listed
    // here changes nothing.
    if (slot < 0 || static_cast<size_t>(slot) >= colliders_.size() || colliders_[static_cast<size_t>(slot)] != &c)
        return;
    // Must come before the erases below, because it finds the collider's cells through its slot in
    // grid_.
    GridRemove(c);
    // Keep enable order for deterministic results: shift the tail down.
    colliders_.erase(colliders_.begin() + slot);
    boxes_.erase(boxes_.begin() + slot);
    grid_.erase(grid_.begin() + slot);
    marks_.erase(marks_.begin() + slot);
    // Everything behind the gap moved down by one, so the slots are renumbered: after removing
    // slot 2 of 5, old slots 3 and 4 become 2 and 3.
    for (size_t i = static_cast<size_t>(slot); i < colliders_.size(); ++i) colliders_[i]->slot_ = static_cast<int>(i);
    c.slot_ = -1;
    // dirty_ holds raw pointers, so a queued collider has to be taken out before it can go away,
    // or the next Sync would read it.
    if (c.worldDirty_) {
        std::erase(dirty_, &c);
        c.worldDirty_ = false;
    }
    if (c.isTrigger()) --triggerCount_;
    // An empty world ends itself. The hook goes first, while engine_ and hook_ can still be read.
    if (colliders_.empty()) {
        engine_->RemovePhaseHook(hook_);
        worlds().Drop(engine_);  // may free `this`
    }
}

// Call this once after each real change of the flag, since it counts from the new value. A
// collider outside the world is skipped here because Add counts it on entry.
void PhysicsWorld::OnTriggerFlagChanged(Collider& c) {
    if (c.slot_ < 0) return;
    triggerCount_ += c.isTrigger() ? 1 : -1;
}

// The change list and the epoch are shared by all engines, so one drain, started by any world's
// Sync, marks colliders in every world.
void PhysicsWorld::DrainTransformChanges() {
    // Every node touched since the last drain carries a newer stamp than this.
    static std::uint64_t drainedEpoch = 0;
    const std::uint64_t since = drainedEpoch;
    drainedEpoch = Transform::changeEpoch();
    std::vector<Transform*> changed = Transform::TakeChanged();
    if (changed.empty()) return;
    auto movedAtOrAbove = [&](const Transform* t) { return t && t->ChangedSince(since); };
    // Many moved nodes (posed rigs move most of their bones) against few colliders: each
    // collider looks up its own line of parents instead of walking every moved subtree.
    size_t colliderTotal = 0;
    worlds().ForEach([&](const PhysicsWorld& w) { colliderTotal += w.colliders_.size(); });
    // With 30 moved nodes and 50 colliders, 50 < 60 and each collider is checked; with 10 moved
    // nodes, 50 is not below 20 and the moved subtrees are walked.
    if (colliderTotal < changed.size() * 2) {
        worlds().ForEach([&](PhysicsWorld& w) {
            for (Collider* c : w.colliders_)
                if (c && movedAtOrAbove(c->transform())) w.MarkDirty(*c);
        });
        return;
    }
    // Otherwise each moved subtree is walked once: a node below another moved node is covered.
    std::vector<const Transform*> stack;
    for (const Transform* root : changed) {
        // Skips subtrees without colliders, and roots whose parent line also moved, since the walk
        // from the higher node reaches them.
        if (root->collidersBelow() == 0 || movedAtOrAbove(root->parent())) continue;
        stack.push_back(root);
        while (!stack.empty()) {
            const Transform* t = stack.back();
            stack.pop_back();
            const GameObject* g = t->gameObject();
            if (!g) continue;
            for (size_t i = 1; i < g->componentCount(); ++i)
                if (auto* c = dynamic_cast<Collider*>(g->GetComponentAt(i)))
                    if (PhysicsWorld* w = Of(c->registeredWith_)) w->MarkDirty(*c);
            for (int i = 0; i < t->childCount(); ++i) {
                const Transform* child = t->GetChild(i);
                if (child && child->collidersBelow() > 0) stack.push_back(child);
            }
        }
    }
}

// Does the delayed work for all queued colliders. The old cells are left before the new ones are
// entered, as GridInsert overwrites the range GridRemove needs.
void PhysicsWorld::Sync() {
    DrainTransformChanges();
    if (dirty_.empty()) return;
    for (Collider* c : dirty_) {
        c->worldDirty_ = false;
        GridRemove(*c);
        const ColliderShape& s = c->worldShape();
        Box& b = boxes_[static_cast<size_t>(c->slot_)];
        const Vector3 mn = s.aabb.min(), mx = s.aabb.max();
        b.valid = s.valid;
        for (int k = 0; k < 3; ++k) {
            b.mn[k] = mn[k];
            b.mx[k] = mx[k];
            // One infinite or NaN side makes the whole box invalid. GridInsert then lists it
            // nowhere and floor is never cast from such a value.
            if (!std::isfinite(mn[k]) || !std::isfinite(mx[k])) b.valid = false;
        }
        GridInsert(*c);
    }
    dirty_.clear();
}

// Gives a rough answer that callers must still test; the list-all path even includes colliders
// with invalid boxes. Call Sync first, or the cells may be stale.
void PhysicsWorld::BoxCandidates(const Bounds& box, std::vector<Collider*>& out) {
    out.clear();
    constexpr float kLimit = 1e9f;
    const Vector3 mn = box.min(), mx = box.max();
    long long x0 = 0, y0 = 0, x1 = -1, y1 = -1;
    // Written as a negated test so that a NaN side, which fails every comparison, also ends in the
    // list-all path and not in the casts below.
    bool everything = !(mn.x > -kLimit && mn.y > -kLimit && mx.x < kLimit && mx.y < kLimit);
    if (!everything) {
        x0 = std::max(minCellX_, static_cast<long long>(std::floor(mn.x / kCellSize)));
        y0 = std::max(minCellY_, static_cast<long long>(std::floor(mn.y / kCellSize)));
        x1 = std::min(maxCellX_, static_cast<long long>(std::floor(mx.x / kCellSize)));
        y1 = std::min(maxCellY_, static_cast<long long>(std::floor(mx.y / kCellSize)));
        // A box over more cells than there are colliders is cheaper to answer by listing all.
        everything =
            x1 >= x0 && y1 >= y0 && (x1 - x0 + 1) * (y1 - y0 + 1) > static_cast<long long>(colliders_.size()) + 16;
    }
    if (everything) {
        out = colliders_;
        return;
    }
    // A new number makes all old marks stale without clearing them. Zero is kept out of use
    // because Add gives it to new colliders, so on wrap-around the marks are cleared and counting
    // restarts at 1.
    if (++query_ == 0) {
        std::fill(marks_.begin(), marks_.end(), 0u);
        query_ = 1;
    }
    // A collider is listed in several cells, and its mark lets it into the result only once.
    auto take = [&](Collider* c) {
        const size_t i = static_cast<size_t>(c->slot_);
        if (marks_[i] == query_) return;
        marks_[i] = query_;
        out.push_back(c);
    };
    for (Collider* c : large_) take(c);
    for (long long x = x0; x <= x1; ++x)
        for (long long y = y0; y <= y1; ++y)
            if (auto* list = Cell(x, y))
                for (Collider* c : *list) take(c);
    // Cells and the large list give no useful order, so sorting by slot restores enable order.
    std::sort(out.begin(), out.end(), [](const Collider* a, const Collider* b) { return a->slot_ < b->slot_; });
}

std::vector<Collider*>* PhysicsWorld::Cell(long long x, long long y) {
    // x fills the high 32 bits and y the low ones. The mask matters for negative y: without it the
    // sign bits of -1 would flip the x half. GridInsert and GridRemove must build the same key.
    auto it = cells_.find((static_cast<std::uint64_t>(x) << 32) ^ (static_cast<std::uint64_t>(y) & 0xFFFFFFFFu));
    return it == cells_.end() ? nullptr : &it->second;
}

// Lists the collider by its box in boxes_ and records where in grid_, so that GridRemove can undo
// exactly that. An invalid box keeps state 0 and is listed nowhere.
void PhysicsWorld::GridInsert(Collider& c) {
    const size_t slot = static_cast<size_t>(c.slot_);
    const Box& b = boxes_[slot];
    GridEntry& e = grid_[slot];
    e = GridEntry{};
    if (!b.valid) return;
    constexpr float kLimit = 1e9f;  // cell indices stay well inside 32 bits
    bool large = false;
    for (int k = 0; k < 2; ++k)
        if (b.mn[k] < -kLimit || b.mx[k] > kLimit) large = true;
    if (!large) {
        e.x0 = static_cast<long long>(std::floor(b.mn[0] / kCellSize));
        e.y0 = static_cast<long long>(std::floor(b.mn[1] / kCellSize));
        e.x1 = static_cast<long long>(std::floor(b.mx[0] / kCellSize));
        e.y1 = static_cast<long long>(std::floor(b.mx[1] / kCellSize));
        // Cells are 2 units wide, so a box from 0 to 15 on both axes covers cells 0 to 7, 64 in
        // all, and still fits. One from 0 to 17 covers 81 and goes to the large list.
        large = (e.x1 - e.x0 + 1) * (e.y1 - e.y0 + 1) > kMaxCellsPerCollider;
    }
    if (large) {
        e.state = 2;
        large_.push_back(&c);
        return;
    }
    e.state = 1;
    for (long long x = e.x0; x <= e.x1; ++x)
        for (long long y = e.y0; y <= e.y1; ++y)
            cells_[(static_cast<std::uint64_t>(x) << 32) ^ (static_cast<std::uint64_t>(y) & 0xFFFFFFFFu)].push_back(&c);
    // A maximum below the minimum means that no cell was used yet. Afterwards the range only
    // grows; GridRemove does not shrink it, so it may cover empty cells.
    if (maxCellX_ < minCellX_) {
        minCellX_ = e.x0, maxCellX_ = e.x1, minCellY_ = e.y0, maxCellY_ = e.y1;
    } else {
        minCellX_ = std::min(minCellX_, e.x0), maxCellX_ = std::max(maxCellX_, e.x1);
        minCellY_ = std::min(minCellY_, e.y0), maxCellY_ = std::max(maxCellY_, e.y1);
    }
}

// Uses the recorded range and not the current box, so it hits the cells that were really filled.
// The entry is reset at the end, which makes a second call harmless.
void PhysicsWorld::GridRemove(Collider& c) {
    GridEntry& e = grid_[static_cast<size_t>(c.slot_)];
    if (e.state == 2) std::erase(large_, &c);
    if (e.state == 1)
        for (long long x = e.x0; x <= e.x1; ++x)
            for (long long y = e.y0; y <= e.y1; ++y) {
                const std::uint64_t key =
                    (static_cast<std::uint64_t>(x) << 32) ^ (static_cast<std::uint64_t>(y) & 0xFFFFFFFFu);
                auto it = cells_.find(key);
                if (it == cells_.end()) continue;
                std::erase(it->second, &c);
                // Emptied cells are dropped so that cells_ does not grow as colliders travel.
                if (it->second.empty()) cells_.erase(it);
            }
    e = GridEntry{};
}

// Calls `fn` for colliders whose box the ray meets and which pass the trigger and layer filters,
// each at most once. `best`, when given, points to the nearest hit so far, which `fn` updates and
// the walk reads to stop early. `fn` must not add or remove colliders, as the lists are being
// walked.
template <typename Fn>
void PhysicsWorld::ForEachRayCandidate(const Ray& ray, float maxDistance, LayerMask mask, bool hitTriggers,
                                       const float* best, Fn&& fn) {
    // The negated comparison also rejects a NaN distance; an infinite one is allowed.
    if (!(maxDistance >= 0.0f) || ray.direction == Vector3(0.0f)) return;
    for (int k = 0; k < 3; ++k)
        if (!std::isfinite(ray.origin[k]) || !std::isfinite(ray.direction[k])) return;
    Sync();
    if (++query_ == 0) {  // wrapped: forget old marks
        std::fill(marks_.begin(), marks_.end(), 0u);
        query_ = 1;
    }
    constexpr float kInf = std::numeric_limits<float>::infinity();
    float inv[3];
    for (int k = 0; k < 3; ++k) inv[k] = ray.direction[k] != 0.0f ? 1.0f / ray.direction[k] : kInf;
    auto consider = [&](Collider* col) {
        const size_t i = static_cast<size_t>(col->slot_);
        if (marks_[i] == query_) return;
        // Marked before the tests, so a collider that fails them is not tested again in its other
        // cells.
        marks_[i] = query_;
        const Box& b = boxes_[i];
        if (!b.valid) return;
        // t0 to t1 is the stretch of the ray inside the box, cut down axis by axis. From x = 0
        // along +x, a box from 4 to 6 gives 4 to 6; with maxDistance 3, t1 is 3 and t0 > t1
        // rejects it.
        float t0 = 0.0f, t1 = maxDistance;
        for (int k = 0; k < 3; ++k) {
            const float o = ray.origin[k];
            // A ray parallel to these two sides never crosses them, so it only has to start
            // between them; dividing by the zero direction would give no usable distance.
            if (ray.direction[k] == 0.0f) {
                if (o < b.mn[k] || o > b.mx[k]) return;
                continue;
            }
            float a = (b.mn[k] - o) * inv[k], c = (b.mx[k] - o) * inv[k];
            if (a > c) std::swap(a, c);
            t0 = std::max(t0, a);
            t1 = std::min(t1, c);
            if (t0 > t1) return;
        }
        if (!hitTriggers && col->isTrigger()) return;
        GameObject* g = col->gameObject();
        if (!g || !mask.Contains(g->layer())) return;
        fn(*col);
    };
    // Large colliders are in no cell, so the walk below would miss them.
    for (size_t i = 0; i < large_.size(); ++i) consider(large_[i]);
    if (cells_.empty()) return;

    // Walk the cells under the ray, nearest first, inside the area ever used.
    float t0 = 0.0f, t1 = maxDistance;
    const float lo[2] = {static_cast<float>(minCellX_) * kCellSize, static_cast<float>(minCellY_) * kCellSize};
    const float hi[2] = {static_cast<float>(maxCellX_ + 1) * kCellSize, static_cast<float>(maxCellY_ + 1) * kCellSize};
    for (int k = 0; k < 2; ++k) {
        const float o = ray.origin[k];
        if (ray.direction[k] == 0.0f) {
            if (o < lo[k] || o > hi[k]) return;
            continue;
        }
        float a = (lo[k] - o) * inv[k], c = (hi[k] - o) * inv[k];
        if (a > c) std::swap(a, c);
        t0 = std::max(t0, a);
        t1 = std::min(t1, c);
        if (t0 > t1) return;
    }
    const Vector3 start = ray.GetPoint(t0);
    // Rounding can put the entry point just outside the used area, and the clamp brings it back to
    // the border cell.
    long long cx = std::clamp(static_cast<long long>(std::floor(start.x / kCellSize)), minCellX_, maxCellX_);
    long long cy = std::clamp(static_cast<long long>(std::floor(start.y / kCellSize)), minCellY_, maxCellY_);
    const int sx = ray.direction.x > 0 ? 1 : -1, sy = ray.direction.y > 0 ? 1 : -1;
    // Distance along the ray to the first cell border on one axis. From x = 1 along +x in cell 0,
    // the border is at 2, so the result is 1; dX is 2, and the next borders come at 3 and 5.
    auto firstBoundary = [&](long long cell, int step, int axis) {
        if (ray.direction[axis] == 0.0f) return kInf;
        const float edge = static_cast<float>(cell + (step > 0 ? 1 : 0)) * kCellSize;
        return std::max(t0, (edge - ray.origin[axis]) * inv[axis]);
    };
    float tNextX = firstBoundary(cx, sx, 0), tNextY = firstBoundary(cy, sy, 1);
    const float dX = ray.direction.x != 0.0f ? kCellSize * std::fabs(inv[0]) : kInf;
    const float dY = ray.direction.y != 0.0f ? kCellSize * std::fabs(inv[1]) : kInf;
    for (int guard = 0; guard < 1 << 20; ++guard) {
        if (auto* list = Cell(cx, cy))
            for (size_t i = 0; i < list->size(); ++i) consider((*list)[i]);
        const float exit = std::min(tNextX, tNextY);
        // `exit` is where the ray leaves this cell, so a hit in a later cell lies at or beyond it.
        if (best && *best <= exit) return;  // nothing further along can be nearer
        if (exit > t1) return;
        if (tNextX < tNextY) {
            cx += sx;
            tNextX += dX;
        } else {
            cy += sy;
            tNextY += dY;
        }
        if (cx < minCellX_ || cx > maxCellX_ || cy < minCellY_ || cy > maxCellY_) return;
    }
}

bool PhysicsWorld::Raycast(const Ray& ray, float maxDistance, LayerMask mask, bool hitTriggers, RaycastHit& hit) {
    bool found = false;
    float best = maxDistance;
    // Stays infinite until something is hit, unlike `best`, which starts at maxDistance and limits
    // the shape test.
    float bestFound = std::numeric_limits<float>::infinity();
    ForEachRayCandidate(ray, maxDistance, mask, hitTriggers, &bestFound, [&](Collider& c) {
        float d = 0.0f;
        Vector3 p, nrm;
        // The first hit may lie exactly at maxDistance; later ones must be strictly nearer, so on
        // a tie the first one found stays. Without a hit, `hit` is left untouched.
        if (c.worldShape().Raycast(ray, best, d, p, nrm) && (!found || d < best)) {
            found = true;
            best = d;
            bestFound = d;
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
    // No `best` is passed, so the walk does not stop at the first hit.
    ForEachRayCandidate(ray, maxDistance, mask, hitTriggers, nullptr, [&](Collider& c) {
        RaycastHit h;
        if (c.Raycast(ray, h, maxDistance)) out.push_back(std::move(h));
    });
    std::stable_sort(out.begin(), out.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return out;
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(const Vector3& center, float radius, LayerMask mask,
                                                   bool hitTriggers) {
    std::vector<Collider*> out;
    // A radius of zero is accepted and asks what touches the point.
    if (!std::isfinite(radius) || radius < 0.0f) return out;
    Sync();
    const ColliderShape probe = ColliderShape::MakeSphere(Matrix4x4(1.0f), center, radius);
    if (!probe.valid) return out;
    std::vector<Collider*> candidates;
    BoxCandidates(probe.aabb, candidates);
    for (Collider* c : candidates) {
        if (!hitTriggers && c->isTrigger()) continue;
        if (!c->gameObject() || !mask.Contains(c->gameObject()->layer())) continue;
        if (ColliderShape::Overlap(probe, c->worldShape())) out.push_back(c);
    }
    return out;
}

void PhysicsWorld::RunTriggerPass() {
    // With no trigger left, the pass still runs once while old contacts remain, so that their
    // exits are sent.
    if (triggerCount_ <= 0 && contacts_.empty()) return;
    Sync();
    // Current contacts, in enable order of the trigger, then of the other collider.
    std::vector<Contact> now;
    std::unordered_set<std::uint64_t> nowKeys;
    if (triggerCount_ > 0) {
        std::vector<Collider*> triggers, candidates;
        for (Collider* t : colliders_)
            if (t->isTrigger()) triggers.push_back(t);
        for (Collider* t : triggers) {
            const ColliderShape& ts = t->worldShape();
            if (!ts.valid) continue;
            BoxCandidates(ts.aabb, candidates);
            for (Collider* o : candidates) {
                if (o == t || o->gameObject() == t->gameObject()) continue;
                if (!ColliderShape::Overlap(ts, o->worldShape())) continue;
                const std::uint64_t key = pairKey(*t, *o);
                // Two triggers that touch find each other twice, once from each side; the key set
                // keeps the first.
                if (nowKeys.insert(key).second)
                    now.push_back(Contact{key, ObjectRef<Collider>(t), ObjectRef<Collider>(o)});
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
    // A pair known from the last pass is a Stay, a new one an Enter, and each side gets its own
    // event.
    for (auto& c : now) {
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
    // Stored before any receiver runs, so the next pass compares with this result whatever the
    // callbacks do.
    contacts_ = std::move(now);
    // Receivers may change the world (destroy, deactivate, move); the list above is fixed.
    auto keepAlive = Share(engine_);
    for (auto& e : events) {
        Collider* s = e.self.get();
        // Tested at delivery time, so a collider that an earlier event disabled hears nothing
        // more.
        if (!s || s->worldSlot() < 0) continue;
        deliver(e.self, e.other, e.call);
    }
}

}  // namespace TesselEngine
