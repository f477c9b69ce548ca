/*
 * Splits a sprite path into folder and name and reads the sprite's JSON properties after the
 * Renderer's own.
 */
#include "engine/world/SpriteRenderer.h"

#include "engine/object/JsonProps.h"

namespace TesselEngine {

void SpriteRenderer::SetSprite(const std::string& path) {
    // The last slash decides: "UI/Icons/Star" gives folder "UI/Icons" and name "Star", while "UI/"
    // leaves the name empty, so hasSprite() is false.
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        SetSprite(std::string(), path);
    else
        SetSprite(path.substr(0, slash), path.substr(slash + 1));
}

void SpriteRenderer::SetSprite(std::string folder, std::string name) {
    spriteFolder_ = std::move(folder);
    spriteName_ = std::move(name);
}

void SpriteRenderer::ReadProperties(const nlohmann::json& p) {
    Renderer::ReadProperties(p);
    std::string s;
    if (JsonProps::Read(p, "sprite", s)) SetSprite(s);
    if (const auto* c = JsonProps::Find(p, "color"))
        if (!Color::FromJson(*c, color_)) JsonProps::Bad("color", "[r, g, b(, a)] or \"#RRGGBB(AA)\"");
    JsonProps::Read(p, "flipX", flipX_);
    JsonProps::Read(p, "flipY", flipY_);
    JsonProps::Read(p, "size", size_);
    // size_ was filled in directly, not through SetSize, so the bounds notice has to be sent here.
    LocalBoundsChanged();
}

}  // namespace TesselEngine
