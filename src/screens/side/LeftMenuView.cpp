/*
 * Finds the left menu's widgets at awake and then draws what the control tells it: boost buttons
 * with a countdown or a count, a tip window, a breathing hint and a row of gift offers. The
 * buttons live in m_Boosts under the names the control uses, and a missing widget leaves an empty
 * reference that the setters skip. Countdowns, tweens and the banner's invoke are cancelled before
 * a new one of their kind starts, and again on disable. When the first offer's time is up the view
 * sends a bus message, and the control answers by calling SetBannerInfo again.
 */
#include "screens/side/LeftMenuView.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/app/GameMain.h"
#include "core/bus/GameMessageDefine.h"
#include "core/bus/MessageFactory.h"
#include "core/time/DateTimeTool.h"
#include "core/tools/CommonTool.h"
#include "data/persist/ModelDataRoot.h"
#include "data/records/UserStageGiftInfo.h"
#include "data/tables/ShopData.h"
#include "engine/base/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/object/Transform.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/side/LeftBannerMove.h"
#include "screens/side/LeftMenuControl.h"

using TesselEngine::GameObject;
using TesselEngine::Vector3;

namespace {
// Each name is at once the key in m_Boosts, the button's key and the name of the child under the
// grid.
constexpr const char* kBoosts[] = {"DoubleProfits", "AutoClean", "AutoCollect"};
constexpr const char* kBannerInvoke = "UpdateBanner";

void Show(GameObject* g, bool on) {
    // Takes null for a widget that was not found, and skips the call when the object is already in
    // the wanted state.
    if (g && g->activeSelf() != on) g->SetActive(on);
}
}  // namespace

void LeftMenuView::onViewAwake() {
    go_Grid = FindWidgetObject("BG/Grid");
    for (const char* name : kBoosts) {
        BoostButton b;
        GameObject* g = go_Grid ? go_Grid->FindChild(name) : nullptr;
        // A missing button is logged but still gets its entry in m_Boosts, so later calls find an
        // empty record and draw nothing.
        if (!g) LogMissingWidget(std::string("BG/Grid/") + name, "");
        b.go = g;
        if (g) {
            m_Widgets.AddButton(name, g->GetComponent<TesselEngine::Button>());
            auto text = [g](const char* p) -> TesselEngine::Text* {
                GameObject* c = g->FindChild(p);
                return c ? c->GetComponent<TesselEngine::Text>() : nullptr;
            };
            b.title = text("Title");
            b.value = text("Value");
            b.timeText = text("Time/Image/Text");
            if (GameObject* f = g->FindChild("Time/Image")) b.fill = f->GetComponent<TesselEngine::Image>();
            b.mask = g->FindChild("Mask");
            b.ad = g->FindChild("AD");
        }
        m_Boosts[name] = b;
    }
    go_Frame = FindWidgetObject("Frame");
    text_TipTitle = FindWidget<TesselEngine::Text>("Frame/Title/Text");
    text_TipInfo = FindWidget<TesselEngine::Text>("Frame/Info/Text");
    m_Widgets.AddButton("TipOK", FindWidget<TesselEngine::Button>("Frame/OK"));
    m_Widgets.AddButton("TipExit", FindWidget<TesselEngine::Button>("Frame/Exit"));
    go_Banner = FindWidgetObject("BG/Banner");
    go_BannerGrid = FindWidgetObject("BG/Banner/Scroll/Grid");
    if (GameObject* grid = go_BannerGrid.get()) {
        // The grid's first child is the template for the offers. It stays hidden and is copied by
        // SetBannerInfo, so it has to remain first in the layout.
        if (grid->transform()->childCount() > 0) go_BannerItem = grid->transform()->GetChild(0)->gameObject();
        Show(go_BannerItem.get(), false);
    }
    m_BannerMove = FindWidget<LeftBannerMove>("BG/Banner/Scroll");
    // Comes after the widgets are found and the buttons registered, since the control's setup adds
    // its actions to them.
    SetViewControl(std::make_unique<LeftMenuControl>(this));
}

void LeftMenuView::onViewEnable() {
    Show(go_Frame.get(), false);
}

void LeftMenuView::onViewDisable() {
    ViewBase::onViewDisable();  // every countdown and the breathing
    // The delayed banner update is an invoke with its own name and is cancelled by that name.
    CancelInvoke(kBannerInvoke);
    m_TipSequence.Kill();
    m_BreathSequence.Kill();
    // The handles are emptied so that the next SetADInfo does not try to stop a countdown that has
    // already ended.
    for (auto& [name, b] : m_Boosts) b.countdown = {};
}

LeftMenuView::BoostButton* LeftMenuView::Boost(const std::string& name) {
    // Find is used instead of the index operator, which would add an empty entry for an unknown
    // name.
    auto it = m_Boosts.find(name);
    return it == m_Boosts.end() ? nullptr : &it->second;
}

void LeftMenuView::ButtonAddAction(const std::string& name, std::function<void()> action) {
    // Only a name that is neither registered nor one of the five expected ones is an error. An
    // expected button whose widget is missing is passed on without this message.
    if (!m_Widgets.GetButton(name) && std::find(std::begin(kBoosts), std::end(kBoosts), name) == std::end(kBoosts) &&
        name != "TipOK" && name != "TipExit") {
        TesselEngine::Debug::LogError(fmt::format(ViewWidgets::kButtonError, name, ViewWidgets::kHandlerText));
        return;
    }
    m_Widgets.ButtonAddAction(name, std::move(action));
}

void LeftMenuView::SetText(const std::string& name, const std::string& value) {
    if (BoostButton* b = Boost(name))
        if (TesselEngine::Text* t = b->title.get()) t->SetText(value);
}

void LeftMenuView::SetButtonColorStatus(bool value) {
    // The cover lies over the button while no ad is ready, hence the negation.
    for (auto& [name, b] : m_Boosts) Show(b.mask.get(), !value);
}

void LeftMenuView::SetActive(const std::string& name, bool value) {
    if (BoostButton* b = Boost(name)) Show(b->go.get(), value);
}

void LeftMenuView::SetADInfo(const std::string& name, int timeValue, float timeSource, const std::string& value,
                             bool isShow) {
    // Only the two boosts that run on time come this way; the counted one has SetCollectInfo.
    if (name != "DoubleProfits" && name != "AutoClean") return;
    BoostButton* b = Boost(name);
    if (!b) return;
    Show(b->ad.get(), isShow);
    // An older countdown would go on writing its own time into the same label, so it is stopped
    // before the new one starts.
    if (b->countdown) StopCoroutine(b->countdown);
    b->countdown = {};
    // A finished time or an empty span shows zero, which also keeps the division below from
    // dividing by zero. On an inactive object no countdown is started and the present state is
    // drawn once: 150 of 300 fills half.
    if (timeValue <= 0 || timeSource == 0.0f || !gameObject()->activeInHierarchy()) {
        const bool over = timeValue <= 0 || timeSource == 0.0f;
        if (TesselEngine::Image* f = b->fill.get())
            f->SetFillAmount(over ? 0.0f : static_cast<float>(timeValue) / timeSource);
        if (TesselEngine::Text* t = b->timeText.get())
            t->SetText(over ? "00:00" : Nq::Tools::DateTimeTool::SecondToString(timeValue));
    } else {
        b->countdown = StartCoroutine(Time_IE(name, timeValue, timeSource));
    }
    if (TesselEngine::Text* t = b->value.get()) t->SetText(value);
}

TesselEngine::Routine LeftMenuView::Time_IE(std::string name, int t, float timeSource) {
    // Zero is drawn too, so the label ends on no time left: from 2 it shows 2, 1 and 0. The name
    // is taken by value because the routine outlives the call that started it.
    while (t >= 0) {
        // Looked up again after each wait, so no pointer is held while the routine sleeps.
        if (BoostButton* b = Boost(name)) {
            if (TesselEngine::Image* f = b->fill.get()) f->SetFillAmount(static_cast<float>(t) / timeSource);
            if (TesselEngine::Text* txt = b->timeText.get()) txt->SetText(Nq::Tools::DateTimeTool::SecondToString(t));
        }
        co_await TesselEngine::WaitForSeconds{1.0f};
        --t;
    }
}

void LeftMenuView::SetCollectInfo(int timeValue, int timeSource, const std::string& value, bool isShow, float) {
    BoostButton* b = Boost("AutoCollect");
    if (!b) return;
    Show(b->ad.get(), isShow);
    // Kept between 0 and 1: 7 of 10 fills 0.7, 12 of 10 fills the bar, and a total of 0 leaves it
    // empty.
    const float share = timeSource == 0 ? 0.0f : std::clamp(static_cast<float>(timeValue) / timeSource, 0.0f, 1.0f);
    if (TesselEngine::Image* f = b->fill.get()) f->SetFillAmount(share);
    if (TesselEngine::Text* t = b->timeText.get()) t->SetText(std::to_string(timeValue));
    if (TesselEngine::Text* t = b->value.get()) t->SetText(value);
}

void LeftMenuView::SetTipView(const std::string& title, const std::string& info) {
    GameObject* frame = go_Frame.get();
    if (!frame) return;
    // An older opening or flight would fight with this one over the frame's scale and position.
    m_TipSequence.Kill();
    // The window opens in the middle of the screen, growing from nothing.
    frame->transform()->SetLocalPosition(Vector3(0, 0, 0));
    // Set before the frame is shown, or it would flash up at its old size. After a flight that
    // size is 0.3.
    frame->transform()->SetLocalScale(Vector3(0, 0, 0));
    if (TesselEngine::TweenManager* tm = TesselEngine::TweenManager::Current()) {
        // The tween may outlive the frame, so its functions hold a reference they can test instead
        // of a bare pointer.
        TesselEngine::ObjectRef<TesselEngine::Transform> tf(frame->transform());
        m_TipSequence = tm->CreateSequence();
        m_TipSequence.Append(tm->To([tf] { return tf ? tf->localScale() : Vector3(1, 1, 1); },
                                    [tf](Vector3 s) {
                                        if (auto* t = tf.get()) t->SetLocalScale(s);
                                    },
                                    Vector3(1, 1, 1), 0.5f));
        m_TipSequence.SetTarget(frame->transform(), frame->transform()->Watch());
    } else {
        // Without a tween manager nothing would ever grow the window, so it opens at full size.
        frame->transform()->SetLocalScale(Vector3(1, 1, 1));
    }
    if (TesselEngine::Text* t = text_TipTitle.get()) t->SetText(title);
    if (TesselEngine::Text* t = text_TipInfo.get()) t->SetText(info);
    Show(frame, true);
    // The button has to be visible, since MoveTipView later flies the window to its place.
    SetActive("DoubleProfits", true);
}

void LeftMenuView::MoveTipView(LeftMenuEnumType type) {
    GameObject* frame = go_Frame.get();
    BoostButton* b = Boost(type == LeftMenuEnumType::AutoClean     ? "AutoClean"
                           : type == LeftMenuEnumType::AutoCollect ? "AutoCollect"
                                                                   : "DoubleProfits");
    if (!frame || !b) return;
    m_TipSequence.Kill();
    TesselEngine::TweenManager* tm = TesselEngine::TweenManager::Current();
    GameObject* target = b->go.get();
    TesselEngine::ObjectRef<GameObject> fr(frame), tg(target);
    // The common ending of the flight and of the direct way out: the window goes and the button is
    // shown. It runs at once when there is no manager, no target or no visible frame to animate.
    auto land = [this, fr, type] {
        Show(fr.get(), false);
        SetActive(type == LeftMenuEnumType::AutoClean     ? "AutoClean"
                  : type == LeftMenuEnumType::AutoCollect ? "AutoCollect"
                                                          : "DoubleProfits",
                  true);
    };
    if (!tm || !target || !frame->activeInHierarchy()) {
        land();
        return;
    }
    TesselEngine::ObjectRef<TesselEngine::Transform> tf(frame->transform());
    // World positions are used because the frame and the button have different parents. The target
    // is read once, so a button that moves during the flight is not followed.
    const Vector3 to = target->transform()->position();
    auto getPos = [tf] { return tf ? tf->position() : Vector3(0, 0, 0); };
    auto setPos = [tf](Vector3 p) {
        if (auto* t = tf.get()) t->SetPosition(p);
    };
    m_TipSequence = tm->CreateSequence();
    // Both axes and the scale run together for half a second. The x axis speeds up while y is
    // even, which bends the path: at half time x has gone an eighth of the way and y a half. After
    // a pause of 0.1 seconds land runs.
    m_TipSequence.Append(tm->ToAxis(getPos, setPos, 0, to.x, 0.5f).SetEase(TesselEngine::Ease::InCubic))
        .Join(tm->ToAxis(getPos, setPos, 1, to.y, 0.5f).SetEase(TesselEngine::Ease::Linear))
        .Join(tm->To([tf] { return tf ? tf->localScale() : Vector3(1, 1, 1); },
                     [tf](Vector3 s) {
                         if (auto* t = tf.get()) t->SetLocalScale(s);
                     },
                     Vector3(0.3f, 0.3f, 0.3f), 0.5f)
                  .SetEase(TesselEngine::Ease::Linear))
        .AppendInterval(0.1f)
        .AppendCallback(land);
    m_TipSequence.SetTarget(frame->transform(), frame->transform()->Watch());
}

// --- breathing ---

void LeftMenuView::OnShowComplete() {
    // A routine cannot be relied on to run on an inactive object, so the breathing starts only
    // when the menu is visible.
    if (gameObject()->activeInHierarchy()) StartCoroutine(Breath_IE(), "Breath_IE");
    ViewBase::OnShowComplete();
}

TesselEngine::Routine LeftMenuView::Breath_IE() {
    int i = 0;
    while (true) {
        GameObject* grid = go_Grid.get();
        const int count = grid ? grid->transform()->childCount() : 0;
        // Looks through the grid once at most, from the child after the last one used, and wraps
        // round. With three children and i at 1, a hidden child 1 is passed over, child 2
        // breathes, and the next round starts at child 0. An empty grid skips the loop, so the
        // modulo never meets zero.
        for (int tries = 0; tries < count; ++tries) {
            const int at = (i + tries) % count;
            GameObject* child = grid->transform()->GetChild(at)->gameObject();
            if (child->activeInHierarchy()) {
                SetBreath(child);
                i = at + 1;
                break;
            }
        }
        co_await TesselEngine::WaitForSeconds{5.0f};
    }
}

void LeftMenuView::SetBreath(GameObject* child) {
    TesselEngine::TweenManager* tm = TesselEngine::TweenManager::Current();
    if (!tm || !child) return;
    // One sequence serves all the buttons, so the earlier one ends before the next begins.
    m_BreathSequence.Kill();
    TesselEngine::ObjectRef<TesselEngine::Transform> tf(child->transform());
    auto get = [tf] { return tf ? tf->localScale() : Vector3(1, 1, 1); };
    auto set = [tf](Vector3 s) {
        if (auto* t = tf.get()) t->SetLocalScale(s);
    };
    // offset is the resting scale and the peak lies a tenth above it: with 1 the button swells to
    // 1.1.
    const float peak = 1.1f * offset;
    m_BreathSequence = tm->CreateSequence();
    // Three swells of 0.4 seconds and a return of 0.2 make 1.4 seconds, well within the five
    // seconds between two calls from Breath_IE.
    m_BreathSequence
        .Append(tm->To(get, set, Vector3(peak, peak, peak), 0.4f)
                    .SetEase(TesselEngine::Ease::InSine)
                    .SetLoops(3, TesselEngine::LoopType::Restart))
        .Append(tm->To(get, set, Vector3(offset, offset, offset), 0.2f));
    m_BreathSequence.SetTarget(child->transform(), child->transform()->Watch());
}

// --- the gift banner ---

void LeftMenuView::SetBannerInfo(GiftList& list, GiftAction action) {
    GameObject* grid = go_BannerGrid.get();
    GameObject* item = go_BannerItem.get();
    // 1. Everything but the template goes.
    if (grid)
        for (int c = grid->transform()->childCount() - 1; c >= 0; --c) {
            // Counting down keeps the remaining indexes right, as destroying a child moves the
            // later ones forward. The removal is immediate, so no old copy is left among the new
            // ones.
            GameObject* g = grid->transform()->GetChild(c)->gameObject();
            if (g != item) TesselEngine::Object::DestroyImmediate(g);
        }
    // 2. The offer that runs out first comes first.
    list.erase(std::remove(list.begin(), list.end(), nullptr), list.end());
    // The null entries are taken out first because the comparison reads both offers. Offers with
    // equal times keep their order. The list belongs to the caller, who sees the new order too.
    std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a->LastTime < b->LastTime; });
    // 3.
    if (grid && item) {
        auto& shop = Nq::Game::Data::ModelDataRoot::Instance().GetData<Nq::Game::Data::ShopData>();
        int n = 0;
        for (const auto& offer : list) {
            GameObject* copy = TesselEngine::Object::Instantiate(*item, grid->transform());
            copy->SetName("Item_" + std::to_string(n++));
            // An offer without a table row keeps the template's picture.
            if (const auto* row = shop.GetGiftBagBaseInfo(offer->GiftId))
                if (auto* img = copy->GetComponent<TesselEngine::Image>())
                    img->SetSprite(CommonTool::LoadSprite(row->IconPath, row->IconName));
            if (auto* btn = copy->GetComponent<TesselEngine::Button>()) {
                btn->onClick.RemoveAllListeners();
                // The button does not keep its offer alive: once the offer is gone, a click does
                // nothing. The action is copied into the listener because it has to outlast this
                // call.
                std::weak_ptr<Nq::Game::Data::UserStageGiftInfo> weak = offer;
                btn->onClick.AddListener([action, weak] {
                    if (auto o = weak.lock(); o && action) action(o);
                });
            }
            // The template is hidden and so is its copy, which becomes visible only when the
            // picture and the click are in place.
            copy->SetActive(true);
        }
    }
    // 4.
    if (LeftBannerMove* move = m_BannerMove.get()) move->InitInfo(static_cast<int>(list.size()));
    // 5.
    CancelInvoke(kBannerInvoke);
    // After the sort the front offer has the smallest LastTime, which is used as the delay: times
    // of 90, 30 and 60 fire after 30 seconds. A negative time counts as 0, and an empty list
    // schedules nothing.
    if (!list.empty() && gameObject()->activeInHierarchy())
        Invoke(
            kBannerInvoke, [this] { UpdateBanner(); },
            static_cast<float>(std::max<std::int64_t>(list.front()->LastTime, 0)));
}

void LeftMenuView::UpdateBanner() {
    // The view does not rebuild the row itself. The message makes the control fetch the shop
    // record again and call SetBannerInfo, which also sets the next delay.
    if (GameMain* main = GameMain::Instance())
        main->sendMessageToClient(MessageFactory::CreateMessage(GameMessageDefine::Update_User_All_Shop_Info_Msg));
}

bool LeftMenuView::IsBannerUpdatePending() const {
    return IsInvoking(kBannerInvoke);
}

LeftBannerMove* LeftMenuView::BannerMove() const {
    return m_BannerMove.get();
}
