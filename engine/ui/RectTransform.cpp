#include "engine/ui/RectTransform.h"

#include <typeinfo>

#include <nlohmann/json.hpp>

#include "engine/object/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutTracker.h"
#include "engine/ui/UiJson.h"

namespace TesselEngine {

RectTransform::RectTransform() = default;
RectTransform::~RectTransform() { LayoutTracker::Forget(*this); }

void RectTransform::MarkGeometry() { LayoutTracker::MarkGeometry(*this); }

void RectTransform::OnEnable() { LayoutTracker::MarkGeometry(*this); }

void RectTransform::OnDisable() {
    // What it leaves behind: a group loses a child.
    if (RectTransform* p = parentRect()) LayoutTracker::MarkElement(*p);
}

void RectTransform::OnParentChanged(Transform* oldParent) {
    LayoutTracker::MarkGeometry(*this);
    if (RectTransform* old = From(oldParent); old && old != parentRect()) LayoutTracker::MarkElement(*old);
}

GameObject* RectTransform::Create(std::string name, Transform* parent) {
    return GameObject::Create(std::move(name), parent, std::make_unique<RectTransform>());
}

RectTransform* RectTransform::From(Transform* t) {
    if (!t) return nullptr;
    const std::type_info& ti = typeid(*t);
    if (ti == typeid(RectTransform)) return static_cast<RectTransform*>(t);
    if (ti == typeid(Transform)) return nullptr;
    return dynamic_cast<RectTransform*>(t);
}

const RectTransform* RectTransform::From(const Transform* t) { return From(const_cast<Transform*>(t)); }

RectTransform* RectTransform::parentRect() const { return From(parent()); }

Rect RectTransform::ParentRectOrZero() const {
    if (auto* p = parentRect()) return p->rect();
    return Rect();
}

Vector2 RectTransform::AnchorReference(const Rect& pr) const {
    const Vector2 aMin = pr.min() + anchorMin_ * pr.size();
    const Vector2 aMax = pr.min() + anchorMax_ * pr.size();
    return aMin + (aMax - aMin) * pivot_;
}

void RectTransform::DriveFromCanvas() const {
    if (Canvas* c = drivingCanvas_.get()) c->DriveRect(const_cast<RectTransform&>(*this));
}

Rect RectTransform::rect() const {
    DriveFromCanvas();
    return RectInParent(ParentRectOrZero());
}

Rect RectTransform::RectInParent(const Rect& pr) const {
    const Vector2 size = (anchorMax_ - anchorMin_) * pr.size() + sizeDelta_;
    return Rect(-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y);
}

void RectTransform::SyncLayout() const { SyncLayoutWithParentRect(ParentRectOrZero()); }

void RectTransform::SyncLayoutWithParentRect(const Rect& pr) const {
    DriveFromCanvas();
    auto* self = const_cast<RectTransform*>(this);
    const Vector2 ref = AnchorReference(pr);
    if (!synced_) {
        synced_ = true;
        syncedParent_ = parent();
        const Vector3 lp = localPosition();
        if (hasPending_) {
            self->SetLocalPosition(Vector3(ref + pendingAnchored_, lp.z));
            self->hasPending_ = false;
        } else if (lp.x == 0.0f && lp.y == 0.0f) {
            self->SetLocalPosition(Vector3(ref, lp.z));
        }
        anchorRef_ = ref;
        return;
    }
    if (syncedParent_ != parent()) {
        syncedParent_ = parent();
        anchorRef_ = ref;
        return;
    }
    if (ref != anchorRef_) {
        Vector3 lp = localPosition();
        self->SetLocalPosition(Vector3(Vector2(lp) + (ref - anchorRef_), lp.z));
        anchorRef_ = ref;
    }
}

Vector2 RectTransform::anchoredPosition() const {
    if (!synced_ && hasPending_) return pendingAnchored_;
    SyncLayout();
    return Vector2(localPosition()) - anchorRef_;
}

void RectTransform::SetAnchoredPosition(Vector2 v) {
    if (!synced_ && !parent()) {
        // Detached: the parent's rectangle is not known yet.
        pendingAnchored_ = v;
        hasPending_ = true;
        return;
    }
    SyncLayout();
    const Vector3 lp = localPosition();
    const Vector3 to(anchorRef_ + v, lp.z);
    if (to == lp) return;
    SetLocalPosition(to);
    LayoutTracker::MarkPosition(*this);
}

void RectTransform::SetAnchorMin(Vector2 v) {
    if (v == anchorMin_) return;
    const Vector2 a = anchoredPosition();
    anchorMin_ = v;
    SetAnchoredPosition(a);
    MarkGeometry();
}

void RectTransform::SetAnchorMax(Vector2 v) {
    if (v == anchorMax_) return;
    const Vector2 a = anchoredPosition();
    anchorMax_ = v;
    SetAnchoredPosition(a);
    MarkGeometry();
}

void RectTransform::SetAnchors(Vector2 mn, Vector2 mx) {
    if (mn == anchorMin_ && mx == anchorMax_) return;
    const Vector2 a = anchoredPosition();
    anchorMin_ = mn;
    anchorMax_ = mx;
    SetAnchoredPosition(a);
    MarkGeometry();
}

void RectTransform::SetPivot(Vector2 v) {
    if (v == pivot_) return;
    const Vector2 a = anchoredPosition();
    pivot_ = v;
    SetAnchoredPosition(a);
    MarkGeometry();
}

void RectTransform::SetSizeDelta(Vector2 v) {
    if (v == sizeDelta_) return;
    sizeDelta_ = v;
    MarkGeometry();
}

Vector2 RectTransform::offsetMin() const { return anchoredPosition() - sizeDelta_ * pivot_; }
Vector2 RectTransform::offsetMax() const { return anchoredPosition() + sizeDelta_ * (Vector2(1.0f) - pivot_); }

void RectTransform::SetOffsetMin(Vector2 v) {
    const Vector2 offset = v - offsetMin();
    const Vector2 a = anchoredPosition();
    sizeDelta_ -= offset;
    SetAnchoredPosition(a + offset * (Vector2(1.0f) - pivot_));
    if (offset != Vector2(0.0f)) MarkGeometry();
}

void RectTransform::SetOffsetMax(Vector2 v) {
    const Vector2 offset = v - offsetMax();
    const Vector2 a = anchoredPosition();
    sizeDelta_ += offset;
    SetAnchoredPosition(a + offset * pivot_);
    if (offset != Vector2(0.0f)) MarkGeometry();
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
    const Rect r = rect();
    return {Vector3(r.xMin(), r.yMin(), 0), Vector3(r.xMin(), r.yMax(), 0), Vector3(r.xMax(), r.yMax(), 0),
            Vector3(r.xMax(), r.yMin(), 0)};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    // Every ancestor's local position must be current before the world matrix is read.
    const RectTransform* chain[64];
    size_t n = 0;
    for (const Transform* t = this; t && n < 64; t = t->parent())
        if (auto* rt = From(t)) chain[n++] = rt;
    while (n > 0) chain[--n]->SyncLayout();
    auto c = GetLocalCorners();
    const Matrix4x4 m = localToWorldMatrix();
    for (auto& p : c) p = Vector3(m * Vector4(p, 1.0f));
    return c;
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const int i = static_cast<int>(axis);
    const Rect pr = ParentRectOrZero();
    const float span = (anchorMax_[i] - anchorMin_[i]) * pr.size()[i];
    const float d = size - span;
    if (sizeDelta_[i] == d) return;
    sizeDelta_[i] = d;
    MarkGeometry();
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    const int axis = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
    const bool end = edge == Edge::Top || edge == Edge::Right;
    const float anchor = end ? 1.0f : 0.0f;
    Vector2 a = anchoredPosition();
    anchorMin_[axis] = anchor;
    anchorMax_[axis] = anchor;
    sizeDelta_[axis] = size;
    a[axis] = end ? -inset - size * (1.0f - pivot_[axis]) : inset + size * pivot_[axis];
    SetAnchoredPosition(a);
    MarkGeometry();
}

void RectTransform::SetDrivingCanvas(Canvas* canvas) {
    drivingCanvas_ = canvas;
    MarkGeometry();
}

void RectTransform::ReadProperties(const nlohmann::json& props) {
    Transform::ReadProperties(props);
    if (!props.is_object()) return;
    UiJson::Read(props, "anchorMin", anchorMin_);
    UiJson::Read(props, "anchorMax", anchorMax_);
    UiJson::Read(props, "pivot", pivot_);
    UiJson::Read(props, "sizeDelta", sizeDelta_);
    Vector2 v;
    if (UiJson::Read(props, "anchoredPosition", v)) {
        pendingAnchored_ = v;
        hasPending_ = true;
    } else if (props.contains("position")) {
        pendingAnchored_ = Vector2(localPosition());
        hasPending_ = true;
    }
    if (UiJson::Read(props, "offsetMin", v)) {
        const Vector2 offset = v - (pendingAnchored_ - sizeDelta_ * pivot_);
        sizeDelta_ -= offset;
        pendingAnchored_ += offset * (Vector2(1.0f) - pivot_);
        hasPending_ = true;
    }
    if (UiJson::Read(props, "offsetMax", v)) {
        const Vector2 offset = v - (pendingAnchored_ + sizeDelta_ * (Vector2(1.0f) - pivot_));
        sizeDelta_ += offset;
        pendingAnchored_ += offset * pivot_;
        hasPending_ = true;
    }
    MarkGeometry();
}

void RectTransform::CopyFrom(const Transform& other) {
    Transform::CopyFrom(other);
    if (auto* o = dynamic_cast<const RectTransform*>(&other)) {
        anchorMin_ = o->anchorMin_;
        anchorMax_ = o->anchorMax_;
        pivot_ = o->pivot_;
        sizeDelta_ = o->sizeDelta_;
        // The copy keeps the anchored position in whatever parent it lands in.
        pendingAnchored_ = o->anchoredPosition();
        hasPending_ = true;
        synced_ = false;
        MarkGeometry();
    }
}

} // namespace TesselEngine
