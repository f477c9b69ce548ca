/*
 * Finds the training window's widgets, draws what it is given and plays its motion, while presses
 * leave through actions set from outside. onViewAwake collects the widgets into lists whose
 * positions stand for cards or levels, then creates the control. InitUIInfo starts a branch afresh
 * and fills the cards, SelectChange moves the info panel and the lit line to another card, and
 * UpdUIInfo redraws the current one in place. They share CurSelectId, an index into the cards,
 * with -1 for no selection. Each animation has its own tween slot, which is stopped before its
 * target is set by hand.
 */
#include "windows/ants/AntWaiterView.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

#include "core/tools/CommonTool.h"
#include "data/persist/ModelDataRoot.h"
#include "data/records/WaiterAntInfo.h"
#include "data/tables/ParamsData.h"
#include "engine/base/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "uikit/lang/LanguageDefine.h"
#include "uikit/lang/LanguageManager.h"
#include "windows/ants/AntWaiterControl.h"
#include "windows/ants/AntWaiterItemView.h"
#include "windows/ants/WaiterTexts.h"
#include "windows/ants/WaiterTraining.h"
#include "world/common/WindowTools.h"

using Nq::Game::Data::WaiterAntInfo;
using TesselEngine::GameObject;
using TesselEngine::RectTransform;

namespace {

constexpr const char* kDigStoneKey = "WaiterAnt_DigStoneNum";
// The level whose cell the strip keeps at the left edge before it starts to scroll.
constexpr int kStripLeadCells = 3;

// Null for a missing object and also for one whose transform is a plain Transform, so callers test
// a single pointer for both cases.
RectTransform* RectOf(GameObject* g) {
    return g ? dynamic_cast<RectTransform*>(g->transform()) : nullptr;
}

void SetText(const TesselEngine::ObjectRef<TesselEngine::Text>& t, const std::string& value) {
    if (auto* text = t.get()) text->SetText(value);
}

}  // namespace

// Gives the strip's x offset, 0 at its start and negative once scrolled. With 10 cells of 100 in a
// viewport of 500, the lowest offset is -500: level 1 gives 200, clamped to 0; level 5 gives -200;
// level 10 gives -700, clamped to -500, so the last cell ends at the right edge.
float AntWaiterView::StripX(int level, float cellWidth, int cells, float viewportWidth) {
    // The min with 0 covers a strip narrower than its viewport. Without it the lower bound would
    // be positive, above the upper one, which std::clamp does not allow.
    const float lowest = std::min(0.0f, viewportWidth - cellWidth * static_cast<float>(cells));
    return std::clamp(cellWidth * static_cast<float>(kStripLeadCells - level), lowest, 0.0f);
}

void AntWaiterView::onViewAwake() {
    // 1.
    txt_Title = FindWidget<TesselEngine::Text>("BG/Title/Txt_TitleName");
    m_Widgets.AddButton("Exit", FindWidget<TesselEngine::Button>("BG/Btn_Exit"));
    txt_BookNum = FindWidget<TesselEngine::Text>("BG/BookInfo/Book/Txt_BookNum");
    txt_DiamondNum = FindWidget<TesselEngine::Text>("BG/BookInfo/Diamond/Txt_DiamondNum");
    txt_BookTip = FindWidget<TesselEngine::Text>("BG/BookTips/Txt_BookTip");
    m_Widgets.AddButton("ExchangeOpen", FindWidget<TesselEngine::Button>("BG/BookTips/ExchangeIcon/Btn_OpenExchange"));
    GameObject* tip = FindWidgetObject("BG/AntPanel/TipPanel");
    rect_TipPanel = RectOf(tip);
    txt_Tip = WindowTools::TextAt(tip, "Txt_Tip");
    GameObject* info = FindWidgetObject("BG/AntPanel/AntWaiterInfoPanel");
    rect_InfoPanel = RectOf(info);
    if (info) {
        if (GameObject* g = info->FindChild("TopInfo/IconBG/Img_WaiterIcon"))
            img_WaiterIcon = g->GetComponent<TesselEngine::Image>();
        txt_WaiterName = WindowTools::TextAt(info, "TopInfo/Txt_WaiterName");
        txt_WaiterDesc = WindowTools::TextAt(info, "TopInfo/Txt_WaiterDesc");
        txt_WaiterLv = WindowTools::TextAt(info, "TopInfo/LevelBG/Txt_WaiterLv");
        txt_WorkTime = WindowTools::TextAt(info, "MiddleInfo/Txt_WorkTime");
        txt_RelaxTime = WindowTools::TextAt(info, "MiddleInfo/Txt_RelaxTime");
        rect_Viewport = RectOf(info->FindChild("BottomInfo/NeedBookScrollRect/Viewport"));
        rect_Strip = RectOf(info->FindChild("BottomInfo/NeedBookScrollRect/Viewport/Content"));
    }
    // 2. The strip's cells: every one marks its level, every one but the last shows its step.
    if (RectTransform* strip = rect_Strip.get()) {
        const int cells = strip->childCount();
        for (int i = 0; i < cells; ++i) {
            GameObject* cell = strip->GetChild(i)->gameObject();
            // Ten cells give nine step texts but ten toggles and ten level labels. A widget that
            // is not found is still stored as an empty reference, so that later positions keep
            // matching their levels.
            if (i + 1 < cells) m_Txt_NeedBookNums.emplace_back(WindowTools::TextAt(cell, "Txt_NeedBookNum"));
            GameObject* tog = cell->FindChild("Tog_CurLevel");
            m_Tog_CurLevels.emplace_back(tog ? tog->GetComponent<TesselEngine::Toggle>() : nullptr);
            m_Txt_Levels.emplace_back(WindowTools::TextAt(tog, "Txt_Lv"));
        }
    }
    GameObject* train = FindWidgetObject("BG/TrainPanel");
    if (GameObject* lines = train ? train->FindChild("ChooseLine") : nullptr)
        for (int i = 0; i < lines->transform()->childCount(); ++i) {
            GameObject* light = lines->transform()->GetChild(i)->gameObject()->FindChild("Img_Light");
            m_Lines.emplace_back(light ? light->GetComponent<TesselEngine::Image>() : nullptr);
            // Grows together with m_Lines, even for a line without an image, because both lists
            // are read with the same card index.
            m_LineTweens.emplace_back();
        }
    m_Widgets.AddButton("Train", WindowTools::ButtonAt(train, "Btn_Train"));
    txt_Train = WindowTools::TextAt(train, "Btn_Train/Text");
    // 3. The train-amount toggles are named by their amounts.
    if (GameObject* amounts = train ? train->FindChild("Magnification") : nullptr) {
        const int n = amounts->transform()->childCount();
        for (int i = 0; i < n; ++i) {
            GameObject* g = amounts->transform()->GetChild(i)->gameObject();
            auto* toggle = g->GetComponent<TesselEngine::Toggle>();
            if (!toggle) continue;
            // Stays 0 when the name does not begin with a number, since from_chars leaves its
            // output untouched on failure. Renaming these objects in the prefab therefore changes
            // the amounts trained.
            int amount = 0;
            const std::string& name = g->name();
            std::from_chars(name.data(), name.data() + name.size(), amount);
            // The last toggle trains all the way: its amount pays every step of a waiter.
            m_AmountLabels.emplace_back(WindowTools::TextAt(g, "Label"), i + 1 == n ? -amount : amount);
            TesselEngine::ObjectRef<AntWaiterView> self(this);
            toggle->onValueChanged.AddListener([self, amount](bool on) {
                // Choosing another amount also switches the old toggle off; ignoring that event
                // leaves one report, the one with the new amount.
                if (!on) return;
                if (auto* v = self.get(); v && v->m_TrainNumAction) v->m_TrainNumAction(amount);
            });
        }
    }
    // 4.
    if (GameObject* items = train ? train->FindChild("AntWaiterItems") : nullptr) {
        m_CardGroup = items->GetComponent<TesselEngine::ToggleGroup>();
        for (int i = 0; i < items->transform()->childCount(); ++i) {
            GameObject* g = items->transform()->GetChild(i)->gameObject();
            auto* card = g->GetComponent<AntWaiterItemView>();
            // The script is added where the prefab lacks it, so each child gets a card and a
            // card's position in m_Cards equals its child position, the index used for selection.
            if (!card) card = g->AddComponent<AntWaiterItemView>();
            card->InitAwake();
            m_Cards.emplace_back(card);
        }
    }
    // The exchange panel.
    go_ExchangePanel = FindWidgetObject("BG/ExchangePanel");
    GameObject* box = go_ExchangePanel.get() ? go_ExchangePanel->FindChild("AnimGo") : nullptr;
    go_ExchangeBox = box;
    txt_ExTitle = WindowTools::TextAt(box, "Txt_TitleName");
    txt_ExBooks = WindowTools::TextAt(box, "Content/Txt_BookNum");
    txt_ExDiamonds = WindowTools::TextAt(box, "Content/Txt_DiamondNum");
    txt_ExTip = WindowTools::TextAt(box, "Tip/Txt_Tip");
    txt_ExPrice = WindowTools::TextAt(box, "Btn_ExchangeOK/Txt_DiamondNum");
    m_Widgets.AddButton("ExchangeOk", WindowTools::ButtonAt(box, "Btn_ExchangeOK"));
    m_Widgets.AddButton("ExchangeClose", WindowTools::ButtonAt(box, "Btn_Close"));
    // 5.
    CurSelectId = -1;
    WindowTools::SetActive(go_ExchangePanel.get(), false);
    m_DigStoneNum =
        Nq::Game::Data::ModelDataRoot::Instance().GetData<Nq::Game::Data::ParamsData>().GetIntParam(kDigStoneKey);
    // Comes last, so that anything the control asks of the view already finds the widgets, the
    // cards and m_DigStoneNum in place.
    SetViewControl(std::make_unique<AntWaiterControl>(this));
}

void AntWaiterView::onViewDisable() {
    ViewBase::onViewDisable();
    // A half-played tween would leave the panels between two places.
    m_TipSlide.Kill(true);
    m_InfoSlide.Kill(true);
    for (auto& t : m_LineTweens) t.Kill(true);
    if (m_ExchangeTween.IsActive()) m_ExchangeTween.Kill(true);
}

// Accepts just the five names registered in onViewAwake; an action for another name is dropped
// without a word. A new button has to be added in both places.
void AntWaiterView::ButtonAddAction(const std::string& name, std::function<void()> action) {
    if (name != "Exit" && name != "Train" && name != "ExchangeOpen" && name != "ExchangeOk" && name != "ExchangeClose")
        return;
    m_Widgets.ButtonAddAction(name, std::move(action));
}

AntWaiterItemView* AntWaiterView::Card(int index) const {
    // The check also covers the -1 of an empty selection, so UpdUIInfo and PlayTrainEffect can
    // pass CurSelectId as it is and test only for null.
    if (index < 0 || index >= static_cast<int>(m_Cards.size())) return nullptr;
    return m_Cards[static_cast<size_t>(index)].get();
}

// --- the panels ---

void AntWaiterView::SetStaticTexts() {
    SetText(txt_Title, WindowTools::Text(LanguageDefine::WaiterAntTitle));
    SetText(txt_BookTip, WaiterTexts::Text(LanguageDefine::WaiterAntGetBookTip, m_DigStoneNum));
    SetText(txt_Tip, WindowTools::Text(LanguageDefine::WaiterAntTip));
    SetText(txt_Train, WindowTools::Text(WaiterTexts::kTrain));
    // A negative amount is a mark, not a number to show: the last toggle was stored with its sign
    // turned and gets the train-all text. Its listener still passes on the positive amount.
    for (const auto& [label, amount] : m_AmountLabels)
        SetText(label, amount < 0 ? WindowTools::Text(WaiterTexts::kTrainAll)
                                  : WaiterTexts::Text(WaiterTexts::kTrainTimes, amount));
    SetText(txt_ExTitle, WindowTools::Text(LanguageDefine::WaiterAntExchangeTitleName));
    SetText(txt_ExTip, WindowTools::Text(LanguageDefine::WaiterAntExchangeTip));
    // Positions count from 0 and levels from 1, so the label at position 0 reads level 1.
    for (size_t i = 0; i < m_Txt_Levels.size(); ++i)
        SetText(m_Txt_Levels[i], WaiterTexts::Text(WaiterTexts::kLevel, static_cast<int>(i) + 1));
}

void AntWaiterView::InitUIInfo(const std::vector<WaiterAntInfoPtr>& waiterAntInfos,
                               const std::vector<AntWaiterEntity>& antWaiterEntities) {
    SetStaticTexts();
    // The control forgets its selection for a new branch: so does the view, or the next
    // selection of the same card would find it "already selected" and show no panel.
    m_InfoSlide.Kill(true);
    m_TipSlide.Kill(true);
    for (size_t i = 0; i < m_Lines.size(); ++i) {
        // Stopped before the fill is cleared, as a tween still running would write its own value
        // over the 0 at its next step.
        m_LineTweens[i].Kill();
        SetLine(static_cast<int>(i), 0.0f);
    }
    CurSelectId = -1;
    // Must come after both slides are stopped, because it puts the tip panel back at the centre
    // and a live slide would carry it off again.
    ShowTipPanel();
    InitTrainInfo(waiterAntInfos, antWaiterEntities);
}

void AntWaiterView::ShowTipPanel() {
    if (RectTransform* r = rect_InfoPanel.get()) WindowTools::SetActive(r->gameObject(), false);
    if (RectTransform* r = rect_TipPanel.get()) {
        WindowTools::SetActive(r->gameObject(), true);
        // The first selection slides this panel out to -kSlide, so showing it again needs its
        // position reset as well as its object switched on.
        r->SetAnchoredPosition({0.0f, 0.0f});
    }
    SetText(txt_Tip, WindowTools::Text(LanguageDefine::WaiterAntTip));
}

// Records and rows are paired by position, and that position becomes the card's id. With 5 cards
// and 3 waiters, cards 3 and 4 show ComeSoon; so does a null record, or a record with no row at
// its position.
void AntWaiterView::InitTrainInfo(const std::vector<WaiterAntInfoPtr>& waiterAntInfos,
                                  const std::vector<AntWaiterEntity>& antWaiterEntities) {
    TesselEngine::ToggleGroup* group = m_CardGroup.get();
    for (size_t i = 0; i < m_Cards.size(); ++i) {
        AntWaiterItemView* card = m_Cards[i].get();
        if (!card) continue;
        if (i < waiterAntInfos.size() && waiterAntInfos[i]) {
            std::optional<AntWaiterEntity> row;
            if (i < antWaiterEntities.size()) row = antWaiterEntities[i];
            // The cards receive copies of the actions. An action set on the view after this point
            // reaches them only with the next InitUIInfo.
            card->SetCallbacks(m_SelectAction, m_LockAction, m_UnlockAction);
            card->InitUIShow(static_cast<int>(i), group, waiterAntInfos[i], row);
        } else {
            card->InitUIShow(static_cast<int>(i), group, nullptr, std::nullopt);
        }
    }
}

// Redraws after a change in the records, such as a level gained, without moving anything: the info
// panel is refilled with no slide and the selection stays. With nothing selected only the cards
// are redrawn.
void AntWaiterView::UpdUIInfo() {
    if (AntWaiterItemView* card = Card(CurSelectId); card && card->CurWaiterAntInfo && card->CurAntWaiterEntity)
        ShowAntWaiterInfoPanel(*card->CurWaiterAntInfo, *card->CurAntWaiterEntity, false);
    UpdTrainInfo();
}

void AntWaiterView::UpdTrainInfo() {
    for (const auto& c : m_Cards)
        if (AntWaiterItemView* card = c.get()) card->UpdateUIShow();
}

// Moves a panel along x and leaves its y alone. The slot belongs to one panel, so a new slide
// replaces the one in progress instead of competing with it.
void AntWaiterView::SlideX(RectTransform* panel, float from, float to, TesselEngine::Tween& slot) {
    slot.Kill();
    panel->SetAnchoredPosition({from, panel->anchoredPosition().y});
    TesselEngine::TweenManager* tm = TesselEngine::TweenManager::Current();
    // With no tween manager the panel jumps straight to its end place, so the window still ends up
    // in the right state.
    if (!tm) {
        panel->SetAnchoredPosition({to, panel->anchoredPosition().y});
        return;
    }
    // The tween's functions look the panel up through this reference at each step, so a panel
    // destroyed in the middle of a slide is not touched.
    TesselEngine::ObjectRef<RectTransform> ref(panel);
    slot = tm->To(
                 [ref] {
                     auto* r = ref.get();
                     return r ? r->anchoredPosition().x : 0.0f;
                 },
                 [ref](float x) {
                     if (auto* r = ref.get()) r->SetAnchoredPosition({x, r->anchoredPosition().y});
                 },
                 to, kSlideTime)
               .SetTarget(panel, panel->Watch());
}

// Fills the info panel for one waiter. With isPlayAnim it comes in from kSlide to 0 while the tip
// leaves from 0 to -kSlide; otherwise both are put in their final state at once.
void AntWaiterView::ShowAntWaiterInfoPanel(const WaiterAntInfo& waiter, const AntWaiterEntity& row, bool isPlayAnim) {
    RectTransform* infoPanel = rect_InfoPanel.get();
    RectTransform* tipPanel = rect_TipPanel.get();
    // 1., 2.
    if (infoPanel) WindowTools::SetActive(infoPanel->gameObject(), true);
    if (isPlayAnim) {
        if (infoPanel) SlideX(infoPanel, kSlide, 0.0f, m_InfoSlide);
        if (tipPanel) {
            WindowTools::SetActive(tipPanel->gameObject(), true);
            SlideX(tipPanel, 0.0f, -kSlide, m_TipSlide);
        }
    } else {
        // A slide from the first selection may still be running when a second card is pressed; it
        // has to stop, or it would go on moving the panel set to 0 below.
        m_TipSlide.Kill();
        m_InfoSlide.Kill();
        if (tipPanel) WindowTools::SetActive(tipPanel->gameObject(), false);
        if (infoPanel) infoPanel->SetAnchoredPosition({0.0f, 0.0f});
    }
    // 3.
    if (auto* icon = img_WaiterIcon.get())
        icon->SetSprite(CommonTool::LoadSprite(kIconPath, static_cast<int>(waiter.WaiterAntType)));
    SetText(txt_WaiterName, WindowTools::Text(row.AntNameId));
    SetText(txt_WaiterDesc, WindowTools::Text(row.AntDescId));
    SetText(txt_WaiterLv, WaiterTexts::Text(WaiterTexts::kLevel, waiter.AntLv));
    // 4. At the highest level, or without the next level's lengths, only the lengths themselves.
    int nextWork = 0, nextRest = 0;
    // The tests stop at the first failure, so nextWork and nextRest are used only when both were
    // filled in; one missing length is enough to fall back to the texts without a gain.
    const bool hasNext = row.MaxLv != waiter.AntLv &&
                         WaiterTraining::LengthAt(row.WorkTime, waiter.AntLv + 1, nextWork) &&
                         WaiterTraining::LengthAt(row.RestTime, waiter.AntLv + 1, nextRest);
    if (!hasNext) {
        SetText(txt_WorkTime, WaiterTexts::Text(LanguageDefine::WaiterAntWorkDesc_MaxLv, waiter.CurWorkTime));
        SetText(txt_RelaxTime, WaiterTexts::Text(LanguageDefine::WaiterAntRestDesc_MaxLv, waiter.CurRestTime));
    } else {
        // Both differences are written to come out positive, as training lengthens work and
        // shortens rest. Work of 30 going to 35 shows 5; rest of 20 going to 18 shows 2.
        SetText(txt_WorkTime, WaiterTexts::Text(LanguageDefine::WaiterAntWorkDesc, waiter.CurWorkTime,
                                                nextWork - waiter.CurWorkTime));
        SetText(txt_RelaxTime, WaiterTexts::Text(LanguageDefine::WaiterAntRestDesc, waiter.CurRestTime,
                                                 waiter.CurRestTime - nextRest));
    }
    // 5.
    for (size_t i = 0; i < m_Txt_NeedBookNums.size(); ++i)
        SetText(m_Txt_NeedBookNums[i], i < row.UnlockNeedBook.size() ? std::to_string(row.UnlockNeedBook[i]) : "");
    // 6.
    const int cell = waiter.AntLv - 1;
    for (size_t i = 0; i < m_Tog_CurLevels.size(); ++i)
        if (auto* tog = m_Tog_CurLevels[i].get()) tog->SetIsOnWithoutNotify(static_cast<int>(i) == cell);
    // 7.
    if (RectTransform* strip = rect_Strip.get()) {
        const int cells = strip->childCount();
        // The strip's whole width shared out evenly, for instance 1000 over 10 cells gives 100. An
        // empty strip gets 0 instead of a division by zero.
        const float cellWidth = cells > 0 ? strip->sizeDelta().x / static_cast<float>(cells) : 0.0f;
        // Without a viewport the strip's own width stands in for it, which leaves StripX no room
        // to scroll.
        const float viewport = rect_Viewport.get() ? rect_Viewport->rect().width : strip->sizeDelta().x;
        strip->SetAnchoredPosition({StripX(waiter.AntLv, cellWidth, cells, viewport), strip->anchoredPosition().y});
    }
}

void AntWaiterView::SetLine(int card, float fill) {
    // The lines may be fewer than the cards, so an index without a line is ignored here and in
    // TweenLine.
    if (card < 0 || card >= static_cast<int>(m_Lines.size())) return;
    if (auto* img = m_Lines[static_cast<size_t>(card)].get()) img->SetFillAmount(fill);
}

void AntWaiterView::TweenLine(int card) {
    if (card < 0 || card >= static_cast<int>(m_Lines.size())) return;
    TesselEngine::Image* img = m_Lines[static_cast<size_t>(card)].get();
    if (!img) return;
    // The line fills from empty on each selection, so the start value is written before the tween
    // reads it.
    img->SetFillAmount(0.0f);
    TesselEngine::TweenManager* tm = TesselEngine::TweenManager::Current();
    if (!tm) {
        img->SetFillAmount(1.0f);
        return;
    }
    TesselEngine::ObjectRef<TesselEngine::Image> ref(img);
    m_LineTweens[static_cast<size_t>(card)] = tm->To(
                                                    [ref] {
                                                        auto* i = ref.get();
                                                        // With the image gone the getter answers the end
                                                        // value, leaving nothing to animate.
                                                        return i ? i->fillAmount() : 1.0f;
                                                    },
                                                    [ref](float f) {
                                                        if (auto* i = ref.get()) i->SetFillAmount(f);
                                                    },
                                                    1.0f, kLineTime)
                                                  .SetTarget(img, img->gameObject()->Watch());
}

// Moves the selection to another card, or to none with -1. Choosing the current card again does
// nothing, so its line does not refill and the panel does not slide.
void AntWaiterView::SelectChange(int selectId) {
    // 1.
    if (selectId == CurSelectId) return;
    // 2.
    AntWaiterItemView* card = Card(selectId);
    const bool hasPanel = card && card->CurWaiterAntInfo && card->CurAntWaiterEntity;
    // The info panel slides in only when the tip was showing, that is, from no selection. Between
    // two cards it is already in place and just changes its contents.
    if (CurSelectId == -1) {
        if (hasPanel) ShowAntWaiterInfoPanel(*card->CurWaiterAntInfo, *card->CurAntWaiterEntity, true);
    } else {
        if (hasPanel) ShowAntWaiterInfoPanel(*card->CurWaiterAntInfo, *card->CurAntWaiterEntity, false);
        // The old card's tween is stopped before its line is emptied, or it would fill the line
        // again. CurSelectId is not -1 in this branch, so only the upper bound needs a test.
        if (CurSelectId < static_cast<int>(m_LineTweens.size())) m_LineTweens[static_cast<size_t>(CurSelectId)].Kill();
        SetLine(CurSelectId, 0.0f);
    }
    // 3.
    if (selectId != -1) TweenLine(selectId);
    // 4.
    CurSelectId = selectId;
}

void AntWaiterView::PlayTrainEffect() {
    if (AntWaiterItemView* card = Card(CurSelectId)) card->PlayTrainingEffect();
}

// Opens or closes the exchange panel, with m_ExchangeShown holding the state last asked for and
// not what is visible. Asking twice for the same state does nothing, so new numbers given while
// the panel is open are not shown.
void AntWaiterView::SetExchangePanelShow(bool isShow, int exchangeBookNum, int exchangeDiamondNum) {
    GameObject* panel = go_ExchangePanel.get();
    GameObject* box = go_ExchangeBox.get();
    if (!panel) return;
    TesselEngine::TweenManager* tm = TesselEngine::TweenManager::Current();
    if (isShow) {
        if (m_ExchangeShown) return;
        m_ExchangeShown = true;
        SetText(txt_ExTitle, WindowTools::Text(LanguageDefine::WaiterAntExchangeTitleName));
        SetText(txt_ExTip, WindowTools::Text(LanguageDefine::WaiterAntExchangeTip));
        SetText(txt_ExBooks, fmt::format("x {0}", exchangeBookNum));
        SetText(txt_ExDiamonds, fmt::format("x {0}", exchangeDiamondNum));
        SetText(txt_ExPrice, std::to_string(exchangeDiamondNum));
        // Opening may interrupt a closing still under way. That tween must go first, since its
        // completion would switch off the panel just opened.
        m_ExchangeTween.Kill();
        panel->SetActive(true);
        if (!box) return;
        // Only x and y start from 0; z stays at 1. The OutBack ease then carries the box slightly
        // past full size before it settles.
        box->transform()->SetLocalScale(TesselEngine::Vector3(0.0f, 0.0f, 1.0f));
        if (!tm) {
            box->transform()->SetLocalScale(TesselEngine::Vector3(1.0f));
            return;
        }
        m_ExchangeTween =
            TesselEngine::DOScale(*box->transform(), 1.0f, kExchangeTime).SetEase(TesselEngine::Ease::OutBack);
        return;
    }
    if (!m_ExchangeShown) return;
    // Cleared as the closing starts, not when it ends, so a press during the shrinking can open
    // the panel again.
    m_ExchangeShown = false;
    m_ExchangeTween.Kill();
    // With nothing to shrink or no manager to run the tween, the completion below would not come,
    // so the panel is hidden directly.
    if (!box || !tm) {
        panel->SetActive(false);
        return;
    }
    TesselEngine::ObjectRef<GameObject> ref(panel);
    // The panel stays on while the box shrinks and is switched off at the end; hiding it at once
    // would cut the motion short.
    m_ExchangeTween = TesselEngine::DOScale(*box->transform(), 0.0f, kExchangeTime).OnComplete([ref] {
        if (GameObject* p = ref.get()) p->SetActive(false);
    });
}

void AntWaiterView::UpdateBookNum(int bookNum, int dimaondNum) {
    SetText(txt_BookNum, std::to_string(bookNum));
    SetText(txt_DiamondNum, std::to_string(dimaondNum));
}

void AntWaiterView::SetBtnTrainActive(bool isActive) {
    // Changes only whether the button can be pressed; it stays visible, and a window without it is
    // left as it is.
    if (auto* b = m_Widgets.GetButton("Train")) b->SetInteractable(isActive);
}
