#include "engine/render/WorldFrameGatherer.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/mat2x2.hpp>
#include <glm/mat3x3.hpp>

#include "engine/loop/Engine.h"
#include "engine/world/Camera.h"
#include "engine/world/CameraUiSlot.h"
#include "engine/object/GameObject.h"
#include "engine/world/WorldRegistry.h"
#include "engine/world/MeshRenderer.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/object/Transform.h"
#include "engine/render/RenderFrame.h"
#include "engine/ui/TextMesh.h"

namespace TesselEngine {

namespace {

// Sprites are addressed under Textures/ by the texture cache; accept either spelling. Built in
// place so a kept frame's string is reused.
void SpriteKey(std::string& key, const std::string& folder, const std::string& name) {
    key.assign(folder);
    if (!folder.empty()) key += '/';
    key += name;
    constexpr std::string_view kPrefix = "Textures/";
    if (key.rfind(kPrefix, 0) == 0) key.erase(0, kPrefix.size());
}

glm::vec4 ToVec(const Color& c) {
    return {c.r, c.g, c.b, c.a};
}

// How the object's picture lands in the world's x-y plane: its axes' lengths, its turn about
// z and whether it is mirrored. Turns out of the plane are not drawn: the turn is the one of
// the world rotation's x axis in the plane, as if the picture faced the camera. Scales and
// mirrors anywhere up the chain are composed with the turns below them, so a child's own
// rotation under a mirrored parent turns the other way, as it shows. A mirrored pose is drawn
// as the picture flipped along x, then turned.
struct Pose {
    glm::vec3 position;
    glm::vec2 scale;
    float rotation;  // degrees, counter-clockwise
    bool mirrored;
    bool upsideDown;  // mirrored along both axes: drawn flipped both ways rather than half turned
};

Pose PoseOf(const Transform& t) {
    const Matrix4x4 m = t.localToWorldMatrix();
    const Quaternion q = t.rotation();
    // What the chain does besides turning, in the object's turned frame, and the turn in the plane.
    const glm::mat3 rest = glm::mat3_cast(glm::conjugate(q)) * glm::mat3(m);
    const Vector3 r = q * Vector3(1.0f, 0.0f, 0.0f);
    const float turn = std::atan2(r.y, r.x), cs = std::cos(turn), sn = std::sin(turn);
    const glm::mat2 linear = glm::mat2(cs, sn, -sn, cs) * glm::mat2(rest[0].x, rest[0].y, rest[1].x, rest[1].y);
    const glm::vec2 ax = linear[0], ay = linear[1];
    Pose p;
    // The position as the transform itself works it out: the same float rounding as every
    // other reader of it, so things meant to sit at one depth still tie.
    p.position = t.position();
    p.scale = {glm::length(ax), glm::length(ay)};
    p.mirrored = ax.x * ay.y - ax.y * ay.x < 0.0f;
    p.upsideDown = !p.mirrored && rest[0].x < 0.0f && rest[1].y < 0.0f;
    constexpr float kDegrees = 57.29577951308232f;
    p.rotation = p.mirrored ? std::atan2(ay.y, ay.x) * kDegrees - 90.0f : std::atan2(ax.y, ax.x) * kDegrees;
    if (p.upsideDown) p.rotation -= 180.0f;
    if (p.rotation <= -180.0f) p.rotation += 360.0f;
    return p;
}

}  // namespace

void WorldFrameGatherer::Gather(RenderFrame& frame) {
    // Kept between frames (rendering runs on the main thread only).
    static std::vector<Camera*> cameras;
    static std::vector<DrawItem> drawn;
    cameras.clear();
    if (WorldRegistry* reg = WorldRegistry::Of(Engine::Current())) cameras = reg->cameras();
    std::stable_sort(cameras.begin(), cameras.end(), [](const Camera* a, const Camera* b) { return a->depth() < b->depth(); });
    for (Camera* cam : cameras) {
        RenderFrame::View& v = frame.AddView();
        const Transform* ct = cam->transform();
        v.position = ct ? ct->position() : Vector3(0.0f);
        v.orthographic = cam->orthographic();
        v.orthographicSize = cam->orthographicSize();
        v.fieldOfView = cam->fieldOfView();
        v.depth = cam->depth();
        if (const auto* slot = cam->gameObject()->GetComponent<CameraUiSlot>(); slot && slot->isActiveAndEnabled())
            v.aboveUiOrder = slot->aboveUiOrder;
        v.viewport = cam->rect();
        cam->GatherDrawItems(drawn);
        for (const DrawItem& d : drawn) {
            const Renderer* r = d.renderer;
            const Transform* t = r ? r->transform() : nullptr;
            if (!t) continue;
            const auto* s = dynamic_cast<const SpriteRenderer*>(r);
            const auto* m = s ? nullptr : dynamic_cast<const MeshRenderer*>(r);
            const auto* tm = s || m ? nullptr : dynamic_cast<const TextMesh*>(r);
            if (s ? !s->hasSprite() : !m && !tm) continue;
            if (tm && tm->CachedRuns().empty()) continue;
            const Pose pose = PoseOf(*t);
            RenderFrame::WorldItem& w = frame.AddItem(v);
            w.rotation = pose.rotation;
            w.sortingLayer = d.sortingLayer;
            w.sortingOrder = d.sortingOrder;
            w.position = pose.position;
            if (s) {
                w.shape = RenderFrame::Shape::Sprite;
                SpriteKey(w.sprite, s->spriteFolder(), s->spriteName());
                w.size = {s->size().x * pose.scale.x, s->size().y * pose.scale.y};
                w.color = ToVec(s->color());
                w.flipX = s->flipX() != (pose.mirrored || pose.upsideDown);
                w.flipY = s->flipY() != pose.upsideDown;
                if (auto mat = s->sharedMaterial(); mat && mat->shader() != "Default") w.material = std::move(mat);
            } else if (m) {
                w.shape =
                    m->shape() == MeshRenderer::Shape::Circle ? RenderFrame::Shape::Ellipse : RenderFrame::Shape::Rect;
                w.position = t->TransformPoint(m->center());
                w.size = {m->size().x * pose.scale.x, m->size().y * pose.scale.y};
                w.color = ToVec(m->color());
            } else {
                w.shape = RenderFrame::Shape::Text;
                w.size = glm::vec2(std::abs(tm->characterSize)) * pose.scale;
                w.color = ToVec(tm->color);
                w.flipX = pose.mirrored || pose.upsideDown;
                w.flipY = pose.upsideDown;
                w.anchor = static_cast<RenderFrame::Align>(std::clamp(static_cast<int>(tm->anchor), 0, 8));
                w.lineAlignment = std::clamp(static_cast<int>(tm->alignment), 0, 2);
                w.lineSpacing = tm->lineSpacing;
                for (const TextRun& run : tm->CachedRuns()) {
                    RenderFrame::TextSpan& span = frame.AddSpan(w);
                    span.text.assign(run.text);
                    span.color = ToVec(run.color);
                    span.size = run.size;
                    span.bold = run.bold;
                }
            }
        }
    }
}

}  // namespace TesselEngine
