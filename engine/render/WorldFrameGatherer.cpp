#include "engine/render/WorldFrameGatherer.h"

#include <cmath>
#include <string_view>

#include "engine/world/Camera.h"
#include "engine/world/MeshRenderer.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/object/Transform.h"
#include "engine/render/RenderFrame.h"

namespace TesselEngine {

namespace {

// Sprites are addressed under Textures/ by the texture cache; accept either spelling.
std::string SpriteKey(const std::string& folder, const std::string& name) {
    std::string key = folder.empty() ? name : folder + "/" + name;
    constexpr std::string_view kPrefix = "Textures/";
    if (key.rfind(kPrefix, 0) == 0) key.erase(0, kPrefix.size());
    return key;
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
    for (Camera* cam : Camera::allCameras()) {
        RenderFrame::View v;
        const Transform* ct = cam->transform();
        v.position = ct ? ct->position() : Vector3(0.0f);
        v.orthographic = cam->orthographic();
        v.orthographicSize = cam->orthographicSize();
        v.fieldOfView = cam->fieldOfView();
        v.depth = cam->depth();
        v.viewport = cam->rect();
        for (const DrawItem& d : cam->GatherDrawItems()) {
            const Renderer* r = d.renderer;
            const Transform* t = r ? r->transform() : nullptr;
            if (!t) continue;
            RenderFrame::WorldItem w;
            const Vector3 scale = t->lossyScale();
            w.rotation = RotationZ(*t);
            w.sortingOrder = d.sortingOrder;
            if (const auto* s = dynamic_cast<const SpriteRenderer*>(r)) {
                if (!s->hasSprite()) continue;
                w.shape = RenderFrame::Shape::Sprite;
                w.sprite = SpriteKey(s->spriteFolder(), s->spriteName());
                w.position = t->position();
                w.size = {s->size().x * std::abs(scale.x), s->size().y * std::abs(scale.y)};
                w.color = ToVec(s->color());
                w.flipX = s->flipX() != (scale.x < 0);
                w.flipY = s->flipY() != (scale.y < 0);
                if (auto m = s->sharedMaterial(); m && m->shader() != "Default") w.material = std::move(m);
            } else if (const auto* m = dynamic_cast<const MeshRenderer*>(r)) {
                w.shape =
                    m->shape() == MeshRenderer::Shape::Circle ? RenderFrame::Shape::Ellipse : RenderFrame::Shape::Rect;
                w.position = t->TransformPoint(m->center());
                w.size = {m->size().x * std::abs(scale.x), m->size().y * std::abs(scale.y)};
                w.color = ToVec(m->color());
            } else {
                continue;
            }
            v.items.push_back(std::move(w));
        }
        frame.views.push_back(std::move(v));
    }
}

}  // namespace TesselEngine
