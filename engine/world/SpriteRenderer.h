#pragma once
// A flat picture in the x-y plane of its object: a sprite addressed by folder and name under
// the packaged textures, tinted by a colour, optionally mirrored, `size` world units large
// and centred on the object.
#include <string>

#include "engine/base/Color.h"
#include "engine/world/Renderer.h"

namespace TesselEngine {

class SpriteRenderer : public Renderer {
public:
    const std::string& spriteFolder() const { return spriteFolder_; }
    const std::string& spriteName() const { return spriteName_; }
    // "Folder/Name" or a bare name (empty folder); "" clears the sprite.
    void SetSprite(const std::string& path);
    void SetSprite(std::string folder, std::string name);
    bool hasSprite() const { return !spriteName_.empty(); }

    const Color& color() const { return color_; }
    void SetColor(const Color& c) { color_ = c; }
    bool flipX() const { return flipX_; }
    void SetFlipX(bool f) { flipX_ = f; }
    bool flipY() const { return flipY_; }
    void SetFlipY(bool f) { flipY_ = f; }
    const Vector2& size() const { return size_; }
    void SetSize(const Vector2& s) {
        size_ = s;
        LocalBoundsChanged();
    }

    Bounds localBounds() const override { return Bounds(Vector3(0.0f), Vector3(size_, 0.0f)); }

    // Renderer's members and {"sprite": "Folder/Name", "color", "flipX", "flipY", "size": [w, h]}.
    void ReadProperties(const nlohmann::json& props) override;
    std::unique_ptr<Component> Clone() const override { return std::make_unique<SpriteRenderer>(*this); }

protected:
    bool KeepsLocalBounds() const override { return true; }

private:
    std::string spriteFolder_;
    std::string spriteName_;
    Color color_ = Color::white();
    bool flipX_ = false;
    bool flipY_ = false;
    Vector2 size_{1.0f, 1.0f};
};

}  // namespace TesselEngine
