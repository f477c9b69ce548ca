// The scripted player's rules for what comes after the first rooms: merging ants, training
// waiters, the garden, the guests' levels, props from the backpack, the daily diamonds and the
// next branch of the map. Each goes through the windows a player's taps open.
#include <algorithm>
#include <map>

#include "PlayerTools.h"
#include "ScriptedPlayer.h"
#include "core/app/GameGlobal.h"
#include "core/app/UISceneType.h"
#include "data/persist/UserDataRoot.h"
#include "data/records/UserAnimInfo.h"
#include "data/records/UserAnimInfos.h"
#include "data/records/UserAntInfos.h"
#include "data/records/UserBackPackInfo.h"
#include "data/records/UserBranchAnimInfo.h"
#include "data/records/UserPropInfo.h"
#include "data/records/UserResInfo.h"
#include "data/records/UserGardenInfo.h"
#include "data/records/UserGardenItemInfo.h"
#include "data/records/UserMapInfos.h"
#include "data/stores/UserAllAnimsData.h"
#include "data/stores/UserAllAntData.h"
#include "data/stores/UserBackPackData.h"
#include "data/stores/UserGardenData.h"
#include "data/stores/UserMapData.h"
#include "data/stores/UserResData.h"
#include "data/tables/MapBranchData.h"
#include "data/persist/ModelDataRoot.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "windows/garden/GardenCatalogueRules.h"

namespace balance {
namespace {

using namespace tools;
using namespace Nq::Game;
using namespace Nq::Game::Data;
using NQ::Core::Num::IdleNum;

// Paths that end in a slash are prefixes, completed with a child's name at the point of use.
// kMergeOK and kWaiterPage name a whole element and are passed on as they are.
constexpr const char* kMergeView = "UIRoot/UIManager/Container/Center/MergeAntView(Clone)/";
constexpr const char* kPlaces = "UIRoot/UIManager/Container/Center/MergeAntView(Clone)/BG/Down/BG/Scroll/Grid/";
constexpr const char* kMergeOK =
    "UIRoot/UIManager/Container/Center/MergeAntView(Clone)/go_MerageAntPanel/Info/go_MerageAntGrid/btn_MerageAntOK";
constexpr const char* kWaiterPage = "UIRoot/UIManager/Container/Center/AntWaiterView(Clone)";
constexpr const char* kTrain = "UIRoot/UIManager/Container/Center/AntWaiterView(Clone)/BG/TrainPanel/";
constexpr const char* kGuests = "UIRoot/UIManager/Container/Center/CustomerView(Clone)/BG/Info/BG/";
constexpr const char* kGuestUp = "UIRoot/UIManager/Container/Center/CustomUpgradeView(Clone)/BG/";
constexpr const char* kGardenMenu = "UIRoot/UIManager/Container/Center/GardenMenuView(Clone)/AnimGo/";
constexpr const char* kGarden = "UIRoot/UIManager/Container/Center/GardenView(Clone)/Parent/";
constexpr const char* kBag = "UIRoot/UIManager/Container/Center/BackpackView(Clone)/AnimGo/";
constexpr const char* kUse = "UIRoot/UIManager/Container/Center/UsePropView(Clone)/AnimGo/";
constexpr const char* kShopList = "UIRoot/UIManager/Container/Center/ShopSceneView(Clone)/BG/Scroll/go_Grid/";
constexpr const char* kBranches = "UIRoot/UIManager/Container/Center/MapBranchView(Clone)/BG/";
// How often (in turns) the player looks at each page, and the first turn it may.
constexpr int kPageEvery = 120;
// Taken with the remainder 100 in Features, this puts the props at turns 100, 700, 1300 and so on.
constexpr int kPropsEvery = 600;
// Taken with the remainder 110 in Features, this gives turns 110, 1010, 1910 and so on.
constexpr int kDailyEvery = 900;

UserDataRoot& Root() {
    return UserDataRoot::Instance();
}

// The tab's page left for the main screen (a waiter's unlock, for one, opens the Waiter tab).
void BackToMain(PlayerHost& host) {
    // UISceneType::All counts as being on the main screen already, so no tab is pressed and no
    // game time passes.
    if (GameGlobal::IntoUISceneType == UISceneType::Main || GameGlobal::IntoUISceneType == UISceneType::All) return;
    // When the Main tab cannot be pressed the call returns silently. Callers get no result, which
    // is why the rules that follow test their own button before pressing it.
    if (!Interactable(std::string(kMenu) + "Grid/Main")) return;
    host.Note("goes back to the main screen");
    host.Click(std::string(kMenu) + "Grid/Main");
    host.Run(kWindowOut);
}

// Closes a window by the first of its own closing buttons there is.
void CloseView(PlayerHost& host, const std::string& view) {
    // A view that is not there is no error, so callers may name a window that opens only
    // sometimes, or one that may have closed by itself.
    TesselEngine::GameObject* g = TesselEngine::GameObject::Find(view);
    if (!g) return;
    if (auto b = FindButton(g, {"Exit", "btn_Exit", "Btn_Exit", "Btn_Close", "Close", "CloseBtn", "Btn_BackMain"})) {
        host.Click(*b);
        host.Run(kWindowOut);
    }
}

}  // namespace

// Keeps the minute of the first call for each feature name; later calls change nothing and write
// no note. The rules call it next to their counters, after the press or result that counts, so
// merely opening a page does not mark a feature as played.
void ScriptedPlayer::First(PlayerHost& host, const std::string& feature) {
    if (firstPlayed.count(feature)) return;
    firstPlayed[feature] = host.Minute();
    host.Note("first plays: " + feature);
}

// The remainders spread the pages over the turns so that they seldom share one: in each 120 turns
// waiters come at 20, guests at 50, the garden at 80 and the branch at 110. They can still meet:
// turn 110 runs DailyDiamonds and then NextBranch, so each page rule has to leave the main screen
// usable for the next. A new remainder must be below its period, or the rule never runs.
void ScriptedPlayer::Features(PlayerHost& host) {
    ++turns_;
    BackToMain(host);
    // Tried on every turn, since it returns before any press while an ant place is free.
    Merge(host);
    if (turns_ % kPageEvery == 20) TrainWaiters(host);
    if (turns_ % kPageEvery == 50) Guests(host);
    if (turns_ % kPageEvery == 80) BuyGarden(host);
    if (turns_ % kPropsEvery == 100) UseProps(host);
    if (turns_ % kDailyEvery == 110) DailyDiamonds(host);
    if (turns_ % kPageEvery == 110) NextBranch(host);
}

// Chooses the three ants from the saved records first and only then opens the window, so no game
// time is spent there when no level has three. The picked ants are found in the window by their
// uid, which names their place in the grid.
void ScriptedPlayer::Merge(PlayerHost& host) {
    auto ants = Root().GetData<UserAllAntData>().GetInfo(kMap);
    if (!ants || ants->CurTotalAntNum() < ants->CurTotalMaxAntNum()) return;  // hiring comes first
    if (!Interactable(std::string(kMain) + "Merge")) return;
    // Three ants of the lowest level that has three (level 7 is the top).
    std::map<int, std::vector<std::string>> byLevel;
    for (const auto& a : ants->CurTotalAntInfoList)
        if (a && a->AntLv < 7) byLevel[a->AntLv].push_back(a->Uid.str());
    // The map iterates by rising level, so the first group of three or more is the lowest. With
    // two ants of level 1, three of level 2 and four of level 3, level 2 is taken. The pointer
    // refers into byLevel, which must not change while it is in use.
    const std::vector<std::string>* three = nullptr;
    for (const auto& [level, uids] : byLevel)
        if (uids.size() >= 3) {
            three = &uids;
            break;
        }
    if (!three) return;
    const std::vector<std::string> picked(three->begin(), three->begin() + 3);
    const int before = ants->CurTotalAntNum();
    host.Note("merges three ants");
    host.Click(std::string(kMain) + "Merge");
    host.Run(kWindowIn + 0.5f);
    // Without the window there is nothing to pick from or to close, so the turn's merge ends here.
    if (!Shown(std::string(kMergeView) + "BG")) return;
    for (const std::string& uid : picked) {
        host.Click(std::string(kPlaces) + uid + "/Icon");
        host.Run(0.2f);
    }
    // If the picks did not make the button pressable, the merge is skipped and the window is still
    // closed below.
    if (Interactable(std::string(kMergeView) + "BG/Top/Merge")) {
        host.Click(std::string(kMergeView) + "BG/Top/Merge");
        if (WaitShown(host, kMergeOK, 15.0f)) {
            host.Run(0.5f);
            host.Click(kMergeOK);
            host.Run(1.5f);
        }
    }
    host.Click(std::string(kMergeView) + "BG/Exit");
    host.Run(kWindowOut);
    // The result is judged by the ant total and not by the presses: with 12 ants before, only a
    // total below 12 counts as a merge.
    if (ants->CurTotalAntNum() < before) {
        ++merges;
        First(host, "merge");
    }
}

// Selects each waiter card in turn and presses the train button while it stays pressable. One
// visit makes at most 8 x 30 = 240 presses, about 24 seconds of game time for the presses alone.
void ScriptedPlayer::TrainWaiters(PlayerHost& host) {
    if (!Interactable(std::string(kMenu) + "Grid/Waiter")) return;
    host.Click(std::string(kMenu) + "Grid/Waiter");
    host.Run(kWindowIn + 0.5f);
    // The early unlock for diamonds is offered now and then: declined.
    CloseView(host, std::string(kCenter) + "PayWaiterView(Clone)");
    if (Shown(kWaiterPage)) {
        for (int card = 0; card < 8; ++card) {
            const std::string content = std::string(kTrain) + "AntWaiterItems/" + std::to_string(card) + "/Content";
            // Cards are numbered from 0 without gaps, so the first one not shown ends the list.
            if (!Shown(content)) break;
            host.Click(content);
            host.Run(0.3f);
            if (Interactable(std::string(kTrain) + "Magnification/1")) host.Click(std::string(kTrain) + "Magnification/1");
            for (int n = 0; n < 30 && Interactable(std::string(kTrain) + "Btn_Train"); ++n) {
                host.Note("trains waiter " + std::to_string(card));
                host.Click(std::string(kTrain) + "Btn_Train");
                host.Run(0.1f);
                // Counts presses of a pressable button; no record is compared before and after,
                // unlike in Merge or Guests.
                ++trainings;
                First(host, "waiter training");
            }
        }
    }
    BackToMain(host);
}

// Lists the affordable guests before opening the window, then checks the gold again before each
// press, because every raise lowers it. With 100 gold and prices of 60 and 70 both guests are
// listed; after the first raise 40 is left, so the second guest's window is opened and closed
// without a press.
void ScriptedPlayer::Guests(PlayerHost& host) {
    auto anims = Root().GetData<UserAllAnimsData>().GetInfo(kMap);
    const int branch = CurrentBranch();
    UserBranchAnimInfo* guests = anims ? anims->GetUserBranchAnimInfo(branch) : nullptr;
    if (!guests || !Interactable(std::string(kMain) + "Animal")) return;
    // The guests whose next level the gold covers.
    std::vector<int> kinds;
    // A guest at its top level or without a next price is left out, so the price is read only
    // where there is one.
    for (const auto& a : guests->AnimalInfo_List)
        if (a && a->CurLevel < a->MaxLevel && a->NextUpdPiece && *a->NextUpdPiece <= Gold()) kinds.push_back(a->AnimId);
    if (kinds.empty()) return;
    host.Click(std::string(kMain) + "Animal");
    host.Run(kWindowIn);
    for (int kind : kinds) {
        const std::string row = std::string(kGuests) + "go_CustomerPanel/Customer/Grid/" + std::to_string(kind) + "/Button";
        if (!Press(host, row)) continue;
        host.Run(kWindowIn);
        if (!Shown(std::string(kGuestUp) + "Panel")) continue;
        UserAnimInfo* guest = guests->AnimalInfo_List.empty() ? nullptr : anims->GetAnimalInfo(branch, kind);
        // The level is tested before the price, so the price of a guest at its top level is not
        // read. Ten raises per guest and visit is the limit.
        for (int n = 0; n < 10 && guest && guest->CurLevel < guest->MaxLevel && *guest->NextUpdPiece <= Gold() &&
                            Interactable(std::string(kGuestUp) + "Panel/BottomPanel/Upgrade");
             ++n) {
            const int level = guest->CurLevel;
            host.Note("raises guest " + std::to_string(kind) + " to level " + std::to_string(level + 1));
            host.Click(std::string(kGuestUp) + "Panel/BottomPanel/Upgrade");
            host.Run(0.2f);
            // A press that raised nothing would be repeated with the same outcome, so the loop
            // stops and the count stays true to the record.
            if (guest->CurLevel <= level) break;
            ++guestUpgrades;
            First(host, "guest level");
        }
        host.Click(std::string(kGuestUp) + "Exit");
        host.Run(kWindowOut);
    }
    host.Click(std::string(kGuests) + "Exit");
    host.Run(kWindowOut);
}

// Asks the catalogue rules which item can be bought, then buys it through its card in the window,
// up to five items a visit.
void ScriptedPlayer::BuyGarden(PlayerHost& host) {
    auto garden = Root().GetData<UserGardenData>().GetInfo(kMap);
    if (!garden || !garden->IsUnlock || !Interactable(std::string(kMenu) + "Grid/Garden")) return;
    auto res = Root().GetData<UserResData>().GetInfo(-1);
    // Returns the first item in list order that is priced in gold, open for buying and accepted by
    // the press rule, or null. It is called again before each purchase because gold and item
    // states change with every buy. The pointer belongs to the garden's list.
    auto buyable = [&]() -> UserGardenItemInfo* {
        for (const auto& item : garden->UserGardenItemInfo_List)
            if (item && item->BuyNeedResType == GameResType::Gold &&
                GardenCatalogueRules::State(*item, garden.get()) == ItemShowState::CanBuy && res &&
                GardenCatalogueRules::PressItem(*item, *res) == GardenCatalogueRules::Press::OpenPanel)
                return item.get();
        return nullptr;
    };
    if (!buyable()) return;
    host.Click(std::string(kMenu) + "Grid/Garden");
    host.Run(kWindowIn + 0.5f);
    if (Interactable(std::string(kGardenMenu) + "Btn_OpenBuy")) {
        host.Click(std::string(kGardenMenu) + "Btn_OpenBuy");
        host.Run(kWindowIn + 0.5f);
        TesselEngine::GameObject* grid = TesselEngine::GameObject::Find(std::string(kGarden) + "BG/Scroll/Grid");
        for (int n = 0; n < 5 && grid; ++n) {
            UserGardenItemInfo* item = buyable();
            if (!item) break;
            // The item's card, named by its id in its type's block.
            std::optional<std::string> card;
            TesselEngine::Transform* blocks = grid->transform();
            // Items sit in one block per type, so the blocks are searched until one holds a card
            // with the item's id; a block without a TypeItemGrid is passed over.
            for (int b = 0; b < blocks->childCount() && !card; ++b)
                if (TesselEngine::Transform* cards = blocks->GetChild(b)->Find("TypeItemGrid"))
                    if (TesselEngine::Transform* c = cards->Find(std::to_string(item->ItemId)))
                        card = PathOf(c->gameObject());
            // Trying again would not help: buyable() would return the same item, so the visit
            // ends.
            if (!card) break;
            const int bought = item->CurBuyNum;
            host.Note("buys garden item " + std::to_string(item->ItemId));
            if (!Press(host, *card)) break;
            host.Run(0.6f);
            if (Shown(std::string(kGarden) + "BuyItemSuccPanel/BG/Btn_Ok")) {
                host.Click(std::string(kGarden) + "BuyItemSuccPanel/BG/Btn_Ok");
                host.Run(kWindowOut);
            }
            // An unchanged count means the purchase did not go through, and the next round would
            // choose the same item again.
            if (item->CurBuyNum <= bought) break;
            ++gardenBuys;
            First(host, "garden");
        }
        host.Click(std::string(kGarden) + "BG/Btn_Exit");
        host.Run(kWindowOut);
    }
    // Stands outside the block above, so the garden menu is also left when its buy button could
    // not be pressed.
    if (Shown(std::string(kGardenMenu) + "Btn_BackMain")) {
        host.Click(std::string(kGardenMenu) + "Btn_BackMain");
        host.Run(kWindowOut);
    }
    BackToMain(host);
}

// Opens the backpack only when some prop has a positive number. The Backpack button is tested
// after the press on Down and a short wait, not before.
void ScriptedPlayer::UseProps(PlayerHost& host) {
    auto pack = Root().GetData<UserBackPackData>().GetInfo(-1);
    bool any = false;
    if (pack)
        for (const auto& p : pack->UserPropInfos) any = any || (p && p->PropNum > 0);
    if (!any || !Shown(std::string(kTop) + "Down")) return;
    host.Click(std::string(kTop) + "Down");
    host.Run(0.6f);
    if (!Interactable(std::string(kTop) + "Backpack")) return;
    host.Click(std::string(kTop) + "Backpack");
    host.Run(kWindowIn);
    const std::string cells = std::string(kBag) + "Prop/Viewport/PorpList/";
    // Two limits run together: cell moves on every round, also after a continue, while n grows
    // only when a prop is used. If cell 0 has no pressable button and cells 1, 2 and 3 are used, n
    // reaches 3 and cell 4 is not looked at.
    for (int n = 0, cell = 0; n < 3 && cell < 40; ++cell) {
        const std::string use = cells + std::to_string(cell) + "/Btn_UsePorp";
        if (!Shown(cells + std::to_string(cell))) break;
        if (!Interactable(use)) continue;
        host.Click(use);
        host.Run(kWindowIn);
        if (!Interactable(std::string(kUse) + "Btn_UsePorp")) {
            CloseView(host, std::string(kCenter) + "UsePropView(Clone)");
            continue;
        }
        host.Note("uses the prop of backpack cell " + std::to_string(cell));
        host.Click(std::string(kUse) + "Btn_UsePorp");
        host.Run(kWindowOut);
        // Does nothing if the window has already closed after the use.
        CloseView(host, std::string(kCenter) + "UsePropView(Clone)");
        ++propsUsed;
        ++n;
        First(host, "props");
    }
    CloseView(host, std::string(kCenter) + "BackpackView(Clone)");
}

void ScriptedPlayer::DailyDiamonds(PlayerHost& host) {
    if (!GameGlobal::IsShopOpen || !Interactable(std::string(kMenu) + "Grid/Shop")) return;
    host.Click(std::string(kMenu) + "Grid/Shop");
    host.Run(kWindowIn);
    const std::string daily = std::string(kShopList) + "go_Daily/btn_DailyReceive";
    // The Free child of the button tells whether there is something to claim; without it the shop
    // is simply left again.
    if (Shown(daily + "/Free")) {
        const int before = Diamonds();
        host.Note("claims the daily diamonds");
        Press(host, daily);
        // Only a rise in the diamonds counts as a claim.
        if (Diamonds() > before) {
            ++dailyClaims;
            First(host, "daily diamonds");
        }
    }
    BackToMain(host);
}

// Handles two cases in one visit to the map: opening the next branch, and moving to a branch that
// is open but not yet played. With two branches open, branch 1 current and too few medals for
// branch 3, it only moves to branch 2.
void ScriptedPlayer::NextBranch(PlayerHost& host) {
    auto maps = Root().GetData<UserMapData>().GetInfo(-1);
    if (!maps || !Interactable(std::string(kMenu) + "Grid/Map")) return;
    // The next branch of map 1, once the medals reach its price.
    int open = 0;
    for (const auto& m : maps->UserMapInfo_List)
        if (m && m->MapId == kMap) open = static_cast<int>(m->CurOpenBranchs.size());
    // The number of open branches serves as the number of the newest one, so branches must open in
    // order from 1. When there is no further branch the null result makes unlock false.
    const MapBranchBaseInfo* next = ModelDataRoot::Instance().GetData<MapBranchData>().GetBranchBaseInfo(kMap, open + 1);
    const bool unlock = next && Medals() >= next->UnlockResNum;
    const bool move = open > CurrentBranch();
    if (!unlock && !move) return;
    host.Click(std::string(kMenu) + "Grid/Map");
    host.Run(kWindowIn);
    const std::string item = std::string(kBranches) + "Scroll/Grid/" + std::to_string(kMap) + "-";
    if (unlock && Press(host, item + std::to_string(open + 1))) {
        host.Note("opens branch " + std::to_string(open + 1));
        host.Run(kWindowIn);
        ++branchesOpened;
        First(host, "branch " + std::to_string(open + 1));
        // Raises the local number so that the move below aims at the branch just opened.
        open += 1;
    }
    // The newest branch is played from now on.
    if (open > CurrentBranch() && Press(host, item + std::to_string(open))) {
        host.Note("moves to branch " + std::to_string(open));
        host.Run(3.0f);
    }
    // The exit is pressed only while it is shown, since the move may have taken the window away.
    if (Shown(std::string(kBranches) + "Exit")) {
        host.Click(std::string(kBranches) + "Exit");
        host.Run(kWindowOut);
    }
    BackToMain(host);
}

}  // namespace balance
