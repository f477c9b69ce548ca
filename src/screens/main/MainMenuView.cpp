/*
 * Builds the row of tabs, paints each one open or locked, and slides the highlight from tab to
 * tab. onViewAwake finds the widgets once and keeps them per tab in tipTypeToButtonDic, which the
 * setters read. SetMainMenuAnimation works with animationIndex, the last tab the highlight
 * reached, and sequence, the move under way; a tap and the controller both come in through it. Its
 * index is the tab's number counted from 1, and the children of Grid must stand in that same
 * order.
 */
#include "screens/main/MainMenuView.h"

#include <nlohmann/json.hpp>

#include "core/app/GameGlobal.h"
#include "engine/base/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "uikit/lang/LanguageManager.h"
#include "screens/main/MainMenuControl.h"
#include "uikit/view/ViewWidgets.h"

namespace {

// Ordered by tab value less one: value 3 picks "Main". The names are also object names under Grid,
// so order and spelling must both match.
constexpr const char* kTabNames[] = {"Map", "Waiter", "Main", "Garden", "Shop"};

// Bounds a tab value to 1 to 5 before the setters look it up, since a cast integer can hold
// anything.
bool IsTab(MainMenuViewTipType t) {
    const int v = static_cast<int>(t);
    return v >= 1 && v <= 5;
}

// Each placeholder is replaced once, where it first occurs; one that the format lacks is passed
// over.
std::string Fill(const char* format, const std::string& a, const std::string& b) {
    std::string s(format);
    if (auto p = s.find("{0}"); p != std::string::npos) s.replace(p, 3, a);
    if (auto p = s.find("{1}"); p != std::string::npos) s.replace(p, 3, b);
    return s;
}

}  // namespace

// A key that is absent or not a string leaves its sprite name as it was, so a partial template is
// accepted.
void MainMenuView::ReadProperties(const nlohmann::json& props) {
    ViewClass::ReadProperties(props);
    if (props.contains("sprite_Lock") && props["sprite_Lock"].is_string()) sprite_Lock = props["sprite_Lock"];
    if (props.contains("sprite_LockBG") && props["sprite_LockBG"].is_string()) sprite_LockBG = props["sprite_LockBG"];
    if (props.contains("sprite_UnlockBG") && props["sprite_UnlockBG"].is_string())
        sprite_UnlockBG = props["sprite_UnlockBG"];
}

void MainMenuView::onViewAwake() {
    SetViewControl(std::make_unique<MainMenuControl>(this));
    tf_Grid = FindWidgetObject("Grid");
    // Filled in the order Garden, Main, Map, Shop, Waiter.
    for (TipType t : {TipType::Garden, TipType::Main, TipType::Map, TipType::Shop, TipType::Waiter}) {
        // Value 4 gives "Grid/Garden", and the widget paths below extend that base.
        const std::string base = std::string("Grid/") + kTabNames[static_cast<int>(t) - 1];
        TipTypeValue v;
        v.button = FindWidget<TesselEngine::Button>(base);
        v.img_BG = FindWidget<TesselEngine::Image>(base + "/BG");
        v.img_Icon = FindWidget<TesselEngine::Image>(base + "/Icon");
        v.text = FindWidget<TesselEngine::Text>(base + "/Text");
        v.go_New = FindWidgetObject(base + "/New");
        // The null callback means this listener only moves the highlight; the switch of views
        // comes from the action that ButtonAddAction adds to the same button.
        if (auto* b = v.button.get()) {
            const int index = static_cast<int>(t);
            b->onClick.AddListener([this, index] { SetMainMenuAnimation(index, nullptr); });
        }
        // Stored even when some widgets were not found, so every user of an entry has to check its
        // references.
        tipTypeToButtonDic[t] = v;
    }
    go_MaskAnimation = FindWidgetObject("MaskMain");
    if (auto* m = go_MaskAnimation.get()) {
        m->SetActive(false);
        // The laid-out widths replace the defaults of 1080 and 216; HighlightX and the size of the
        // chosen tab depend on them.
        if (auto* r = m->GetComponent<TesselEngine::RectTransform>()) maskWight = r->rect().width;
    }
    rect_MaskAnimation = FindWidget<TesselEngine::RectTransform>("MainAnimation/Image");
    if (auto* r = rect_MaskAnimation.get()) imageWight = r->rect().width;
    // The menu starts with the highlight taken to be on tab 3, so a first request for tab 3 moves
    // nothing and just runs its callback.
    animationIndex = 3;
}

void MainMenuView::OnShowComplete() {
    // Stored before the base class's step, so that whatever that step starts already finds the new
    // position. If the object is missing, the old value stays.
    if (auto* pos = FindWidgetObject("Grid/Waiter/Icon/Pos")) GameGlobal::WaiterIconPos = pos->transform()->position();
    ViewBase::OnShowComplete();
}

// Uses find rather than operator[], which would add an empty entry for an unknown tab. The pointer
// leads into the map and is null when there is no entry.
const MainMenuView::TipTypeValue* MainMenuView::Tab(TipType t) const {
    auto it = tipTypeToButtonDic.find(t);
    return it == tipTypeToButtonDic.end() ? nullptr : &it->second;
}

// Adds to the button's listeners and replaces none, so a second call for the same tab makes both
// actions run. For an unknown tab or a missing button the action is dropped and an error logged.
void MainMenuView::ButtonAddAction(TipType name, std::function<void()> action) {
    const TipTypeValue* v = IsTab(name) ? Tab(name) : nullptr;
    TesselEngine::Button* b = v ? v->button.get() : nullptr;
    if (!b) {
        TesselEngine::Debug::LogError(Fill(ViewWidgets::kButtonError, std::to_string(static_cast<int>(name)),
                                           ViewWidgets::kHandlerText));
        return;
    }
    b->onClick.AddListener(std::move(action));
}

void MainMenuView::SetText(TipType tipType, const std::string& value) {
    const TipTypeValue* v = IsTab(tipType) ? Tab(tipType) : nullptr;
    if (auto* t = v ? v->text.get() : nullptr) t->SetText(value);
}

// An unknown tab is logged, while a known tab without its "New" object is passed over silently.
void MainMenuView::SetNew(TipType tipType, bool value) {
    const TipTypeValue* v = IsTab(tipType) ? Tab(tipType) : nullptr;
    if (!v) {
        TesselEngine::Debug::LogError(Fill(ViewWidgets::kRedDotError, std::to_string(static_cast<int>(tipType)),
                                           value ? "True" : "False"));
        return;
    }
    if (auto* g = v->go_New.get()) g->SetActive(value);
}

// The list is the whole set of open tabs, not an addition: a tab left out of it is locked again.
// That holds for Main too, though it has no GameGlobal flag here.
void MainMenuView::SetUnlockTipType(const std::vector<TipType>& list) {
    auto has = [&](TipType t) { return std::find(list.begin(), list.end(), t) != list.end(); };
    GameGlobal::IsGardenOpen = has(TipType::Garden);
    GameGlobal::IsMapOpen = has(TipType::Map);
    GameGlobal::IsWaiterOpen = has(TipType::Waiter);
    GameGlobal::IsShopOpen = has(TipType::Shop);
    LanguageManager* lang = LanguageManager::Instance();
    for (auto& [tab, v] : tipTypeToButtonDic) {
        const bool open = has(tab);
        TesselEngine::Button* b = v.button.get();
        if (auto* bg = v.img_BG.get()) bg->SetSprite(open ? sprite_UnlockBG : sprite_LockBG);
        if (auto* icon = v.img_Icon.get()) {
            // The picture of an open tab is taken from the Image on the button's own object, which
            // this method never changes, so it can be restored after a lock. Without that Image
            // the icon keeps what it shows.
            auto* own = b ? b->gameObject()->GetComponent<TesselEngine::Image>() : nullptr;
            if (open && own)
                icon->SetSprite(own->sprite());
            else if (!open)
                icon->SetSprite(sprite_Lock);
            // The lock and the tab pictures can differ in size, so the icon is resized after each
            // change.
            icon->SetNativeSize();
        }
        if (b) b->SetInteractable(open);
        // Text ids follow the tab values from 123: tab 3 reads text 125. Without a language
        // manager an open tab's text is empty.
        if (auto* t = v.text.get())
            t->SetText(open ? (lang ? lang->GetTextInfo(123 + static_cast<int>(tab) - 1) : std::string()) : "???");
    }
}

// Turns the tab number into a child position, so 4 reads child 3. Gives null for a missing grid or
// a number outside the children, and callers skip their step then.
TesselEngine::RectTransform* MainMenuView::TabRect(int index) const {
    auto* grid = tf_Grid.get();
    if (!grid || index < 1 || index > grid->transform()->childCount()) return nullptr;
    TesselEngine::Transform* c = grid->transform()->GetChild(index - 1);
    return c ? c->gameObject()->GetComponent<TesselEngine::RectTransform>() : nullptr;
}

TesselEngine::Transform* MainMenuView::TabIcon(int index) const {
    auto* grid = tf_Grid.get();
    if (!grid || index < 1 || index > grid->transform()->childCount()) return nullptr;
    TesselEngine::Transform* c = grid->transform()->GetChild(index - 1);
    return c ? c->Find("Icon") : nullptr;
}

// Moves the highlight to a tab and runs callBack when it is done, or at once if there is nothing
// to animate.
void MainMenuView::SetMainMenuAnimation(int index, std::function<void()> callBack) {
    TesselEngine::TweenManager* tweens = TesselEngine::TweenManager::Current();
    if (index == animationIndex) {
        // The highlight already stands on that tab: a move towards another one is dropped, the
        // highlight put back and the caller's switch made now rather than lost.
        if (sequence.IsActive()) {
            sequence.Kill(false);
            if (auto* r = rect_MaskAnimation.get()) {
                TesselEngine::Vector2 p = r->anchoredPosition();
                // With a mask 1080 wide, tab 3 gives 540 + 648 - 648 = 540, and tab 1 gives 540 +
                // 216 - 648 = 108.
                p.x = HighlightX(index);
                r->SetAnchoredPosition(p);
            }
            if (auto* m = go_MaskAnimation.get()) m->SetActive(false);
        }
        if (callBack) callBack();
        return;
    }
    // The earlier move goes first, so that two sequences never write the highlight's position
    // together. animationIndex still names the last tab reached, and the new move starts from
    // there.
    sequence.Kill(false);
    // Without a tween manager the index and the callback are still served, so the switch of views
    // does not depend on the animation.
    if (!tweens) {
        animationIndex = index;
        if (callBack) callBack();
        return;
    }
    // Copied because animationIndex changes during the sequence, while the steps for the old tab
    // still need its number.
    const int from = animationIndex;
    sequence = tweens->CreateSequence();
    // The steps run later, so they hold references and check them on each use instead of keeping
    // raw pointers.
    TesselEngine::ObjectRef<TesselEngine::GameObject> mask = go_MaskAnimation;
    TesselEngine::ObjectRef<TesselEngine::RectTransform> highlight = rect_MaskAnimation;
    sequence.AppendCallback([this, mask, from] {
        if (auto* m = mask.get()) m->SetActive(true);
        if (auto* r = TabRect(from)) r->SetSizeDelta({216.0f, 150.0f});
    });
    // Appended steps run one after another: 0.2 s for the old icon, 0.4 s for the slide and 0.2 s
    // for the new icon, 0.8 s in all. A missing icon just leaves out its part.
    if (TesselEngine::Transform* oldIcon = TabIcon(from))
        sequence.Append(TesselEngine::DOScale(*oldIcon, 1.0f, 0.2f).SetEase(TesselEngine::Ease::InOutBack));
    const float x = HighlightX(index);
    // Only x is written; y is read back each time and kept.
    sequence.Append(tweens
                        ->To([highlight] { return highlight.get() ? highlight.get()->anchoredPosition().x : 0.0f; },
                             [highlight](float v) {
                                 if (auto* r = highlight.get()) {
                                     TesselEngine::Vector2 p = r->anchoredPosition();
                                     p.x = v;
                                     r->SetAnchoredPosition(p);
                                 }
                             },
                             x, 0.4f)
                        .SetEase(TesselEngine::Ease::OutBack));
    // The new tab counts only once the slide has ended. If a move from 3 to 5 is still sliding and
    // 3 is asked for, the index still matches 3 and the highlight snaps back there.
    sequence.AppendCallback([this, index] {
        animationIndex = index;
        if (auto* r = TabRect(index)) r->SetSizeDelta({imageWight, 150.0f});
    });
    if (TesselEngine::Transform* newIcon = TabIcon(index))
        sequence.Append(TesselEngine::DOScale(*newIcon, 1.2f, 0.2f).SetEase(TesselEngine::Ease::InOutBack));
    sequence.AppendCallback([mask] {
        if (auto* m = mask.get()) m->SetActive(false);
    });
    // Tied to the end of the whole sequence, so the callback comes after the mask is hidden.
    if (callBack) sequence.OnComplete(std::move(callBack));
}
