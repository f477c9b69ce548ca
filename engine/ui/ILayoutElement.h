#pragma once
// Layout input of a UI element: minimum, preferred and flexible sizes per axis (-1: no
// opinion), computed horizontally first, then vertically (text heights depend on widths).
namespace TesselEngine {

class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    virtual void CalculateLayoutInputHorizontal() {}
    virtual void CalculateLayoutInputVertical() {}
    virtual float minWidth() const { return -1.0f; }
    virtual float preferredWidth() const { return -1.0f; }
    virtual float flexibleWidth() const { return -1.0f; }
    virtual float minHeight() const { return -1.0f; }
    virtual float preferredHeight() const { return -1.0f; }
    virtual float flexibleHeight() const { return -1.0f; }
    // Among the elements of one object, the highest priority with an opinion wins.
    virtual int layoutPriority() const { return 0; }
};

} // namespace TesselEngine
