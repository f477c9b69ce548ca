/*
 * Plays the colony by fixed rules, one turn at a time. Each rule reads the live records and tables
 * to decide, then acts through the host: Act calls a handler directly, Click presses a scene path,
 * and Run lets game time pass so that windows can open and close. Gold is read again before each
 * purchase, so earlier rules in a turn have first claim on it. The rules share no plan between
 * turns, only the counters and lists that report what was done.
 */
#include "ScriptedPlayer.h"

#include "PlayerTools.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "core/num/IdleNum.h"
#include "data/persist/ModelDataRoot.h"
#include "data/persist/UserDataRoot.h"
#include "data/records/UserAntInfos.h"
#include "data/records/UserBuildInfo.h"
#include "data/records/UserBuildInfos.h"
#include "data/records/UserHouseInfo.h"
#include "data/records/UserHouseInfos.h"
#include "data/records/UserInfo.h"
#include "data/records/UserResInfo.h"
#include "data/stores/UserAllAntData.h"
#include "data/stores/UserAllBuildData.h"
#include "data/stores/UserAllHouseData.h"
#include "data/stores/UserData.h"
#include "data/stores/UserResData.h"
#include "data/tables/HouseTypeBaseInfos.h"
#include "data/tables/HouseTypeData.h"
#include "data/tables/MainViewHireType.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/object/Transform.h"
#include "engine/ui/Button.h"
#include "rooms/HouseCtrl.h"
#include "windows/ants/MergeAntRules.h"
#include "windows/room/HouseUpgradeRules.h"
#include "world/MapManager.h"

namespace balance {
namespace {

using namespace Nq::Game;
using namespace Nq::Game::Data;
using NQ::Core::Num::IdleNum;

using namespace tools;
constexpr const char* kResearchView = "HouseResearchView(Clone)";
constexpr const char* kResearch = "UIRoot/UIManager/Container/Center/HouseResearchView(Clone)/BG/Info/BG/";
constexpr const char* kUpgradeView = "HouseUpgradeView(Clone)";
constexpr const char* kUpgrade = "UIRoot/UIManager/Container/Center/HouseUpgradeView(Clone)/BG/";
constexpr const char* kSelect = "UIRoot/UIManager/Container/Center/BuildSelectView(Clone)/AnimGo/";
// Upgrades bought in one visit of the upgrade window at most (the game runs on meanwhile).
constexpr int kUpgradesPerTurn = 40;

UserDataRoot& Root() {
    return UserDataRoot::Instance();
}
// The live record, not a snapshot: callers hold it across presses and see its lists change. It may
// be null, which they check.
std::shared_ptr<UserHouseInfos> Houses() {
    return Root().GetData<UserAllHouseData>().GetInfo(kMap);
}
MapManager* Map() {
    return TesselEngine::Object::FindObjectOfType<MapManager>();
}
int Branch() {
    return CurrentBranch();
}
bool IsOpen(UserHouseStatus s) {
    return s == UserHouseStatus::UHS_Opened || s == UserHouseStatus::UHS_Renting;
}

// The developed type of the best rent on the map (the table lists types in rising order).
std::optional<HouseType> BestDevelopedType(const UserHouseInfos& houses) {
    // Compares the numeric values of the types, so the order of the developed list does not
    // matter: 2, 5, 3 gives 5. An empty list gives nothing.
    std::optional<HouseType> best;
    for (HouseType t : houses.DevelopedHouseType_List)
        if (!best || static_cast<int>(t) > static_cast<int>(*best)) best = t;
    return best;
}

// The next type to develop for gold: the first undeveloped gold type of the table, if its
// medals are there; nothing when the next undeveloped one wants more medals or diamonds.
const HouseTypeBaseInfo* NextGoldType(const UserHouseInfos& houses) {
    // The first undeveloped gold row settles the answer. With 10 medals, a row that wants 12 gives
    // null even if a later one wants 8. Rows priced in another resource are passed over. The gold
    // price is not tested here, so callers compare it with Gold() themselves.
    auto& table = ModelDataRoot::Instance().GetData<HouseTypeData>();
    for (const HouseTypeBaseInfo& row : table.GetAllHouseTypeBaseInfo(kMap)) {
        const auto& dev = houses.DevelopedHouseType_List;
        if (std::find(dev.begin(), dev.end(), row.HouseType) != dev.end()) continue;
        if (row.GameResType != GameResType::Gold) continue;
        return Medals() >= row.UnlockMedalNum ? &row : nullptr;
    }
    return nullptr;
}

}  // namespace

// The order matters. Pop-ups go first because a window on top would take the presses meant for
// what lies under it. Rooms and research come before hiring and upgrades, so the cheaper,
// repeatable purchases get only the gold that is left.
void ScriptedPlayer::Turn(PlayerHost& host) {
    ClosePopUps(host);
    CollectAndClean(host);
    StartNextRoom(host);
    Research(host);
    Hire(host);
    Upgrade(host);
    Features(host);
}

// Closes one window per round and looks at the scene afresh each time, since closing one may
// reveal or bring up another. It ends as soon as no view offers a button it may press.
void ScriptedPlayer::ClosePopUps(PlayerHost& host) {
    // Known pop-ups and the button a thrifty player without ads presses.
    static const std::vector<std::pair<std::string, std::vector<std::string>>> known = {
        {"TreasureChestView(Clone)", {"OK", "Cancel", "Exit"}},
        {"CanDigHouseTipView(Clone)", {"Btn_Ok", "Btn_Close"}},
        {"UpgradeRewardView(Clone)", {"Cancel", "Exit"}},
        {"OutLineRewardView(Clone)", {"Cancel", "Exit"}},
    };
    static const std::vector<std::string> anyClose = {"Cancel", "Btn_Cancel", "Exit",     "btn_Exit", "Btn_Exit",
                                                      "Close",  "Btn_Close",  "CloseBtn", "Btn_Ok",   "OK"};
    static const std::vector<std::string> buyBlackAnts = {"Buy"};
    // The bound keeps a window that stays open after its press from holding the turn forever.
    for (int round = 0; round < 8; ++round) {
        TesselEngine::GameObject* center = TesselEngine::GameObject::Find(kCenterContainer);
        if (!center) return;
        std::optional<std::string> press;
        bool buying = false;
        TesselEngine::Transform* t = center->transform();
        // The view drawn last is on top and takes the press: close from the top down.
        for (int i = t->childCount() - 1; i >= 0 && !press; --i) {
            TesselEngine::GameObject* view = t->GetChild(i)->gameObject();
            // The main view is the screen the other rules work on, so it is never a candidate for
            // closing.
            if (!view->activeInHierarchy() || view->name() == "MainView(Clone)") continue;
            const std::vector<std::string>* names = &anyClose;
            bool isKnown = false;
            // A listed view uses its own button order. The treasure chest tries "OK" first, while
            // the general list tries it last, after every way to cancel or close.
            for (const auto& [name, buttons] : known)
                if (view->name() == name) {
                    names = &buttons;
                    isKnown = true;
                }
            // The black ants' offer is taken when the diamonds play gave cover it (they go to the
            // backpack, whose props the player uses).
            const auto blackAnts = MergeAntRules::BlackAntCost();
            // With a cost of 50, holding 50 diamonds buys and holding 49 does not. In the second
            // case the offer falls back to the general closing buttons and is recorded among the
            // other views.
            if (view->name() == "PayBlackAntView(Clone)" && blackAnts && Diamonds() >= *blackAnts) {
                names = &buyBlackAnts;
                isKnown = true;
                buying = true;
            }
            // A view without a usable button leaves `press` empty, and the loop goes on to the
            // view beneath it.
            press = FindButton(view, *names);
            if (press && !isKnown) otherViews.insert(view->name());
        }
        if (!press) return;
        // Gathers the active views of the five containers for the event note only; nothing is
        // decided from it.
        std::string views;
        for (const char* c : {"Top", "Left", "Center", "Right", "Bottom"})
            if (auto* g = TesselEngine::GameObject::Find(std::string("UIRoot/UIManager/Container/") + c))
                for (int i = 0; i < g->transform()->childCount(); ++i) {
                    auto* v = g->transform()->GetChild(i)->gameObject();
                    if (v->activeInHierarchy()) views += std::string(" ") + c + "/" + v->name();
                }
        host.Note("closes " + *press + " (shown:" + views + ")");
        host.Run(kWindowIn);  // its enter animation
        // Only a click the host reports as done is counted, so popUpsClosed and closedAt grow
        // together.
        if (host.Click(*press)) {
            ++popUpsClosed;
            closedAt.push_back(host.Minute());
        }
        if (buying) First(host, "black ants");
        host.Run(kWindowOut);
    }
}

// Works on the rooms of the current branch by calling their handlers directly, so no window is
// opened and no game time is run here.
void ScriptedPlayer::CollectAndClean(PlayerHost& host) {
    MapManager* map = Map();
    if (!map) return;
    for (HouseCtrl* c : map->GetHouseCtrls(Branch())) {
        if (!c) continue;
        const UserHouseInfo* room = c->Record();
        if (!room || !IsOpen(room->HouseStatus)) continue;
        // A room that is already collecting is left alone, so one collection is not tapped and
        // counted again. coinTaps counts rooms tapped, not coins: a room holding both gold and
        // diamonds adds one.
        if ((c->RentGoldCount() > 0 || c->RentDiamondCount() > 0) && !c->IsCollecting()) {
            host.Act([c] { c->CollectRentGold(); });
            ++coinTaps;
        }
        // Separate from the coins: a room with both rent and dust gets both taps in the same turn.
        if (room->CurDustNum > 0) {
            host.Act([c] { c->ClickHouseHandler(); });
            ++dustTaps;
        }
    }
}

// Expects the research window to be open already and leaves closing it to the caller. Success is
// judged by the developed list growing, because Press returning true says only that the button was
// pressed. For type 3 on map 1 the grid entry is named "1#3".
bool ScriptedPlayer::DevelopInWindow(PlayerHost& host, int type) {
    auto houses = Houses();
    const size_t before = houses ? houses->DevelopedHouseType_List.size() : 0;
    Press(host, std::string(kResearch) + "go_HousePanel/House/Grid/" + std::to_string(kMap) + "#" +
                    std::to_string(type) + "/GoldDevelop");
    if (!houses || houses->DevelopedHouseType_List.size() <= before) {
        host.Note("research of type " + std::to_string(type) + " did not take");
        return false;
    }
    ++researches;
    return true;
}

// Moves at most one room forward per turn: it researches a type the room waits for, resumes a
// paused dig, or starts a new room with the best developed type. Every test that can fail without
// touching the game comes before the first tap.
void ScriptedPlayer::StartNextRoom(PlayerHost& host) {
    MapManager* map = Map();
    auto houses = Houses();
    if (!map || !houses) return;
    const int branch = Branch();
    auto builds = Root().GetData<UserAllBuildData>().GetInfo(kMap);
    const UserBuildInfo* job = builds ? builds->GetUserBuildInfo(branch) : nullptr;
    // The next room: the lowest-numbered one still locked or paused.
    HouseCtrl* next = nullptr;
    // The whole list is searched rather than stopping at the first match, so the controllers'
    // order does not matter. With room 7 open, 9 locked and 8 paused, the result is 8.
    for (HouseCtrl* c : map->GetHouseCtrls(branch)) {
        const UserHouseInfo* r = c ? c->Record() : nullptr;
        if (!r) continue;
        if (r->HouseStatus != UserHouseStatus::UHS_UnLock && r->HouseStatus != UserHouseStatus::UHS_DigPause) continue;
        if (!next || c->HouseId() < next->HouseId()) next = c;
    }
    if (!next) return;
    // A paused job does not block, because tapping the lock is what resumes it.
    if (job && job->BuildType != BuildType::BT_DigPause) return;  // a dig or build runs
    auto ants = Root().GetData<UserAllAntData>().GetInfo(kMap);
    const int condition = next->JudgeCanUnlockHouse();
    if (condition == 2) return;  // the open rooms' total level is short: upgrades come first
    if (condition == 1) {
        // The room asks for a room type: the lock's tap opens research, where it is developed.
        const HouseTypeBaseInfo* row = NextGoldType(*houses);
        // Without the medals or the gold the lock is not tapped at all, so no window opens that
        // would have to be closed again.
        if (!row || Gold() < row->GoldPrice) return;
        host.Note("taps the lock of room " + std::to_string(next->HouseId()) + " to research type " +
                  std::to_string(static_cast<int>(row->HouseType)));
        host.Act([next] { next->UnLcokHouseHandler(); });
        host.Run(kWindowIn);
        DevelopInWindow(host, static_cast<int>(row->HouseType));
        // The window is closed whether or not the research took. The room itself is not started
        // here; a later turn tests its condition again.
        host.Click(std::string(kResearch) + "Exit");
        host.Run(kWindowOut);
        return;
    }
    if (!ants || ants->CurTotalAntNum() < 1) return;  // the lock does nothing without an ant
    host.Note("taps the lock of room " + std::to_string(next->HouseId()));
    host.Act([next] { next->UnLcokHouseHandler(); });
    if (job) return;  // a paused dig goes on
    host.Run(kWindowIn);
    // The tap may bring up either of two windows, and each has its own grid and confirm button. If
    // neither shows, nothing is pressed or counted.
    if (Shown(std::string(kCenter) + kResearchView)) {
        const auto best = BestDevelopedType(*houses);
        bool started = false;
        // The type must be selected before confirming. If either press fails, the window is closed
        // through Exit instead, so it does not stay open over the main view.
        if (best && Press(host, std::string(kResearch) + "go_HousePanel/House/Grid/" + std::to_string(kMap) + "#" +
                                    std::to_string(static_cast<int>(*best))))
            started = host.Click(std::string(kResearch) + "go_HousePanel/btn_HouseConfirm");
        if (!started) host.Click(std::string(kResearch) + "Exit");
        if (started) ++roomsStarted;
        host.Run(kWindowOut);
    } else if (Shown(std::string(kSelect))) {
        // The build select window lists the developed types; the last is the best.
        int last = -1;
        while (Shown(std::string(kSelect) + "ContentView/Content/HouseTypeItem_" + std::to_string(last + 1))) ++last;
        bool started = false;
        if (last >= 0 &&
            Press(host, std::string(kSelect) + "ContentView/Content/HouseTypeItem_" + std::to_string(last)))
            started = host.Click(std::string(kSelect) + "Btn_Confirm");
        if (!started) host.Click(std::string(kSelect) + "Btn_Close");
        if (started) ++roomsStarted;
        host.Run(kWindowOut);
    }
}

// Develops the next gold type from the main view's button, without waiting for a room to ask for
// it. It needs the full price in hand, read after StartNextRoom may have spent some gold.
void ScriptedPlayer::Research(PlayerHost& host) {
    auto houses = Houses();
    if (!houses || !Shown(std::string(kMain) + "HouseResearch")) return;
    const HouseTypeBaseInfo* row = NextGoldType(*houses);
    if (!row || Gold() < row->GoldPrice) return;
    host.Note("researches type " + std::to_string(static_cast<int>(row->HouseType)));
    if (!host.Click(std::string(kMain) + "HouseResearch")) return;
    host.Run(kWindowIn);
    // If the window did not come up there is nothing to press or close, and the next turn tries
    // again.
    if (Shown(std::string(kCenter) + kResearchView)) {
        DevelopInWindow(host, static_cast<int>(row->HouseType));
        host.Click(std::string(kResearch) + "Exit");
        host.Run(kWindowOut);
    }
}

// Hires up to five ants a turn. The ant record is live, so the count, the limit and the price are
// read anew in each round. With 3 ants and 5 places, two hires succeed and the third round
// returns.
void ScriptedPlayer::Hire(PlayerHost& host) {
    auto ants = Root().GetData<UserAllAntData>().GetInfo(kMap);
    auto user = Root().GetData<UserData>().GetInfo(-1);
    if (!ants || !user || !ants->RealNextUpdGold) return;
    for (int i = 0; i < 5; ++i) {
        if (ants->CurTotalAntNum() >= ants->CurTotalMaxAntNum()) return;
        if (user->HireType != MainViewHireType::Price || Gold() < *ants->RealNextUpdGold) return;
        const int before = ants->CurTotalAntNum();
        host.Note("hires for " + ants->RealNextUpdGold->ToString());
        if (!host.Click(std::string(kMain) + "Hire")) return;
        host.Run(0.2f);
        // The ant count is the proof of a hire. If it did not rise the turn's hiring ends, rather
        // than pressing the same button again to no effect.
        if (ants->CurTotalAntNum() <= before) return;
        ++hires;
    }
}

// Buys the cheapest affordable upgrade again and again, wherever it is in the branch. The choice
// is made anew after each purchase, because both the gold and that track's price may have changed.
void ScriptedPlayer::Upgrade(PlayerHost& host) {
    MapManager* map = Map();
    auto houses = Houses();
    if (!map || !houses) return;
    auto& table = ModelDataRoot::Instance().GetData<HouseTypeData>();
    const int branch = Branch();
    // The cheapest covered track of the branch's open rooms.
    auto cheapest = [&]() -> std::optional<std::pair<HouseCtrl*, int>> {
        std::optional<std::pair<HouseCtrl*, int>> best;
        IdleNum bestPrice;
        const IdleNum gold = Gold();
        for (HouseCtrl* c : map->GetHouseCtrls(branch)) {
            UserHouseInfo* room = c ? c->Record() : nullptr;
            if (!room || !IsOpen(room->HouseStatus)) continue;
            for (int t = 0; t < Nq::Game::Data::kHouseUpgradeTypeCount; ++t) {
                const auto track = static_cast<HouseUpgradeType>(t);
                const HouseUpgradeBaseInfo* row = table.GetHouseUpgradeBaseInfo(kMap, track);
                // The row is tested first because AtMax dereferences it. A track the room does not
                // have or has already finished is skipped.
                if (!row || !HouseUpgradeRules::Track(*room, track) || HouseUpgradeRules::AtMax(*room, track, *row))
                    continue;
                const IdleNum price = HouseUpgradeRules::Price(*room, track, houses.get());
                // Dropping what the gold does not cover means an empty result also says that
                // nothing can be bought. With 100 gold and prices 120, 40 and 40, the first 40 is
                // picked, since an equal price does not replace it.
                if (price > gold) continue;
                if (!best || price < bestPrice) {
                    best = std::make_pair(c, t);
                    bestPrice = price;
                }
            }
        }
        return best;
    };
    auto pick = cheapest();
    if (!pick) return;
    HouseCtrl* shown = nullptr;
    for (int n = 0; pick && n < kUpgradesPerTurn; ++n, pick = cheapest()) {
        // The window serves one room, so it is closed and opened again only when the cheapest
        // track moves to another room. Successive upgrades of the same room stay in the open
        // window.
        if (pick->first != shown) {
            if (shown) {
                host.Click(std::string(kUpgrade) + "btn_Exit");
                host.Run(kWindowOut);
            }
            HouseCtrl* c = pick->first;
            host.Act([c] { c->UpgradeHouseClick(); });
            host.Run(kWindowIn);
            // Returns at once, as there is no upgrade window left to close.
            if (!Shown(std::string(kCenter) + kUpgradeView)) return;
            shown = c;
        }
        const IdleNum before = Gold();
        host.Note("upgrades track " + std::to_string(pick->second) + " of room " +
                  std::to_string(pick->first->HouseId()));
        if (!Press(host, std::string(kUpgrade) + "Scroll/Grid/" + std::to_string(pick->second) + "/btn_Price")) break;
        // Falling gold is the sign that the upgrade was bought. Without this check a press with no
        // effect would be repeated, and counted, until the limit for the turn.
        if (!(Gold() < before)) break;  // the press bought nothing
        ++upgrades;
        // A tenth level queues its reward window over this one: close this first.
        if (Shown(std::string(kCenter) + "UpgradeRewardView(Clone)")) break;
    }
    // Reached from the breaks as well as from the normal end of the loop. The window is looked up
    // again because it may have gone meanwhile. A reward window that then appears is left to
    // ClosePopUps.
    if (shown && Shown(std::string(kCenter) + kUpgradeView)) {
        host.Click(std::string(kUpgrade) + "btn_Exit");
        host.Run(kWindowOut);
    }
}

}  // namespace balance
