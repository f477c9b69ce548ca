#pragma once
// One row of the customers window: a customer kind with its picture, name and introduction, its
// level or how it unlocks, the wealthy kinds' caption, the new mark, and one button (upgrade,
// buy for diamonds, locked, or not yet).
#include <functional>
#include <string>

#include "engine/object/Behaviour.h"
#include "engine/object/ObjectRef.h"

namespace TesselEngine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace TesselEngine
namespace Nq::Game::Data {
struct AnimalBaseInfo;
class UserAnimInfo;
}  // namespace Nq::Game::Data

class CustomerViewItem : public TesselEngine::Behaviour {
public:
    static constexpr const char* kIconPath = "Textures/AnimalIcon";
    static constexpr const char* nameLight = "AB4444FF";
    static constexpr const char* nameDark = "806969FF";
    static constexpr const char* dark = "5E474AFF";
    static constexpr const char* colorFormat = "<color=#FC402B><size=36><b>{0}</b></size></color>";

    // Finds the row's widgets (once).
    void Init();
    // Fills the row; `userAnimInfo` is null for a kind the branch has not unlocked.
    void SetCustomerInfo(const Nq::Game::Data::AnimalBaseInfo& animalBaseInfo,
                         const Nq::Game::Data::UserAnimInfo* userAnimInfo, bool showLock,
                         const std::function<void(int)>& upgradeAction,
                         const std::function<void(int)>& diamondUnlockAction);

    // {"sprite_BGLight", "sprite_BGDark", "sprite_TopLight", "sprite_TopDark", "sprite_Unlock",
    //  "sprite_Lock", "sprite_LockSelect", "sprite_Select": texture paths}
    void ReadProperties(const nlohmann::json& props) override;

    std::string sprite_BGLight, sprite_BGDark, sprite_TopLight, sprite_TopDark, sprite_Unlock, sprite_Lock,
        sprite_LockSelect, sprite_Select;

private:
    bool m_Init = false;
    TesselEngine::ObjectRef<TesselEngine::Image> img_BG, img_Top, img_Icon, img_Select, img_Unlock, img_Addition;
    TesselEngine::ObjectRef<TesselEngine::GameObject> go_Level, go_New, go_DiamondLock, go_Upgrade, go_UnUpgrade,
        go_Lock;
    TesselEngine::ObjectRef<TesselEngine::Text> text_Level, text_Name, text_Introduction, text_Unlock, text_Addition,
        text_DiamondLockValue, text_UpgradeValue, text_UnUpgradeValue, text_LockValue;
    TesselEngine::ObjectRef<TesselEngine::Button> btn_Button;
};
