/*
 * Shows toasts through a ring of reusable views and, while GameGlobal::IsShopOpen is set, diverts
 * two shortage texts to the resource window. ShowToast makes that choice and otherwise ends in
 * GetAndShowToastView, which advances the ring, fetches a view for an empty slot and starts it.
 * Slots and window are held as ObjectRefs and fetched again once their object is gone.
 */
#include "uikit/toast/ToastManager.h"

#include <algorithm>
#include <cctype>

#include "core/app/GameGlobal.h"
#include "uikit/board/PlayerprefsMg.h"
#include "uikit/board/PlayerprefsStr.h"
#include "uikit/lang/LanguageDefine.h"
#include "uikit/lang/LanguageManager.h"
#include "uikit/view/UIManager.h"

namespace {

bool EqualsIgnoreCase(const std::string& a, const std::string& b) {
    // Sizes are compared first because std::equal reads b for the full length of a. The casts keep
    // bytes above 127 from reaching tolower as negative values.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

std::string Text(int id) {
    LanguageManager* lang = LanguageManager::Instance();
    // Without a language manager the id itself, in decimal, stands in for the text.
    return lang ? lang->GetTextInfo(id) : std::to_string(id);
}

}  // namespace

void ToastManager::ShowToast(const std::string& toast) {
    if (GameGlobal::IsShopOpen) {
        if (EqualsIgnoreCase(toast, Text(LanguageDefine::MainNoMoney))) {
            ShowNoEnougyResView(Nq::Game::Data::GameResType::Gold);
            return;
        }
        if (EqualsIgnoreCase(toast, Text(LanguageDefine::MainNoDiamond))) {
            ShowNoEnougyResView(Nq::Game::Data::GameResType::Diamond);
            return;
        }
    }
    GetAndShowToastView(toast);
}

void ToastManager::ShowToast(const std::string& toast, bool isShow) {
    if (isShow)
        ShowToast(toast);
    else
        GetAndShowToastView(toast);
}

void ToastManager::GetAndShowToastView(const std::string& toast) {
    // The index moves before use: a fresh ring starts at slot 1, and 4 is followed by 0. The sixth
    // toast in a row takes the slot of the first, cutting it short if it is still showing.
    currentIndex = (currentIndex + 1) % m_Size;
    ToastView* slot = m_toastViewArray[currentIndex].get();
    if (slot && slot->gameObject()->destroying()) slot = nullptr;
    if (!slot) {
        UIManager* ui = UIManager::Instance();
        TesselEngine::GameObject* view = nullptr;
        if (!ui || ui->GetView(kViewPath, "Toast", view, false) < 0 || !view) return;
        ui->ShowView(view);
        slot = view->GetComponent<ToastView>();
        m_toastViewArray[currentIndex] = slot;
        if (!slot) return;
    } else if (!slot->ShownText().empty() || slot->gameObject()->activeSelf()) {
        // Ends the previous toast's rise and hide timer before the slot is used again.
        slot->SetHide();
    }
    slot->SetShow(toast, kShowTime);
}

void ToastManager::ShowNoEnougyResView(Nq::Game::Data::GameResType resType) {
    // Stored before the window is shown, so the currency is already there when it opens.
    PlayerprefsMg::Set(PlayerprefsStr::NO_ENOUGY_RES_VIEW_INFO, PlayerprefsDic{{"GameResType", resType}});
    UIManager* ui = UIManager::Instance();
    if (!ui) return;
    TesselEngine::GameObject* view = m_NoEnougyResView.get();
    if (!view || view->destroying()) {
        view = nullptr;
        if (ui->GetView(kViewPath, "NoEnougyResView", view, true) < 0 || !view) return;
        m_NoEnougyResView = view;
    }
    ui->ShowView(view);
}

ToastView* ToastManager::Slot(int index) const {
    return index >= 0 && index < m_Size ? m_toastViewArray[index].get() : nullptr;
}

void ToastManager::Reset() {
    for (auto& s : m_toastViewArray) s.reset();
    currentIndex = 0;
    m_NoEnougyResView.reset();
}
