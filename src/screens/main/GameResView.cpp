/*
 * Shows the gold, medal and diamond counters and lets each run up or down to a new value. The cur
 * fields hold the number reached so far, not the target, so when an animation is stopped halfway
 * the next one starts from there. Each counter has its own coroutine name, which keeps the three
 * animations independent while a new update replaces only its own. The canvas sorting can be
 * lifted one above a given layer and put back.
 */
#include "screens/main/GameResView.h"

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "screens/main/GameResViewControl.h"

namespace Nq::Game::UI {

using TesselEngine::WaitForSeconds;

void GameResView::onViewAwake() {
    SetViewControl(std::make_unique<GameResViewControl>(this));
    Tf_GoldInfo = FindWidgetObject("AnimGo/GoldInfo");
    Tf_MedalInfo = FindWidgetObject("AnimGo/MedalInfo");
    Tf_DiamondInfo = FindWidgetObject("AnimGo/DiamondInfo");
    Txt_GoldNum = FindWidget<TesselEngine::Text>("AnimGo/GoldInfo/Txt_GoldNum");
    Txt_MedalNum = FindWidget<TesselEngine::Text>("AnimGo/MedalInfo/Txt_MedalNum");
    Txt_DiamondNum = FindWidget<TesselEngine::Text>("AnimGo/DiamondInfo/Txt_DiamondNum");
    Btn_GoldIcon = FindWidgetObject("AnimGo/GoldInfo/Btn_GoldIcon");
    Btn_DiamondIcon = FindWidgetObject("AnimGo/DiamondInfo/Btn_DiamondIcon");
    // ButtonAddAction refers to the buttons by these names.
    m_Widgets.AddButton("GetGold", FindWidget<TesselEngine::Button>("AnimGo/GoldInfo/Btn_GoldIcon"));
    m_Widgets.AddButton("GetDiamond", FindWidget<TesselEngine::Button>("AnimGo/DiamondInfo/Btn_DiamondIcon"));
    curGoldNum = IdleNum::zero;
    curMedalNum = 0;
    curDiamondNum = 0;
}

void GameResView::ButtonAddAction(const std::string& name, std::function<void()> action) {
    m_Widgets.ButtonAddAction(name, std::move(action));
}

void GameResView::DrawGold() {
    if (auto* t = Txt_GoldNum.get()) t->SetText(curGoldNum.ToString());
}

void GameResView::Draw(const TesselEngine::ObjectRef<TesselEngine::Text>& text, int value) {
    if (auto* t = text.get()) t->SetText(std::to_string(value));
}

void GameResView::UpdGoldNum(const IdleNum& newNum, bool isUseAnim) {
    StopCoroutine("ShowGoldAnim");
    if (!isUseAnim) {
        curGoldNum = newNum;
        DrawGold();
        return;
    }
    if (!gameObject()->activeInHierarchy()) {
        curGoldNum = newNum;
        DrawGold();
        return;
    }
    StartCoroutine(ShowGoldAnim(newNum), "ShowGoldAnim");
}

TesselEngine::Routine GameResView::ShowGoldAnim(IdleNum newNum) {
    if (curGoldNum == newNum) co_return;
    const bool down = curGoldNum > newNum;
    // A tenth of the distance: from 100 to 200 the step is 10, the loop reaches 190 in nine steps
    // of 0.1 seconds, and the lines after it set exactly 200.
    const IdleNum step = (down ? curGoldNum - newNum : newNum - curGoldNum) / 10;
    for (int i = 0; i < 9; ++i) {
        if (down) {
            // Never more than the distance left.
            curGoldNum = (curGoldNum - newNum) > step ? curGoldNum - step : newNum;
        } else {
            const IdleNum next = curGoldNum + step;
            curGoldNum = next > newNum ? newNum : next;
        }
        DrawGold();
        co_await WaitForSeconds{0.1f};
    }
    curGoldNum = newNum;
    DrawGold();
}

void GameResView::UpdInt(int* shown, const TesselEngine::ObjectRef<TesselEngine::Text>& text, const char* routine,
                         int newNum, bool isUseAnim) {
    StopCoroutine(routine);
    if (!isUseAnim || !gameObject()->activeInHierarchy()) {
        *shown = newNum;
        Draw(text, newNum);
        return;
    }
    // Stop and start share one name, so a counter has a single run at a time. The routine keeps
    // writing through shown, which must therefore point to a member that lives as long as the
    // view.
    StartCoroutine(ShowIntAnim(shown, text, newNum), routine);
}

TesselEngine::Routine GameResView::ShowIntAnim(int* shown, TesselEngine::ObjectRef<TesselEngine::Text> text,
                                               int newNum) {
    if (*shown == newNum) co_return;
    // Widened before subtracting, because the distance between two ints can exceed the int range;
    // a tenth of it fits again.
    const long long d = newNum > *shown ? static_cast<long long>(newNum) - *shown
                                        : static_cast<long long>(*shown) - newNum;
    // From 0 to 95 the step is 9: nine steps reach 81 and the jump to 95 follows the loop. From 0
    // to 5 the step is 1 and the target is met on the fifth pass, which ends the routine early.
    const int step = d > 10 ? static_cast<int>(d / 10) : 1;
    const bool up = newNum > *shown;
    for (int i = 0; i < 9; ++i) {
        *shown = up ? *shown + step : *shown - step;
        if ((up && *shown >= newNum) || (!up && *shown <= newNum)) {
            *shown = newNum;
            Draw(text, newNum);
            co_return;
        }
        Draw(text, *shown);
        co_await WaitForSeconds{0.1f};
    }
    *shown = newNum;
    Draw(text, newNum);
}

void GameResView::UpdMedalNum(int newMedalNum, bool isUseAnim) {
    UpdInt(&curMedalNum, Txt_MedalNum, "ShowMedalAnim", newMedalNum, isUseAnim);
}

void GameResView::UpdDiamondNum(int newDiamondNum, bool isUseAnim) {
    UpdInt(&curDiamondNum, Txt_DiamondNum, "ShowDiamondAnim", newDiamondNum, isUseAnim);
}

TesselEngine::Transform* GameResView::GetGoldInfo() {
    auto* g = Tf_GoldInfo.get();
    return g ? g->transform() : nullptr;
}

TesselEngine::Vector3 GameResView::GetGoldPos() {
    auto* g = Btn_GoldIcon.get();
    // Without the icon this returns the origin, whereas GetGoldInfo returns null when its object
    // is absent.
    return g ? g->transform()->position() : TesselEngine::Vector3(0.0f);
}

TesselEngine::Vector3 GameResView::GetDiamondPos() {
    auto* g = Btn_DiamondIcon.get();
    return g ? g->transform()->position() : TesselEngine::Vector3(0.0f);
}

TesselEngine::Canvas* GameResView::MyCanvas() {
    auto* c = gameObject()->GetComponent<TesselEngine::Canvas>();
    // Added on demand, so both layer setters work on an object without a canvas; SortingOrder only
    // looks and reports 0.
    return c ? c : gameObject()->AddComponent<TesselEngine::Canvas>();
}

// One above the given layer, for example 6 for a layer of value 5; ResetViewLayer goes back to the
// view's own m_UILayer, whatever was passed here.
void GameResView::SetViewLayer(UILayerType uILayer) { MyCanvas()->SetSortingOrder(static_cast<int>(uILayer) + 1); }

void GameResView::ResetViewLayer() { MyCanvas()->SetSortingOrder(static_cast<int>(m_UILayer)); }

int GameResView::SortingOrder() const {
    auto* c = gameObject()->GetComponent<TesselEngine::Canvas>();
    return c ? c->sortingOrder() : 0;
}

}  // namespace Nq::Game::UI
