#pragma once
// The branch map ("Prefab/UI/MainScene/MapBranchView"), the window of the Map tab: every branch of
// every map as an item of a grid, named "<map>-<branch>"; the opened branches switch the game to
// them, each map's next branch unlocks with enough medals, the rest are locked.
#include <vector>

#include "engine/object/ObjectRef.h"
#include "screens/main/IMapBranchView.h"
#include "uikit/view/ViewBase.h"
#include "uikit/view/ViewWidgets.h"

class MapBranchItem;

class MapBranchView : public ViewBase<IMapBranchView> {
public:
    void ButtonAddAction(const std::string& name, std::function<void()> action) override;
    void SetInfo(std::vector<Nq::Game::Data::MapBranchBaseInfo> rows, const Nq::Game::Data::UserMapInfos& userMapInfos,
                 BranchAction switchAction, BranchAction unlockAction) override;

    // The item of a branch, or null when the grid has none for it.
    MapBranchItem* ItemOf(const Nq::Game::Data::MapBranchBaseInfo& row) const;

protected:
    void onViewAwake() override;
    void onViewEnable() override;

private:
    ViewWidgets m_Widgets;
    TesselEngine::ObjectRef<TesselEngine::GameObject> go_Grid;
    std::vector<TesselEngine::ObjectRef<MapBranchItem>> mapBranchItemList;
};
