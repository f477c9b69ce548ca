/*
 * Runs the gift pack window in two modes chosen by giftType: Ant offers two daily packs, while
 * libaoC and libaoD offer one special pack each. Enabling reads the type from the shared board,
 * then UpdatePanel loads the records and fills the matching panel. Daily packs are limited by
 * timed offers in the shop record, special packs by a flag in the user record. Both purchase paths
 * reread their record, grant the pack, show its contents, save, post a message and close.
 */
#include "windows/shop/ShopControl.h"

#include <fmt/format.h>

#include "core/bus/GameMessageDefine.h"
#include "core/bus/MessageFactory.h"
#include "core/tools/CommonTool.h"
#include "data/persist/ModelDataRoot.h"
#include "data/persist/UserDataRoot.h"
#include "data/records/UserAllShopInfo.h"
#include "data/records/UserInfo.h"
#include "data/stores/UserData.h"
#include "data/stores/UserShopData.h"
#include "data/tables/ShopData.h"
#include "engine/base/Debug.h"
#include "uikit/board/PlayerprefsMg.h"
#include "uikit/board/PlayerprefsStr.h"
#include "uikit/popup/WindowManager.h"
#include "windows/props/CloseLater.h"
#include "windows/props/GetPropRules.h"
#include "windows/shop/GiftPackRules.h"
#include "windows/shop/ShopTexts.h"
#include "world/common/ResSpend.h"
#include "world/common/WindowTools.h"
#include "world/prop/PropManager.h"

using namespace Nq::Game::Data;

void ShopControl::onViewControlAwake() {
    GetInterface()->ButtonAddAction("Exit", [this] { ExitClickAction(); });
    GetInterface()->ButtonAddAction("GiftExit", [this] { ExitClickAction(); });
    GetInterface()->ButtonAddAction("TopBuy", [this] { TopBuyClickAction(); });
    GetInterface()->ButtonAddAction("DownBuy", [this] { DownBuyClickAction(); });
    GetInterface()->ButtonAddAction("GiftBuy", [this] { GiftBuyClickAction(); });
}

void ShopControl::onViewControlEnable() {
    // 1.
    std::optional<GiftType> type;
    if (auto info = PlayerprefsMg::Get<PlayerprefsDic>(PlayerprefsStr::SHOP_VIEW_INFO))
        type = PlayerprefsMg::Entry<GiftType>(*info, "GiftType");
    // Without a type there is no panel to choose, so the base enable and UpdatePanel are skipped
    // and the close is left to CloseLater.
    if (!type) {
        TesselEngine::Debug::LogWarning("礼包界面没有礼包类型信息");
        CloseLater::Start(GetInterface()->GetViewComponent());
        return;
    }
    // Set before the remaining steps, since UpdatePanel and LanguageChange both choose what to
    // show by it.
    giftType = *type;
    GetInterface()->SetGiftType(giftType);
    // 2.
    ViewBaseControl::onViewControlEnable();
    // 3.
    UpdatePanel();
}

// The title of a special pack depends on giftType, so it is set here after the view's general
// labels; the daily type sets none.
void ShopControl::LanguageChange(TesselEngine::SystemLanguage) {
    GetInterface()->SetTexts();
    if (giftType == GiftType::libaoD)
        GetInterface()->SetText("GiftTitle", WindowTools::Text(ShopTexts::AdvancePackage));
    if (giftType == GiftType::libaoC)
        GetInterface()->SetText("GiftTitle", WindowTools::Text(ShopTexts::StarterPackage));
}

void ShopControl::onViewControlDisable() {
    ViewBaseControl::onViewControlDisable();
    // However the window went, the queue moves on.
    WindowManager::PostClose(GetInterface()->GetView());
}

// Each id is replaced only if the board has it, so a missing entry keeps the earlier value. mapId
// is later passed to GetPropRules::Show.
void ShopControl::Init() {
    if (auto info = PlayerprefsMg::Get<PlayerprefsDic>(PlayerprefsStr::LOAD_GAME_SCENE_INFO)) {
        mapId = PlayerprefsMg::Entry<int>(*info, "MapId").value_or(mapId);
        branchId = PlayerprefsMg::Entry<int>(*info, "BranchId").value_or(branchId);
    }
}

void ShopControl::UpdatePanel() {
    // 1, 2.
    Init();
    userInfo = UserDataRoot::Instance().GetData<UserData>().GetInfo(-1);
    userAllShopInfo = UserDataRoot::Instance().GetData<UserShopData>().GetInfo(-1);
    auto& shop = ModelDataRoot::Instance().GetData<ShopData>();
    // 3.
    if (giftType == GiftType::Ant) {
        const GiftBagBaseInfo* top = shop.GetGiftBagBaseInfo(GiftPackRules::kTopGift);
        const GiftBagBaseInfo* down = shop.GetGiftBagBaseInfo(GiftPackRules::kDownGift);
        // The button is pressable exactly while an unexpired offer is in the list. A pack without
        // a table row gets price 0 and no contents.
        GetInterface()->SetTopInfo([this] { TopBuyClickAction(); },
                                   GiftPackRules::IsPending(*userAllShopInfo, GiftPackRules::kTopGift),
                                   top ? top->GiftBagPrice : 0.0f, top);
        GetInterface()->SetDownInfo([this] { DownBuyClickAction(); },
                                    GiftPackRules::IsPending(*userAllShopInfo, GiftPackRules::kDownGift),
                                    down ? down->GiftBagPrice : 0.0f, down);
    }
    // 4.
    const int special = giftType == GiftType::libaoC   ? GiftPackRules::kStarterGift
                        : giftType == GiftType::libaoD ? GiftPackRules::kAdvanceGift
                                                       : 0;
    // Zero means giftType is not a special pack. A special pack without a table row leaves the
    // panel's contents untouched.
    if (special != 0)
        if (const GiftBagBaseInfo* row = shop.GetGiftBagBaseInfo(special)) GetInterface()->SetspecialGift(*row);
    // 5.
    GetInterface()->SetGiftType(giftType);
}

void ShopControl::Close() {
    WindowTools::CloseView(GetInterface()->GetView());
}

void ShopControl::ExitClickAction() {
    if (!WindowTools::IsOpen(GetInterface()->GetView())) return;
    CommonTool::NormalGameRecord("Main_libao_Close");
    Close();
}

void ShopControl::TopBuyClickAction() {
    // The price string serves the event names alone: "499" gives Buy_libao499_click,
    // Buy_libao499_finish and Get_libao499_buff. The label on the button comes from the table row.
    DailyBuy(GiftPackRules::kTopGift, "499");
}

void ShopControl::DownBuyClickAction() {
    DailyBuy(GiftPackRules::kDownGift, "199");
}

// Shared by both daily buttons. The click is recorded before the offer is checked, so a press on
// an expired offer leaves a click event without a finish event.
void ShopControl::DailyBuy(int giftId, const char* price) {
    if (!WindowTools::IsOpen(GetInterface()->GetView())) return;
    // 1.
    CommonTool::NormalGameRecord(fmt::format("Buy_libao{0}_click", price));
    // The offer is read afresh: one that has run out (or was taken) since the window opened
    // grants nothing, and its button shows it.
    auto& store = UserDataRoot::Instance().GetData<UserShopData>();
    userAllShopInfo = store.GetInfo(-1);
    if (!GiftPackRules::IsPending(*userAllShopInfo, giftId)) {
        // The redraw disables the button of the lost offer, and the window stays open so the other
        // daily pack can still be bought.
        UpdatePanel();
        return;
    }
    // 2.
    CommonTool::NormalGameRecord(fmt::format("Buy_libao{0}_finish", price));
    // One pack is granted however many offers carry this id, because RemoveOffers below takes out
    // all of them, duplicates included.
    Nq::Game::Prop::PropManager::Instance()->AddGiftToUser(giftId, 1);
    // 3.
    if (const GiftBagBaseInfo* bag = ModelDataRoot::Instance().GetData<ShopData>().GetGiftBagBaseInfo(giftId))
        GetPropRules::Show(*bag, mapId);
    // 4.
    GiftPackRules::RemoveOffers(*userAllShopInfo, giftId);
    // Stored before the update message is posted, so a listener that reads the shop record finds
    // the offer gone.
    store.UpdateInfo(userAllShopInfo, -1);
    // 5.
    ResSpend::Post(MessageFactory::CreateMessage(GameMessageDefine::Update_User_All_Shop_Info_Msg));
    // 6.
    CommonTool::NormalGameRecord(fmt::format("Get_libao{0}_buff", price));
    Close();
}

// Handles both special packs. Unlike DailyBuy, a press on a pack already taken still posts the
// message and closes the window.
void ShopControl::GiftBuyClickAction() {
    if (!WindowTools::IsOpen(GetInterface()->GetView())) return;
    // 1.
    if (giftType != GiftType::libaoC && giftType != GiftType::libaoD) {
        // The daily type has no flag to test here, so it is turned away before any event is
        // recorded or record read.
        TesselEngine::Debug::LogError("非法购买类型");
        return;
    }
    const bool advance = giftType == GiftType::libaoD;
    const char* price = advance ? "299" : "099";
    CommonTool::NormalGameRecord(fmt::format("Buy_libao{0}_click", price));
    // Reread so the flag tested below is the stored one. The reference taken next points into this
    // record, so userInfo must not be reassigned while it is in use.
    userInfo = UserDataRoot::Instance().GetData<UserData>().GetInfo(-1);
    // Each pack is given once for good: a second showing of a pack already taken grants nothing.
    bool& offered = advance ? userInfo->antlibao4 : userInfo->antlibao3;
    if (offered) {
        // 2.
        const int giftId = advance ? GiftPackRules::kAdvanceGift : GiftPackRules::kStarterGift;
        CommonTool::NormalGameRecord(fmt::format("Buy_libao{0}_finish", price));
        // Clearing through the reference changes userInfo itself, which UpdateInfo then stores;
        // with a plain bool copy the flag would stay set and the pack could be taken again.
        offered = false;
        Nq::Game::Prop::PropManager::Instance()->AddGiftToUser(giftId, 1);
        // A missing table row skips just the display of the contents; the flag is still cleared
        // and saved.
        if (const GiftBagBaseInfo* bag = ModelDataRoot::Instance().GetData<ShopData>().GetGiftBagBaseInfo(giftId))
            GetPropRules::Show(*bag, mapId);
        CommonTool::NormalGameRecord(fmt::format("Get_libao{0}_buff", price));
        // 3.
        UserDataRoot::Instance().GetData<UserData>().UpdateInfo(userInfo, -1);
    }
    // 4.
    ResSpend::Post(MessageFactory::CreateMessage(GameMessageDefine::Check_Check_Gift_Button));
    // 5.
    Close();
}
