#include "engine/ui/TextMesh.h"

#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMetrics.h"
#include "engine/ui/UiJson.h"

namespace TesselEngine {

std::vector<TextRun> TextMesh::GetRuns() const {
    TextRun base;
    base.color = color;
    base.size = fontSize;
    if (!richText) {
        base.text = text;
        return text.empty() ? std::vector<TextRun>{} : std::vector<TextRun>{base};
    }
    return RichText::Parse(text, base);
}

glm::vec2 TextMesh::EstimatedSize() const {
    return TextMetrics::Measure(GetRuns(), 0.0f, lineSpacing) * (characterSize * 0.1f);
}

void TextMesh::ReadProperties(const nlohmann::json& props) {
    if (!props.is_object()) return;
    UiJson::Read(props, "text", text);
    UiJson::Read(props, "font", font);
    UiJson::Read(props, "fontSize", fontSize);
    UiJson::Read(props, "characterSize", characterSize);
    UiJson::Read(props, "lineSpacing", lineSpacing);
    UiJson::ReadColor(props, "color", color);
    Text::ReadAnchor(props, "anchor", anchor);
    UiJson::ReadEnum(props, "alignment", alignment,
                     {{"Left", Alignment::Left}, {"Center", Alignment::Center}, {"Right", Alignment::Right}});
    UiJson::Read(props, "richText", richText);
}

} // namespace TesselEngine
