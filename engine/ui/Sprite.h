#pragma once
// A sprite as the UI sees it headless: its asset path ("Textures/UI/Button", folder and name
// under the asset root) and the metadata layout needs — pixel size, 9-slice border (left,
// bottom, right, top) and pixels per unit. The size comes from the PNG header or the SVG
// root element; an optional "<name>.sprite.json" beside it ({"width", "height", "border",
// "pixelsPerUnit"}) adds or overrides metadata. Pixels are the renderer's business.
#include <memory>
#include <string>
#include <string_view>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace TesselEngine {

class Sprite {
public:
    std::string path;
    glm::vec2 size{0.0f, 0.0f};
    glm::vec4 border{0.0f, 0.0f, 0.0f, 0.0f};
    float pixelsPerUnit = 100.0f;
    // True when an image file was found for the path.
    bool found = false;

    // Cached by path. A path that is unsafe or names no file gives a sprite of size zero (the
    // name is kept so views still show what they asked for) and logs a warning once.
    static std::shared_ptr<const Sprite> Load(std::string_view path);
    // A sprite with given metadata (tests, generated content); not cached.
    static std::shared_ptr<const Sprite> Make(std::string path, glm::vec2 size, glm::vec4 border = {});
    static void ClearCache();

    // Width and height of a PNG from its header; false when the bytes are not a PNG.
    static bool ReadPngSize(std::string_view bytes, glm::vec2& size);
    // width/height attributes (px or plain numbers) or the viewBox of an SVG text.
    static bool ReadSvgSize(std::string_view text, glm::vec2& size);
};

} // namespace TesselEngine
