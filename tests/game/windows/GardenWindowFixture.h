#pragma once
// The garden and the guests of map 1 as a new map's records make them, in the real game scene with
// its main screen: the garden's items and steps, the branches opened, the customer kinds of a
// branch, the player's currencies, what the windows post and the last toast shown.
#include <string>

#include "../mainscreen/MainScreenFixture.h"
#include "data/records/UserBanchInfo.h"
#include "data/records/UserGardenInfo.h"
#include "data/records/UserGardenItemInfo.h"
#include "data/records/UserInfo.h"
#include "data/records/UserMapInfo.h"
#include "data/records/UserMapInfos.h"
#include "data/stores/UserData.h"
#include "data/stores/UserGardenData.h"
#include "data/stores/UserMapData.h"
#include "data/tables/GardenData.h"
#include "rooms/customers/AnimalsManager.h"
#include "uikit/toast/ToastView.h"
#include "windows/garden/GardenCatalogueRules.h"

namespace windows_test {

// What the garden's and the customers' windows post besides the currencies.
class GardenRecorder : public game_test::MessageRecorder {
public:
    using D = GameMessageDefine;
    GardenRecorder()
        : MessageRecorder("windows_test+GardenRecorder", {D::Garden_Buy_New_Item, D::Open_Garden_Item_Buy_View,
                                                          D::Unlock_One_Animal, D::Upgrade_Once_Branch_Animal}) {}
};

class GardenWindowTest : public mainscreen_test::MainScreenTest {
protected:
    void SetUp() override {
        MainScreenTest::SetUp();
        garden = std::make_shared<GardenRecorder>();
        gameMain->bindToMessage(garden);
    }

    std::shared_ptr<GardenRecorder> garden;

    static UserGardenInfo& Garden(int map = 1) { return *StoreOf<UserGardenData>().GetInfo(map); }
    static UserGardenItemInfo& Item(int id, int map = 1) { return *Garden(map).GetUserGardenItemInfo(id); }
    static UserInfo& User() { return *StoreOf<UserData>().GetInfo(-1); }
    // Opens a branch of map 1 in the map record (as unlocking it does).
    static void OpenBranch(int branch, int map = 1) {
        auto maps = StoreOf<UserMapData>().GetInfo(-1);
        if (maps->GetUserBanchInfo(map, branch)) return;
        UserMapInfo* rec = maps->GetUserMapInfo(map);
        ASSERT_NE(rec, nullptr);
        auto b = std::make_shared<UserBanchInfo>();
        b->MapId = map;
        b->BranchId = branch;
        rec->CurOpenBranchs.push_back(b);
    }
    // Buys the item's next step without paying (as a purchase before the test).
    static void Bought(int id, int times = 1) {
        for (int i = 0; i < times; ++i) ASSERT_TRUE(GardenCatalogueRules::Advance(Garden(), Item(id)));
    }
    static int Diamonds() { return Res().Diamond; }
    static void SetDiamonds(int d) { Res().Diamond = d; }
    // The text of the toast shown last, or "" when none was.
    static std::string LastToast() {
        ToastManager* t = ToastManager::Instance();
        ToastView* v = t ? t->Slot(t->CurrentIndex()) : nullptr;
        return v ? v->ShownText() : std::string();
    }
};

}  // namespace windows_test
