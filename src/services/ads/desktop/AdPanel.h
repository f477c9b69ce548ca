#pragma once
// The desktop's advertisement placeholder on screen: a canvas above every other (sorting
// order 30000) holding a card with the ad's title, our own picture, a countdown and one
// button, built from the template "Ads/AdPanel". The button reads "Skip" (greyed until skipping
// is allowed) while the countdown runs and "Close" once it has run out. Texts come from the
// language table.
#include <functional>

#include "engine/object/ObjectRef.h"

namespace TesselEngine {
class Button;
class GameObject;
class Text;
}  // namespace TesselEngine

class AdPanel {
public:
    static constexpr const char* kTemplate = "Ads/AdPanel";
    static constexpr const char* kRootName = "AdPanel";
    static constexpr const char* kButtonPath = "AdPanel/Card/Button";
    static constexpr int kSortingOrder = 30000;

    AdPanel() = default;
    ~AdPanel();
    AdPanel(const AdPanel&) = delete;
    AdPanel& operator=(const AdPanel&) = delete;

    // Puts the panel on screen; `onButton` runs at each press of its button. False (logged)
    // when the template cannot be had.
    bool Open(std::function<void()> onButton);
    void Refresh(float secondsLeft, bool canSkip, bool countdownDone);
    // Takes the panel off screen (at the end of the frame).
    void Close();

    TesselEngine::GameObject* root() const { return _root.get(); }

private:
    TesselEngine::ObjectRef<TesselEngine::GameObject> _root;
    TesselEngine::ObjectRef<TesselEngine::Text> _countdown;
    TesselEngine::ObjectRef<TesselEngine::Text> _buttonLabel;
    TesselEngine::ObjectRef<TesselEngine::Button> _button;
    int _shownSeconds = -1;
    int _shownState = -1;
};
