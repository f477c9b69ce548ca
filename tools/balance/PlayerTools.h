#pragma once
// What the scripted player's rules share: the live records it reads and the scene paths it finds
// and presses.
#include <optional>
#include <string>
#include <vector>

#include "core/num/IdleNum.h"

namespace TesselEngine {
class GameObject;
}

namespace balance {

class PlayerHost;

namespace tools {

constexpr int kMap = 1;
constexpr const char* kCenterContainer = "UIRoot/UIManager/Container/Center";
constexpr const char* kCenter = "UIRoot/UIManager/Container/Center/";
constexpr const char* kMain = "UIRoot/UIManager/Container/Center/MainView(Clone)/";
constexpr const char* kMenu = "UIRoot/UIManager/Container/Bottom/MainMenuView(Clone)/";
constexpr const char* kTop = "UIRoot/UIManager/Container/Top/TopMenuView(Clone)/BG/Background/";
// The pause after a window opens (its enter animation) and after a press that closes one.
constexpr float kWindowIn = 1.0f;
constexpr float kWindowOut = 1.0f;

NQ::Core::Num::IdleNum Gold();
int Medals();
int Diamonds();
// The branch the map shows (1 before the map is up).
int CurrentBranch();
bool Shown(const std::string& path);
// Shown, and a button there that takes presses.
bool Interactable(const std::string& path);
// The full scene path of an object.
std::string PathOf(TesselEngine::GameObject* g);
// The first active, interactable button under `root` whose name is one of `names` (in the
// order of `names`), searched breadth first.
std::optional<std::string> FindButton(TesselEngine::GameObject* root, const std::vector<std::string>& names);
// Presses a button of a scrolled list the way its click does (the row may lie outside the
// list's visible part, where a finger would scroll first); false when it is not there.
bool Press(PlayerHost& host, const std::string& path);
// Steps the game until the path shows, at most `seconds`; whether it showed.
bool WaitShown(PlayerHost& host, const std::string& path, float seconds);

}  // namespace tools
}  // namespace balance
