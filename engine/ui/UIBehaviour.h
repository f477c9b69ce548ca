#pragma once
// Base of the UI components. It tells the canvas walk and the layout pass what a component
// is without a dynamic_cast per component (those dominate the cost of large trees): each UI
// component is entered in a table at construction, and From() finds it for any component.
#include <cstdint>

#include "engine/object/Behaviour.h"

namespace TesselEngine {

class ILayoutController;
class ILayoutElement;

class UIBehaviour : public Behaviour {
public:
    enum class Kind : std::uint8_t { Other, Graphic, Canvas, CanvasGroup, Mask, RectMask2D, CanvasScaler };

    ~UIBehaviour() override;

    Kind uiKind() const { return kind_; }
    virtual ILayoutElement* layoutElement() { return nullptr; }
    virtual ILayoutController* layoutController() { return nullptr; }

    // The UI component behind `c`, or null when it is not one.
    static UIBehaviour* From(const Component* c);

protected:
    explicit UIBehaviour(Kind kind = Kind::Other);
    UIBehaviour(const UIBehaviour& other);

private:
    Kind kind_;
};

} // namespace TesselEngine
