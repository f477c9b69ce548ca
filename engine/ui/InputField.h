#pragma once
// A single-line text entry. A click focuses it; typed text arrives through InjectTextInput
// and InjectKey (the window backend forwards its text and key events; tests call them) and
// goes to the focused field. Characters the content type does not allow are dropped, and
// the text never grows past characterLimit code points (0: no limit). onValueChanged runs on
// every change, onEndEdit when editing ends (Return, Escape — which restores the text it had
// when focused —, focus moving away, or DeactivateInputField).
#include <string>
#include <string_view>

#include "engine/object/ObjectRef.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace TesselEngine {

class Text;

class InputField : public Selectable, public IPointerClickHandler {
public:
    enum class ContentType {
        Standard = 0, Autocorrected = 1, IntegerNumber = 2, DecimalNumber = 3, Alphanumeric = 4,
        Name = 5, EmailAddress = 6, Password = 7, Pin = 8
    };
    enum class Key { Backspace, Return, Escape };

    UIEvent<const std::string&> onValueChanged;
    UIEvent<const std::string&> onEndEdit;

    const std::string& text() const { return text_; }
    // Filtered and cut like typed text; runs onValueChanged when it changes.
    void SetText(std::string_view t);
    void SetTextWithoutNotify(std::string_view t);
    int characterLimit() const { return characterLimit_; }
    void SetCharacterLimit(int n);
    ContentType contentType() const { return contentType_; }
    void SetContentType(ContentType t);
    bool readOnly = false;

    Text* textComponent() const { return textComponent_.get(); }
    void SetTextComponent(Text* t);
    Graphic* placeholder() const { return placeholder_.get(); }
    void SetPlaceholder(Graphic* g);

    bool isFocused() const { return focused_; }
    void ActivateInputField();
    void DeactivateInputField();

    // The text as shown (masked for passwords and pins).
    std::string DisplayText() const;
    // Whether `cp` may go at the end of `current` for this content type.
    bool IsValidChar(char32_t cp, std::string_view current) const;

    // Typed input for the focused field (ignored when none is focused).
    static void InjectTextInput(std::string_view utf8);
    static void InjectKey(Key key);
    static InputField* focusedField();

    void OnPointerClick(PointerEventData& e) override;
    void OnDeselect() override;

    // {"text", "characterLimit", "contentType", "readOnly", "textComponent",
    //  "placeholder": paths} besides the selectable's members.
    void ReadProperties(const nlohmann::json& props) override;

protected:
    void Awake() override;
    void OnDisable() override;

private:
    std::string Filter(std::string_view t) const;
    void Apply(std::string next, bool send);
    void Append(std::string_view utf8);
    void Backspace();
    void UpdateLabel();

    std::string text_;
    std::string originalText_;
    int characterLimit_ = 0;
    ContentType contentType_ = ContentType::Standard;
    bool focused_ = false;
    ObjectRef<Text> textComponent_;
    ObjectRef<Graphic> placeholder_;
    std::string textPath_, placeholderPath_;
};

} // namespace TesselEngine
