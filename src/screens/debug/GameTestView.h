#pragma once
// The developer panel of the game scene, alive only in a debug run (GameConfig::IsDebug, the
// --debug switch): it adds gold, medals, diamonds and skill books, opens the next or every
// locked room of the branch on show at once, adds or replaces normal ants, calls an ant team or
// super ants, speeds the ants up, lets the map camera zoom farther out and skips the tutorial.
// A plain scene component; its widgets are children of its own object.
#include <optional>
#include <string>
#include <string_view>

#include "engine/object/Behaviour.h"
#include "engine/object/ObjectRef.h"
#include "engine/routine/RoutineHandle.h"

namespace TesselEngine {
class GameObject;
class Button;
class Toggle;
class InputField;
class Dropdown;
class Text;
class Image;
}  // namespace TesselEngine

class GameTestView : public TesselEngine::Behaviour {
public:
    TesselEngine::ObjectRef<TesselEngine::GameObject> DebugInfoView;
    TesselEngine::ObjectRef<TesselEngine::Button> Btn_ShowDebug, Btn_CloseDebug, Btn_AddGold, Btn_AddMedal, Btn_AddBook,
        Btn_AddDiamond, Btn_UnlockNextHouse, Btn_UnlockAllHouse, Btn_UpdAnt, Btn_AddAnt, Btn_AntTeam, Btn_SuperAnt,
        Btn_HideOrShowUI;
    TesselEngine::ObjectRef<TesselEngine::Toggle> Tog_SkipGuide, Tog_RandomHouseType, Tog_AddSpeed, Tog_CameraSacle;
    TesselEngine::ObjectRef<TesselEngine::InputField> Input_GoldNum, Input_GoldType, Input_MedalNum, Input_BookNum,
        Input_DiamondNum, Input_AntNum;
    TesselEngine::ObjectRef<TesselEngine::Dropdown> Drop_HouseType, Dp_AntLv;
    TesselEngine::ObjectRef<TesselEngine::Text> Txt_HideOrShow;
    bool isHideUI = false;

    // The field's decimal integer; none for an empty field or other text.
    static std::optional<long long> ReadInt(std::string_view text);

    void AddGold();
    void AddMedal();
    void AddDiamond();
    void AddBook();
    // Opens the next locked room of the branch at once; false when there was none.
    bool UnlockNextHouse();
    void UnlockAllHouse();
    void AddAnt(bool replaceLower);
    void CallSpecialAnt(bool super);
    void HideOrShowUI();
    void SetAddSpeed(bool on);

protected:
    void Awake() override;
    void Start() override;

private:
    void Find();
    void Bind();
    static void Toast(const std::string& text);
    void ShownBranch(int& mapId, int& branchId) const;
    TesselEngine::Routine AddSpeed_IE();

    TesselEngine::RoutineHandle m_AddSpeed;
};
