#pragma once
// One graphic to draw, as a renderer needs it: where (world corners, and screen corners for
// screen-space canvases), with what colour, sprite, fill and text, clipped to what.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Math3D.h"
#include "engine/ui/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextRun.h"

namespace TesselEngine {

class Canvas;
class Graphic;
class Material;

struct UIDrawItem {
    enum class Kind { Image, Text, Other };

    Kind kind = Kind::Other;
    const Graphic* graphic = nullptr;
    const Canvas* canvas = nullptr;         // the sorting canvas it draws with
    int sortingOrder = 0;
    bool screenSpace = true;                // corners are screen pixels (else world units)
    std::array<Vector3, 4> worldCorners{};  // bottom-left, top-left, top-right, bottom-right
    Rect localRect;                         // the graphic's rectangle in its own space
    Matrix4x4 localToWorld{1.0f};
    Color color{1.0f};                      // final colour: graphic x tint x group alpha
    std::string material;
    // The graphic's material with parameters, when it has one (shader effects).
    std::shared_ptr<const Material> materialObject;

    // Image
    std::string sprite;
    Vector2 spriteSize{0.0f};
    Vector4 spriteBorder{0.0f};
    Image::Type imageType = Image::Type::Simple;
    std::vector<Vector2> polygon;           // visible outline in local space (fills, aspect)

    // Text
    std::vector<TextRun> runs;
    std::string font;
    int fontSize = 0;
    TextAnchor alignment = TextAnchor::UpperLeft;
    Text::HorizontalWrapMode horizontalOverflow = Text::HorizontalWrapMode::Wrap;
    Text::VerticalWrapMode verticalOverflow = Text::VerticalWrapMode::Truncate;
    float lineSpacing = 1.0f;

    // Clipping by masks above it, in the canvas's space (screen pixels for screen space).
    bool clipped = false;
    Rect clipRect;
};

} // namespace TesselEngine
