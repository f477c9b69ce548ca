/*
 * Drives the right side menu's widgets: onViewAwake resolves them once by path and hands the view
 * to a RightMenuControl, and the setters then change what is shown. The three offer buttons share
 * one bundle of references, filled by the bind lambda; SetOffer shows them and slides them in. The
 * gift button has its own countdown routine, which looks at the user's record at zero and either
 * starts again with another pack or hides the button. A widget that was not found leaves an empty
 * reference, which the setters skip.
 */
#include "screens/side/RightMenuView.h"

#include <fmt/format.h>

#include <cmath>

#include "core/time/DateTimeTool.h"
#include "core/tools/CommonTool.h"
#include "data/persist/UserDataRoot.h"
#include "data/records/UserInfo.h"
#include "data/stores/UserData.h"
#include "engine/base/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "screens/side/RightMenuControl.h"
#include "screens/side/SideTools.h"

using Nq::Game::Data::AntType;
using TesselEngine::GameObject;
using TesselEngine::Vector2;

namespace {
// Accepts null, so callers can pass an unresolved reference straight in, and calls SetActive only
// on a real change.
void Show(GameObject* g, bool on) {
    if (g && g->activeSelf() != on) g->SetActive(on);
}
void Fill(TesselEngine::Image* i, float v) {
    if (i) i->SetFillAmount(v);
}
// The pointer form of any_cast matches the exact stored type and gives null otherwise, so nothing
// is converted or thrown. An int 30 becomes "30"; a double or a string literal matches no branch
// and gives empty text, which SetSuperTimeText would show as "+s".
std::string AnyText(const std::any& v) {
    if (const auto* i = std::any_cast<int>(&v)) return std::to_string(*i);
    if (const auto* l = std::any_cast<std::int64_t>(&v)) return std::to_string(*l);
    if (const auto* f = std::any_cast<float>(&v)) return fmt::format("{}", *f);
    if (const auto* s = std::any_cast<std::string>(&v)) return *s;
    return {};
}
}  // namespace

void RightMenuView::onViewAwake() {
    go_Shop = FindWidgetObject("BG/Shop");
    m_Widgets.AddButton("Shop", FindWidget<TesselEngine::Button>("BG/Shop"));
    go_Gift = FindWidgetObject("BG/Gift");
    m_Widgets.AddButton("Gift", FindWidget<TesselEngine::Button>("BG/Gift"));
    text_GiftTime = FindWidget<TesselEngine::Text>("BG/Gift/Time/Text");
    // Stops early when the path is not found, which leaves the other references of that button
    // empty. Each part is optional; withNot is false for the speed button, so its notReady stays
    // unset.
    auto bind = [this](OfferButton& b, const std::string& path, bool withNot) {
        GameObject* g = FindWidgetObject(path);
        b.go = g;
        if (!g) return;
        b.button = g->GetComponent<TesselEngine::Button>();
        if (GameObject* t = g->FindChild("Text")) b.text = t->GetComponent<TesselEngine::Text>();
        if (GameObject* t = g->FindChild("Time/Value")) b.timeFill = t->GetComponent<TesselEngine::Image>();
        if (GameObject* t = g->FindChild("Value/Value")) b.valueFill = t->GetComponent<TesselEngine::Image>();
        if (withNot) b.notReady = g->FindChild("Not");
    };
    bind(m_Speed, "BG/Speed", false);
    bind(m_AntTeam, "BG/AntTeam", true);
    bind(m_SuperAnt, "BG/SuperAnt", true);
    // Seconds rounded up to whole minutes: 90 / 60.0 is 1.5 and shows as "+2min". The divisor must
    // stay a floating-point number, because integer division would drop the rest before ceil sees
    // it.
    auto minutes = [](const char* key) {
        return "+" + std::to_string(static_cast<int>(std::ceil(SideTools::Param(key) / 60.0))) + "min";
    };
    if (auto* t = m_Speed.text.get()) t->SetText(minutes("speed_ants1_interval_time"));
    // These two are only starting texts; SetAntTeamTimeText and SetSuperTimeText replace them with
    // seconds when an offer opens.
    if (auto* t = m_AntTeam.text.get()) t->SetText(minutes("super_ants1_show_time"));
    if (auto* t = m_SuperAnt.text.get()) t->SetText(minutes("super_ants2_show_time"));
    // Comes last, so the controller is given a view whose references are already resolved.
    SetViewControl(std::make_unique<RightMenuControl>(this));
}

void RightMenuView::onViewDisable() {
    ViewBase::onViewDisable();  // the gift countdown and every offer's routine
    // The routine has been stopped by now, so its handle is dropped too; otherwise SetGiftTime
    // would take the old countdown for a running one.
    enumerator_GiftTime = {};
    for (OfferButton* b : {&m_Speed, &m_AntTeam, &m_SuperAnt}) b->slide.Kill();
}

void RightMenuView::ButtonAddAction(const std::string& name, Action action) {
    // Only the two fixed buttons take their action here; the offer buttons get theirs through
    // SetOffer. For another name the action is dropped after the error line.
    if (name != "Shop" && name != "Gift") {
        TesselEngine::Debug::LogError(fmt::format(ViewWidgets::kButtonError, name, ViewWidgets::kHandlerText));
        return;
    }
    m_Widgets.ButtonAddAction(name, std::move(action));
}

void RightMenuView::SetShop(bool value) {
    Show(go_Shop.get(), value);
}

bool RightMenuView::GetSpeedAnt() {
    GameObject* g = m_Speed.go.get();
    return g && g->activeSelf();
}

bool RightMenuView::GetAntTeam() {
    GameObject* g = m_AntTeam.go.get();
    return g && g->activeSelf();
}

// Shared by the offers: replaces the click action, then shows or hides the button. Showing slides
// it from one position to the other, while hiding takes effect at once.
void RightMenuView::SetOffer(OfferButton& b, bool value, Vector2 from, Vector2 to, Action action) {
    if (TesselEngine::Button* btn = b.button.get()) {
        // Runs even when the visibility does not change, so a repeated call can swap the action. A
        // null action leaves the button on show but without a listener.
        btn->onClick.RemoveAllListeners();
        if (action) btn->onClick.AddListener(action);
    }
    GameObject* g = b.go.get();
    // Already in the wanted state: leaving here keeps a repeated show from starting the slide
    // again.
    if (!g || g->activeSelf() == value) return;
    if (value) {
        if (auto* r = dynamic_cast<TesselEngine::RectTransform*>(g->transform())) {
            // An earlier slide must end first, or two tweens would write the same position.
            b.slide.Kill();
            r->SetAnchoredPosition(from);
            if (TesselEngine::TweenManager* tm = TesselEngine::TweenManager::Current()) {
                // The closures hold a reference they test on each use, since the widget can be
                // destroyed during the half second the slide lasts.
                TesselEngine::ObjectRef<TesselEngine::RectTransform> ref(r);
                b.slide = tm->To([ref] { return ref ? glm::vec2(ref->anchoredPosition()) : glm::vec2(0); },
                                 [ref](glm::vec2 p) {
                                     if (auto* t = ref.get()) t->SetAnchoredPosition(Vector2(p));
                                 },
                                 glm::vec2(to), 0.5f)
                              .SetEase(TesselEngine::Ease::OutBack)
                              .SetTarget(r, r->Watch());
            } else {
                // With no tween manager the button goes straight to its final place.
                r->SetAnchoredPosition(to);
            }
        }
    }
    // Activated only after the start position is set, so it does not appear for a moment at its
    // old place.
    g->SetActive(value);
}

void RightMenuView::SetSpeedAnt(bool value, Action action) {
    // Only x changes, from 250 to 0; the height of 220 is the same at both ends.
    SetOffer(m_Speed, value, Vector2(250, 220), Vector2(0, 220), std::move(action));
}

void RightMenuView::SetSpeedImageValue(float value) {
    Fill(m_Speed.valueFill.get(), value);
}

void RightMenuView::SetSpeedImageTime(float value) {
    Fill(m_Speed.timeFill.get(), value);
}

// The ad flag says whether an ad is ready, and the cover is shown when it is not. Showing one ant
// offer does not hide the other; the Normal case clears both, and there value and action are not
// used.
void RightMenuView::SetAntType(bool value, AntType antType, bool ad, Action action) {
    switch (antType) {
        case AntType::SuperAnt:
            SetOffer(m_SuperAnt, value, Vector2(250, 0), Vector2(0, 0), std::move(action));
            Show(m_SuperAnt.notReady.get(), !ad);
            break;
        case AntType::AntTeam:
            SetOffer(m_AntTeam, value, Vector2(250, 0), Vector2(0, 0), std::move(action));
            Show(m_AntTeam.notReady.get(), !ad);
            break;
        case AntType::Normal:
            for (OfferButton* b : {&m_AntTeam, &m_SuperAnt}) {
                if (TesselEngine::Button* btn = b->button.get()) btn->onClick.RemoveAllListeners();
                Show(b->notReady.get(), !ad);
                b->slide.Kill();
                Show(b->go.get(), false);
            }
            break;
        default:
            break;
    }
}

void RightMenuView::SetSuperImageValue(float value) {
    Fill(m_SuperAnt.valueFill.get(), value);
}

void RightMenuView::SetSuperImageTime(float value) {
    Fill(m_SuperAnt.timeFill.get(), value);
}

void RightMenuView::SetSuperTimeText(std::any value) {
    if (auto* t = m_SuperAnt.text.get()) t->SetText("+" + AnyText(value) + "s");
}

void RightMenuView::SetAntTeamImageValue(float value) {
    Fill(m_AntTeam.valueFill.get(), value);
}

void RightMenuView::SetAntTeamImageTime(float value) {
    Fill(m_AntTeam.timeFill.get(), value);
}

void RightMenuView::SetAntTeamTimeText(std::any value) {
    if (auto* t = m_AntTeam.text.get()) t->SetText("+" + AnyText(value) + "s");
}

// --- the gift-pack button ---

std::string RightMenuView::GiftTimeText(std::int64_t seconds) {
    if (seconds < 0) seconds = 0;
    // Whole days are dropped by the % 24: 93784 seconds are 26 h 3 min 4 s and show as "02:03:04".
    return fmt::format("{:02}:{:02}:{:02}", (seconds / 3600) % 24, (seconds / 60) % 60, seconds % 60);
}

void RightMenuView::SetGiftTime(std::int64_t time, ShopGiftType giftType) {
    // At most one countdown may run, or two would write the same text by turns.
    if (enumerator_GiftTime) StopCoroutine(enumerator_GiftTime);
    enumerator_GiftTime = {};
    GameObject* gift = go_Gift.get();
    if (time <= 0) {
        Show(gift, false);
        return;
    }
    if (!gift) return;
    // Just these two types set a picture; for other types the button keeps the one it has.
    if (giftType == ShopGiftType::libaoC || giftType == ShopGiftType::libaoD)
        if (auto* img = gift->GetComponent<TesselEngine::Image>()) {
            img->SetSprite(CommonTool::LoadSprite("Textures/UI/ShopGiftType", static_cast<int>(giftType) + 100));
            img->SetNativeSize();
        }
    Show(gift, true);
    // The countdown is started only while the view is active in the hierarchy; otherwise the
    // handle stays empty.
    if (gameObject()->activeInHierarchy()) enumerator_GiftTime = StartCoroutine(GiftTime_IE(time), "GiftTime_IE");
}

TesselEngine::Routine RightMenuView::GiftTime_IE(std::int64_t time) {
    while (true) {
        // Takes off a second before the first display: a start value of 10 shows "00:00:09" at
        // once and reaches "00:00:00" after nine waits.
        time -= oneSecond;
        if (auto* t = text_GiftTime.get()) t->SetText(GiftTimeText(time));
        if (time <= 0) break;
        co_await TesselEngine::WaitForSeconds{1.0f};
    }
    // Must be cleared before SetGiftTime is called below, which would otherwise stop the very
    // routine it is being called from.
    enumerator_GiftTime = {};
    // The offer is over: a new one may have opened meanwhile.
    auto user = Nq::Game::Data::UserDataRoot::Instance().GetData<Nq::Game::Data::UserData>().GetInfo(-1);
    // Zero means no pack is open. For other values SetGiftTime still hides the button when no time
    // is left.
    const int type = user->CheckShopGift();
    if (type != 0)
        SetGiftTime(Nq::Tools::DateTimeTool::GetNowDiffTime(user->shopGiftTime), static_cast<ShopGiftType>(type));
    else
        Show(go_Gift.get(), false);
}
