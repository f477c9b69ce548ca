/*
 * Converts points between screen, viewport, camera and world space, and builds the sorted list of
 * renderers a camera draws. The conversions chain through camera-local space, and share
 * pixelRect(), aspect() and ProjectionHalfExtents(), so a change to one of those moves picking and
 * culling together. GatherDrawItems() works on caches held by the WorldRegistry: a kept box per
 * renderer, and runs of rejected boxes stored under a key made from the view's numbers. OnEnable()
 * puts the camera in that registry and OnDisable() takes it out, which decides what main() and
 * allCameras() can find.
 */
#include "engine/world/Camera.h"

#include <algorithm>
#include <cstring>
#include <cmath>

#include "engine/loop/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/object/JsonProps.h"
#include "engine/world/Renderer.h"
#include "engine/platform/Screen.h"
#include "engine/world/WorldRegistry.h"

namespace TesselEngine {
namespace {

// The setters pass their current value as the fallback, so a NaN or infinite input leaves the
// setting as it was.
float finiteOr(float v, float fallback) {
    return std::isfinite(v) ? v : fallback;
}

// Keeps divisions by a depth away from zero (a point in the camera's own plane).
float safeDepth(float z) {
    constexpr float kMin = 1e-7f;
    if (std::fabs(z) >= kMin) return z;
    return z < 0.0f ? -kMin : kMin;
}

}  // namespace

void Camera::SetOrthographicSize(float s) {
    orthographicSize_ = finiteOr(s, orthographicSize_);
}

void Camera::SetFieldOfView(float degrees) {
    // The upper bound keeps the half angle below 90 degrees, where the tangent in
    // ProjectionHalfExtents() would blow up; 179 gives tan(89.5), about 115.
    fieldOfView_ = std::clamp(finiteOr(degrees, fieldOfView_), 0.01f, 179.0f);
}

void Camera::SetNearClipPlane(float d) {
    nearClip_ = std::max(finiteOr(d, nearClip_), 0.0f);
}

void Camera::SetFarClipPlane(float d) {
    farClip_ = finiteOr(d, farClip_);
}

void Camera::SetRect(const Vector4& r) {
    Vector4 c = r;
    // Parts are repaired one at a time: (0.5, NaN, 2, 1) over the default rectangle becomes (0.5,
    // 0, 1, 1).
    for (int i = 0; i < 4; ++i) c[i] = std::clamp(finiteOr(r[i], rect_[i]), 0.0f, 1.0f);
    rect_ = c;
}

void Camera::SetPixelRect(const Vector4& r) {
    // Unlike SetRect(), one non-finite part rejects the whole rectangle, and the previous source
    // of pixels stays in force.
    for (int i = 0; i < 4; ++i)
        if (!std::isfinite(r[i])) return;
    pixelRect_ = r;
    hasPixelRect_ = true;
}

Vector4 Camera::pixelRect() const {
    Vector4 p = pixelRect_;
    if (!hasPixelRect_) {
        const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
        p = Vector4(rect_.x * w, rect_.y * h, rect_.z * w, rect_.w * h);
    }
    // The minimum of one pixel keeps aspect() and ScreenToViewportPoint() from dividing by zero,
    // for example when the screen reports no size.
    p.z = std::max(p.z, 1.0f);
    p.w = std::max(p.w, 1.0f);
    return p;
}

float Camera::aspect() const {
    if (aspect_ > 0.0f) return aspect_;
    const Vector4 p = pixelRect();
    return p.z / p.w;
}

void Camera::SetAspect(float a) {
    // Zero is reserved for "follow the pixel rectangle", so it can be restored through
    // ResetAspect() but not set here.
    if (std::isfinite(a) && a > 0.0f) aspect_ = a;
}

Vector2 Camera::ProjectionHalfExtents(float depth) const {
    if (orthographic_) return Vector2(orthographicSize_ * aspect(), orthographicSize_);
    // Half the vertical angle spans half the height: 60 degrees at depth 10 gives 10 * tan(30),
    // about 5.77, and the width follows from the aspect. A negative depth gives negative extents.
    const float halfH = depth * std::tan(glm::radians(fieldOfView_) * 0.5f);
    return Vector2(halfH * aspect(), halfH);
}

Vector3 Camera::WorldToCameraPoint(const Vector3& world) const {
    const Transform* t = transform();
    if (!t) return world;
    // Undoes translation, then rotation. The transform's scale is left out, so the resulting z
    // stays a distance in world units.
    return glm::inverse(t->rotation()) * (world - t->position());
}

Vector3 Camera::CameraToWorldPoint(const Vector3& local) const {
    const Transform* t = transform();
    if (!t) return local;
    return t->position() + t->rotation() * local;
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& s) const {
    const Vector4 p = pixelRect();
    return Vector3((s.x - p.x) / p.z, (s.y - p.y) / p.w, s.z);
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& v) const {
    const Vector4 p = pixelRect();
    return Vector3(p.x + v.x * p.z, p.y + v.y * p.w, v.z);
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& v) const {
    const Vector2 half = ProjectionHalfExtents(v.z);
    // Viewport 0..1 becomes -1..1 across the view: x = 0.75 with a half width of 10 lands at local
    // x = 5. In perspective, depth 0 collapses all viewport points onto the camera's position.
    const Vector3 local((v.x * 2.0f - 1.0f) * half.x, (v.y * 2.0f - 1.0f) * half.y, v.z);
    return CameraToWorldPoint(local);
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    const Vector3 local = WorldToCameraPoint(world);
    // The orthographic extents ignore depth, so any value would do there. In perspective a point
    // behind the camera has negative extents and comes out mirrored; callers can tell by the
    // negative z returned.
    const Vector2 half = ProjectionHalfExtents(orthographic_ ? 1.0f : safeDepth(local.z));
    // An orthographic size of zero is accepted by its setter, so the extents need their own guard
    // against division by zero.
    const Vector2 safeHalf(half.x != 0.0f ? half.x : 1e-7f, half.y != 0.0f ? half.y : 1e-7f);
    return Vector3(local.x / safeHalf.x * 0.5f + 0.5f, local.y / safeHalf.y * 0.5f + 0.5f, local.z);
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& s) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(s));
}

Vector3 Camera::WorldToScreenPoint(const Vector3& w) const {
    return ViewportToScreenPoint(WorldToViewportPoint(w));
}

Ray Camera::ViewportPointToRay(const Vector3& v) const {
    const Vector3 nearPoint = ViewportToWorldPoint(Vector3(v.x, v.y, nearClip_));
    if (orthographic_) {
        const Transform* t = transform();
        return Ray(nearPoint, t ? t->forward() : Vector3(0, 0, 1));
    }
    // A second point one unit deeper gives the direction. Starting from the near point rather than
    // the camera's position keeps this valid even with a near plane of 0.
    const Vector3 farPoint = ViewportToWorldPoint(Vector3(v.x, v.y, nearClip_ + 1.0f));
    return Ray(nearPoint, farPoint - nearPoint);
}

Ray Camera::ScreenPointToRay(const Vector3& s) const {
    return ViewportPointToRay(ScreenToViewportPoint(s));
}

bool Camera::IsVisible(const Bounds& b) const {
    // Test the box's bounding sphere against the view's slab at its depth.
    const Vector3 local = WorldToCameraPoint(b.center);
    const float r = glm::length(b.extents);
    if (local.z + r < nearClip_ || local.z - r > farClip_) return false;
    // Uses the depth of the sphere's far end, where the view is widest, so a box that reaches into
    // the view is not rejected. The clamp to 0 stops negative extents for spheres behind the
    // camera.
    const Vector2 half = ProjectionHalfExtents(std::max(local.z + r, 0.0f));
    return std::fabs(local.x) <= half.x + r && std::fabs(local.y) <= half.y + r;
}

std::vector<DrawItem> Camera::GatherDrawItems() const {
    std::vector<DrawItem> out;
    GatherDrawItems(out);
    return out;
}

void Camera::GatherDrawItems(std::vector<DrawItem>& out) const {
    out.clear();
    // A camera that is not registered falls back to the current engine, so it can still gather.
    // Without a registry the list stays empty.
    WorldRegistry* reg = WorldRegistry::Of(registeredWith_ ? registeredWith_ : Engine::Current());
    if (!reg) return;
    // The view volume once for all renderers (the same numbers IsVisible works out per box).
    const Transform* t = transform();
    const Vector3 camPos = t ? t->position() : Vector3(0.0f);
    const Quaternion toCamera = t ? glm::inverse(t->rotation()) : Math3D::Identity();
    const float aspectNow = aspect();
    const float tanHalf = std::tan(glm::radians(fieldOfView_) * 0.5f);
    // Must agree with IsVisible(). It also hands back the centre's depth, which later becomes the
    // sort key of the draw item.
    auto outOfView = [&](const Bounds& b, float& depth) {
        const Vector3 local = t ? toCamera * (b.center - camPos) : b.center;
        const float radius = glm::length(b.extents);
        depth = local.z;
        if (local.z + radius < nearClip_ || local.z - radius > farClip_) return true;
        float halfH = orthographicSize_;
        if (!orthographic_) halfH = std::max(local.z + radius, 0.0f) * tanHalf;
        return std::fabs(local.x) > halfH * aspectNow + radius || std::fabs(local.y) > halfH + radius;
    };
    WorldRegistry::ViewNumbers numbers;
    {
        // All camera values read by outOfView() go into the key. A new input to that test has to
        // be added here too, or rejections remembered for one view would be reused for a different
        // one. The culling mask is not needed, because only out-of-view results are remembered,
        // and those hold for any mask.
        const float v[] = {camPos.x,    camPos.y,    camPos.z,  toCamera.w, toCamera.x,         toCamera.y,
                           toCamera.z,  aspectNow,   tanHalf,   nearClip_,  farClip_,           orthographicSize_,
                           orthographic_ ? 1.0f : 0.0f, t ? 1.0f : 0.0f};
        static_assert(sizeof v <= sizeof numbers.n);
        std::memcpy(numbers.n, v, sizeof v);
    }
    const std::uint64_t view = reg->ViewKey(numbers);
    // Renderers come in enable order, so siblings (the chunks of one model) follow each other
    // and share the newest change stamp up their parent chain.
    const std::uint64_t pass = Transform::BeginCullPass();
    const std::vector<Renderer*>& list = reg->renderers();
    std::vector<WorldRegistry::CullEntry>& kept = reg->cullEntries();
    std::vector<WorldRegistry::CullBox>& boxes = reg->cullBoxes();
    const Transform* lastParent = nullptr;
    std::uint64_t parentNewest = 0;
    // Remembers the last parent asked about, so a row of siblings costs one walk up the chain.
    auto newestUp = [&](const Transform* parent) {
        if (parent != lastParent || !lastParent) {
            lastParent = parent;
            parentNewest = lastParent ? lastParent->newestChangeStamp() : 0;
        }
        return parentNewest;
    };
    // Both the stamp for the parent's subtree and the newest one up its chain must be no later
    // than the epoch; a single newer one means the kept box may be stale. The parent must not be
    // null.
    auto still = [&](const Transform* parent, std::uint64_t epoch) {
        return parent->subtreeStamp() <= epoch && newestUp(parent) <= epoch;
    };
    // Runs of kept boxes out of this view: those of the last pass through it, and the ones this
    // pass finds, for the next.
    const std::vector<WorldRegistry::CullRun>& lastRuns = reg->CullRunsOf(view);
    size_t nextRun = 0;
    static std::vector<WorldRegistry::CullRun> runs;  // kept storage (main thread only)
    runs.clear();
    WorldRegistry::CullRun open;
    // Runs under four slots are dropped. Their entries lose nothing but the jump, as they are
    // still rejected singly through their own outOfView mark.
    auto closeRun = [&] {
        constexpr std::uint32_t kShortest = 4;
        if (open.end - open.begin >= kShortest) runs.push_back(open);
        open = {};
    };
    auto passedOver = [&](size_t i, const WorldRegistry::CullEntry& e) {
        const auto slot = static_cast<std::uint32_t>(i);
        // A run is checked later with one parent and one epoch, so it grows only over adjacent
        // slots with the same parent.
        if (open.end == slot && open.end != open.begin && open.parent == e.parent) {
            open.end = slot + 1;
            // The oldest epoch stands for the whole run: joining epochs 12 and 9 keeps 9, so a
            // change stamped 10 invalidates the run even though one box is newer.
            open.epoch = std::min(open.epoch, e.epoch);
            return;
        }
        closeRun();
        open = {slot, slot + 1, e.parent, e.epoch};
    };
    for (size_t i = 0; i < list.size(); ++i) {
        while (nextRun < lastRuns.size() && lastRuns[nextRun].begin < i) ++nextRun;
        // Runs are stored in ascending slot order, so one forward cursor is enough to match them
        // to i.
        if (nextRun < lastRuns.size() && lastRuns[nextRun].begin == i) {
            const WorldRegistry::CullRun& run = lastRuns[nextRun++];
            // The list may have become shorter since the run was stored, hence the check on its
            // end. A run that fails is not lost as a whole; its slots are then examined one by
            // one.
            if (run.end <= list.size() && still(run.parent, run.epoch)) {
                closeRun();
                runs.push_back(run);
                // The loop's increment completes the jump: a run over slots 10 to 24 has end 25,
                // so i becomes 24 and the next slot is 25.
                i = run.end - 1;
                continue;
            }
        }
        const Renderer* r = list[i];
        WorldRegistry::CullEntry& e = kept[i];
        float depth = 0.0f;
        // Nothing moved at or above it since its box was kept, and the box is out of view:
        // passed over without reading the renderer, its object or its transform.
        if (e.epoch != 0 && e.parent && still(e.parent, e.epoch)) {
            // An entry remembers one view. When another camera has overwritten the mark, the kept
            // box is tested again below, still without touching the renderer.
            if (e.outOfView == view) {
                passedOver(i, e);
                continue;
            }
            if (outOfView(boxes[i].world, depth)) {
                e.outOfView = view;
                passedOver(i, e);
                continue;
            }
        }
        // From here the slot is no longer known to be out of view, so the open run must end before
        // it.
        closeRun();
        if (!r || !r->isActiveAndEnabled() || !r->gameObject()) continue;
        if (!cullingMask_.Contains(r->gameObject()->layer())) continue;
        const Transform* rt = r->transform();
        if (!rt) continue;
        // Passes the newest stamp of the transform and its ancestors, reusing the chain walk
        // cached by newestUp().
        const Bounds b = r->BoundsGivenChain(*rt, std::max(rt->changeStamp(), newestUp(rt->parent())));
        boxes[i].world = b;
        e.parent = rt->parent();
        // Epoch 0 marks a box that cannot be relied on in the next pass, which sends the entry
        // through the full path again.
        e.epoch = boxes[i].kept ? pass : 0;
        e.outOfView = 0;
        if (outOfView(b, depth)) {
            e.outOfView = view;
            // Entries without a kept box or a parent stay out of runs, since still() could not
            // vouch for them.
            if (e.epoch != 0 && e.parent) passedOver(i, e);
            continue;
        }
        DrawItem d;
        d.renderer = r;
        d.sortingLayer = r->sortingLayer();
        d.sortingOrder = r->sortingOrder();
        d.depth = depth;
        d.bounds = b;
        out.push_back(d);
    }
    closeRun();
    // Stored after the loop because lastRuns, read until then, refers to the registry's own runs
    // for this view.
    reg->KeepCullRuns(view, runs);
    // Layer outranks order, and order outranks depth: layer 0 with order 5 draws before layer 1
    // with order 0. The serial settles exact ties, so equal depths do not swap places between
    // frames.
    std::sort(out.begin(), out.end(), [](const DrawItem& a, const DrawItem& b) {
        if (a.sortingLayer != b.sortingLayer) return a.sortingLayer < b.sortingLayer;
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
        if (a.depth != b.depth) return a.depth > b.depth;
        return a.renderer->drawSerial() < b.renderer->drawSerial();
    });
}

Camera* Camera::main() {
    WorldRegistry* reg = WorldRegistry::Of(Engine::Current());
    if (!reg) return nullptr;
    for (Camera* c : reg->cameras())
        if (c->CompareTag(kMainCameraTag)) return c;
    return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
    WorldRegistry* reg = WorldRegistry::Of(Engine::Current());
    if (!reg) return {};
    // Sorting works on a copy, leaving the registry's order intact; the stable sort preserves that
    // order among equal depths.
    std::vector<Camera*> v = reg->cameras();
    std::stable_sort(v.begin(), v.end(), [](const Camera* a, const Camera* b) { return a->depth_ < b->depth_; });
    return v;
}

int Camera::allCamerasCount() {
    WorldRegistry* reg = WorldRegistry::Of(Engine::Current());
    return reg ? static_cast<int>(reg->cameras().size()) : 0;
}

void Camera::OnEnable() {
    Engine* e = engine();
    if (!e) return;
    // Remembered so that OnDisable() unregisters from the same engine that was joined here.
    registeredWith_ = e;
    WorldRegistry::Obtain(*e).AddCamera(*this);
}

void Camera::OnDisable() {
    if (!registeredWith_) return;
    if (WorldRegistry* reg = WorldRegistry::Of(registeredWith_)) reg->RemoveCamera(*this);
    registeredWith_ = nullptr;
}

void Camera::ReadProperties(const nlohmann::json& p) {
    JsonProps::Read(p, "orthographic", orthographic_);
    // Absent keys leave their settings alone, and values that are present go through the setters,
    // getting the same clamping and finite checks as calls from code.
    float f = 0.0f;
    if (JsonProps::Read(p, "orthographicSize", f)) SetOrthographicSize(f);
    if (JsonProps::Read(p, "fieldOfView", f)) SetFieldOfView(f);
    if (JsonProps::Read(p, "nearClipPlane", f)) SetNearClipPlane(f);
    if (JsonProps::Read(p, "farClipPlane", f)) SetFarClipPlane(f);
    if (JsonProps::Read(p, "depth", f)) SetDepth(f);
    if (JsonProps::Read(p, "aspect", f)) SetAspect(f);
    Vector4 r;
    if (JsonProps::Read(p, "rect", r)) SetRect(r);
    if (JsonProps::Read(p, "pixelRect", r)) SetPixelRect(r);
    if (const auto* m = JsonProps::Find(p, "cullingMask")) {
        bool ok = true;
        cullingMask_ = LayerMask::FromJson(*m, &ok);
        if (!ok) JsonProps::Bad("cullingMask", "a bit mask or a list of layer names");
    }
}

std::unique_ptr<Component> Camera::Clone() const {
    auto c = std::make_unique<Camera>(*this);
    // The copy constructor brings the registration along, but the registry does not list the
    // clone; it has to register through its own OnEnable().
    c->registeredWith_ = nullptr;
    return c;
}

}  // namespace TesselEngine
