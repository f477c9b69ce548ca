/*
 * Builds the ad panel from its template, keeps its texts and button up to date and removes it.
 * Open finds the card's parts by path and connects the button, the owner then calls Refresh with
 * the current times, and Close drops the root, after which Refresh does nothing. The last shown
 * values are remembered so that texts are set only on a change.
 */
#include "services/ads/desktop/AdPanel.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <string>

#include "engine/base/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "services/ServiceTexts.h"

using namespace TesselEngine;

namespace {

void setText(GameObject* root, const char* path, int textId) {
    if (GameObject* g = root->FindChild(path))
        if (auto* t = g->GetComponent<Text>()) t->SetText(ServiceTexts::Get(textId));
}

// The pattern is known only at run time, so a bad one throws here instead of failing to compile:
// "{}" takes the seconds, while "{1}" asks for a second argument and throws. The raw pattern is
// then shown.
std::string countdownText(int seconds) {
    const std::string pattern = ServiceTexts::Get(ServiceTexts::kAdCountdown);
    try {
        return fmt::format(fmt::runtime(pattern), seconds);
    } catch (const fmt::format_error&) {
        return pattern;
    }
}

}  // namespace

AdPanel::~AdPanel() { Close(); }

bool AdPanel::Open(std::function<void()> onButton) {
    // A panel still open is removed first, so one AdPanel holds at most one root.
    Close();
    GameObject* root = Object::Instantiate(kTemplate);
    if (!root) {
        Debug::LogError("the ad panel template Ads/AdPanel is missing");
        return false;
    }
    root->SetName(kRootName);
    Object::DontDestroyOnLoad(root);
    if (auto* canvas = root->GetComponent<Canvas>()) {
        canvas->SetOverrideSorting(true);
        canvas->SetSortingOrder(kSortingOrder);
    }
    // The button needs an event system; the panel brings one when the scene has none.
    if (!EventSystem::current()) GameObject::Create("EventSystem", root->transform())->AddComponent<EventSystem>();
    setText(root, "Card/Title", ServiceTexts::kAdTitle);
    setText(root, "Card/Placeholder", ServiceTexts::kAdPlaceholder);
    setText(root, "Card/Hint", ServiceTexts::kAdRewardHint);
    _root = root;
    if (GameObject* g = root->FindChild("Card/Countdown")) _countdown = g->GetComponent<Text>();
    if (GameObject* g = root->FindChild("Card/Button/Label")) _buttonLabel = g->GetComponent<Text>();
    if (GameObject* g = root->FindChild("Card/Button")) _button = g->GetComponent<Button>();
    if (Button* b = _button.get()) b->onClick.AddListener(std::move(onButton));
    // No real second count or state is -1, so the first Refresh writes both.
    _shownSeconds = -1;
    _shownState = -1;
    return true;
}

void AdPanel::Refresh(float secondsLeft, bool canSkip, bool countdownDone) {
    if (!_root) return;
    // Rounds up, so 4.2 seconds left shows 5, and 0 is reached only when no time is left.
    const int seconds = static_cast<int>(std::ceil(std::max(0.0f, secondsLeft)));
    if (Text* t = _countdown.get(); t && seconds != _shownSeconds) {
        t->SetText(countdownDone ? std::string() : countdownText(seconds));
        _shownSeconds = seconds;
    }
    const int state = countdownDone ? 2 : (canSkip ? 1 : 0);
    if (state == _shownState) return;
    _shownState = state;
    if (Button* b = _button.get()) b->SetInteractable(state != 0);
    if (Text* l = _buttonLabel.get())
        l->SetText(ServiceTexts::Get(countdownDone ? ServiceTexts::kAdClose : ServiceTexts::kAdSkip));
}

void AdPanel::Close() {
    if (GameObject* root = _root.get()) {
        root->SetActive(false);
        Object::Destroy(root);
    }
    // Clearing the reference makes a second Close, such as the destructor's, do nothing.
    _root.reset();
}
