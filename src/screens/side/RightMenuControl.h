#pragma once
// The right menu's rules. The free speed-up offer slides in once in the early game, stays for
// its display time and, tapped, speeds the branch's ants up for a while (the ant manager runs
// the speed-up; the menu counts it down). The special-ant offers come in turn, AntTeam then
// SuperAnt, each after the branch has dug for a set time; a watched ad calls the ants (-517).
// The gift-pack button counts the open offer down and opens the gift-pack shop.
#include <cstdint>
#include <memory>
#include <vector>

#include "core/bus/IBindable.h"
#include "core/bus/MessageHandlerTable.h"
#include "data/tables/DataEnums.h"
#include "engine/routine/RoutineHandle.h"
#include "services/ads/AdResultType.h"
#include "screens/side/IRightMenuView.h"
#include "screens/side/SideTools.h"
#include "uikit/view/ViewBaseControl.h"

namespace Nq::Game::Data {
class UserInfo;
class UserAntInfos;
class UserAntInfo;
struct HouseBaseNumInfo;
}  // namespace Nq::Game::Data

class RightMenuControl : public ViewBaseControl<IRightMenuView> {
public:
    using AntType = Nq::Game::Data::AntType;

    class BindProcesser_RMC : public IBindable {
    public:
        explicit BindProcesser_RMC(RightMenuControl* control) : m_control(control) {}
        bool isBindValid() override { return true; }
        const MessageHandlerTable& GetMessageHandlers() const override;

        void ReceiveMessageEndBuildHouseMsg(Message& msg);
        void ReceiveMessageSwitchMapBranchSuccessMsg(Message& msg);
        void ReceiveMessageActiveAddSpeedwMsg(Message& msg);
        void ReceiveMessageActiveAddSpeedBufOverwMsg(Message& msg);
        void ReceiveMessageCheckGiftButtonMsg(Message& msg);
        void ReceiveMessageRightMenuViewSpeedShowMsg(Message& msg);
        void ReceiveMessageRightMenuViewSuperShowMsg(Message& msg);
        void ReceiveMessageApperaSpcialTypeAntNMsg(Message& msg);

        RightMenuControl* m_control = nullptr;
    };

    explicit RightMenuControl(IRightMenuView* view);
    ~RightMenuControl() override;

    void onViewControlAwake() override;
    void onViewControlEnable() override;
    void onViewControlStart() override;
    void onViewControlDisable() override;

    // The full refresh (at first start and on a branch switch) queues the gift-pack shop while a
    // pack is on offer; the refresh on showing the menu again only redraws and restarts.
    void UpdatePanel(bool withGiftPopup = true);
    void RefreshGiftButton();
    void GiftClickAction();
    void Gift();
    void OnEndBuildHouse();

    // The free speed-up.
    void ShowSpeedOffer();
    void SpeedClickAction();
    void OnActiveAddSpeed(int seconds);
    void OnAddSpeedOver(int branch);

    // The special-ant offers.
    void RefreshSuper();
    void StopSuper();
    void OnSuperShow(int branch, const std::any& obj);
    AntType GetAntType();
    void SuperClickAction(AntType kind);
    void OnSuperAdResult(AntType kind, AdResultType result);
    void OnSuperClose(int branch);

    int mapId = 1;
    int branchId = 1;
    std::shared_ptr<Nq::Game::Data::UserInfo> userInfo;
    std::shared_ptr<Nq::Game::Data::UserAntInfos> userAntInfos;
    Nq::Game::Data::UserAntInfo* userAntInfo = nullptr;
    TesselEngine::RoutineHandle enumerator_SpeedTime, enumerator_SpeedDisapper;
    TesselEngine::RoutineHandle enumerator_Super, enumerator_SuperTime, enumerator_SuperDisapper;
    std::vector<AntType> antTypeList;
    int antTypeIndex = -1;
    std::shared_ptr<BindProcesser_RMC> m_BindProcesser;
    int m_BindID = 0;

private:
    void ReadRecords();
    // The room being dug in the branch on show and its row, or null.
    const Nq::Game::Data::HouseBaseNumInfo* DugRoom() const;
    std::string OfferTriple(AntType kind, const Nq::Game::Data::HouseBaseNumInfo& row) const;
    void Stop(TesselEngine::RoutineHandle& h);
    void Start(TesselEngine::RoutineHandle& h, TesselEngine::Routine r);
    TesselEngine::Routine Time_IE(AntType antType, int timer, int count);
    TesselEngine::Routine Disapper_IE(AntType antType, int timer);
    TesselEngine::Routine Speed_IE();
    TesselEngine::Routine Super_IE(int wait);

    SideTools::Binding m_Binding;
    bool m_Started = false;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};
