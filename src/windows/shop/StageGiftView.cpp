/*
 * Shows one pending stage offer and counts its time down. On waking, the view finds its widgets
 * and then makes its controller; SetPropBaseInfo fills the slots, price and time from the offer's
 * gift bag row and starts the Time_IE routine. That routine ticks once a second through ShowTime,
 * which keeps the stored seconds and their label in step, and closes the window at zero. Filling
 * in another offer stops the running routine first, so two countdowns do not compete for the
 * label.
 */
#include "windows/shop/StageGiftView.h"

#include <fmt/format.h>

#include "core/tools/CommonTool.h"
#include "data/persist/ModelDataRoot.h"
#include "data/records/UserStageGiftInfo.h"
#include "data/tables/ShopData.h"
#include "engine/base/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "uikit/lang/LanguageDefine.h"
#include "windows/shop/ShopTexts.h"
#include "windows/shop/StageGiftControl.h"
#include "windows/shop/StageGiftRules.h"
#include "world/common/WindowTools.h"
#include "world/prop/PropManager.h"

using TesselEngine::GameObject;

// The order of the children under BG/Grid/Prop decides which slot shows which prop: child 0 takes
// the first prop. The controller is made last, once the widgets it works with are in place.
void StageGiftView::onViewAwake() {
    m_Widgets.AddButton("Exit", FindWidget<TesselEngine::Button>("BG/Exit"));
    m_Widgets.AddButton("Left", FindWidget<TesselEngine::Button>("BG/Grid/Left"));
    m_Widgets.AddButton("Right", FindWidget<TesselEngine::Button>("BG/Grid/Right"));
    text_Value = FindWidget<TesselEngine::Text>("BG/Grid/Value");
    text_Time = FindWidget<TesselEngine::Text>("BG/Grid/Time");
    btn_Price = FindWidget<TesselEngine::Button>("BG/Grid/Price");
    text_Price = FindWidget<TesselEngine::Text>("BG/Grid/Price/Text");
    m_Title = FindWidget<TesselEngine::Text>("BG/Title/Text");
    if (GameObject* slots = FindWidgetObject("BG/Grid/Prop"))
        for (int i = 0; i < slots->transform()->childCount(); ++i)
            imageArray.emplace_back(slots->transform()->GetChild(i)->gameObject()->GetComponent<TesselEngine::Image>());
    SetViewControl(std::make_unique<StageGiftControl>(this));
}

void StageGiftView::ButtonAddAction(const std::string& name, std::function<void()> action) {
    if (name != "Exit" && name != "Left" && name != "Right") {
        TesselEngine::Debug::LogError(fmt::format(ViewWidgets::kButtonError, name, ViewWidgets::kHandlerText));
        return;
    }
    m_Widgets.ButtonAddAction(name, std::move(action));
}

void StageGiftView::SetTexts() {
    if (auto* t = m_Title.get()) t->SetText(WindowTools::Text(ShopTexts::StageGiftTitle));
    if (auto* t = text_Value.get()) t->SetText(WindowTools::Text(LanguageDefine::StageGiftViewValue));
}

// A gift id without a gift bag row is handled: the slots are emptied, the price is blank and a
// click passes a null row to the callback.
void StageGiftView::SetPropBaseInfo(const Nq::Game::Data::UserStageGiftInfo& userStageGiftInfo, PriceAction action) {
    auto& shop = Nq::Game::Data::ModelDataRoot::Instance().GetData<Nq::Game::Data::ShopData>();
    // 1.
    const Nq::Game::Data::GiftBagBaseInfo* row = shop.GetGiftBagBaseInfo(userStageGiftInfo.GiftId);
    // 2.
    if (auto* b = btn_Price.get()) {
        // The same button serves one offer after another; without this a click would also run the
        // handlers of offers shown earlier.
        b->onClick.RemoveAllListeners();
        // The handler keeps the bare row pointer, so the table row must live as long as the
        // listener.
        b->onClick.AddListener([action, row] {
            if (action) action(row);
        });
    }
    // 3.
    auto* props = Nq::Game::Prop::PropManager::Instance();
    // Ids and numbers are paired by position, so the shorter list decides: 3 ids with 2 numbers
    // fill 2 slots. Props beyond the last slot are not shown.
    const size_t count = row ? std::min(row->PropIds.size(), row->PropNums.size()) : 0;
    for (size_t i = 0; i < imageArray.size(); ++i) {
        TesselEngine::Image* img = imageArray[i].get();
        if (!img) continue;
        GameObject* slot = img->gameObject();
        const auto* propRow = i < count ? shop.GetPropBaseInfo(row->PropIds[i]) : nullptr;
        if (i < count) {
            if (propRow) img->SetSprite(CommonTool::LoadSprite(propRow->IconPath, propRow->IconName));
            img->SetEnabled(true);
            const bool ext = propRow && propRow->IsExtIcon;
            if (GameObject* badge = slot->FindChild("Time")) {
                if (ext)
                    if (auto* b = badge->GetComponent<TesselEngine::Image>())
                        b->SetSprite(CommonTool::LoadSprite(propRow->ExtIconPath, propRow->ExtIconName));
                // Set for hiding as well as showing, so a badge left on by the previous offer goes
                // out again.
                WindowTools::SetActive(badge, ext);
            }
            WindowTools::SetText(slot, "Num", props->PropNum(row->PropIds[i], row->PropNums[i]));
        } else {
            img->SetEnabled(false);
            WindowTools::SetText(slot, "Num", "");
        }
    }
    // 4.
    SetTexts();
    if (auto* t = text_Price.get()) t->SetText(row ? fmt::format("$ {}", row->GiftBagPrice) : std::string());
    // 5.
    const std::int64_t seconds = StageGiftRules::SecondsLeft(userStageGiftInfo.EndTime);
    // Shown now because the routine waits a second before it first writes the label.
    ShowTime(seconds);
    // 6.
    if (enumerator_Time) StopCoroutine(enumerator_Time);
    enumerator_Time = {};
    if (gameObject()->activeInHierarchy()) enumerator_Time = StartCoroutine(Time_IE(seconds));
}

void StageGiftView::ShowTime(std::int64_t seconds) {
    m_Seconds = seconds;
    if (auto* t = text_Time.get()) t->SetText(StageGiftRules::TimeText(seconds));
}

// Counts down its own copy of the seconds and does not read the clock again: started with 3 it
// shows 2, 1 and 0 at one-second steps, then closes the window.
TesselEngine::Routine StageGiftView::Time_IE(std::int64_t seconds) {
    // 1. (a frame later: the window may be in the middle of being shown)
    if (seconds <= 0) {
        co_await TesselEngine::NextFrame{};
        WindowTools::CloseView(gameObject());
        co_return;
    }
    // 2.
    while (true) {
        co_await TesselEngine::WaitForSeconds{1.0f};
        --seconds;
        ShowTime(seconds);
        if (seconds <= 0) {
            WindowTools::CloseView(gameObject());
            co_return;
        }
    }
}
