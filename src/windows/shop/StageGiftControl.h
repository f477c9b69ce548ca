#pragma once
// The stage gift window's rules: the offer of the board shown with its place among the pending
// offers, paging over the other stage offers, and the pack of the offer shown granted on press
// only while that very offer is pending and has time left; that offer then leaves the list.
// A queued window: its closing moves the pop-up queue on.
#include <memory>
#include <string>

#include "uikit/view/ViewBaseControl.h"
#include "windows/shop/IStageGiftView.h"

namespace Nq::Game::Data {
class UserAllShopInfo;
class UserStageGiftInfo;
struct GiftBagBaseInfo;
}  // namespace Nq::Game::Data

class StageGiftControl : public ViewBaseControl<IStageGiftView> {
public:
    using ViewBaseControl::ViewBaseControl;

    void onViewControlAwake() override;
    void onViewControlEnable() override;
    void onViewControlDisable() override;
    void LanguageChange(TesselEngine::SystemLanguage language) override;

    void Init();
    void UpdatePanel();
    void ExitClickAction();
    void LeftClickAction();
    void RightClickAction();
    // The pack of the offer with that Guid (the one shown when the button was pressed).
    void PriceClickAction(const Nq::Game::Data::GiftBagBaseInfo* giftBagBaseInfo, const std::string& shownGuid);

    std::shared_ptr<Nq::Game::Data::UserStageGiftInfo> userStageGiftInfo;
    std::shared_ptr<Nq::Game::Data::UserAllShopInfo> userAllShopInfo;
    int index = -1;
    int mapId = 1;
    int branchId = 1;

private:
    void Show(const Nq::Game::Data::UserStageGiftInfo& offer);
    void Close();
};
