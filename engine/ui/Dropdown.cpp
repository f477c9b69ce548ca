/*
 * Keeps a list of options, the chosen index and an expanded flag, and mirrors the chosen option
 * into an optional caption text and image. Index changes through the setters go through Set, which
 * clamps, refreshes the caption and then notifies. ReadProperties only stores raw values and
 * paths; Awake later resolves the paths and clamps the index.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIPath.h"
#include "engine/ui/UiJson.h"

namespace TesselEngine {

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (auto& t : texts) options_.push_back({t, {}});
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<OptionData>& options) {
    options_.insert(options_.end(), options.begin(), options.end());
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    options_.clear();
    RefreshShownValue();
}

void Dropdown::Set(int v, bool send) {
    // With three options, 7 becomes 2 and -1 becomes 0. The empty case is handled apart because
    // std::clamp needs an upper bound not below the lower one.
    v = options_.empty() ? 0 : std::clamp(v, 0, static_cast<int>(options_.size()) - 1);
    // Choosing the current value again neither refreshes nor notifies.
    if (v == value_) return;
    value_ = v;
    RefreshShownValue();
    // Runs last, so listeners see the new value and caption.
    if (send) onValueChanged.Invoke(value_);
}

void Dropdown::RefreshShownValue() {
    // An index outside the list gives null, which empties the captions instead of leaving an old
    // option on show.
    const OptionData* o =
        (value_ >= 0 && value_ < static_cast<int>(options_.size())) ? &options_[static_cast<size_t>(value_)] : nullptr;
    if (Text* t = captionText_.get()) t->SetText(o ? o->text : std::string());
    if (Image* i = captionImage_.get()) {
        i->SetSprite(o ? std::string_view(o->image) : std::string_view());
        // An option without an image disables the caption image.
        i->SetEnabled(o && !o->image.empty());
    }
}

void Dropdown::Show() {
    if (isActiveAndEnabled() && IsInteractable()) expanded_ = true;
}

void Dropdown::Hide() { expanded_ = false; }

void Dropdown::Select(int index) {
    // Listeners run inside SetValue, while the list still counts as expanded.
    SetValue(index);
    Hide();
}

void Dropdown::OnPointerClick(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left) return;
    if (expanded_) Hide();
    else Show();
}

void Dropdown::Awake() {
    Selectable::Awake();
    // An empty path leaves a caption set earlier through SetCaptionText in place.
    if (!captionTextPath_.empty()) captionText_ = UIPath::ResolveComponent<Text>(gameObject(), captionTextPath_);
    if (!captionImagePath_.empty()) captionImage_ = UIPath::ResolveComponent<Image>(gameObject(), captionImagePath_);
    // The index read from the properties may lie outside the list. It is clamped here without an
    // event, since loading is not a user's choice.
    value_ = options_.empty() ? 0 : std::clamp(value_, 0, static_cast<int>(options_.size()) - 1);
    RefreshShownValue();
}

void Dropdown::OnDisable() {
    Hide();
    Selectable::OnDisable();
}

void Dropdown::ReadProperties(const nlohmann::json& props) {
    Selectable::ReadProperties(props);
    if (!props.is_object()) return;
    if (auto it = props.find("options"); it != props.end()) {
        if (!it->is_array()) throw std::invalid_argument("\"options\" must be a list");
        // A given list replaces the old options; without the key they stay as they are.
        options_.clear();
        for (auto& o : *it) {
            OptionData d;
            if (o.is_string()) {
                d.text = o.get<std::string>();
            } else if (o.is_object()) {
                UiJson::Read(o, "text", d.text);
                UiJson::Read(o, "image", d.image);
            } else {
                throw std::invalid_argument("a dropdown option must be a text or {\"text\", \"image\"}");
            }
            options_.push_back(std::move(d));
        }
    }
    UiJson::Read(props, "value", value_);
    UiJson::Read(props, "captionText", captionTextPath_);
    UiJson::Read(props, "captionImage", captionImagePath_);
}

} // namespace TesselEngine
