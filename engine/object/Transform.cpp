/*
 * Keeps a tree of local positions, rotations and scales, and derives world values by walking up
 * the parents. Changes to the local values end in Touch, which raises a shared counter, stamps the
 * transform and puts it once in a global list that TakeChanged empties. The cached world position
 * is checked against those stamps along the line of parents. SetParent moves an object between
 * owning lists and carries its collider count and, on request, its world pose along.
 */
#include "engine/object/Transform.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/base/Debug.h"
#include "engine/base/SameBits.h"
#include "engine/object/GameObject.h"
#include "engine/scene/Scene.h"

namespace TesselEngine {
namespace {

// Dividing by a zero scale yields 0 instead of an infinity, so a flattened axis cannot spread NaN
// through later results.
float safeDiv(float a, float b) { return b != 0.0f ? a / b : 0.0f; }

Vector3 safeDiv(const Vector3& a, const Vector3& b) {
    return Vector3(safeDiv(a.x, b.x), safeDiv(a.y, b.y), safeDiv(a.z, b.z));
}

// 1e300 is a finite double but beyond the largest float, about 3.4e38, so it throws like any other
// value out of range.
float finiteNumber(const nlohmann::json& v, const char* key) {
    if (!v.is_number()) throw std::invalid_argument(std::string("transform '") + key + "' needs numbers");
    // Checked as a double first: narrowing an out-of-range value to float is undefined.
    const double d = v.get<double>();
    if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max())
        throw std::invalid_argument(std::string("transform '") + key + "' is out of range");
    return static_cast<float>(d);
}

// False means the key is missing or null and out is untouched; a wrong shape throws. With
// allowScalar a single number fills all axes, so "scale": 2 reads as (2, 2, 2). All three numbers
// are checked before out is assigned.
bool readVector(const nlohmann::json& props, const char* key, Vector3& out, bool allowScalar) {
    auto it = props.find(key);
    if (it == props.end() || it->is_null()) return false;
    if (allowScalar && it->is_number()) {
        out = Vector3(finiteNumber(*it, key));
        return true;
    }
    if (!it->is_array() || it->size() != 3)
        throw std::invalid_argument(std::string("transform '") + key + "' must be [x, y, z]");
    out = Vector3(finiteNumber((*it)[0], key), finiteNumber((*it)[1], key), finiteNumber((*it)[2], key));
    return true;
}

// A length of zero, infinity or NaN gives the identity, so a stored rotation can always be
// inverted. A quaternion of length 2 is divided by 2.
Quaternion safeNormalize(const Quaternion& q) {
    // A length of exactly one (a turn made as one, as most are) gives q back to the bit: no
    // square root, no division.
    const float length2 = glm::dot(q, q);
    if (length2 == 1.0f) return q;
    const float len = std::sqrt(length2);
    return len > 0.0f && std::isfinite(len) ? q / len : Math3D::Identity();
}

// A turn of exactly nothing and a scale of exactly one: a point is moved by the offset alone.
// The full product gives the same bits for every finite point without a negative zero (it can
// turn -0 into +0, and an infinity into NaN), so only such points take the short way.
const Quaternion kNoTurn(1.0f, 0.0f, 0.0f, 0.0f);
const Vector3 kUnitScale(1.0f);
// The quaternion with w = -1 is the same turn but does not match, and takes the full product.
bool Untouched(const Quaternion& r, const Vector3& s) {
    return SameBits(r, kNoTurn) && SameBits(s, kUnitScale);
}
bool PlainPoint(const Vector3& v) {
    // By the bits, without a branch for each value: not all exponent bits set (finite), and
    // not the sign bit alone (-0).
    std::uint32_t u[3];
    std::memcpy(u, &v, sizeof u);
    bool plain = true;
    // 1.0 is 0x3f800000 and passes both tests; infinity is 0x7f800000 and fails the first, -0 is
    // 0x80000000 and fails the second.
    for (std::uint32_t b : u) plain &= ((b & 0x7f800000u) != 0x7f800000u) & (b != 0x80000000u);
    return plain;
}

} // namespace

Transform::Transform() = default;

Transform::~Transform() {
    // Leave the list of changed transforms (swap with the last, so it never fills with holes).
    auto& changed = ChangedList();
    // An index of -1 turns into a huge number here, which is why the sign is tested before it is
    // used. When this is the last entry, the swap writes it onto itself and the pop removes it.
    const auto at = static_cast<size_t>(changedIndex_);
    if (changedIndex_ >= 0 && at < changed.size() && changed[at] == this) {
        changed[at] = changed.back();
        changed[at]->changedIndex_ = changedIndex_;
        changed.pop_back();
    }
    // Children go before the rest of the object.
    while (!children_.empty()) children_.pop_back();
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    GameObject* g = gameObject_;
    if (!g || g->destroying() || newParent == parent_) return;
    if (newParent) {
        // IsChildOf counts the transform itself, so this also stops an object from becoming its
        // own parent. A loop would leave the walks up the parents without an end.
        if (newParent->IsChildOf(this)) {
            Debug::LogFormat(LogKind::Error, "SetParent: '{0}' cannot become a child of itself or of '{1}' below it",
                             g->name(), newParent->name());
            return;
        }
        if (!newParent->gameObject_ || newParent->gameObject_->destroying()) {
            Debug::LogFormat(LogKind::Error, "SetParent: the new parent of '{0}' is being destroyed", g->name());
            return;
        }
        Scene* a = g->scene();
        Scene* b = newParent->gameObject_->scene();
        if (a && b && a->engine() != b->engine()) {
            Debug::LogFormat(LogKind::Error, "SetParent: '{0}' and '{1}' belong to different engines", g->name(),
                             newParent->name());
            return;
        }
    }
    Scene* oldScene = g->scene();
    // Something must own the object before it can be handed over, and a move to the top level
    // needs the old scene, whose root list takes it.
    if (!g->OwnerList() || (!newParent && !oldScene)) {
        Debug::LogFormat(LogKind::Error, "SetParent: '{0}' is not in a scene", g->name());
        return;
    }
    // Read before the links change, since all three are computed through the current parents.
    const Vector3 wp = position();
    const Quaternion wr = rotation();
    const Vector3 ws = lossyScale();
    Transform* const oldParent = parent_;
    // Ancestors common to both lines lose and regain the same number, so their counts end up
    // unchanged.
    MoveColliderCount(oldParent, newParent);
    // Between the two lists this local pointer is the object's only owner, so no path may return
    // before it is pushed into the new list.
    std::unique_ptr<GameObject> own = g->ReleaseFromOwner();
    if (newParent) {
        parent_ = newParent;
        g->SetSceneRecursive(newParent->gameObject_->scene());
        newParent->children_.push_back(std::move(own));
        newParent->ChildrenChanged();
    } else {
        parent_ = nullptr;
        g->SetSceneRecursive(oldScene);
        oldScene->roots_.push_back(std::move(own));
    }
    if (worldPositionStays) {
        // SetPosition works against the new parent: world x of 10 under an unturned, unscaled
        // parent at x = 4 gives local x of 6. For the scale, a world 2 under a parent scale of 4
        // becomes 0.5, and an axis the parent scales by zero becomes 0.
        SetPositionAndRotation(wp, wr);
        localScale_ = parent_ ? safeDiv(ws, parent_->lossyScale()) : ws;
    }
    // Needed even when the local values stay the same: the world pose may have changed with the
    // parent, and without a new stamp position() could return the old cached one.
    Touch();
    OnParentChanged(oldParent);
    // Runs after links and pose are final, so the callbacks see the new state. Slot 0 is the
    // transform, which was told through OnParentChanged.
    for (size_t i = 1; i < g->componentCount(); ++i)
        if (Component* c = g->GetComponentAt(i)) c->OnTransformParentChanged();
    g->RefreshActivation();
}

Transform* Transform::root() const {
    const Transform* t = this;
    while (t->parent_) t = t->parent_;
    return const_cast<Transform*>(t);
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<size_t>(index)]->transform();
}

// Zero can mean the first place or no owning list at all.
int Transform::GetSiblingIndex() const {
    auto* list = gameObject_ ? gameObject_->OwnerList() : nullptr;
    if (!list) return 0;
    for (size_t i = 0; i < list->size(); ++i)
        if ((*list)[i].get() == gameObject_) return static_cast<int>(i);
    return 0;
}

void Transform::SetSiblingIndex(int index) {
    auto* list = gameObject_ ? gameObject_->OwnerList() : nullptr;
    if (!list || list->empty()) return;
    const int from = GetSiblingIndex();
    const int last = static_cast<int>(list->size()) - 1;
    // Out-of-range indices go to the nearest end. The rotation shifts only the entries between
    // both places: in A, B, C, D, moving C to 0 gives C, A, B, D, and moving A to 2 gives B, C, A,
    // D.
    const int to = std::clamp(index, 0, last);
    auto b = list->begin();
    if (to < from)
        std::rotate(b + to, b + from, b + from + 1);
    else if (to > from)
        std::rotate(b + from, b + from + 1, b + to + 1);
}

bool Transform::IsChildOf(const Transform* ancestor) const {
    if (!ancestor) return false;
    for (const Transform* t = this; t; t = t->parent_)
        if (t == ancestor) return true;
    return false;
}

// Each segment is matched against direct children only, and the first of that name wins without
// trying a later twin. Empty segments are skipped, so "Arm//Hand" equals "Arm/Hand" and an empty
// path returns this transform.
Transform* Transform::Find(std::string_view path) const {
    const Transform* cur = this;
    size_t pos = 0;
    while (cur && pos < path.size()) {
        size_t slash = path.find('/', pos);
        if (slash == std::string_view::npos) slash = path.size();
        const std::string_view seg = path.substr(pos, slash - pos);
        pos = slash + 1;
        if (seg.empty()) continue;
        const Transform* next = nullptr;
        for (auto& c : cur->children_) {
            if (c->name() == seg) {
                next = c->transform();
                break;
            }
        }
        cur = next;
    }
    return const_cast<Transform*>(cur);
}

void Transform::SetLocalRotation(const Quaternion& q) {
    localRotation_ = safeNormalize(q);
    Touch();
}

Vector3 Transform::localEulerAngles() const { return Math3D::ToEuler(localRotation_); }

void Transform::SetLocalEulerAngles(const Vector3& degrees) {
    localRotation_ = Math3D::Euler(degrees);
    Touch();
}

Vector3 Transform::position() const {
    if (!parent_) return localPosition_;
    // Valid while no change anywhere, or none on this line of parents, came after it was kept.
    if (worldPositionAt_ != 0 && (worldPositionAt_ == epoch_ || !ChangedSince(worldPositionAt_))) {
        // Marked with the current epoch so the next call passes on the quick comparison. A value
        // kept at 10 is still good at epoch 15 if no stamp on this line is above 10; a parent
        // stamped 12 forces a new computation.
        worldPositionAt_ = epoch_;
        return worldPosition_;
    }
    worldPosition_ = parent_->TransformPoint(localPosition_);
    worldPositionAt_ = epoch_;
    return worldPosition_;
}

void Transform::SetPosition(const Vector3& p) {
    localPosition_ = parent_ ? parent_->InverseTransformPoint(p) : p;
    Touch();
}

Quaternion Transform::rotation() const { return parent_ ? parent_->rotation() * localRotation_ : localRotation_; }

// Takes the parent's turn out first: a world turn of 90 degrees about y under a parent turned 30
// is stored as 60.
void Transform::SetRotation(const Quaternion& q) {
    localRotation_ = safeNormalize(parent_ ? glm::inverse(parent_->rotation()) * q : q);
    Touch();
}

void Transform::SetPositionAndRotation(const Vector3& p, const Quaternion& q) {
    SetPosition(p);
    SetRotation(q);
}

Vector3 Transform::eulerAngles() const { return Math3D::ToEuler(rotation()); }

void Transform::SetEulerAngles(const Vector3& degrees) { SetRotation(Math3D::Euler(degrees)); }

// Multiplies axis by axis and ignores rotations between the levels. With a parent scale of (2, 1,
// 1) and a child turned 90 degrees about z, x still reads 2, although the child's x axis lies
// along the parent's unscaled y.
Vector3 Transform::lossyScale() const { return parent_ ? parent_->lossyScale() * localScale_ : localScale_; }

Vector3 Transform::forward() const { return rotation() * Vector3(0, 0, 1); }
Vector3 Transform::up() const { return rotation() * Vector3(0, 1, 0); }
Vector3 Transform::right() const { return rotation() * Vector3(1, 0, 0); }

Matrix4x4 Transform::localToWorldMatrix() const {
    const Matrix4x4 local = Math3D::TRS(localPosition_, localRotation_, localScale_);
    return parent_ ? parent_->localToWorldMatrix() * local : local;
}

Matrix4x4 Transform::worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }

// Scale, then rotation, then offset, one level at a time upwards. With scale 2 and position x = 1,
// the point x = 3 ends at 7.
Vector3 Transform::TransformPoint(const Vector3& p) const {
    const Vector3 inParent = Untouched(localRotation_, localScale_) && PlainPoint(p)
                                 ? localPosition_ + p
                                 : localPosition_ + localRotation_ * (localScale_ * p);
    return parent_ ? parent_->TransformPoint(inParent) : inParent;
}

// Undoes the levels from the root down, so the parent goes first: 7 minus 1 is 6, divided by 2 is
// 3. An axis scaled by zero cannot be recovered and gives 0.
Vector3 Transform::InverseTransformPoint(const Vector3& p) const {
    const Vector3 inParent = parent_ ? parent_->InverseTransformPoint(p) : p;
    const Vector3 offset = inParent - localPosition_;
    if (Untouched(localRotation_, localScale_) && PlainPoint(offset)) return offset;
    return safeDiv(glm::inverse(localRotation_) * offset, localScale_);
}

Vector3 Transform::TransformDirection(const Vector3& d) const { return rotation() * d; }

Vector3 Transform::InverseTransformDirection(const Vector3& d) const { return glm::inverse(rotation()) * d; }

// Leaves positions out but applies scale, unlike TransformDirection, which only rotates.
Vector3 Transform::TransformVector(const Vector3& v) const {
    const Vector3 inParent = localRotation_ * (localScale_ * v);
    return parent_ ? parent_->TransformVector(inParent) : inParent;
}

// Keys that are absent keep their present values, and a null changes nothing at all.
void Transform::ReadProperties(const nlohmann::json& props) {
    if (!props.is_object()) {
        if (props.is_null()) return;
        throw std::invalid_argument("transform must be an object");
    }
    Vector3 v;
    if (readVector(props, "position", v, false)) localPosition_ = v;
    // Rotation as Euler degrees [x, y, z] or as a quaternion [x, y, z, w].
    if (auto r = props.find("rotation"); r != props.end() && r->is_array() && r->size() == 4) {
        // The file stores x, y, z, w while the constructor takes w first, so [0, 0, 0, 1] is the
        // identity. Four numbers must be handled here because readVector throws on any length but
        // 3.
        localRotation_ = safeNormalize(Quaternion(finiteNumber((*r)[3], "rotation"), finiteNumber((*r)[0], "rotation"),
                                                  finiteNumber((*r)[1], "rotation"), finiteNumber((*r)[2], "rotation")));
    } else if (readVector(props, "rotation", v, false)) {
        localRotation_ = Math3D::Euler(v);
    }
    if (readVector(props, "scale", v, true)) localScale_ = v;
    Touch();
}

void Transform::CopyFrom(const Transform& other) {
    localPosition_ = other.localPosition_;
    localRotation_ = other.localRotation_;
    localScale_ = other.localScale_;
    Touch();
}

// Never freed, so transforms destroyed while the program exits can still reach the list from their
// destructor.
std::vector<Transform*>& Transform::ChangedList() {
    static auto* list = new std::vector<Transform*>();
    return *list;
}

void Transform::CountCollider(Transform* t, int delta) {
    for (; t; t = t->parent_) t->collidersBelow_ += delta;
}

void Transform::MoveColliderCount(Transform* from, Transform* to) const {
    if (collidersBelow_ == 0 || from == to) return;
    CountCollider(from, -collidersBelow_);
    CountCollider(to, collidersBelow_);
}

void Transform::Touch() {
    stamp_ = ++epoch_;
    MarkBelow(stamp_);
    // An index below zero means not listed, so many changes between two calls of TakeChanged leave
    // a single entry.
    if (changedIndex_ < 0) {
        auto& changed = ChangedList();
        changedIndex_ = static_cast<int>(changed.size());
        changed.push_back(this);
    }
}

// Resetting the index lets the next Touch list the transform again. It also means a destructor no
// longer removes it from the taken list, so the raw pointers must be used before any of these
// transforms is destroyed.
std::vector<Transform*> Transform::TakeChanged() {
    std::vector<Transform*> out;
    out.swap(ChangedList());
    for (Transform* t : out) t->changedIndex_ = -1;
    return out;
}

// A move of a parent moves this one too, so the whole line counts: stamps 5, 9 and 2 give 9.
std::uint64_t Transform::newestChangeStamp() const {
    std::uint64_t newest = 0;
    for (const Transform* t = this; t; t = t->parent_) newest = std::max(newest, t->stamp_);
    return newest;
}

// Strictly greater, because a value kept at the same stamp already includes that change.
bool Transform::ChangedSince(std::uint64_t stamp) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t->stamp_ > stamp) return true;
    return false;
}

void Transform::DestroyNow() {
    Debug::LogFormat(LogKind::Error, "Destroy: the Transform of '{0}' cannot be destroyed on its own; destroy the object",
                     name());
}

} // namespace TesselEngine
