#pragma once
// The waiter training window ("Prefab/UI/MainScene/AntWaiterView"), the page of the Waiter tab:
// the branch's books and the player's diamonds with the exchange opener, a tip panel that gives
// way to the selected waiter's panel (icon, name, what it does, level, work and rest lengths,
// the books of every level step), the waiter cards with their selection lines, the
// train-amount toggles and Train, and the exchange panel.
#include <memory>
#include <string>
#include <vector>

#include "engine/object/ObjectRef.h"
#include "engine/tween/Tween.h"
#include "uikit/view/ViewBase.h"
#include "uikit/view/ViewWidgets.h"
#include "windows/ants/IAntWaiterView.h"

namespace TesselEngine {
class GameObject;
class Image;
class RectTransform;
class Text;
class Toggle;
class ToggleGroup;
}  // namespace TesselEngine
class AntWaiterItemView;

class AntWaiterView : public ViewBase<IAntWaiterView> {
public:
    static constexpr float kSlide = 1400.0f;
    static constexpr float kSlideTime = 1.0f;
    static constexpr float kLineTime = 1.0f;
    static constexpr float kExchangeTime = 0.5f;
    static constexpr const char* kIconPath = "Textures/UI/WaiterAntIcon";

    // Where the books-per-level strip stands for a waiter at `level`: the cell of the level a
    // few cells in from the left, and never past either end of the strip.
    static float StripX(int level, float cellWidth, int cells, float viewportWidth);

    void ButtonAddAction(const std::string& name, std::function<void()> action) override;
    void SetTrainNumTogAction(std::function<void(int)> action) override { m_TrainNumAction = std::move(action); }
    void SetSelectWaiterAntAction(CardAction action) override { m_SelectAction = std::move(action); }
    void SetLockClickAction(CardAction action) override { m_LockAction = std::move(action); }
    void SetUnlockSuccessAction(CardAction action) override { m_UnlockAction = std::move(action); }
    void InitUIInfo(const std::vector<WaiterAntInfoPtr>& waiterAntInfos,
                    const std::vector<AntWaiterEntity>& antWaiterEntities) override;
    void UpdUIInfo() override;
    void SetStaticTexts() override;
    void PlayTrainEffect() override;
    void SetExchangePanelShow(bool isShow, int exchangeBookNum, int exchangeDiamondNum) override;
    void UpdateBookNum(int bookNum, int dimaondNum) override;
    void SelectChange(int selectId) override;
    void SetBtnTrainActive(bool isActive) override;

    int CurSelectId = -1;
    const std::vector<TesselEngine::ObjectRef<AntWaiterItemView>>& Cards() const { return m_Cards; }
    bool ExchangeShown() const { return m_ExchangeShown; }

protected:
    void onViewAwake() override;
    void onViewDisable() override;

private:
    void ShowTipPanel();
    void InitTrainInfo(const std::vector<WaiterAntInfoPtr>& waiterAntInfos,
                       const std::vector<AntWaiterEntity>& antWaiterEntities);
    void UpdTrainInfo();
    void ShowAntWaiterInfoPanel(const Nq::Game::Data::WaiterAntInfo& waiter, const AntWaiterEntity& row,
                                bool isPlayAnim);
    void SetLine(int card, float fill);
    void TweenLine(int card);
    void SlideX(TesselEngine::RectTransform* panel, float from, float to, TesselEngine::Tween& slot);
    AntWaiterItemView* Card(int index) const;

    ViewWidgets m_Widgets;
    TesselEngine::ObjectRef<TesselEngine::Text> txt_Title, txt_BookNum, txt_DiamondNum, txt_BookTip, txt_Tip;
    TesselEngine::ObjectRef<TesselEngine::RectTransform> rect_TipPanel, rect_InfoPanel, rect_Strip, rect_Viewport;
    TesselEngine::ObjectRef<TesselEngine::Image> img_WaiterIcon;
    TesselEngine::ObjectRef<TesselEngine::Text> txt_WaiterName, txt_WaiterDesc, txt_WaiterLv, txt_WorkTime,
        txt_RelaxTime;
    std::vector<TesselEngine::ObjectRef<TesselEngine::Text>> m_Txt_NeedBookNums;
    std::vector<TesselEngine::ObjectRef<TesselEngine::Toggle>> m_Tog_CurLevels;
    // Each cell's level label.
    std::vector<TesselEngine::ObjectRef<TesselEngine::Text>> m_Txt_Levels;
    std::vector<TesselEngine::ObjectRef<TesselEngine::Image>> m_Lines;
    std::vector<TesselEngine::Tween> m_LineTweens;
    std::vector<TesselEngine::ObjectRef<AntWaiterItemView>> m_Cards;
    TesselEngine::ObjectRef<TesselEngine::ToggleGroup> m_CardGroup;
    TesselEngine::ObjectRef<TesselEngine::GameObject> go_ExchangePanel, go_ExchangeBox;
    TesselEngine::ObjectRef<TesselEngine::Text> txt_ExTitle, txt_ExBooks, txt_ExDiamonds, txt_ExTip, txt_ExPrice,
        txt_Train;
    std::vector<std::pair<TesselEngine::ObjectRef<TesselEngine::Text>, int>> m_AmountLabels;
    TesselEngine::Tween m_TipSlide, m_InfoSlide, m_ExchangeTween;
    bool m_ExchangeShown = false;
    int m_DigStoneNum = 0;
    std::function<void(int)> m_TrainNumAction;
    CardAction m_SelectAction, m_LockAction, m_UnlockAction;
};
