/*
 * Sets up a game scene in which tests can bring in customers and watch what comes of them. Before
 * a test starts its scene, the fixture writes the templates, fixes the random seed and binds a
 * fresh recorder to the message hub. A test then acts by sending messages or by changing the
 * stored records directly, lets frames pass, and reads the outcome from the managers, the same
 * records or the recorder. The records handed out are the ones the game itself works on, so a
 * change shows at its next look. The manager lookups need a running scene.
 */
#pragma once
// The game scene headless on a stepped clock with small customer templates (every part the
// customer machine looks up), for the customer manager's tests: rooms are chosen and built
// through the real dig and build manager, customers come through the real customer manager.
#include <algorithm>
#include <string>
#include <vector>

#include "ants/BuildManager.h"
#include "core/bus/MessageFactory.h"
#include "core/time/DateTimeTool.h"
#include "core/time/GameClock.h"
#include "data/records/UserAllTimeInfo.h"
#include "data/records/UserAnimInfos.h"
#include "data/records/UserBranchTimeInfo.h"
#include "data/records/UserHouseInfos.h"
#include "data/records/UserInfo.h"
#include "data/records/UserResInfo.h"
#include "data/records/UserShopBuyInfo.h"
#include "data/stores/UserAllAnimsData.h"
#include "data/stores/UserAllHouseData.h"
#include "data/stores/UserData.h"
#include "data/stores/UserResData.h"
#include "data/stores/UserShopBuyData.h"
#include "data/stores/UserTimeData.h"
#include "engine/base/Random.h"
#include "game/GameSceneSupport.h"
#include "rooms/AnimalsManager.h"
#include "rooms/HouseCtrl.h"
#include "world/guide/GuideManager.h"
#include "data/tables/HouseData.h"
#include "rooms/customers/CustomerRandom.h"
#include "rooms/customers/RichAnimalManager.h"

namespace customer_test {

using namespace Nq::Game;
using namespace Nq::Game::Data;
using Nq::Game::AI::AnimalFsm;
using Nq::Game::AI::AnimalStateId;
using game_fixture::AddComponent;
using game_fixture::NodeAt;
using nlohmann::json;

// What the customer manager and the machine post.
class CustomerRecorder : public IBindable {
public:
    bool isBindValid() override { return true; }
    const MessageHandlerTable& GetMessageHandlers() const override {
        using D = GameMessageDefine;
        // Built once, on the first call, and shared by every recorder; it holds member pointers
        // and no instance, so it can outlive any one test.
        static const MessageHandlerTable table = [] {
            MessageHandlerTable t("customer_test+CustomerRecorder");
            // Only these messages are kept. Of() gives an empty list for any other id, so a test
            // that expects a message to be absent proves something only if its id is listed here.
            for (int id : {D::House_Status_Change, D::One_Animal_Leave_Map, D::Unlock_One_Animal,
                           D::Animal_Rent_Over_Drop_Gold, D::One_Animal_Rent_Start_House, D::Update_User_Res_Gold,
                           D::Update_User_Res_Diamond})
                t.On(id, "Take", &CustomerRecorder::Take);
            return t;
        }();
        return table;
    }
    struct Seen {
        int what, arg1, arg2;
        bool bvalue;
        std::any obj;
    };
    // The fields are copied out, since the message is only lent for the length of the call.
    void Take(Message& m) { seen.push_back({m.what, m.arg1, m.arg2, m.bvalue, m.obj}); }
    // Gives copies in the order of arrival, so index 0 is the first one posted and the list does
    // not grow under the caller while frames run on.
    std::vector<Seen> Of(int what) const {
        std::vector<Seen> out;
        for (const Seen& s : seen)
            if (s.what == what) out.push_back(s);
        return out;
    }
    std::vector<Seen> seen;
};

// A customer template with every part the machine looks for.
inline json AnimalTemplate(int model) {
    json root{{"name", "Animal_" + std::to_string(model)}};
    AddComponent(root, json{{"type", "AnimalFsm"}});
    json clips = json::array();
    // Every clip loops and lasts 1.0 s, except Special with 1.5 s. A clip the machine newly asks
    // for has to be added here too.
    for (const char* c : {"Idle", "Walk", "Special", "Singing", "Sleep", "Running", "HulaHoop", "Reading", "WatchTV",
                          "DrinkTea", "TakeBath", "Massage", "Meditation", "Concert", "FishIdle", "Fishing",
                          "EatSteak", "Swinging", "Boxing"})
        clips.push_back(json{{"name", c}, {"length", std::string(c) == "Special" ? 1.5 : 1.0}, {"wrapMode", "Loop"}});
    // This reference points into root's own tree. It is used up before the next child of root is
    // added, because a json array may move its elements when it grows.
    json& body = NodeAt(root, "Body");
    AddComponent(body, json{{"type", "Animation"}, {"clips", clips}, {"playAutomatically", false}});
    for (const char* p : {"Model/hulaquan", "Model/dr_joint3", "Model/dr_shuben", "Model/dr_shuben_C_Grp1",
                          "Model/fangzi_xican", "Model/Hand/TaiYangJing", "Model/Hand/OneBaoMihua",
                          "Model/Hand/BaoMiHuaCup", "Model/Hand/ChaBeiDi", "Model/Hand/ChaBei",
                          "Model/Hand/QuanJiTao_L", "Model/Hand/QuanJiTao_R"})
        NodeAt(body, p);
    // The rod has an Animation apart from the body's: its Fishing clip runs once for 2.0 s, while
    // the body's clip of the same name loops every 1.0 s.
    AddComponent(NodeAt(body, "Model/Hand/DiaoYuGan/Rod"),
                 json{{"type", "Animation"},
                      {"clips", json::array({json{{"name", "Idle"}, {"length", 1.0}, {"wrapMode", "Loop"}},
                                             json{{"name", "Fishing"}, {"length", 2.0}, {"wrapMode", "Once"}}})},
                      {"playAutomatically", false}});
    // Starts switched off, unlike the other nodes here.
    NodeAt(root, "AnimalIcon")["active"] = false;
    json& badge = NodeAt(root, "WealthyIcon");
    AddComponent(badge, json{{"type", "Animation"},
                             {"clips", json::array({json{{"name", "Tap"}, {"length", 0.6}, {"wrapMode", "Loop"}}})},
                             {"playAutomatically", false}});
    AddComponent(NodeAt(root, "WealthyIcon/FingerIcon"), json{{"type", "SpriteRenderer"}});
    NodeAt(root, "SpecialAnim");
    json& hit = NodeAt(root, "Hit");
    // The layer is what marks this collider as a customer's.
    hit["layer"] = "Animal";
    AddComponent(hit, json{{"type", "BoxCollider"}, {"size", game_fixture::Point(1, 1, 1)}});
    return root;
}

class CustomerSceneTest : public game_test::GameSceneTest {
protected:
    // The base SetUp must run first, as gameMain is used below. The templates are written before
    // any test starts its scene, so customers made there find them.
    void SetUp() override {
        GameSceneTest::SetUp();
        for (int m = 1; m <= 6; ++m) WriteTemplate("Prefab/Animal/Animal_" + std::to_string(m), AnimalTemplate(m));
        CustomerRandom::Seed(7);
        // The manager is a single shared instance that lives on between tests, so it is reset both
        // before and after each one.
        RichAnimalManager::Instance().Reset();
        rec = std::make_shared<CustomerRecorder>();
        gameMain->bindToMessage(rec);
    }
    void TearDown() override {
        RichAnimalManager::Instance().Reset();
        GameSceneTest::TearDown();
    }

    static AnimalsManager* Am() { return TesselEngine::Object::FindObjectOfType<AnimalsManager>(); }
    static BuildManager* Bm() { return TesselEngine::Object::FindObjectOfType<BuildManager>(); }
    void Send(Message m) { gameMain->sendMessageToClient(std::move(m)); }
    // Chooses a room's type and finishes its dig and build at once, as the editor shortcut does.
    void BuildRoom(int branch, int room, HouseType type = HouseType::HouseType_CG) {
        // std::any keeps the exact type, so the value must go in as a HouseType; an int of the
        // same number could not be read back as one. The build call follows with no frame between,
        // which relies on the message being handled within Send.
        Send(MessageFactory::CreateMessage(GameMessageDefine::Unlock_One_House, branch, room, std::any(type)));
        Bm()->EditorBuildHouse();
    }
    // The record of a room that the unlock rules have not made yet, made as they would.
    static UserHouseInfo* EnsureRoom(int branch, int room) {
        // A record already there is returned unchanged, so calling twice adds no duplicate.
        if (UserHouseInfo* r = Room(branch, room)) return r;
        const HouseBaseInfo* row =
            Nq::Game::Data::ModelDataRoot::Instance().GetData<HouseData>().GetHouseBaseInfo(1, branch, room);
        // Null when map 1 has no such room in the table; BuildMoreRoom turns that into a failure.
        if (!row) return nullptr;
        Houses()->UserHouseInfo_List.push_back(std::make_shared<UserHouseInfo>(*row));
        // The list owns the record through a shared pointer, so this raw pointer stays good when
        // the list grows, as long as the entry is kept.
        return Houses()->UserHouseInfo_List.back().get();
    }
    // A further room built in the branch (its record made first when the rules have not).
    void BuildMoreRoom(int branch, int room, HouseType type = HouseType::HouseType_CG) {
        // A failed assertion leaves only this helper, not the test that called it.
        ASSERT_NE(EnsureRoom(branch, room), nullptr);
        BuildRoom(branch, room, type);
        ASSERT_EQ(Room(branch, room)->HouseStatus, UserHouseStatus::UHS_Opened);
    }
    static std::shared_ptr<UserHouseInfos> Houses(int map = 1) { return StoreOf<UserAllHouseData>().GetInfo(map); }
    static UserHouseInfo* Room(int branch, int room) { return Houses()->GetUserHouseInfo(branch, room); }
    static std::shared_ptr<UserAnimInfos> Anims(int map = 1) { return StoreOf<UserAllAnimsData>().GetInfo(map); }
    static UserBranchAnimInfo* BranchAnims(int branch) { return Anims()->GetUserBranchAnimInfo(branch); }
    // Passes -1 where the stores above take a map number, as does Res below.
    static std::shared_ptr<UserInfo> Player() { return StoreOf<UserData>().GetInfo(-1); }
    static std::shared_ptr<UserResInfo> Res() { return StoreOf<UserResData>().GetInfo(-1); }
    // Changes only the current value of the track. A room without a track of that type is left as
    // it is, with no failure raised.
    static void SetTrack(UserHouseInfo& room, HouseUpgradeType type, float value) {
        if (UserHouseUpgradeInfo* t = room.GetUpgradeInfo(type)) t->CurValue = value;
    }
    // A branch with no line yet counts as 0, so this can be polled before the first customer
    // comes.
    static std::size_t LineCount(int branch) {
        const auto* line = Am()->WaitLine(branch);
        return line ? line->size() : 0;
    }
    static std::size_t RentingCount(int branch) {
        const auto* r = Am()->RentingAnimals(branch);
        return r ? r->size() : 0;
    }
    // Matches as soon as the customer is listed for the room, which may be before it sits down, so
    // callers check CurStateId as well. Null when nobody is listed. The manager's list owns the
    // customer; ask again after frames have run instead of keeping the pointer.
    static AnimalFsm* Renter(int branch, int room) {
        if (const auto* r = Am()->RentingAnimals(branch))
            for (const auto& a : *r)
                if (a && a->HouseId == room) return a.get();
        return nullptr;
    }
    // Rent times in the room records are set against this clock; the diamond period uses
    // GetNowRealTimeStamp instead, and the two should not be mixed.
    static std::int64_t GameNow() { return Nq::Tools::DateTimeTool::GetNowTimeStamp(); }
    // Marks the tutorial's first-rent step as done, so rents draw their diamonds.
    static void SkipFirstRentTutorial() { Player()->GuideList.push_back(41); }

    std::shared_ptr<CustomerRecorder> rec;
};

}  // namespace customer_test
