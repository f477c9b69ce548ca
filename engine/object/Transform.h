#pragma once
// Position, rotation and scale of a GameObject relative to its parent, and the ordered list of
// its children (which it owns). World values are derived from the parent chain on demand.
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/object/Component.h"
#include "engine/base/Math3D.h"

namespace TesselEngine {

class Scene;

class Transform : public Component {
public:
    Transform();
    ~Transform() override;

    // --- hierarchy ---
    Transform* parent() const { return parent_; }
    // Moves the object under `parent` (null = scene root, in the object's current scene) as
    // its last child. With worldPositionStays the world position, rotation and scale are kept.
    // Parenting to itself or a descendant, or across engines, logs an error and does nothing.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* root() const;
    int childCount() const { return static_cast<int>(children_.size()); }
    // Null when out of range.
    Transform* GetChild(int index) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(1 << 30); }
    bool IsChildOf(const Transform* ancestor) const;  // true for itself too
    // Child by slash-separated name path ("SpecialPoints/Ant/AntStartPoint"), inactive ones
    // included; the first child of a name wins at each level. Null when absent.
    Transform* Find(std::string_view path) const;

    // --- local values ---
    const Vector3& localPosition() const { return localPosition_; }
    void SetLocalPosition(const Vector3& p) {
        localPosition_ = p;
        Touch();
    }
    const Quaternion& localRotation() const { return localRotation_; }
    // Normalised on the way in; a zero quaternion counts as identity.
    void SetLocalRotation(const Quaternion& q);
    const Vector3& localScale() const { return localScale_; }
    void SetLocalScale(const Vector3& s) {
        localScale_ = s;
        Touch();
    }
    Vector3 localEulerAngles() const;
    void SetLocalEulerAngles(const Vector3& degrees);

    // --- world values ---
    // The world position is kept from the last time it was asked while nothing up the parent
    // chain changed since (the same value, computed the same way).
    Vector3 position() const;
    void SetPosition(const Vector3& p);
    Quaternion rotation() const;
    void SetRotation(const Quaternion& q);
    void SetPositionAndRotation(const Vector3& p, const Quaternion& q);
    Vector3 eulerAngles() const;
    void SetEulerAngles(const Vector3& degrees);
    // Approximate world scale (exact without rotated non-uniform parents).
    Vector3 lossyScale() const;
    Vector3 forward() const;
    Vector3 up() const;
    Vector3 right() const;
    Matrix4x4 localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const;

    Vector3 TransformPoint(const Vector3& p) const;
    Vector3 InverseTransformPoint(const Vector3& p) const;
    Vector3 TransformDirection(const Vector3& d) const;  // rotation only
    Vector3 InverseTransformDirection(const Vector3& d) const;
    Vector3 TransformVector(const Vector3& v) const;  // rotation and scale
    void Translate(const Vector3& worldDelta) { SetPosition(position() + worldDelta); }

    // Change tracking for caches of world poses (physics): every change of local values or of
    // the parent stamps the transform with a new value of one global, increasing counter. A
    // world pose is unchanged since stamp S when no transform up the parent chain is newer.
    std::uint64_t changeStamp() const { return stamp_; }
    static std::uint64_t changeEpoch() { return epoch_; }
    bool ChangedSince(std::uint64_t stamp) const;
    // The newest stamp on this transform and up its parent chain (ChangedSince(s) is
    // newestChangeStamp() > s); callers walking many siblings can reuse their parent's.
    std::uint64_t newestChangeStamp() const;
    // The transforms changed since the last call (each once; destroyed ones leave the list).
    // Their descendants moved with them. Consumed by the physics world to refresh only the
    // colliders that moved.
    static std::vector<Transform*> TakeChanged();

    // Changes below a transform for caches that look at many siblings at once (the cameras'
    // culling): a cache made when a cull pass began, at epoch E, is stale for the children of
    // P when P->subtreeStamp() > E. A change marks its transform and the line of parents up to
    // the first already marked since the last pass began, so this counts any change of a
    // descendant's local values or parent and any child joining or leaving, since the pass
    // before the last at the latest.
    std::uint64_t subtreeStamp() const { return subtreeStamp_; }
    // Called as a cull pass begins; returns the epoch its caches are made at.
    static std::uint64_t BeginCullPass() { return cullEpoch_ = epoch_; }

    // A new value of the change counter whenever a child joins or leaves this transform's
    // list of children (its order aside), so a walk over a subtree can tell it is as it was.
    std::uint64_t childrenStamp() const { return childrenStamp_; }
    // The newest childrenStamp() of this transform and every transform below it: a new value
    // whenever a child joins or leaves anywhere in the subtree, so a walk over a whole subtree
    // can tell it is as it was from its root alone.
    std::uint64_t treeStamp() const { return treeStamp_; }

    // Colliders registered with a physics world on this node and below it. Kept by the
    // colliders as they register and leave, and carried along when a subtree is moved, so a
    // walk of moved subtrees can pass over the branches that hold none (a posed rig's bones).
    int collidersBelow() const { return collidersBelow_; }
    static void CountCollider(Transform* t, int delta);

    // Reads {"position": [x,y,z], "rotation": [euler degrees] or [x,y,z,w], "scale": [x,y,z] or number}.
    void ReadProperties(const nlohmann::json& props) override;
    // Copies the local values (and, in derived transforms, their layout) of another transform.
    virtual void CopyFrom(const Transform& other);

protected:
    void DestroyNow() override;
    // After SetParent moved this transform (before its activation follows the new parent).
    virtual void OnParentChanged(Transform* /*oldParent*/) {}

private:
    friend class GameObject;
    friend class Scene;
    friend class TemplateBuilder;

    void Touch();
    void ChildrenChanged() {
        childrenStamp_ = ++epoch_;
        for (Transform* t = this; t; t = t->parent_) t->treeStamp_ = childrenStamp_;
        MarkBelow(childrenStamp_);
    }
    void MarkBelow(std::uint64_t stamp) {
        subtreeStamp_ = stamp;
        for (Transform* p = parent_; p && p->subtreeStamp_ <= cullEpoch_; p = p->parent_) p->subtreeStamp_ = stamp;
    }
    // Moves this subtree's collider count from the line of `from` to the line of `to`.
    void MoveColliderCount(Transform* from, Transform* to) const;
    // Never destroyed, so transforms released late at exit can still leave it.
    static std::vector<Transform*>& ChangedList();

    static inline std::uint64_t epoch_ = 0;
    static inline std::uint64_t cullEpoch_ = 0;
    // What a change of the local values reads and writes comes first, side by side.
    std::uint64_t stamp_ = 0;
    std::uint64_t subtreeStamp_ = 0;
    int changedIndex_ = -1;
    int collidersBelow_ = 0;
    Vector3 localPosition_{0.0f};
    Quaternion localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    Vector3 localScale_{1.0f};
    Transform* parent_ = nullptr;
    std::uint64_t childrenStamp_ = 0;
    std::uint64_t treeStamp_ = 0;
    // position() as last computed, and the change counter it was valid at (0: none kept).
    mutable std::uint64_t worldPositionAt_ = 0;
    mutable Vector3 worldPosition_{0.0f};
    std::vector<std::unique_ptr<GameObject>> children_;
};

}  // namespace TesselEngine
