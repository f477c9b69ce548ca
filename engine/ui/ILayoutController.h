#pragma once
// Something that sets rectangles during a layout pass: a group sets its children, a
// self-controller (ContentSizeFitter) its own rectangle. Horizontal runs before vertical.
namespace TesselEngine {

class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
    // Self-controllers run before the groups on the same object.
    virtual bool isSelfController() const { return false; }
};

} // namespace TesselEngine
