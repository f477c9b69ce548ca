#pragma once
// Base of the pressable widgets: an interactable flag (also switched off by any canvas group
// above with interactable off), a target graphic tinted by state, and the pointer hooks.
// The hooks are virtual so derived widgets can add to them (call the base first).
#include <string>

#include "engine/ui/UIBehaviour.h"
#include "engine/object/ObjectRef.h"
#include "engine/ui/Color.h"
#include "engine/ui/EventSystemHandlers.h"

namespace TesselEngine {

class Graphic;

class Selectable : public UIBehaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
    enum class Transition { None = 0, ColorTint = 1 };
    enum class State { Normal, Highlighted, Pressed, Selected, Disabled };
    struct ColorBlock {
        Color normalColor{1.0f, 1.0f, 1.0f, 1.0f};
        Color highlightedColor{245.0f / 255.0f, 245.0f / 255.0f, 245.0f / 255.0f, 1.0f};
        Color pressedColor{200.0f / 255.0f, 200.0f / 255.0f, 200.0f / 255.0f, 1.0f};
        Color selectedColor{245.0f / 255.0f, 245.0f / 255.0f, 245.0f / 255.0f, 1.0f};
        Color disabledColor{200.0f / 255.0f, 200.0f / 255.0f, 200.0f / 255.0f, 128.0f / 255.0f};
        float colorMultiplier = 1.0f;
    };

    bool interactable() const { return interactable_; }
    void SetInteractable(bool on);
    // Own flag and every canvas group above.
    bool IsInteractable() const;

    Graphic* targetGraphic() const { return targetGraphic_.get(); }
    void SetTargetGraphic(Graphic* g);
    Transition transition = Transition::ColorTint;
    ColorBlock colors;

    bool isPointerInside() const { return pointerInside_; }
    bool isPointerDown() const { return pointerDown_; }
    State currentState() const;

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnPointerEnter(PointerEventData& e) override;
    void OnPointerExit(PointerEventData& e) override;
    void OnSelect() override;
    void OnDeselect() override;

    // {"interactable", "targetGraphic": path, "transition": "None" | "ColorTint",
    //  "colors": {"normalColor", "highlightedColor", "pressedColor", "selectedColor",
    //  "disabledColor", "colorMultiplier"}}
    void ReadProperties(const nlohmann::json& props) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    // Applies the tint of the current state (instantly; headless runs have no fade to show).
    void UpdateVisualState();

private:
    bool interactable_ = true;
    ObjectRef<Graphic> targetGraphic_;
    std::string targetGraphicPath_;
    bool targetGraphicSet_ = false;
    bool pointerInside_ = false;
    bool pointerDown_ = false;
    bool selected_ = false;
    State shownState_ = State::Normal;
    bool shown_ = false;
};

} // namespace TesselEngine
