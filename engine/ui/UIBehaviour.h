#pragma once
// Base of the UI components. It tells the canvas walk and the layout pass what a component
// is without a dynamic_cast per component (those dominate the cost of large trees): each UI
// component is entered in a table at construction, and From() finds it for any component.
#include <cstdint>

#include "engine/object/Behaviour.h"

namespace TesselEngine {

class ILayoutController;
class ILayoutElement;
class LayoutTracker;

class UIBehaviour : public Behaviour {
public:
    enum class Kind : std::uint8_t { Other, Graphic, Canvas, CanvasGroup, Mask, RectMask2D, CanvasScaler };

    ~UIBehaviour() override;

    Kind uiKind() const { return kind_; }
    virtual ILayoutElement* layoutElement() { return nullptr; }
    virtual ILayoutController* layoutController() { return nullptr; }

    // The UI component behind `c`, or null when it is not one.
    static UIBehaviour* From(const Component* c);

    // Layout change tracking (LayoutTracker): a digest of the settings of this component that
    // drive layout, compared at every canvas update, so assigning a public field needs no
    // marking by hand. 0: none, or all of them tracked through setters. kUntracked: a layout
    // component whose inputs are not known, laid out at every update. The default is 0 for
    // components that are neither layout elements nor controllers, else kUntracked.
    static constexpr std::uint64_t kUntracked = ~std::uint64_t{0};
    virtual std::uint64_t LayoutSignature() const;

protected:
    explicit UIBehaviour(Kind kind = Kind::Other);
    UIBehaviour(const UIBehaviour& other);

    // Tells the layout that a layout input of this component changed (for settings its
    // LayoutSignature does not cover).
    void SetLayoutDirty();
    void OnEnableStateChanged(bool enabled) override;

private:
    friend class LayoutTracker;
    Kind kind_;
    int watchSlot_ = -1;
    std::uint64_t layoutDigest_ = 0;
};

} // namespace TesselEngine
