/*
 * Draws the room upgrade window: one row per track record, cloned from a template, with its texts,
 * price or ad button, bar and bouncing arrow. SetGridInfo rebuilds the whole grid, SetItemInfo
 * redraws one row, and OnGoldChange enables rows whose price the gold now covers. They share
 * priceList, the prices of tracks still below their maximum, and arrowTweenList, the running arrow
 * loops. A row's object name holds its track number; Row finds rows by it and the click handlers
 * read it back before calling the action they were given. onViewAwake has to run first, since it
 * finds the widgets, the template and the full bar width.
 */
#include "windows/room/HouseUpgradeView.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "core/tools/CommonTool.h"
#include "data/persist/ModelDataRoot.h"
#include "data/records/UserHouseInfo.h"
#include "data/records/UserHouseUpgradeInfo.h"
#include "data/tables/HouseBaseInfos.h"
#include "data/tables/HouseTypeBaseInfos.h"
#include "data/tables/ParamsData.h"
#include "engine/base/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/object/Transform.h"
#include "engine/routine/Routine.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "world/common/WindowTools.h"
#include "windows/room/HouseUpgradeControl.h"
#include "windows/room/HouseUpgradeRules.h"

using Nq::Game::Data::HouseUpgradeBaseInfo;
using Nq::Game::Data::HouseUpgradeType;
using Nq::Game::Data::UserHouseInfo;
using NQ::Core::Num::IdleNum;
using TesselEngine::GameObject;

namespace {

constexpr auto kButtonError = "绑定非法按钮事件:{0}->{1}";
// The arrow rests at y = 70 and each loop starts 30 higher, at y = 100.
constexpr float kArrowX = -70.0f, kArrowY = 70.0f, kArrowRise = 30.0f;

// Gives null for a null object as well as for one whose transform is not a RectTransform, so
// callers can pass a FindChild result straight in and test once.
TesselEngine::RectTransform* RectOf(GameObject* g) {
    return g ? dynamic_cast<TesselEngine::RectTransform*>(g->transform()) : nullptr;
}

// The result points into the caller's rows and lives no longer than they do. Null means the track
// has no table row, and FillCommon then leaves name and description empty.
const HouseUpgradeBaseInfo* RowOf(const IHouseUpgradeView::Rows& rows, int track) {
    for (const auto& r : rows)
        if (static_cast<int>(r.HouseUpgradeType) == track) return &r;
    return nullptr;
}

// The track number a row bears in its name; -1 for a name that is no number.
int TrackOfRow(const GameObject* row) {
    if (!row) return -1;
    const std::string& n = row->name();
    // The length limit keeps std::stoi within the range of int. "12" gives 12, while "1234" and
    // "Item" give -1.
    if (n.empty() || n.size() > 3) return -1;
    for (char c : n)
        if (c < '0' || c > '9') return -1;
    return std::stoi(n);
}

void ReplaceClick(TesselEngine::Button* button, std::function<void()> action) {
    if (!button) return;
    // Rows are reused and bound again on redraws; without clearing first, one press would run the
    // action several times.
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener(std::move(action));
}

}  // namespace

// --- number forms ---

std::string HouseUpgradeView::FloatText(float v) {
    char buf[32];
    // Seven significant digits hide the noise of single precision: 0.1f prints as 0.1, not
    // 0.100000001. Trailing zeros are dropped as well.
    std::snprintf(buf, sizeof buf, "%.7g", static_cast<double>(v));
    return buf;
}

std::string HouseUpgradeView::RateText(float rate, int places) {
    const double scale = std::pow(10.0, places);
    // Rounding in double turns 0.1f at two places into exactly 10 / 100. In the default rounding
    // mode a tie goes to the even neighbour, so 0.125 at two places gives 0.12.
    const double rounded = std::nearbyint(static_cast<double>(rate) * scale) / scale;
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.15g", rounded);
    return buf;
}

std::string HouseUpgradeView::RatePercentText(float rate, int places) {
    const double scale = std::pow(10.0, places);
    const double rounded = std::nearbyint(static_cast<double>(rate) * scale) / scale;
    char buf[40];
    // The rate is rounded before it becomes a percentage, so the percentage keeps two places
    // fewer: 0.0256 at three places becomes 0.026 and prints 2.6, and at two places it prints 3.
    std::snprintf(buf, sizeof buf, "%.15g", rounded * 100.0);
    return buf;
}

std::string HouseUpgradeView::SliderText(const UserHouseInfo& room, int track, bool atMax) {
    const auto t = static_cast<HouseUpgradeType>(track);
    // The Price track shows the room's real rent, now and at the next level, instead of a value
    // from its track record.
    if (t == HouseUpgradeType::Price) {
        const IdleNum cur = room.RealCurRentGold();
        if (atMax) return cur.ToString();
        const IdleNum next = room.RealNextRentGold();
        // Keeps the shown gain from going below zero: 120 now and 150 next give 30, while a next
        // rent under the current one gives zero.
        const IdleNum gain = cur <= next ? next - cur : IdleNum::zero;
        return fmt::format("{0} (+{1})", cur.ToString(), gain.ToString());
    }
    const auto* rec = room.GetUpgradeInfo(t);
    if (!rec) return std::string();
    switch (t) {
        case HouseUpgradeType::Movemont:
            // CurValue is shown as it is, while the next step is a percentage with a minus sign.
            return atMax ? FloatText(rec->CurValue)
                         : fmt::format("{0} (-{1}%)", FloatText(rec->CurValue), RatePercentText(rec->NextUpdRate, 3));
        case HouseUpgradeType::DiamondProbability: {
            // The stored value is a fraction, so 0.05 is shown as 5%.
            const float pct = rec->CurValue * 100.0f;
            return atMax ? FloatText(pct) + "%"
                         : fmt::format("{0}% (+{1}%)", FloatText(pct), RatePercentText(rec->NextUpdRate, 2));
        }
        case HouseUpgradeType::DiamondLimited:
            return atMax ? FloatText(rec->CurValue)
                         : fmt::format("{0} (+{1})", FloatText(rec->CurValue), RateText(rec->NextUpdRate, 2));
        // Tracks without a case here get an empty slider text, as does a track without a record.
        default:
            return std::string();
    }
}

// --- life-cycle ---

void HouseUpgradeView::onViewAwake() {
    text_Title = FindWidget<TesselEngine::Text>("BG/Title/Text");
    m_Widgets.AddButton("Exit", FindWidget<TesselEngine::Button>("BG/btn_Exit"));
    text_Level = FindWidget<TesselEngine::Text>("BG/Value/Text");
    go_Grid = FindWidgetObject("BG/Scroll/Grid");
    if (GameObject* grid = go_Grid.get())
        if (grid->transform()->childCount() > 0) go_Item = grid->transform()->GetChild(0)->gameObject();
    m_Widgets.AddButton("Left", FindWidget<TesselEngine::Button>("BG/Left"));
    m_Widgets.AddButton("Right", FindWidget<TesselEngine::Button>("BG/Right"));
    text_Bottom = FindWidget<TesselEngine::Text>("BG/Bottom");
    text_BottomValue = FindWidget<TesselEngine::Text>("BG/Bottom/Value");
    if (GameObject* item = go_Item.get()) {
        // The bar's width in the template is taken as the full width, so it has to be read before
        // any row's bar is resized.
        if (auto* bar = RectOf(item->FindChild("Slider/Value"))) imgLengh = bar->sizeDelta().x;
        // The template stays hidden in the grid and serves only for cloning, which is why the row
        // loops skip it.
        item->SetActive(false);
    }
    maxCount = Nq::Game::Data::ModelDataRoot::Instance().GetData<Nq::Game::Data::ParamsData>().GetIntParam(kAdKey);
    // Handed over once the widgets, the bar width and the ad cap are in place.
    SetViewControl(std::make_unique<HouseUpgradeControl>(this));
}

// -1 means that no track has claimed the free-ad offer yet, so each time the window is enabled the
// claim starts afresh.
void HouseUpgradeView::onViewEnable() { adIndex = -1; }

// --- operations ---

void HouseUpgradeView::ButtonAddAction(const std::string& name, std::function<void()> action) {
    // Just the three fixed buttons can be bound by name; another name is logged and ignored. The
    // buttons inside rows are bound through BindPrice and SetItemInfo.
    if (name != "Exit" && name != "Left" && name != "Right") {
        TesselEngine::Debug::LogError(fmt::format(kButtonError, name, ViewWidgets::kHandlerText));
        return;
    }
    m_Widgets.ButtonAddAction(name, std::move(action), kButtonError);
}

void HouseUpgradeView::SetText(const std::string& name, const std::string& value) {
    if (name != "Title") return;
    if (auto* t = text_Title.get()) t->SetText(value);
}

GameObject* HouseUpgradeView::Row(int track) const {
    GameObject* grid = go_Grid.get();
    if (!grid) return nullptr;
    const std::string name = std::to_string(track);
    for (int i = 0; i < grid->transform()->childCount(); ++i) {
        GameObject* g = grid->transform()->GetChild(i)->gameObject();
        // Rows being destroyed can still be children of the grid and bear the same name, so they
        // are passed over, as is the template.
        if (g != go_Item.get() && g->name() == name && !g->destroying()) return g;
    }
    return nullptr;
}

void HouseUpgradeView::SetHeader(const UserHouseInfo& room) {
    if (auto* t = text_Level.get())
        t->SetText(fmt::format("<color=#FFFFFF>No.{0}</color> Lv.{1}", room.NumHouseId, room.CurLevel));
}

void HouseUpgradeView::FillCommon(GameObject* row, const UserHouseInfo& room, const HouseUpgradeBaseInfo* rowInfo,
                                  int track, bool spaced) {
    const auto* rec = room.GetUpgradeInfo(static_cast<HouseUpgradeType>(track));
    if (auto* icon = row->FindChild("img_Icon"))
        if (auto* img = icon->GetComponent<TesselEngine::Image>()) img->SetSprite(CommonTool::LoadSprite(kIconPath, track));
    // A missing record shows as 0/0, and since 0 >= 0 the "Full" mark is switched on for it too.
    const int level = rec ? rec->CurLevel : 0;
    const int max = rec ? rec->MaxLevel : 0;
    WindowTools::SetText(row, "text_Level", spaced ? fmt::format("{0} / {1}", level, max) : fmt::format("{0}/{1}", level, max));
    WindowTools::SetText(row, "text_Name", rowInfo ? WindowTools::Text(rowInfo->Name) : std::string());
    WindowTools::SetText(row, "text_Description", rowInfo ? WindowTools::Text(rowInfo->Explain) : std::string());
    WindowTools::SetActive(row, "Full", level >= max);
}

void HouseUpgradeView::StopArrow(int track) {
    auto it = arrowTweenList.find(track);
    if (it == arrowTweenList.end()) return;
    // The arrow tween loops without end, so dropping the handle alone would leave it running with
    // nothing here to stop it.
    it->second.Kill();
    arrowTweenList.erase(it);
}

void HouseUpgradeView::StartArrow(int track, GameObject* row) {
    // Ends an earlier loop for this track first; two loops would both write the same arrow's
    // position.
    StopArrow(track);
    auto* arrow = RectOf(row->FindChild("Arrow"));
    TesselEngine::TweenManager* tm = TesselEngine::TweenManager::Current();
    if (!arrow) return;
    // If there is no tween manager, the arrow simply stays at this resting place.
    arrow->SetAnchoredPosition({kArrowX, kArrowY});
    if (!tm) return;
    // The tween may outlive the row, so the callbacks go through a reference and do nothing to an
    // arrow that is gone.
    TesselEngine::ObjectRef<TesselEngine::RectTransform> ref(arrow);
    // Lifted to y = 100 so that the tween brings it down to 70; the Restart loop then jumps back
    // up and drops it again.
    arrow->SetAnchoredPosition({kArrowX, kArrowY + kArrowRise});
    TesselEngine::Tween t = tm->To(
                                  [ref] {
                                      auto* a = ref.get();
                                      return a ? a->anchoredPosition().y : kArrowY;
                                  },
                                  [ref](float y) {
                                      if (auto* a = ref.get()) a->SetAnchoredPosition({a->anchoredPosition().x, y});
                                  },
                                  kArrowY, 1.0f)
                                  .SetEase(TesselEngine::Ease::OutCubic)
                                  .SetLoops(-1, TesselEngine::LoopType::Restart)
                                  .SetTarget(arrow, arrow->Watch());
    arrowTweenList[track] = t;
}

void HouseUpgradeView::SetBarWidth(GameObject* row, float width) {
    if (auto* bar = RectOf(row ? row->FindChild("Slider/Value") : nullptr))
        bar->SetSizeDelta({width, bar->sizeDelta().y});
}

void HouseUpgradeView::BindPrice(GameObject* row, TrackAction action) {
    TesselEngine::ObjectRef<GameObject> rowRef(row);
    ReplaceClick(WindowTools::ButtonAt(row, "btn_Price"), [rowRef, action] {
        // The track is read from the row's name at the moment of the press instead of being
        // captured, because SetGridInfo reuses rows and may rename them for another track. A
        // destroyed row or a name that is no number yields -1 and the press is ignored.
        const int track = TrackOfRow(rowRef.get());
        if (track >= 0 && action) action(track);
    });
}

void HouseUpgradeView::SetGridInfo(const UserHouseInfo& room, const Rows& rows, const IdleNum& gold,
                                   TrackAction action) {
    GameObject* grid = go_Grid.get();
    GameObject* item = go_Item.get();
    if (!grid || !item) return;
    // 1. The template plus one row per track record.
    const int want = static_cast<int>(room.UserHouseUpgradeInfo_List.size());
    std::vector<GameObject*> made;
    for (int i = 0; i < grid->transform()->childCount(); ++i) {
        GameObject* g = grid->transform()->GetChild(i)->gameObject();
        // Rows from an earlier call are kept for reuse in child order; the template and rows being
        // destroyed do not count.
        if (g != item && !g->destroying()) made.push_back(g);
    }
    // With five rows and three records the last two go. They are destroyed at once, so later
    // searches through the grid do not meet them.
    while (static_cast<int>(made.size()) > want) {
        TesselEngine::Object::DestroyImmediate(made.back());
        made.pop_back();
    }
    while (static_cast<int>(made.size()) < want) {
        GameObject* g = TesselEngine::Object::Instantiate(*item, grid->transform());
        // A failed clone ends the call before the header, the prices and the arrows are touched.
        if (!g) return;
        made.push_back(g);
    }
    // 2, 3.
    SetHeader(room);
    // Prices and arrow loops belong to the rows as they were drawn before. The loops are killed
    // before the list is cleared, because their handles are lost with it.
    priceList.clear();
    for (auto& [_, t] : arrowTweenList) t.Kill();
    arrowTweenList.clear();
    // 4.
    for (int i = 0; i < want; ++i) {
        const auto& rec = room.UserHouseUpgradeInfo_List[static_cast<size_t>(i)];
        GameObject* row = made[static_cast<size_t>(i)];
        // An empty entry hides its row instead of being skipped in the count, so row i keeps
        // matching record i.
        if (!rec) {
            row->SetActive(false);
            continue;
        }
        const int track = static_cast<int>(rec->HouseUpgradeType);
        // The name has to be the track number before a press or a Row lookup can find the right
        // track.
        row->SetName(std::to_string(track));
        FillCommon(row, room, RowOf(rows, track), track, false);
        BindPrice(row, action);
        const bool atMax = rec->CurLevel >= rec->MaxLevel;
        if (!atMax) {
            const IdleNum price = HouseUpgradeRules::Price(room, rec->HouseUpgradeType);
            WindowTools::SetText(row, "btn_Price/Text", price.ToString());
            // Kept even when the gold falls short, so that OnGoldChange can enable the row later.
            // Rows at their maximum are left out.
            priceList[track] = price;
            WindowTools::SetText(row, "Slider/Text", SliderText(room, track, false));
            // A price equal to the gold counts as covered, in line with GoldLevel, which reports
            // Short just when the gold is below the price.
            const bool covered = price <= gold;
            if (covered) StartArrow(track, row);
            WindowTools::SetActive(row, "Arrow", covered);
            if (auto* b = WindowTools::ButtonAt(row, "btn_Price")) b->SetInteractable(covered);
            WindowTools::SetActive(row, "btn_Price", true);
            // A full redraw offers no ad; an uncovered price shows as a disabled price button. The
            // ad offer appears through SetItemInfo.
            WindowTools::SetActive(row, "btn_Ad", false);
        } else {
            WindowTools::SetActive(row, "btn_Price", false);
            WindowTools::SetActive(row, "btn_Ad", false);
            WindowTools::SetActive(row, "Arrow", false);
            WindowTools::SetText(row, "Slider/Text", SliderText(room, track, true));
        }
        // The bar does not show partial progress: it is empty below the maximum and full at it.
        SetBarWidth(row, atMax ? imgLengh : 0.0f);
        row->SetActive(true);
    }
}

void HouseUpgradeView::SetItemInfo(int index, const UserHouseInfo& room, const Rows& rows, const IdleNum& gold,
                                   TrackAction action, bool ad, bool adType) {
    // 1.
    if (adIndex == -1) adIndex = index;
    GameObject* row = Row(index);
    const auto* rec = room.GetUpgradeInfo(static_cast<HouseUpgradeType>(index));
    if (!row || !rec) return;
    // 2.
    SetHeader(room);
    FillCommon(row, room, RowOf(rows, index), index, true);
    const bool atMax = rec->CurLevel >= rec->MaxLevel;
    auto* priceButton = WindowTools::ButtonAt(row, "btn_Price");
    if (!atMax) {
        // 3.
        const IdleNum price = HouseUpgradeRules::Price(room, rec->HouseUpgradeType);
        WindowTools::SetText(row, "btn_Price/Text", price.ToString());
        // Replaces the price of the level before, so OnGoldChange compares the gold with the cost
        // of the next one.
        priceList[index] = price;
        WindowTools::SetText(row, "Slider/Text", SliderText(room, index, false));
        if (price <= gold) {
            StartArrow(index, row);
            WindowTools::SetActive(row, "Arrow", true);
            if (priceButton) priceButton->SetInteractable(true);
            WindowTools::SetActive(row, "btn_Price", true);
            WindowTools::SetActive(row, "btn_Ad", false);
        } else {
            StopArrow(index);
            WindowTools::SetActive(row, "Arrow", false);
            // The ad is offered when gold falls short, the room is under its ad cap, this track
            // holds the claim and the redraw does not follow a free level.
            if (HouseUpgradeRules::AdAllowed(room, maxCount) && index == adIndex && !ad) {
                CommonTool::NormalGameRecord("RoomFreeLVUP_Popup");
                TesselEngine::ObjectRef<GameObject> rowRef(row);
                ReplaceClick(WindowTools::ButtonAt(row, "btn_Ad"), [rowRef, action] {
                    const int track = TrackOfRow(rowRef.get());
                    if (track >= 0 && action) action(track);
                });
                WindowTools::SetActive(row, "btn_Ad", true);
                WindowTools::SetText(row, "btn_Ad/Text", "Lv +1");
                WindowTools::SetActive(row, "btn_Price", false);
                // adType does not decide whether the offer is shown, only whether its button can
                // be pressed.
                if (auto* b = WindowTools::ButtonAt(row, "btn_Ad")) b->SetInteractable(adType);
            } else {
                // The offer is gone after a free level: only the disabled price button shows.
                WindowTools::SetActive(row, "btn_Ad", false);
                WindowTools::SetActive(row, "btn_Price", true);
                if (priceButton) priceButton->SetInteractable(false);
            }
        }
    } else {
        // 4.
        WindowTools::SetActive(row, "btn_Price", false);
        WindowTools::SetActive(row, "btn_Ad", false);
        WindowTools::SetActive(row, "Arrow", false);
        StopArrow(index);
        // With its price dropped, the track is skipped by OnGoldChange, which would otherwise
        // bring the price button back.
        priceList.erase(index);
        WindowTools::SetText(row, "Slider/Text", SliderText(room, index, true));
    }
    // 5. The bar flashes full and falls back below the maximum.
    tween.Kill();
    // One tween handle serves the flash of whichever row was redrawn last, so the previous flash
    // is ended before this bar starts again from zero.
    SetBarWidth(row, 0.0f);
    if (auto* bar = RectOf(row->FindChild("Slider/Value"))) {
        if (TesselEngine::TweenManager* tm = TesselEngine::TweenManager::Current()) {
            TesselEngine::ObjectRef<TesselEngine::RectTransform> ref(bar);
            const float full = imgLengh;
            tween = tm->To(
                          [ref] {
                              auto* b = ref.get();
                              return b ? b->sizeDelta().x : 0.0f;
                          },
                          [ref](float w) {
                              if (auto* b = ref.get()) b->SetSizeDelta({w, b->sizeDelta().y});
                          },
                          full, 0.5f)
                        .SetTarget(bar, bar->Watch())
                        .OnComplete([ref, atMax, full] {
                            // With a full width of 300 the bar grows from 0 to 300, then drops to
                            // 0 at level 4 of 10 but stays at 300 at level 10 of 10.
                            if (auto* b = ref.get()) b->SetSizeDelta({atMax ? full : 0.0f, b->sizeDelta().y});
                        });
        } else if (atMax) {
            SetBarWidth(row, imgLengh);
        }
    }
    // 6.
    row->SetName(std::to_string(index));
    row->SetActive(true);
    if (atMax) priceList.erase(index);
    BindPrice(row, action);
}

void HouseUpgradeView::OnGoldChange(const IdleNum& gold, TrackAction action) {
    for (const auto& [track, price] : priceList) {
        // Rows whose price is still above the gold are left as they are; this pass enables rows
        // and disables none.
        if (!(price <= gold)) continue;
        GameObject* row = Row(track);
        if (!row) continue;
        WindowTools::SetActive(row, "btn_Price", true);
        if (auto* b = WindowTools::ButtonAt(row, "btn_Price")) b->SetInteractable(true);
        // Bound again because the last redraw may have tied the button to a different action from
        // the one given here.
        BindPrice(row, action);
        WindowTools::SetActive(row, "btn_Price/Price", true);
        WindowTools::SetText(row, "btn_Price/Text", price.ToString());
        // Changes arrowTweenList but not priceList, which this loop is walking and which must not
        // gain or lose entries meanwhile.
        StartArrow(track, row);
        WindowTools::SetActive(row, "Arrow", true);
        // Once the gold covers the price, the paid button takes the place of the ad offer.
        WindowTools::SetActive(row, "btn_Ad", false);
    }
}

void HouseUpgradeView::SetBottomText(const Nq::Game::Data::HouseBaseNumInfo* next, int curTotalLv) {
    auto* bottom = text_Bottom.get();
    if (!bottom) return;
    // Shown when the next room opens by total level and that level is not reached yet: 40 of 50
    // shows "40/50", while 50 of 50 hides the line, as does a null next room.
    if (next && next->HouseUnlockType == Nq::Game::Data::HouseUnlockType::HouseLevel &&
        curTotalLv < next->NeedTotalLevel) {
        bottom->SetText(WindowTools::Text(2312));
        if (auto* v = text_BottomValue.get()) v->SetText(fmt::format("{0}/{1}", curTotalLv, next->NeedTotalLevel));
        // A fit still waiting from an earlier call is stopped, so that two of them do not resize
        // the same texts.
        StopCoroutine("BottomFit");
        bottom->gameObject()->SetActive(true);
        // In an inactive window the fit is not started and the texts keep their present sizes.
        if (gameObject()->activeInHierarchy()) StartCoroutine(BottomFit(), "BottomFit");
    } else {
        bottom->gameObject()->SetActive(false);
    }
}

TesselEngine::Routine HouseUpgradeView::BottomFit() {
    if (auto* b = text_Bottom.get()) b->gameObject()->SetActive(true);
    // The widths are measured after the frame's end, not in the middle of the update that set the
    // strings.
    co_await TesselEngine::EndOfFrame{};
    // Fetched after the wait, because the widgets may have gone in the meantime.
    auto* label = text_Bottom.get();
    auto* value = text_BottomValue.get();
    if (!label || !value) co_return;
    auto* lr = RectOf(label->gameObject());
    auto* vr = RectOf(value->gameObject());
    if (!lr || !vr) co_return;
    lr->SetSizeDelta({label->preferredWidth(), lr->sizeDelta().y});
    vr->SetSizeDelta({value->preferredWidth(), vr->sizeDelta().y});
    // The value sits under the label in the hierarchy, so its position is relative to it. A label
    // 200 wide puts the value at x = 200, and a value 60 wide then moves the label, and the value
    // with it, to x = -30.
    vr->SetAnchoredPosition({lr->sizeDelta().x, 0.0f});
    lr->SetAnchoredPosition({-0.5f * vr->sizeDelta().x, -97.5f});
}
