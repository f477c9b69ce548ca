#pragma once
// The room upgrade window ("Prefab/UI/MainScene/HouseUpgradeView"): a header with the room's
// number and level, one row per upgrade track made from the hidden row "BG/Scroll/Grid/Item"
// and named by its track number, the previous and next room buttons, and the hint of the total
// level the next room needs.
#include <map>
#include <optional>

#include "engine/object/ObjectRef.h"
#include "engine/tween/Tween.h"
#include "uikit/view/ViewBase.h"
#include "uikit/view/ViewWidgets.h"
#include "windows/room/IHouseUpgradeView.h"

namespace TesselEngine {
class GameObject;
class Text;
class Transform;
class RectTransform;
}  // namespace TesselEngine

class HouseUpgradeView : public ViewBase<IHouseUpgradeView> {
public:
    static constexpr const char* kIconPath = "Textures/UI/HouseUpgradeType";
    static constexpr const char* kAdKey = "Ad_House_Upgrade_Max_Count";

    void ButtonAddAction(const std::string& name, std::function<void()> action) override;
    void SetText(const std::string& name, const std::string& value) override;
    void SetGridInfo(const Nq::Game::Data::UserHouseInfo& room, const Rows& rows, const NQ::Core::Num::IdleNum& gold,
                     TrackAction action) override;
    void SetItemInfo(int index, const Nq::Game::Data::UserHouseInfo& room, const Rows& rows,
                     const NQ::Core::Num::IdleNum& gold, TrackAction action, bool ad, bool adType) override;
    void SetBottomText(const Nq::Game::Data::HouseBaseNumInfo* next, int curTotalLv) override;
    void OnGoldChange(const NQ::Core::Num::IdleNum& gold, TrackAction action) override;

    // The row of a track, or null (tests, diagnostics).
    TesselEngine::GameObject* Row(int track) const;
    int AdIndex() const { return adIndex; }
    int MaxCount() const { return maxCount; }
    float ImgLengh() const { return imgLengh; }

    // The texts of a row by track, below and at the maximum.
    static std::string SliderText(const Nq::Game::Data::UserHouseInfo& room, int track, bool atMax);
    // A single-precision value in its shortest form (at most 7 significant digits).
    static std::string FloatText(float v);
    // A rate rounded half to even to `places` decimals, times 100, shortest of 15 digits.
    static std::string RatePercentText(float rate, int places);
    static std::string RateText(float rate, int places);

protected:
    void onViewAwake() override;
    void onViewEnable() override;

private:
    struct RowParts;
    void FillCommon(TesselEngine::GameObject* row, const Nq::Game::Data::UserHouseInfo& room,
                    const Nq::Game::Data::HouseUpgradeBaseInfo* rowInfo, int track, bool spaced);
    void SetHeader(const Nq::Game::Data::UserHouseInfo& room);
    void StartArrow(int track, TesselEngine::GameObject* row);
    void StopArrow(int track);
    void SetBarWidth(TesselEngine::GameObject* row, float width);
    void BindPrice(TesselEngine::GameObject* row, TrackAction action);
    TesselEngine::Routine BottomFit();

    ViewWidgets m_Widgets;
    TesselEngine::ObjectRef<TesselEngine::Text> text_Title;
    TesselEngine::ObjectRef<TesselEngine::Text> text_Level;
    TesselEngine::ObjectRef<TesselEngine::GameObject> go_Grid;
    TesselEngine::ObjectRef<TesselEngine::GameObject> go_Item;
    TesselEngine::ObjectRef<TesselEngine::Text> text_Bottom;
    TesselEngine::ObjectRef<TesselEngine::Text> text_BottomValue;
    float imgLengh = 0;
    TesselEngine::Tween tween;
    std::map<int, NQ::Core::Num::IdleNum> priceList;
    std::map<int, TesselEngine::Tween> arrowTweenList;
    int maxCount = 0;
    int adIndex = -1;
};
