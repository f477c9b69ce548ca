#include "engine/render/WorldFrameGatherer.h"

#include <algorithm>
#include <cmath>
#include <vector>
#include <string_view>

#include "engine/loop/Engine.h"
#include "engine/world/Camera.h"
#include "engine/world/WorldRegistry.h"
#include "engine/world/MeshRenderer.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/object/Transform.h"
#include "engine/render/RenderFrame.h"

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

float RotationZ(const Transform& t) {
    const Vector3 r = t.right();
    return std::atan2(r.y, r.x) * 57.29577951308232f;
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
        v.viewport = cam->rect();
        cam->GatherDrawItems(drawn);
        for (const DrawItem& d : drawn) {
            const Renderer* r = d.renderer;
            const Transform* t = r ? r->transform() : nullptr;
            if (!t) continue;
            const auto* s = dynamic_cast<const SpriteRenderer*>(r);
            const auto* m = s ? nullptr : dynamic_cast<const MeshRenderer*>(r);
            if ((!s || !s->hasSprite()) && !m) continue;
            RenderFrame::WorldItem& w = frame.AddItem(v);
            const Vector3 scale = t->lossyScale();
            w.rotation = RotationZ(*t);
            w.sortingOrder = d.sortingOrder;
            if (s) {
                w.shape = RenderFrame::Shape::Sprite;
                SpriteKey(w.sprite, s->spriteFolder(), s->spriteName());
                w.position = t->position();
                w.size = {s->size().x * std::abs(scale.x), s->size().y * std::abs(scale.y)};
                w.color = ToVec(s->color());
                w.flipX = s->flipX() != (scale.x < 0);
                w.flipY = s->flipY() != (scale.y < 0);
                if (auto mat = s->sharedMaterial(); mat && mat->shader() != "Default") w.material = std::move(mat);
            } else {
                w.shape =
                    m->shape() == MeshRenderer::Shape::Circle ? RenderFrame::Shape::Ellipse : RenderFrame::Shape::Rect;
                w.position = t->TransformPoint(m->center());
                w.size = {m->size().x * std::abs(scale.x), m->size().y * std::abs(scale.y)};
                w.color = ToVec(m->color());
            }
        }
    }
}

}  // namespace TesselEngine
