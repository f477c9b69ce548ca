#pragma once
// The branch map's rules: unlocking a branch with enough medals (none are spent), switching to an
// opened branch, the two stage gifts of the first switch, and the tabs and layers it touches when
// it opens and closes.
#include "screens/main/IMapBranchView.h"
#include "uikit/view/ViewBaseControl.h"

class MapBranchControl : public ViewBaseControl<IMapBranchView> {
public:
    explicit MapBranchControl(IMapBranchView* view) : ViewBaseControl(view) {}
    void onViewControlAwake() override;
    void onViewControlEnable() override;
    void onViewControlDisable() override;

    void UpdatePanel();
    void ExitClickAction();
    void AntClickAction();
    void GardenClickAction();
    void SwitchClickAction(int mapId, int branchId);
    void UnlockClickAction(int mapId, int branchId);

private:
    void OfferStageGift();
};
