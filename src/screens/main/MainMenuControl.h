#pragma once
// The bottom menu's rules: which tab is shown (GameGlobal::IntoUISceneType), closing the views of
// the other tabs and opening those of the chosen one, the tabs' locks (UserInfo.UnlockTipTypeList),
// and the switches and unlocks other parts ask for with -1027 and -1028.
#include <memory>

#include "core/bus/IBindable.h"
#include "engine/object/ObjectRef.h"
#include "engine/platform/SystemLanguage.h"
#include "screens/main/IMainMenuView.h"
#include "uikit/view/ViewBaseControl.h"

class GameMain;
namespace Nq::Game::Data {
class UserInfo;
}

class MainMenuControl : public ViewBaseControl<IMainMenuView> {
public:
    using TipType = MainMenuViewTipType;

    class BindProcesser_MMC : public IBindable {
    public:
        explicit BindProcesser_MMC(MainMenuControl* control) : m_control(control) {}
        bool isBindValid() override { return true; }
        const MessageHandlerTable& GetMessageHandlers() const override;
        void ReceiveMessageMainMenuChangeMsg(Message& msg);
        void ReceiveMessageUnlockMainMenuMsg(Message& msg);
        MainMenuControl* m_control;
    };

    explicit MainMenuControl(IMainMenuView* view) : ViewBaseControl(view) {}
    ~MainMenuControl() override;

    void onViewControlAwake() override;
    void onViewControlEnable() override;
    void onViewControlDisable() override;
    void LanguageChange(TesselEngine::SystemLanguage language) override;

    void MapClickAction();
    void WaiterAntClickAction();
    void MainClickAction();
    void GardenClickAction();
    void ShopClickAction();
    void ButtonAction(TipType tab);
    void JudgeCloseGarden();
    void OpenMainSceneView() { ButtonAction(TipType::Main); }

    TipType curClickType = TipType::Main;

private:
    bool IsUnlocked(TipType tab) const;
    // The switch a tap or a request makes once it goes ahead.
    void SwitchTo(TipType tab);

    std::shared_ptr<Nq::Game::Data::UserInfo> userInfo;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
    TesselEngine::SystemLanguage m_language{};
    bool m_hasLanguage = false;
    std::shared_ptr<BindProcesser_MMC> m_BindProcesser;
    int m_BindID = 0;
    TesselEngine::ObjectRef<GameMain> m_BindMain;
};
