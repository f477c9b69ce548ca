/*
 * Turns one waiter record and its table row into the state of a card and passes presses back
 * through three callbacks. InitUIShow binds the data, SetShowType derives the face from it, and
 * ShowUIByType draws that face; UpdateUIShow repeats the last two steps when the record has
 * changed. A newly unlocked waiter goes through the UnlockAnim coroutine, and m_IsPlayUnlockAnim
 * keeps refreshes from disturbing the card until it ends. SetCallbacks has to come before
 * InitUIShow, which drops the callbacks again when there is no waiter to show.
 */
#include "windows/ants/AntWaiterItemView.h"

#include <string>

#include "core/tools/CommonTool.h"
#include "data/records/WaiterAntInfo.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/routine/RoutineHandle.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "windows/ants/WaiterTexts.h"
#include "windows/ants/WaiterTraining.h"
#include "world/common/WindowTools.h"

using TesselEngine::GameObject;

namespace {

// Gives null when the root, the child or the component is absent, so a card prefab lacking a
// widget only loses that widget: the users of these pointers test them first.
template <typename T>
T* At(GameObject* root, const char* path) {
    GameObject* g = root ? root->FindChild(path) : nullptr;
    return g ? g->GetComponent<T>() : nullptr;
}

}  // namespace

void AntWaiterItemView::InitAwake() {
    // Runs once per card. Both the window's setup and InitUIShow call it, and a second pass would
    // add the toggle and lock listeners again, reporting each press twice.
    if (m_awake) return;
    m_awake = true;
    GameObject* card = gameObject();
    go_Content = card->FindChild("Content");
    go_Effect = card->FindChild("xingxing_Glow_Up");
    go_Open = card->FindChild("Open");
    go_Num = card->FindChild("Open/Num");
    go_Unlock = card->FindChild("Unlock");
    go_Lock = card->FindChild("Lock");
    go_ComeSoon = card->FindChild("ComeSoon");
    m_Toggle = At<TesselEngine::Toggle>(card, "Content");
    txt_Name = At<TesselEngine::Text>(card, "Content/Txt_WaiterName");
    img_Icon = At<TesselEngine::Image>(card, "Content/Img_WaiterIcon");
    txt_Level = At<TesselEngine::Text>(card, "Open/Level/Txt_WaiteLv");
    txt_BookNum = At<TesselEngine::Text>(card, "Open/Num/Txt_BookNum");
    txt_MedalNum = At<TesselEngine::Text>(card, "Lock/Medal/Txt_MedalNum");
    WindowTools::SetActive(go_Effect.get(), false);
    // The listeners hold an ObjectRef instead of a bare this, so a press arriving after the card
    // is destroyed finds null and does nothing.
    TesselEngine::ObjectRef<AntWaiterItemView> self(this);
    if (auto* toggle = m_Toggle.get())
        toggle->onValueChanged.AddListener([self](bool on) {
            if (auto* c = self.get()) c->OnToggleClickAction(on);
        });
    if (auto* tip = At<TesselEngine::Button>(card, "Lock"))
        tip->onClick.AddListener([self] {
            if (auto* c = self.get()) c->OnBtnLockTipClickAction();
        });
}

void AntWaiterItemView::SetCallbacks(CardAction select, CardAction lock, CardAction unlockEnd) {
    m_select = std::move(select);
    m_lock = std::move(lock);
    m_unlockEnd = std::move(unlockEnd);
}

void AntWaiterItemView::InitUIShow(int itemId, TesselEngine::ToggleGroup* toggleGroup,
                                   const WaiterAntInfoPtr& waiterAntInfo,
                                   const std::optional<Nq::Game::Data::AntWaiterEntity>& antWaiterEntity) {
    InitAwake();
    ItemId = itemId;
    CurWaiterAntInfo = waiterAntInfo;
    CurAntWaiterEntity = antWaiterEntity;
    if (!CurAntWaiterEntity) CurWaiterAntInfo.reset();  // a waiter without its row cannot be shown
    // An empty card must not report presses for the waiter it showed before, so its old callbacks
    // go too.
    if (!CurWaiterAntInfo) SetCallbacks(nullptr, nullptr, nullptr);
    // Another waiter (or none) behind the card: its level starts unseen.
    curLevel = 0;
    if (auto* toggle = m_Toggle.get()) toggle->SetGroup(toggleGroup);
    // Has to precede the drawing: ShowOpenUI makes the toggle pressable only while it is off, so a
    // toggle left on from the previous waiter would leave the new one unselectable.
    Deselect();
    m_CurShowType = SetShowType();
    ShowUIByType();
}

void AntWaiterItemView::Deselect() {
    if (auto* toggle = m_Toggle.get()) toggle->SetIsOnWithoutNotify(false);
}

// The order of the tests matters. IsNewUnLock is asked before IsUnLock, so a waiter with both
// flags set gets the unlock animation first and not the plain Open face.
AntWaiterItemView::ShowType AntWaiterItemView::SetShowType() const {
    const Nq::Game::Data::WaiterAntInfo* w = CurWaiterAntInfo.get();
    if (!w) return ShowType::ComeSoon;
    if (w->IsNewUnLock) return ShowType::Unlock;
    if (!w->IsUnLock) return ShowType::Lock;
    return ShowType::Open;
}

void AntWaiterItemView::UpdateUIShow() {
    // The unlock animation turns the card Open by itself when it ends.
    if (m_IsPlayUnlockAnim) return;
    m_CurShowType = SetShowType();
    ShowUIByType();
}

void AntWaiterItemView::ShowUIByType() {
    switch (m_CurShowType) {
        case ShowType::Open:
            ShowOpenUI();
            break;
        case ShowType::Unlock:
            ShowUnlcokUI();
            break;
        case ShowType::Lock:
            ShowLockUI();
            break;
        case ShowType::ComeSoon:
            ShowComeSoon();
            break;
    }
}

void AntWaiterItemView::ShowFaces(bool open, bool unlock, bool lock, bool soon) {
    WindowTools::SetActive(go_Open.get(), open);
    WindowTools::SetActive(go_Unlock.get(), unlock);
    WindowTools::SetActive(go_Lock.get(), lock);
    WindowTools::SetActive(go_ComeSoon.get(), soon);
}

void AntWaiterItemView::ShowOpenUI() {
    const Nq::Game::Data::WaiterAntInfo* w = CurWaiterAntInfo.get();
    if (!w || !CurAntWaiterEntity) return;
    ShowFaces(true, false, false, false);
    if (auto* t = txt_Level.get()) {
        t->SetText(WaiterTexts::Text(WaiterTexts::kLevel, w->AntLv));
        // A curLevel of 0 means no level has been drawn for this waiter yet, so the first drawing
        // does not punch. Going from 3 to 4 does; drawing 4 again does not.
        if (curLevel != 0 && curLevel != w->AntLv) {
            // Finishes a punch still running, so that the next one starts from the resting scale
            // and quick level-ups do not pile up into an enlarged label.
            m_LevelPunch.Kill(true);
            m_LevelPunch = TesselEngine::DOPunchScale(*t->gameObject()->transform(),
                                                      TesselEngine::Vector3(1.2f, 1.2f, 1.0f), 0.5f, 2, 0.2f);
        }
    }
    curLevel = w->AntLv;
    // At the top level there is no next step to count books for, so the number is hidden and
    // BooksToNextLevel is not asked.
    const bool atTop = w->AntLv == w->MaxAntLv;
    WindowTools::SetActive(go_Num.get(), !atTop);
    if (!atTop)
        if (auto* t = txt_BookNum.get())
            t->SetText(std::to_string(WaiterTraining::BooksToNextLevel(*w, *CurAntWaiterEntity)));
    ShowContentUI(true);
    // The selected card stays pressed: a second press would only switch it off.
    if (auto* toggle = m_Toggle.get()) toggle->SetInteractable(!toggle->isOn());
}

// Begins with the Lock face, medals included, because the animation itself swaps it for the Unlock
// face. The toggle stays off limits meanwhile.
void AntWaiterItemView::ShowUnlcokUI() {
    if (m_IsPlayUnlockAnim) return;
    ShowFaces(false, false, true, false);
    if (auto* t = txt_MedalNum.get())
        t->SetText(std::to_string(CurAntWaiterEntity ? CurAntWaiterEntity->UnlockMedalNum : 0));
    ShowContentUI(true);
    if (auto* toggle = m_Toggle.get()) toggle->SetInteractable(false);
    m_IsPlayUnlockAnim = true;
    // If the coroutine cannot start, the flag is taken back; left set, it would make UpdateUIShow
    // return early although no animation is there to clear it.
    if (!StartCoroutine(UnlockAnim(), "UnlockAnim")) m_IsPlayUnlockAnim = false;
}

void AntWaiterItemView::ShowLockUI() {
    ShowFaces(false, false, true, false);
    if (auto* t = txt_MedalNum.get())
        t->SetText(std::to_string(CurAntWaiterEntity ? CurAntWaiterEntity->UnlockMedalNum : 0));
    ShowContentUI(true);
    if (auto* toggle = m_Toggle.get()) toggle->SetInteractable(true);
}

void AntWaiterItemView::ShowComeSoon() {
    ShowFaces(false, false, false, true);
    WindowTools::SetText(go_ComeSoon.get(), "Text", WaiterTexts::Text(WaiterTexts::kComeSoon));
    ShowContentUI(false);
    if (auto* toggle = m_Toggle.get()) toggle->SetInteractable(false);
}

void AntWaiterItemView::ShowContentUI(bool isShow) {
    WindowTools::SetActive(go_Content.get(), isShow);
    if (!isShow || !CurAntWaiterEntity) return;
    if (auto* t = txt_Name.get()) t->SetText(WindowTools::Text(CurAntWaiterEntity->AntNameId));
    if (auto* i = img_Icon.get())
        i->SetSprite(CommonTool::LoadSprite(kIconPath, static_cast<int>(CurAntWaiterEntity->WaiterAntType)));
}

// The lock stays for 0.5 s, the unlock face for 1.5 s, so the card opens about 2 s after the
// start.
TesselEngine::Routine AntWaiterItemView::UnlockAnim() {
    co_await TesselEngine::WaitForSeconds{kUnlockLockTime};
    WindowTools::SetActive(go_Unlock.get(), true);
    WindowTools::SetActive(go_Lock.get(), false);
    co_await TesselEngine::WaitForSeconds{kUnlockShowTime};
    // Cleared before the callback, so that a refresh made from inside it is not turned away by
    // UpdateUIShow.
    m_IsPlayUnlockAnim = false;
    if (m_unlockEnd) m_unlockEnd(ItemId, CurWaiterAntInfo);
    // Set directly instead of through SetShowType: the card opens here whatever the record's flags
    // say at this moment.
    m_CurShowType = ShowType::Open;
    ShowUIByType();
}

// Only the switch to on reports a selection. The switch to off, which the toggle group causes when
// another card is chosen, just makes this card pressable again.
void AntWaiterItemView::OnToggleClickAction(bool isOn) {
    auto* toggle = m_Toggle.get();
    if (m_CurShowType != ShowType::Open || !toggle) return;
    if (isOn) {
        if (m_select) m_select(ItemId, CurWaiterAntInfo);
        toggle->SetInteractable(false);
    } else {
        toggle->SetInteractable(true);
    }
}

void AntWaiterItemView::OnBtnLockTipClickAction() {
    if (m_lock) m_lock(ItemId, CurWaiterAntInfo);
}

void AntWaiterItemView::PlayTrainingEffect() {
    GameObject* fx = go_Effect.get();
    if (!fx) return;
    // Its parts play their motion each time it is switched on.
    fx->SetActive(false);
    fx->SetActive(true);
}

void AntWaiterItemView::OnDisable() {
    // A closed window stops the animation: the card is shown afresh from its record next time.
    m_IsPlayUnlockAnim = false;
    m_LevelPunch.Kill(true);
}
