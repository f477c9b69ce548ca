#pragma once
// The research window's rules on its view: it reads its mode on every showing, develops types
// for gold or diamonds, and in build mode starts the dig of the tapped room with the chosen
// developed type (closing the build select window first). Customers' new marks of the branch
// are cleared while it is shown.
#include <memory>

#include "core/bus/IBindable.h"
#include "core/bus/Message.h"
#include "engine/object/ObjectRef.h"
#include "uikit/view/ViewBaseControl.h"
#include "windows/research/IHouseResearchView.h"

class GameMain;
namespace Nq::Game::Data {
class HouseTypeBaseInfos;
class UserHouseInfos;
class UserAnimInfos;
class UserResInfo;
}  // namespace Nq::Game::Data

class HouseResearchControl : public ViewBaseControl<IHouseResearchView> {
public:
    static constexpr int kGuideStep = 12;

    class BindProcesser_HRC : public IBindable {
    public:
        explicit BindProcesser_HRC(HouseResearchControl* control) : m_control(control) {}
        bool isBindValid() override { return m_control != nullptr; }
        const MessageHandlerTable& GetMessageHandlers() const override;
        void ReceiveUpgradeOnceBranchAnimal(Message& msg);
        HouseResearchControl* m_control;
    };

    using ViewBaseControl::ViewBaseControl;
    ~HouseResearchControl() override;

    void onViewControlAwake() override;
    void onViewControlEnable() override;
    void onViewShowComplete() override;
    void onViewControlDisable() override;
    void LanguageChange(TesselEngine::SystemLanguage language) override;

    void Refresh();
    void GoldUnlockAction(TesselEngine::GameObject* cell);
    void DiamondUnlockAction(TesselEngine::GameObject* cell);
    void ConfirmClickAction();
    void ExitClickAction();

    int mapId = 1, branchId = 1;
    bool isHouseBuild = false;
    int houseId = 0;
    std::shared_ptr<Nq::Game::Data::HouseTypeBaseInfos> houseTypeBaseInfos;
    std::shared_ptr<Nq::Game::Data::UserHouseInfos> userHouseInfos;
    std::shared_ptr<Nq::Game::Data::UserAnimInfos> userAnimInfos;
    std::shared_ptr<Nq::Game::Data::UserResInfo> userResInfo;

private:
    // Clears the branch's customers' new marks; whether any was cleared.
    bool ClearNewMarks();

    std::shared_ptr<BindProcesser_HRC> m_BindProcesser;
    int m_BindID = 0;
    TesselEngine::ObjectRef<GameMain> m_BindMain;
};
