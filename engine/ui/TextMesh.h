#pragma once
// A text label placed in the world (not on a canvas), for labels in the map. The renderer
// draws its runs at the object's position, characterSize world units per font size unit.
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/ui/Color.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/TextRun.h"

namespace TesselEngine {

class TextMesh : public Behaviour {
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
    // Estimated size in world units.
    glm::vec2 EstimatedSize() const;

    // {"text", "font", "fontSize", "characterSize", "lineSpacing", "color", "anchor",
    //  "alignment", "richText"}
    void ReadProperties(const nlohmann::json& props) override;
};

} // namespace TesselEngine
