#pragma once
// The garden catalogue's rules on its view: the map's items shown and refreshed, the list put at
// the item to buy next, a press on a card answered by its state, the confirmation that pays and
// places the piece, and the stage gift of every 30th step.
#include <memory>

#include "core/bus/IBindable.h"
#include "core/bus/Message.h"
#include "engine/object/ObjectRef.h"
#include "uikit/view/ViewBaseControl.h"
#include "windows/garden/IGardenView.h"

class GameMain;
namespace Nq::Game::Data {
class UserGardenInfo;
class UserGardenItemInfo;
class UserResInfo;
}  // namespace Nq::Game::Data

class GardenViewControl : public ViewBaseControl<IGardenView> {
public:
    // The item the list starts at while the tutorial has not bought its first piece.
    static constexpr int kGuideItemId = 302;
    static constexpr int kGuideBuyStep = 75;

    class BindProcesser_GardenViewControl : public IBindable {
    public:
        explicit BindProcesser_GardenViewControl(GardenViewControl* control) : m_ViewControl(control) {}
        bool isBindValid() override { return true; }
        const MessageHandlerTable& GetMessageHandlers() const override;
        void ReceiveOpenGardenItemBuyView(Message& msg);
        GardenViewControl* m_ViewControl;
    };

    using ViewBaseControl::ViewBaseControl;
    ~GardenViewControl() override;

    void onViewControlAwake() override;
    void onViewControlEnable() override;
    void onViewControlDisable() override;
    void LanguageChange(TesselEngine::SystemLanguage language) override;

    void SetOnBuyItemClickAction(int itemId);
    void SureBuySuccClickAction();
    // The confirmation's close button: nothing is bought.
    void CloseBuySuccClickAction();
    void UnlockItemClickAciton();
    void UnCanBuyItemClickAciton(int branchId);
    void ExitClickAction();
    // Scrolls the list to the focus item, when there is one.
    void AutoMoveToItemPos();

    int curMapId = -1;
    int curBranchId = 1;
    std::shared_ptr<Nq::Game::Data::UserGardenInfo> m_UserGardenInfo;
    std::shared_ptr<Nq::Game::Data::UserResInfo> m_UserResInfo;
    Nq::Game::Data::UserGardenItemInfo* m_CurBuyItemInfo = nullptr;

private:
    void GrantStageGift();

    std::shared_ptr<BindProcesser_GardenViewControl> m_BindProcesser;
    int m_BindID = 0;
    TesselEngine::ObjectRef<GameMain> m_BindMain;
};
