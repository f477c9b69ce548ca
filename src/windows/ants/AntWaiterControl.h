#pragma once
// The waiter training window's rules: the page of the bottom menu's Waiter tab. It shows the
// branch's waiter ants, trains the selected one with the branch's skill books, trades diamonds
// for books, presents newly unlocked waiters (the waiter tutorial on the first one, while the
// main tutorial runs) and, on every second showing while a waiter of the branch is locked,
// offers its early unlock for diamonds. The view is cached for the scene, so the counters and
// remembered ids live across openings.
#include <memory>
#include <vector>

#include "core/app/GameMain.h"
#include "core/bus/IBindable.h"
#include "core/bus/MessageHandlerTable.h"
#include "data/tables/AntBaseInfos.h"
#include "engine/object/ObjectRef.h"
#include "uikit/view/ViewBaseControl.h"
#include "windows/ants/IAntWaiterView.h"

namespace Nq::Game::Data {
class UserAntInfos;
class UserAntInfo;
class UserResInfo;
class WaiterAntInfo;
}  // namespace Nq::Game::Data

class AntWaiterControl : public ViewBaseControl<IAntWaiterView> {
public:
    using WaiterAntInfoPtr = IAntWaiterView::WaiterAntInfoPtr;

    // Books added on the branch by digging (-520).
    class BindProcesse_AntWaiterControl : public IBindable {
    public:
        explicit BindProcesse_AntWaiterControl(AntWaiterControl* control) : m_control(control) {}
        bool isBindValid() override { return true; }
        const MessageHandlerTable& GetMessageHandlers() const override;
        void ReceiveMessageUpdateUserBookMsg(Message& msg);
        AntWaiterControl* m_control = nullptr;
    };

    // The waiter tutorial's gift: a branch with this many books or fewer gets kTutorialBooks.
    static constexpr int kTutorialBookLimit = 9;
    static constexpr int kTutorialBooks = 10;

    explicit AntWaiterControl(IAntWaiterView* view);
    ~AntWaiterControl() override;

    void onViewControlAwake() override;
    void onViewControlEnable() override;
    void onViewShowComplete() override;
    void onViewControlDisable() override;
    void LanguageChange(TesselEngine::SystemLanguage language) override;

    // Buttons.
    void BtnExitClickAction();
    void BtnTrainClickAction();
    void BtnExchangeOpenAction();
    void BtnExchangeClickAction();
    void BtnExchangeCloseAction();
    // The view's callbacks.
    void SelectTrainBookNumAction(int bookNum);
    void SelectWaiterAntAction(int selectId, const WaiterAntInfoPtr& waiterAntInfo);
    void LockClickAction(int selectId, const WaiterAntInfoPtr& waiterAntInfo);
    void UnlockSuccessAction(int itemId, const WaiterAntInfoPtr& waiterAntInfo);

    bool IsCanTrain() const;
    void UpdateBtnTrainAction();
    void UpdateBookNum();
    void JudgeOpenDiamondUnlockWaiterView();

    // What the window holds, for its tests.
    int MapId = 0, BranchId = 0;
    int CurSelectId = -1;
    WaiterAntInfoPtr CurSelectWaiterAntInfo;
    int OnceBookNum = 1;
    int OpenVIewCount = 0;
    int ExchangeBookNum() const { return m_ExchangeBookNum; }
    int ExchangeDiamondNum() const { return m_ExchangeDiamondNum; }

private:
    Nq::Game::Data::UserAntInfo* BranchInfo() const;
    const Nq::Game::Data::AntWaiterEntity* RowOf(const Nq::Game::Data::WaiterAntInfo& waiter) const;
    // The main tutorial is over or the waiter step is done.
    bool TutorialDone() const;
    // The waiter step is done.
    bool WaiterStepDone() const;
    void StampAnts();
    void OfferBookGift();

    std::shared_ptr<Nq::Game::Data::UserAntInfos> m_UserAntInfos;
    std::shared_ptr<Nq::Game::Data::UserResInfo> m_UserResInfo;
    std::vector<Nq::Game::Data::AntWaiterEntity> m_AntWiaterEntity_List;
    int m_ExchangeBookNum = 0, m_ExchangeDiamondNum = 0;
    std::shared_ptr<BindProcesse_AntWaiterControl> m_BindProcesser;
    int m_BindID = 0;
    // The application object whose bus gave m_BindID.
    TesselEngine::ObjectRef<GameMain> m_BindMain;
};
