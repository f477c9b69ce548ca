#pragma once
// A choice among options shown by a caption (text and image of the chosen option). A click
// opens the list (headless: the expanded flag; the renderer or a view draws the items);
// Select picks an option and closes it. onValueChanged runs when the value changes.
#include <string>
#include <vector>

#include "engine/object/ObjectRef.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace TesselEngine {

class Image;
class Text;

class Dropdown : public Selectable, public IPointerClickHandler {
public:
    struct OptionData {
        std::string text;
        std::string image;  // sprite path, may be empty
    };

    UIEvent<int> onValueChanged;

    const std::vector<OptionData>& options() const { return options_; }
    void AddOptions(const std::vector<std::string>& texts);
    void AddOptions(const std::vector<OptionData>& options);
    // Empties the list; the value stays (and is clamped when options come back).
    void ClearOptions();

    int value() const { return value_; }
    // Kept within the options (0 without options).
    void SetValue(int v) { Set(v, true); }
    void SetValueWithoutNotify(int v) { Set(v, false); }
    void RefreshShownValue();
    void SetCaptionText(Text* t) {
        captionText_ = t;
        RefreshShownValue();
    }

    bool IsExpanded() const { return expanded_; }
    void Show();
    void Hide();
    void Select(int index);

    void OnPointerClick(PointerEventData& e) override;

    // {"options": ["text" | {"text", "image"}], "value", "captionText", "captionImage": paths}
    void ReadProperties(const nlohmann::json& props) override;

protected:
    void Awake() override;
    void OnDisable() override;

private:
    void Set(int v, bool send);

    std::vector<OptionData> options_;
    int value_ = 0;
    bool expanded_ = false;
    ObjectRef<Text> captionText_;
    ObjectRef<Image> captionImage_;
    std::string captionTextPath_, captionImagePath_;
};

} // namespace TesselEngine
