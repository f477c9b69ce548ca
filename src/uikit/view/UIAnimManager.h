#pragma once
// The enter and leave animations of views: the part a view names (`m_UIAnimGo`) slides in from
// a screen edge or scales up from zero, and leaves the same way. Distances are the size of the
// UI area in its own units, so a view always starts and ends just off the screen.
#include <functional>

namespace TesselEngine {
class GameObject;
}
class UIManager;
class ViewClass;

class UIAnimManager {
public:
    explicit UIAnimManager(UIManager* owner) : m_UIManager(owner) {}

    // Enter over palyTime with the OutBack curve; the view's show-complete follows one frame
    // after the end. Without an animation (or without a part to move) the owner calls the
    // view's OnShowComplete one frame later.
    void PlayAnimInScreen(ViewClass* viewclass, float palyTime);
    // Leave over palyTime, then onComplete; at once without an animation.
    void PlayAnimOutScreen(ViewClass* viewclass, std::function<void()> onComplete, float palyTime);
    // The same for a view object; one without a ViewClass is logged and left as it is
    // (onComplete is not called).
    void PlayAnimOutScreen(TesselEngine::GameObject* view, std::function<void()> onComplete, float palyTime);

    // Stops a leave animation that has not ended, dropping what was to happen at its end, and
    // an enter animation still running (a view shown again starts afresh).
    static void StopAnimations(ViewClass* viewclass);

private:
    UIManager* m_UIManager;
};
