/*
 * Keeps the list of enabled canvases, answers nesting questions by climbing the object tree, and
 * places the rectangle of a screen-space root canvas. Root and sorting queries are worked out anew
 * on each call, so they follow reparenting at once but cost a walk up the parents. OnEnable
 * registers the canvas and looks up its scaler; OnDisable and the destructor take it off the list.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/loop/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/LayoutTracker.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiJson.h"

namespace TesselEngine {

namespace {

// Built on first use. The pointers do not own the canvases, so a canvas must leave the list before
// it dies.
std::vector<Canvas*>& Registry() {
    static std::vector<Canvas*> canvases;
    return canvases;
}

} // namespace

Canvas::Canvas() : UIBehaviour(Kind::Canvas) {}

Canvas::~Canvas() {
    auto& r = Registry();
    r.erase(std::remove(r.begin(), r.end(), this), r.end());
}

// Zero, negative and NaN values all become 1, because DriveRect divides by the factor.
void Canvas::SetScaleFactor(float s) { scaleFactor_ = s > 0.0f ? s : 1.0f; }

float Canvas::scaleFactor() const {
    // Only a root canvas follows its scaler; a nested one reports its own stored factor.
    if (scaler_ && isRootCanvas()) return scaler_->CurrentScaleFactor();
    return scaleFactor_;
}

RectTransform* Canvas::rectTransform() const { return RectTransform::From(transform()); }

Canvas* Canvas::parentCanvas() const {
    const GameObject* g = gameObject();
    // The climb starts at the parent object, so a second canvas on the same object is not taken
    // for a parent.
    for (g = g ? g->parentObject() : nullptr; g; g = g->parentObject())
        for (size_t i = 0; i < g->componentCount(); ++i) {
            UIBehaviour* u = UIBehaviour::From(g->GetComponentAt(i));
            if (u && u->uiKind() == Kind::Canvas && u->enabled()) return static_cast<Canvas*>(u);
        }
    return nullptr;
}

Canvas* Canvas::rootCanvas() const {
    const Canvas* c = this;
    while (Canvas* p = c->parentCanvas()) c = p;
    return const_cast<Canvas*>(c);
}

const Canvas* Canvas::sortingCanvas() const {
    const Canvas* c = this;
    // Climbs to the first canvas that overrides sorting, or to the root. A plain canvas inside an
    // overriding one of order 5 therefore reports order 5, whatever its own sortingOrder_ says.
    while (!c->overrideSorting_) {
        Canvas* p = c->parentCanvas();
        if (!p) break;
        c = p;
    }
    return c;
}

int Canvas::renderOrder() const { return sortingCanvas()->sortingOrder_; }

bool Canvas::isScreenSpace() const { return rootCanvas()->renderMode_ != RenderMode::WorldSpace; }

bool Canvas::WorldToScreen(const Vector3& world, Vector2& screen) const {
    const Canvas* root = rootCanvas();
    // Without a mapping, screen-space world x and y already are pixels and z is dropped. A mapping
    // set on the root is used in every mode.
    if (root->renderMode_ != RenderMode::WorldSpace && !root->worldToScreen_) {
        screen = Vector2(world);
        return true;
    }
    if (!root->worldToScreen_) return false;
    screen = root->worldToScreen_(world);
    return true;
}

std::vector<Canvas*> Canvas::ActiveCanvases() {
    std::vector<Canvas*> out;
    ActiveCanvases(out);
    return out;
}

void Canvas::ActiveCanvases(std::vector<Canvas*>& out) {
    out.clear();
    Engine* current = Engine::Current();
    // The registry is shared by all engines, hence the comparison with the current one.
    for (Canvas* c : Registry())
        if (c->isActiveAndEnabled() && c->engine() == current) out.push_back(c);
}

void Canvas::ForceUpdateCanvases() { LayoutTracker::Update(); }

// On a 1920 by 1080 screen with factor 2, the rectangle is 960 by 540 units, centred at (960, 540)
// and scaled by 2, so it covers the screen exactly.
void Canvas::DriveRect(RectTransform& rt) {
    if (!isActiveAndEnabled() || renderMode_ == RenderMode::WorldSpace || !isRootCanvas()) return;
    const float s = scaleFactor();
    const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    rt.anchorMin_ = Vector2(0.0f);
    rt.anchorMax_ = Vector2(0.0f);
    rt.pivot_ = Vector2(0.5f);
    rt.sizeDelta_ = Vector2(w / s, h / s);
    rt.hasPending_ = false;
    const Vector3 centre(w * 0.5f, h * 0.5f, 0.0f);
    if (Transform* p = rt.parent()) {
        rt.SetPositionAndRotation(centre, Math3D::Identity());
        // Dividing by the parent's world scale leaves a world scale of s: with s 3 under a parent
        // scaled by 2, the local scale is 1.5. An axis the parent scales to zero takes s itself.
        const Vector3 ps = p->lossyScale();
        rt.SetLocalScale(Vector3(ps.x != 0.0f ? s / ps.x : s, ps.y != 0.0f ? s / ps.y : s, 1.0f));
    } else {
        // Only what changed is written: this runs for every rectangle query below the canvas.
        if (rt.localPosition() != centre) rt.SetLocalPosition(centre);
        if (rt.localRotation() != Math3D::Identity()) rt.SetLocalRotation(Math3D::Identity());
        if (rt.localScale() != Vector3(s, s, 1.0f)) rt.SetLocalScale(Vector3(s, s, 1.0f));
    }
    rt.synced_ = true;
    rt.syncedParent_ = rt.parent();
    rt.anchorRef_ = Vector2(0.0f);
    if (auto* pr = rt.parentRect()) rt.anchorRef_ = rt.AnchorReference(pr->rect());
}

void Canvas::OnEnable() {
    layoutSeen_ = false;
    auto& r = Registry();
    if (std::find(r.begin(), r.end(), this) == r.end()) r.push_back(this);
    if (auto* rt = rectTransform()) rt->SetDrivingCanvas(this);
    // Looked up afresh on each enable; if several enabled scalers share the object, the last one
    // is used.
    scaler_ = nullptr;
    if (const GameObject* g = gameObject())
        for (size_t i = 0; i < g->componentCount(); ++i) {
            UIBehaviour* u = UIBehaviour::From(g->GetComponentAt(i));
            if (u && u->uiKind() == Kind::CanvasScaler && u->isActiveAndEnabled()) scaler_ = static_cast<CanvasScaler*>(u);
        }
}

void Canvas::OnDisable() {
    auto& r = Registry();
    r.erase(std::remove(r.begin(), r.end(), this), r.end());
}

void Canvas::ReadProperties(const nlohmann::json& props) {
    if (!props.is_object()) return;
    UiJson::ReadEnum(props, "renderMode", renderMode_,
                     {{"ScreenSpaceOverlay", RenderMode::ScreenSpaceOverlay},
                      {"ScreenSpaceCamera", RenderMode::ScreenSpaceCamera},
                      {"WorldSpace", RenderMode::WorldSpace}});
    UiJson::Read(props, "overrideSorting", overrideSorting_);
    UiJson::Read(props, "sortingOrder", sortingOrder_);
    UiJson::Read(props, "planeDistance", planeDistance_);
    // Goes through SetScaleFactor instead of into the field, so a zero or negative value in the
    // data ends up as 1.
    float s = scaleFactor_;
    if (UiJson::Read(props, "scaleFactor", s)) SetScaleFactor(s);
}

} // namespace TesselEngine
