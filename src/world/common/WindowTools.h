#pragma once
// Small helpers the feature windows share: texts by id, toasts, showing and reading widgets
// that may be missing (a broken template never crashes a window), the fireworks of reward
// windows and closing a view.
#include <string>
#include <string_view>

namespace TesselEngine {
class GameObject;
class Text;
class Button;
}  // namespace TesselEngine

class WindowTools {
public:
    static constexpr const char* kMainScenePath = "Prefab/UI/MainScene";

    // The text of an id in the current language (the id itself without a language manager).
    static std::string Text(int id);
    static std::string Text(const std::string& id);
    // The toast of a text id (the shop's shortage window instead, once the shop tab is open).
    static void Toast(int textId);

    static void SetActive(TesselEngine::GameObject* go, bool active);
    static void SetActive(TesselEngine::GameObject* root, std::string_view child, bool active);
    static void SetText(TesselEngine::GameObject* root, std::string_view child, const std::string& value);
    static TesselEngine::Text* TextAt(TesselEngine::GameObject* root, std::string_view child);
    static TesselEngine::Button* ButtonAt(TesselEngine::GameObject* root, std::string_view child);

    // Fireworks at the world origin for 3 s.
    static void PlayLihua();
    // Closes the view through the UI manager (its leave animation, then hidden).
    static void CloseView(TesselEngine::GameObject* view);
    // False while the view is hidden or already leaving: a second press during the leave
    // animation must not close (and tell the pop-up queue) twice.
    static bool IsOpen(TesselEngine::GameObject* view);
};
