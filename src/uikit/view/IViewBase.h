#pragma once
// The base of every view interface I<Name>View: the view's scene object (used to close it)
// and the view component itself (on which controllers run their timed routines).
namespace TesselEngine {
class GameObject;
}
class ViewClass;

class IViewBase {
public:
    virtual ~IViewBase() = default;
    virtual TesselEngine::GameObject* GetView() = 0;
    virtual ViewClass* GetViewComponent() = 0;
};
