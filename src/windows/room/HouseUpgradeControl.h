#pragma once
// The rules of the room upgrade window on its view: one level per press of a track's gold or
// free-ad button, the tenth-level reward window, stepping between the branch's open rooms, and
// the gold listener that re-enables covered prices while the window is open.
#include <memory>

#include "core/bus/IBindable.h"
#include "core/bus/Message.h"
#include "data/tables/DataEnums.h"
#include "uikit/view/ViewBaseControl.h"
#include "windows/room/IHouseUpgradeView.h"

class GameMain;
namespace Nq::Game::Data {
class HouseTypeBaseInfos;
class UserResInfo;
class UserHouseInfos;
class UserHouseInfo;
}  // namespace Nq::Game::Data

class HouseUpgradeControl : public ViewBaseControl<IHouseUpgradeView> {
public:
    static constexpr int kTitleTextId = 2310;

    class BindProcesser_HUC : public IBindable {
    public:
        explicit BindProcesser_HUC(HouseUpgradeControl* control) : m_control(control) {}
        bool isBindValid() override { return m_control != nullptr; }
        const MessageHandlerTable& GetMessageHandlers() const override;
        void ReceiveMessageUpdateUserResGold(Message& msg);
        HouseUpgradeControl* m_control;
    };

    explicit HouseUpgradeControl(IHouseUpgradeView* view);
    ~HouseUpgradeControl() override;

    void onViewControlAwake() override;
    void onViewControlEnable() override;
    void onViewControlDisable() override;
    void LanguageChange(TesselEngine::SystemLanguage language) override;

    void RefreshPanel();
    void UpgradeAction(int track);
    void AdUpgradeAction(int track);
    void OnAdResult(int track, int serial, int result);
    void LeftClickAction();
    void RightClickAction();
    void ExitClickAction();
    void OnGoldChanged();

    // The room shown now (null before a valid board entry).
    Nq::Game::Data::UserHouseInfo* ShownRoom() const;

    int mapId = 0, branchId = 0, houseId = 0;
    bool hasRoom = false;
    std::shared_ptr<Nq::Game::Data::HouseTypeBaseInfos> houseTypeBaseInfos;
    std::shared_ptr<Nq::Game::Data::UserResInfo> userResInfo;
    std::shared_ptr<Nq::Game::Data::UserHouseInfos> userHouseInfos;
    std::shared_ptr<BindProcesser_HUC> m_BindProcesser;
    int m_BindID = 0;

private:
    void SetBottom();
    void QueueReward(const Nq::Game::Data::UserHouseInfo& room);
    void StoreHouses();
    void PostUpgraded(Nq::Game::Data::HouseUpgradeType t);
    IHouseUpgradeView::TrackAction Upgrade();
    IHouseUpgradeView::TrackAction AdUpgrade();

    TesselEngine::ObjectRef<GameMain> m_BindMain;
    // Lets an ad's late result find out that the window is gone or showed another room since.
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
    int m_showSerial = 0;
};
