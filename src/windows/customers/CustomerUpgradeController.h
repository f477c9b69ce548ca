#pragma once
// The customer upgrade window's rules: the kind of the board's payload shown with the price of
// its next level, raised one level for gold (only gold above the price pays), the buttons
// re-evaluated on every gold change and after each level, and the resource bar lifted above the
// window while it is open.
#include <memory>

#include "core/bus/IBindable.h"
#include "core/bus/Message.h"
#include "engine/object/ObjectRef.h"
#include "uikit/view/ViewBaseControl.h"
#include "windows/customers/ICustomerUpgradeView.h"

class GameMain;
namespace Nq::Game::Data {
struct AnimalBaseInfo;
class UserAnimInfo;
class UserAnimInfos;
class UserBranchAnimInfo;
class UserResInfo;
}  // namespace Nq::Game::Data

class CustomerUpgradeController : public ViewBaseControl<ICustomerUpgradeView> {
public:
    class BindProcesse_CustomerUpgradeView : public IBindable {
    public:
        explicit BindProcesse_CustomerUpgradeView(CustomerUpgradeController* control)
            : m_CustomerUpgradeControl(control) {}
        bool isBindValid() override { return true; }
        const MessageHandlerTable& GetMessageHandlers() const override;
        void ReceiveUpdateUserResGold(Message& msg);
        CustomerUpgradeController* m_CustomerUpgradeControl;
    };

    using ViewBaseControl::ViewBaseControl;
    ~CustomerUpgradeController() override;

    void onViewControlAwake() override;
    void onViewControlEnable() override;
    void onViewControlDisable() override;
    void LanguageChange(TesselEngine::SystemLanguage language) override;

    void UpgradeClick();
    void NotUpgradeClick();
    void ExitClick();
    // The button state rule, from the kind's record as it stands.
    void ApplyButtons();

    int mapID = 1, branchID = 1, animalID = 0;
    std::shared_ptr<Nq::Game::Data::UserAnimInfos> user;
    Nq::Game::Data::UserBranchAnimInfo* UserBranchAnimInfo = nullptr;
    Nq::Game::Data::UserAnimInfo* animInfo = nullptr;
    const Nq::Game::Data::AnimalBaseInfo* thisAnimal = nullptr;
    std::shared_ptr<Nq::Game::Data::UserResInfo> userResInfo;

private:
    void Unbind();

    std::shared_ptr<BindProcesse_CustomerUpgradeView> m_BindProcesser;
    int m_BindID = 0;
    TesselEngine::ObjectRef<GameMain> m_BindMain;
};
