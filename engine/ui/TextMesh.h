#pragma once
// A text label placed in the world (not on a canvas), for labels in the map. It is drawn by
// the world cameras like any renderer (sorting layer, sorting order, then far to near) with
// the font machinery of the UI texts: characterSize world units per font pixel, times the
// object's scale. `anchor` is the point of the text block that sits at the object's
// position; `alignment` lines the lines up within the block.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/ui/Color.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/TextRun.h"
#include "engine/world/Renderer.h"

namespace TesselEngine {

class TextMesh : public Renderer {
public:
    enum class Alignment { Left = 0, Center = 1, Right = 2 };

    std::string text;
    std::string font = "DejaVuSans";
    int fontSize = 13;
    float characterSize = 1.0f;
    float lineSpacing = 1.0f;
    Color color{1.0f, 1.0f, 1.0f, 1.0f};
    TextAnchor anchor = TextAnchor::UpperLeft;
    Alignment alignment = Alignment::Left;
    bool richText = true;

    std::vector<TextRun> GetRuns() const;
    // The runs of the current text, parsed again only when the text or its style changed.
    const std::vector<TextRun>& CachedRuns() const;
    // Estimated size in world units.
    glm::vec2 EstimatedSize() const;

    // The estimated block around the anchor, with room for the real glyphs' spread, so the
    // cameras never cull a text that shows.
    Bounds localBounds() const override;

    // Renderer's members and {"text", "font", "fontSize", "characterSize", "lineSpacing",
    // "color", "anchor", "alignment", "richText"}
    void ReadProperties(const nlohmann::json& props) override;

private:
    struct RunsKey {
        std::string text;
        Color color;
        int fontSize = 0;
        bool richText = false;
        bool known = false;
    };
    mutable RunsKey runsKey_;
    mutable std::vector<TextRun> runs_;
    mutable std::uint64_t boundsOf_ = 0;  // digest of the inputs the cached box was made from
    mutable Bounds bounds_;
    mutable std::uint64_t runsVersion_ = 0;
};

} // namespace TesselEngine
