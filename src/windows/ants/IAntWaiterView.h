#pragma once
// What the waiter training window's rules ask of its view.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/tables/AntBaseInfos.h"
#include "uikit/view/IViewBase.h"

namespace Nq::Game::Data {
class WaiterAntInfo;
}

class IAntWaiterView : public IViewBase {
public:
    using WaiterAntInfoPtr = std::shared_ptr<Nq::Game::Data::WaiterAntInfo>;
    using AntWaiterEntity = Nq::Game::Data::AntWaiterEntity;
    // A card's callback: its index and its record.
    using CardAction = std::function<void(int, const WaiterAntInfoPtr&)>;

    // "Exit", "Train", "ExchangeOpen", "ExchangeOk" or "ExchangeClose"; other names are ignored.
    virtual void ButtonAddAction(const std::string& name, std::function<void()> action) = 0;
    // A train-amount toggle switched on, with its amount.
    virtual void SetTrainNumTogAction(std::function<void(int)> action) = 0;
    // An open card selected.
    virtual void SetSelectWaiterAntAction(CardAction action) = 0;
    // The tip of a locked card pressed.
    virtual void SetLockClickAction(CardAction action) = 0;
    // A card's unlock animation ended.
    virtual void SetUnlockSuccessAction(CardAction action) = 0;

    // The branch's waiters and their rows, paired by position (card i, record i, row i). Clears
    // the selection and shows the tip panel.
    virtual void InitUIInfo(const std::vector<WaiterAntInfoPtr>& waiterAntInfos,
                            const std::vector<AntWaiterEntity>& antWaiterEntities) = 0;
    // The selected waiter's panel and every card again from the records.
    virtual void UpdUIInfo() = 0;
    // The texts that do not follow a record, in the current language.
    virtual void SetStaticTexts() = 0;
    virtual void PlayTrainEffect() = 0;
    virtual void SetExchangePanelShow(bool isShow, int exchangeBookNum, int exchangeDiamondNum) = 0;
    virtual void UpdateBookNum(int bookNum, int dimaondNum) = 0;
    virtual void SelectChange(int selectId) = 0;
    virtual void SetBtnTrainActive(bool isActive) = 0;
};
