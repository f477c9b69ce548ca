#pragma once
// The house-type research window ("Prefab/UI/MainScene/HouseResearchView"): a grid of the map's
// room types, one cell each cloned from the hidden "Item" and named "{map}#{type}", with the
// coming-soon cell last, and a confirm button shown when the window was opened to build a room.
// One cell is switched on at a time.
#include "engine/object/ObjectRef.h"
#include "uikit/view/ViewBase.h"
#include "uikit/view/ViewWidgets.h"
#include "windows/research/IHouseResearchView.h"

namespace TesselEngine {
class GameObject;
class Text;
}  // namespace TesselEngine

class HouseResearchView : public ViewBase<IHouseResearchView> {
public:
    static constexpr const char* kIconPath = "Textures/UI/AnimalType";

    void ButtonAddAction(const std::string& name, std::function<void()> action) override;
    void SetText(const std::string& name, const std::string& info) override;
    void SetHouseGridInfo(const std::vector<Nq::Game::Data::HouseTypeBaseInfo>& houseTypeBaseInfoList,
                          const Nq::Game::Data::UserHouseInfos& userHouseInfos, CellAction goldUnlock,
                          CellAction diamondUnlock, int userMedalNum, bool confirm, int branchId) override;
    std::string GetSelectHouseName() override;

    // The type cells in grid order (tests, diagnostics).
    std::vector<TesselEngine::GameObject*> Cells() const;

protected:
    void onViewAwake() override;

private:
    void OnCellToggled(TesselEngine::GameObject* cell, bool on);

    ViewWidgets m_Widgets;
    TesselEngine::ObjectRef<TesselEngine::GameObject> m_Grid, m_Item, m_Comming, m_Confirm;
    TesselEngine::ObjectRef<TesselEngine::Text> m_Title;
    int m_MapId = 0;
};
