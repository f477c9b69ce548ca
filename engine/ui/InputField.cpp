/*
 * Checks typed text and keys against the content type and length limit, and shows the result in a
 * label. Static entry points pass input to the one field held in a shared reference, which
 * activation sets and deactivation clears. Edits build a complete candidate string and hand it to
 * Apply, which stores it, refreshes the label and then notifies listeners. Loading takes two
 * steps: ReadProperties stores raw text and component paths, and Awake later resolves the paths
 * and filters the text.
 */
#include "engine/ui/InputField.h"

#include <algorithm>

#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIPath.h"
#include "engine/ui/UiJson.h"
#include "engine/ui/Utf8.h"

namespace TesselEngine {

namespace {

ObjectRef<InputField>& Focused() {
    static ObjectRef<InputField> focused;
    return focused;
}

bool IsAsciiLetter(char32_t c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char32_t c) { return c >= '0' && c <= '9'; }

} // namespace

InputField* InputField::focusedField() { return Focused().get(); }

bool InputField::IsValidChar(char32_t c, std::string_view current) const {
    if (c < 0x20 || c == 0x7F) return false;  // control characters never go into a single line
    switch (contentType_) {
    case ContentType::Standard:
    case ContentType::Autocorrected:
    case ContentType::Password: return true;
    case ContentType::Pin: return IsDigit(c);
    case ContentType::IntegerNumber: return IsDigit(c) || (c == '-' && current.empty());
    case ContentType::DecimalNumber:
        if (IsDigit(c)) return true;
        if (c == '-') return current.empty();
        // A '.' may come first, so ".5" is accepted, but after "1.5" another one is refused.
        if (c == '.') return current.find('.') == std::string_view::npos;
        return false;
    case ContentType::Alphanumeric: return IsAsciiLetter(c) || IsDigit(c);
    case ContentType::Name:
        // No leading or doubled spaces: after "Al " a second space is dropped.
        if (c == ' ') return !current.empty() && current.back() != ' ';
        if (c == '\'') return !current.empty() && current.back() != '\'';
        // Code points from 0x80 up pass without a letter check, so accented and non-Latin names
        // can be entered.
        return c >= 0x80 || IsAsciiLetter(c);
    case ContentType::EmailAddress: {
        if (IsAsciiLetter(c) || IsDigit(c)) return true;
        if (c == '@') return current.find('@') == std::string_view::npos;
        static const std::u32string_view kAllowed = U"!#$%&'*+-/=?^_`{|}~.";
        return kAllowed.find(c) != std::u32string_view::npos;
    }
    }
    return false;
}

// Characters are judged against what has been kept so far, not against the raw input: for
// IntegerNumber "a-5" gives "-5", since the dropped 'a' leaves the output empty when '-' arrives.
// The limit counts kept code points, so a limit of 3 turns "1x234" into "123".
std::string InputField::Filter(std::string_view t) const {
    std::string out;
    size_t count = 0;
    char32_t cp;
    for (size_t pos = 0; pos < t.size();) {
        pos += Utf8::Next(t, pos, cp);
        if (characterLimit_ > 0 && count >= static_cast<size_t>(characterLimit_)) break;
        if (!IsValidChar(cp, out)) continue;
        Utf8::Append(out, cp);
        ++count;
    }
    return out;
}

void InputField::Apply(std::string next, bool send) {
    // The label is refreshed even for equal text, because a switch to Password changes "abc" to
    // "***" on screen without touching text_.
    if (next == text_) {
        UpdateLabel();
        return;
    }
    text_ = std::move(next);
    UpdateLabel();
    if (send) onValueChanged.Invoke(text_);
}

void InputField::SetText(std::string_view t) { Apply(Filter(t), true); }
void InputField::SetTextWithoutNotify(std::string_view t) { Apply(Filter(t), false); }

void InputField::SetCharacterLimit(int n) {
    characterLimit_ = std::max(n, 0);
    // Runs the current text through the filter again: a limit of 3 cuts "hello" to "hel" and
    // notifies listeners.
    SetText(text_);
}

void InputField::SetContentType(ContentType t) {
    contentType_ = t;
    SetText(text_);
}

void InputField::SetTextComponent(Text* t) {
    textComponent_ = t;
    UpdateLabel();
}

void InputField::SetPlaceholder(Graphic* g) {
    placeholder_ = g;
    UpdateLabel();
}

std::string InputField::DisplayText() const {
    if (contentType_ != ContentType::Password && contentType_ != ContentType::Pin) return text_;
    // One asterisk per code point, not per byte.
    return std::string(Utf8::CountCodePoints(text_), '*');
}

void InputField::UpdateLabel() {
    if (Text* t = textComponent_.get()) t->SetText(DisplayText());
    if (Graphic* p = placeholder_.get()) p->SetEnabled(text_.empty());
}

// Each character is checked against the text including those just added, and the whole batch
// causes at most one onValueChanged. readOnly blocks typing here, while SetText still works.
void InputField::Append(std::string_view utf8) {
    if (readOnly) return;
    std::string next = text_;
    size_t count = Utf8::CountCodePoints(next);
    char32_t cp;
    for (size_t pos = 0; pos < utf8.size();) {
        pos += Utf8::Next(utf8, pos, cp);
        if (characterLimit_ > 0 && count >= static_cast<size_t>(characterLimit_)) break;
        if (!IsValidChar(cp, next)) continue;
        Utf8::Append(next, cp);
        ++count;
    }
    Apply(std::move(next), true);
}

void InputField::Backspace() {
    if (readOnly || text_.empty()) return;
    Apply(std::string(Utf8::DropLast(text_)), true);
}

void InputField::ActivateInputField() {
    // Returning early when already focused keeps a second click from overwriting originalText_,
    // which Escape needs.
    if (focused_ || !isActiveAndEnabled() || !IsInteractable()) return;
    // The previous field ends first, so its onEndEdit runs before this one takes the focus.
    if (InputField* other = Focused().get(); other && other != this) other->DeactivateInputField();
    focused_ = true;
    originalText_ = text_;
    Focused() = this;
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    // The focus state is cleared before onEndEdit, so a handler that calls this again returns at
    // once.
    focused_ = false;
    if (Focused().get() == this) Focused().reset();
    onEndEdit.Invoke(text_);
}

void InputField::InjectTextInput(std::string_view utf8) {
    if (InputField* f = Focused().get(); f && f->focused_) f->Append(utf8);
}

void InputField::InjectKey(Key key) {
    InputField* f = Focused().get();
    if (!f || !f->focused_) return;
    switch (key) {
    case Key::Backspace: f->Backspace(); break;
    case Key::Return: f->DeactivateInputField(); break;
    case Key::Escape:
        // Restoring bypasses Filter and comes before the deactivation, so onEndEdit receives the
        // old text.
        f->Apply(f->originalText_, true);
        f->DeactivateInputField();
        break;
    }
}

void InputField::OnPointerClick(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left) return;
    ActivateInputField();
}

void InputField::OnDeselect() {
    Selectable::OnDeselect();
    DeactivateInputField();
}

void InputField::Awake() {
    Selectable::Awake();
    if (!textPath_.empty()) textComponent_ = UIPath::ResolveComponent<Text>(gameObject(), textPath_);
    if (!placeholderPath_.empty()) placeholder_ = UIPath::ResolveComponent<Graphic>(gameObject(), placeholderPath_);
    // Assigned directly, so filtering the loaded text raises no onValueChanged.
    text_ = Filter(text_);
    UpdateLabel();
}

void InputField::OnDisable() {
    DeactivateInputField();
    Selectable::OnDisable();
}

void InputField::ReadProperties(const nlohmann::json& props) {
    Selectable::ReadProperties(props);
    if (!props.is_object()) return;
    UiJson::Read(props, "text", text_);
    UiJson::Read(props, "characterLimit", characterLimit_);
    characterLimit_ = std::max(characterLimit_, 0);
    UiJson::ReadEnum(props, "contentType", contentType_,
                     {{"Standard", ContentType::Standard},
                      {"Autocorrected", ContentType::Autocorrected},
                      {"IntegerNumber", ContentType::IntegerNumber},
                      {"DecimalNumber", ContentType::DecimalNumber},
                      {"Alphanumeric", ContentType::Alphanumeric},
                      {"Name", ContentType::Name},
                      {"EmailAddress", ContentType::EmailAddress},
                      {"Password", ContentType::Password},
                      {"Pin", ContentType::Pin}});
    UiJson::Read(props, "readOnly", readOnly);
    UiJson::Read(props, "textComponent", textPath_);
    UiJson::Read(props, "placeholder", placeholderPath_);
}

} // namespace TesselEngine
