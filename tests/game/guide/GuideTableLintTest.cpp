// The packaged tutorial table against the game it leads: every chain ends in its chapter, the main
// line reaches its end, every step the game asks for has a row (or is listed as having none), every
// tip reads in Chinese and English, and every path a step presses or lifts names a live object of
// the running game at the moment the step opens.
#include <algorithm>
#include "world/CameraFraming.h"
#include <cstdlib>
#include <map>
#include <set>
#include <sstream>

#include "data/tables/LanguageTextData.h"
#include "engine/ui/RectTransform.h"
#include "engine/world/Camera.h"
#include "engine/world/Collider.h"
#include "engine/world/Physics.h"
#include "engine/world/RaycastHit.h"
#include "game/guide/GuidePlayFixture.h"

namespace guide_test {
namespace {

using GGT = Nq::Game::Data::GameGuideType;

constexpr const char* kUi = "UIRoot/UIManager/Container/";
constexpr int kMainLineEnd = 1000;

// The steps the game asks for by id: its hooks, the restart of a chapter, the steps whose end the
// system gives a meaning to, and the steps that open over a window.
const std::set<int> kRequested = {1,  11, 12, 13, 21, 22, 31,  41,  43,  45,   46,   51,   52,   54,   61,   71,  73,
                                  74, 75, 76, 77, 81, 82, 83,  91,  -1,  -51,  -52,  -53,  -101, -151, -152,
                                  -153, -154, -155, -156, -157, -202};
// Every step a hook requests has a row.
const std::set<int> kWithoutRow = {};
// The chapters a restart does not request by the chapter's own number, and what it requests.
const std::map<int, std::vector<int>> kResumeSteps = {{1, {}}, {61, {}}, {41, {43}}, {51, {51, 52}},
                                                       {71, {73}}, {81, {82}}};
// Steps that belong to a given chapter because the system names them there.
const std::map<int, int> kChapterOf = {{12, 11}, {13, 11}, {22, 21}, {23, 21}, {43, 41}, {45, 41},
                                       {46, 41}, {52, 51}, {54, 51}, {73, 71}, {74, 71}, {75, 71},
                                       {76, 71}, {77, 71}, {82, 81}, {83, 81}};

bool IsUiKind(GGT k) { return k == GGT::GGT_UIClick || k == GGT::GGT_UIClickAndObjectHighLight; }

std::optional<double> Number(const std::string& s) {
    if (s.empty()) return std::nullopt;
    char* end = nullptr;
    const double v = std::strtod(s.c_str(), &end);
    if (end != s.c_str() + s.size()) return std::nullopt;
    return v;
}

class GuideTableTest : public GuidePlayTest {};

TEST_F(GuideTableTest, EveryRowIsWellFormedAndItsTipReadsInBothLanguages) {
    ASSERT_FALSE(Rows().empty());
    auto& texts = ModelDataRoot::Instance().GetData<LanguageTextData>();
    std::set<int> ids;
    for (const GuideBaseInfo& r : Rows()) {
        SCOPED_TRACE("step " + std::to_string(r.GuideId));
        EXPECT_TRUE(ids.insert(r.GuideId).second) << "the id is used twice";
        EXPECT_NE(r.GuideId, 0);
        EXPECT_EQ(r.MapId, 1);
        // Main-line steps carry their chapter; discrete steps none.
        if (r.GuideId > 0) {
            EXPECT_TRUE(r.GuideValue > 0 && r.GuideValue % 10 == 1 && r.GuideValue <= r.GuideId) << r.GuideValue;
        } else {
            EXPECT_EQ(r.GuideValue, 0);
        }
        EXPECT_GE(r.ClickNum, 1);
        EXPECT_GE(r.Delay, 0.0f);
        EXPECT_GT(r.AnimationSpeed, 0.0f);
        EXPECT_TRUE(r.TipType == -1 || r.TipType == 3) << r.TipType;
        EXPECT_TRUE(r.MaskColor.empty() || r.MaskColor.size() == 8) << r.MaskColor;
        // The tip: a text id with both languages; a delay step's is also its length in seconds.
        const auto tip = Number(r.ShowTip);
        ASSERT_TRUE(tip && *tip == static_cast<int>(*tip)) << "ShowTip \"" << r.ShowTip << "\" is no text id";
        if (r.GuideDialogViewType != Nq::Game::Data::GuideDialogViewType::Null) {
            const auto* t = texts.GetLanguageTextBaseInfo(static_cast<int>(*tip));
            ASSERT_NE(t, nullptr) << "no text " << r.ShowTip;
            EXPECT_FALSE(t->CNText.empty());
            EXPECT_FALSE(t->ENText.empty());
            EXPECT_NE(t->CNText, t->ENText);
        }
        // What the step presses or lifts, by kind.
        switch (r.GameGuideType) {
            case GGT::GGT_UIClick:
            case GGT::GGT_UIClickAndObjectHighLight:
                EXPECT_EQ(r.ClickPath.rfind(kUi, 0), 0u) << r.ClickPath;
                // The view raises the pressed element's own canvas: it is among the lifted ones.
                EXPECT_NE(std::find(r.HighLightPathList.begin(), r.HighLightPathList.end(), r.ClickPath),
                          r.HighLightPathList.end());
                break;
            case GGT::GGT_ObjectHighLight:
                EXPECT_EQ(r.ClickPath.rfind("GameManager/", 0), 0u) << r.ClickPath;
                break;
            case GGT::GGT_Delay:
                EXPECT_TRUE(r.ClickPath.empty());
                EXPECT_TRUE(*tip > 0 && *tip < 30) << "a delay step lasts its ShowTip in seconds";
                break;
            default:
                ADD_FAILURE() << "kind " << static_cast<int>(r.GameGuideType)
                              << ": a step without a target ends only when skipped";
        }
        EXPECT_EQ(r.IsHighLight, !r.HighLightPathList.empty());
        // Lifted objects are distinct and none inside another.
        const auto& lift = r.HighLightPathList;
        for (size_t i = 0; i < lift.size(); ++i)
            for (size_t j = 0; j < lift.size(); ++j) {
                if (i == j) continue;
                EXPECT_FALSE(lift[i] == lift[j] || lift[j].rfind(lift[i] + "/", 0) == 0)
                    << lift[i] << " and " << lift[j];
            }
    }
}

TEST_F(GuideTableTest, EveryChainEndsWithinItsChapterAndEveryRowIsReached) {
    std::set<int> reached;
    for (const GuideBaseInfo& r : Rows()) {
        SCOPED_TRACE("step " + std::to_string(r.GuideId));
        // Follow the chain: it names rows and ends.
        std::set<int> seen{r.GuideId};
        const GuideBaseInfo* at = &r;
        while (at->NextGuideId != 0) {
            const GuideBaseInfo* next = Row(at->NextGuideId);
            ASSERT_NE(next, nullptr) << at->GuideId << " names the missing step " << at->NextGuideId;
            ASSERT_TRUE(seen.insert(next->GuideId).second) << "the chain from " << r.GuideId << " loops";
            reached.insert(next->GuideId);
            // A discrete chain stays discrete; a main-line step opens only in the chapter the
            // step before leaves the player in.
            if (at->GuideId < 0) {
                EXPECT_LT(next->GuideId, 0) << at->GuideId << " -> " << next->GuideId;
            } else {
                const int chapter = at->EndGuideId != 0 ? at->EndGuideId : at->GuideValue;
                EXPECT_EQ(next->GuideValue, chapter) << at->GuideId << " -> " << next->GuideId;
            }
            at = next;
        }
        if (r.GuideId < 0) {
            EXPECT_EQ(r.EndGuideId, 0) << "a discrete step leaves the chapter alone";
        }
        if (r.EndGuideId != 0) {
            EXPECT_GT(r.EndGuideId, r.GuideValue) << "a chapter leads on, never back";
        }
    }
    // Every row is requested by the game or follows another.
    for (const GuideBaseInfo& r : Rows())
        EXPECT_TRUE(reached.count(r.GuideId) || kRequested.count(r.GuideId) || r.GuideId == r.GuideValue)
            << "nothing starts step " << r.GuideId;
}

TEST_F(GuideTableTest, TheMainLinePlaysChapterByChapterToItsEnd) {
    // Walk the main line as the player plays it: each chapter's first step is requested by the
    // game (the step whose id is the chapter), the rest follow by NextGuideId.
    std::vector<int> chapters{1};
    int value = 1;
    const GuideBaseInfo* at = Row(1);
    for (int guard = 0; value < kMainLineEnd && guard < 500; ++guard) {
        ASSERT_NE(at, nullptr) << "chapter " << value << " has no first step";
        ASSERT_EQ(at->GuideValue, value) << "step " << at->GuideId << " would be ignored in chapter " << value;
        if (at->EndGuideId != 0) {
            value = at->EndGuideId;
            chapters.push_back(value);
        }
        if (at->NextGuideId != 0) {
            at = Row(at->NextGuideId);
            continue;
        }
        ASSERT_NE(at->EndGuideId, 0) << "chapter " << value << " stops at step " << at->GuideId << " without ending";
        at = value < kMainLineEnd ? Row(value) : nullptr;
    }
    EXPECT_EQ(value, kMainLineEnd) << "the main line ends at exactly " << kMainLineEnd;
    chapters.pop_back();
    // A restart requests its steps by the chapter reached.
    for (int chapter : chapters) {
        const auto resume = kResumeSteps.find(chapter);
        const std::vector<int> restarts = resume != kResumeSteps.end() ? resume->second : std::vector<int>{chapter};
        for (int id : restarts) {
            const GuideBaseInfo* r = Row(id);
            ASSERT_NE(r, nullptr) << "a restart of chapter " << chapter << " requests " << id;
            EXPECT_EQ(r->GuideValue, chapter) << id;
        }
    }
    // The chapters the game's hooks start are all on the way.
    for (int hooked : {1, 11, 21, 31, 41, 51, 61, 71, 81, 91})
        EXPECT_NE(std::find(chapters.begin(), chapters.end(), hooked), chapters.end()) << hooked;
}

TEST_F(GuideTableTest, EveryStepTheGameAsksForHasARowOrIsListedWithout) {
    for (int id : kRequested) {
        const bool none = kWithoutRow.count(id) > 0;
        EXPECT_EQ(Row(id) == nullptr, none) << "step " << id << (none ? " has a row yet is listed without one"
                                                                      : " is asked for and has no row");
    }
    for (const auto& [id, chapter] : kChapterOf) {
        const GuideBaseInfo* r = Row(id);
        if (r) {
            EXPECT_EQ(r->GuideValue, chapter) << "step " << id;
        }
    }
}

// --- the live tree ---

// A moment of the game: the steps that open then, and how a player gets there from a new save.
struct Moment {
    const char* name;
    std::vector<int> steps;
};

const std::vector<Moment>& Moments() {
    static const std::vector<Moment> m = {
        {"MainScreen", {1, 2, -1}},
        {"FirstRoomLock", {11}},
        {"FirstRoomChoice", {12, 13}},
        {"Digging", {21, 22, 23}},
        {"FirstRoomOpen", {31, 41, 43, 61}},
        {"RoomUpgradeWindow", {45, 46}},
        {"Publicity", {51, 52, 54}},
        {"SnackStandWindow", {71}},
        {"GardenOpen", {73}},
        {"GardenMenu", {74}},
        {"GardenCatalogue", {75}},
        {"GardenConfirm", {76, 77}},
        {"CustomersButton", {81, 82}},
        {"CustomerList", {83}},
        {"MapTab", {91}},
        {"BranchMap", {92, 93}},
        {"ResearchWindow", {-51, -52, -53}},
        {"AntTeamOffer", {-101}},
        {"MergeWindow", {-151, -152, -153, -154, -155, -156}},
        {"NewAnt", {-157}},
        {"WaiterTab", {-202, -203}},
    };
    return m;
}

class GuideTableLiveTest : public GuidePlayTest, public ::testing::WithParamInterface<Moment> {
protected:
    void Reach(const std::string& name) {
        StartMain();
        if (name == "MainScreen" || name == "CustomersButton") return;
        if (name == "MergeWindow" || name == "NewAnt") {
            // The third ant of a level asks for the merge tutorial and points its steps at the three.
            PriceAnts(IdleNum(10));
            SetGold(IdleNum(1000));
            for (int i = 0; i < 3; ++i) ASSERT_TRUE(Tap(std::string(kMain) + "Hire"));
            ASSERT_TRUE(Tap(std::string(kMain) + "Merge"));
            ASSERT_TRUE(driver->WaitForView("MergeAntView(Clone)", 3.0f));
            Run(1.0f);
            if (name == "MergeWindow") return;
            for (int id : {-153, -154, -155, -156}) {
                ASSERT_NE(Row(id), nullptr);
                ASSERT_TRUE(Click(Row(id)->ClickPath)) << id;
                Run(0.2f);
            }
            // The merge, the new ant's panel and its properties.
            Run(8.0f);
            return;
        }
        if (name == "WaiterTab") {
            // A waiter just unlocked, the Waiter tab open: the window presents it.
            const auto& waiters = Ants().GetAntInfoByBanchId(1)->WaiterAntInfo_List;
            ASSERT_FALSE(waiters.empty());
            waiters[0]->IsUnLock = true;
            waiters[0]->IsNewUnLock = true;
            Send(GameMessageDefine::Unlock_Main_Menu_Msg, 0, 0, std::any(MainMenuViewTipType::Waiter));
            Run(0.5f);
            ASSERT_TRUE(Tap(std::string(kMenu) + "Grid/Waiter"));
            ASSERT_TRUE(driver->WaitForView("AntWaiterView(Clone)", 3.0f));
            // The card's unlock animation, then a look at the waiter.
            Run(2.5f);
            ASSERT_TRUE(Tap(std::string(kCenter) + "AntWaiterView(Clone)/BG/TrainPanel/AntWaiterItems/0/Content"));
            Run(1.5f);
            return;
        }
        if (name == "CustomerList") {
            ASSERT_TRUE(Tap(std::string(kMain) + "Animal"));
            ASSERT_TRUE(driver->WaitForView("CustomerView(Clone)", 3.0f));
            Run(1.0f);
            return;
        }
        if (name.rfind("GardenM", 0) == 0 || name == "GardenCatalogue" || name == "GardenConfirm") {
            // The garden opened (as the third room opens it) and entered from its tab.
            GardenManager* garden = TesselEngine::Object::FindObjectOfType<GardenManager>();
            ASSERT_NE(garden, nullptr);
            garden->UnclockGarden();
            Send(GameMessageDefine::Unlock_Main_Menu_Msg, 0, 0, std::any(MainMenuViewTipType::Garden));
            Run(0.5f);
            ASSERT_TRUE(Tap(std::string(kMenu) + "Grid/Garden"));
            ASSERT_TRUE(driver->WaitForView("GardenMenuView(Clone)", 3.0f));
            Run(1.0f);
            if (name == "GardenMenu") return;
            ASSERT_TRUE(Tap("UIRoot/UIManager/Container/Center/GardenMenuView(Clone)/AnimGo/Btn_OpenBuy"));
            ASSERT_TRUE(driver->WaitForView("GardenView(Clone)", 3.0f));
            Run(1.0f);
            if (name == "GardenCatalogue") return;
            SetGold(IdleNum(100000));
            ASSERT_TRUE(Tap("UIRoot/UIManager/Container/Center/GardenView(Clone)/Parent/BG/Scroll/Grid/House/TypeItemGrid/1"));
            Run(1.0f);
            return;
        }
        HireFirstAnt();
        if (name == "FirstRoomLock") return;
        if (name == "ResearchWindow") {
            WaitSomeGold();
            ASSERT_TRUE(Tap(std::string(kMain) + "HouseResearch"));
            ASSERT_TRUE(driver->WaitForView("HouseResearchView(Clone)", 3.0f));
            Run(1.0f);
            return;
        }
        OpenFirstRoomChoice();
        if (name == "FirstRoomChoice") return;
        ChooseFirstRoom();
        if (name == "Digging" || name == "AntTeamOffer") {
            ASSERT_TRUE(Play([&] { return Job(1) && Job(1)->HaveDigRoadCount() >= 4; }, 600.0f));
            if (name == "Digging") return;
            // The build manager offers a special ant while a room is dug (on the third room's road).
            Send(GameMessageDefine::RightMenuViewSuperShowMsg, 1);
            Run(1.0f);
            return;
        }
        WaitFirstRoomOpen();
        DismissPopUps();
        if (name == "FirstRoomOpen") return;
        if (name == "RoomUpgradeWindow") {
            ASSERT_TRUE(TapObject(RoomPart(1, 1, "HouseInfo/TitleInfo/UpgradeBtn")));
            ASSERT_TRUE(driver->WaitForView("HouseUpgradeView(Clone)", 3.0f));
            Run(1.0f);
            return;
        }
        if (name == "Publicity") {
            // The tutorial reveals the button as its chapter opens.
            Send(GameMessageDefine::MainViewButtonShowMsg, 0, 0, std::any(std::string("Publicity")));
            Run(0.5f);
            return;
        }
        if (name == "SnackStandWindow") {
            ASSERT_NE(SnackManager::Instance(), nullptr);
            SnackManager::Instance()->UnlockSnack(1);
            ASSERT_TRUE(driver->WaitForView("SnackView(Clone)", 5.0f));
            Run(1.0f);
            return;
        }
        if (name == "GardenOpen") {
            GardenManager* garden = TesselEngine::Object::FindObjectOfType<GardenManager>();
            ASSERT_NE(garden, nullptr);
            garden->UnclockGarden();
            Run(1.0f);
            return;
        }
        // Room 4 opens the Map tab.
        Send(GameMessageDefine::Unlock_Main_Menu_Msg, 0, 0, std::any(MainMenuViewTipType::Map));
        Run(1.0f);
        if (name == "MapTab") return;
        ASSERT_TRUE(Tap(std::string(kMenu) + "Grid/Map"));
        ASSERT_TRUE(driver->WaitForView("MapBranchView(Clone)", 3.0f));
        Run(1.0f);
    }
    // The first room opened and a little gold earned, as when room 2 opens.
    void WaitSomeGold() {
        OpenFirstRoomChoice();
        ChooseFirstRoom();
        WaitFirstRoomOpen();
        DismissPopUps();
    }

    // The live objects beside the deepest part of `path` that exists, to say what is there instead.
    static std::string Nearby(const std::string& path) {
        std::string at = path;
        while (!at.empty() && !TesselEngine::GameObject::Find(at)) {
            const size_t slash = at.rfind('/');
            at = slash == std::string::npos ? "" : at.substr(0, slash);
        }
        std::ostringstream out;
        out << " (deepest live part: \"" << at << "\"; beside it:";
        for (const auto& p : LivePaths(at, 1)) out << " " << p.substr(at.size());
        out << ")";
        return out.str();
    }
    // What a tap on the object's middle hits first, the camera brought over it as the tutorial
    // brings it.
    std::string FirstHit(TesselEngine::GameObject& target) {
        const TesselEngine::Vector3 at = target.transform()->position();
        if (MapCameraControl* map = MapCameraControl::Instance())
            map->MovePositionAndDistance(Nq::Game::CameraFraming::UndergroundView(*map, at + TesselEngine::Vector3(0.0f, 5.0f, 0.0f), 13.0f),
                                         13.0f, 0.5f, 0.5f, nullptr);
        Run(1.0f);
        TesselEngine::Camera* cam = TesselEngine::Camera::main();
        if (!cam) return "<no camera>";
        const TesselEngine::Vector3 s = cam->WorldToScreenPoint(at);
        TesselEngine::RaycastHit hit;
        if (!TesselEngine::Physics::RaycastFromScreen(*cam, TesselEngine::Vector2(s.x, s.y), hit,
                                                      TesselEngine::Physics::AllLayers()))
            return "<nothing>";
        return hit.collider() ? hit.collider()->gameObject()->name() : "<nothing>";
    }
    static void ExpectLive(const std::string& path, const std::string& what) {
        EXPECT_NE(TesselEngine::GameObject::Find(path), nullptr) << what << " \"" << path << "\" is not live"
                                                                 << Nearby(path);
    }
};

TEST_P(GuideTableLiveTest, EveryPathOfTheStepsNamesALiveObjectWhenTheyOpen) {
    const Moment& m = GetParam();
    Reach(m.name);
    if (HasFatalFailure()) return;
    for (int id : m.steps) {
        SCOPED_TRACE("step " + std::to_string(id));
        const GuideBaseInfo* r = Row(id);
        ASSERT_NE(r, nullptr);
        if (!r->ClickPath.empty()) {
            ExpectLive(r->ClickPath, "the click target");
            if (TesselEngine::GameObject* g = TesselEngine::GameObject::Find(r->ClickPath)) {
                const bool ui = dynamic_cast<TesselEngine::RectTransform*>(g->transform()) != nullptr;
                if (IsUiKind(r->GameGuideType)) {
                    EXPECT_TRUE(ui) << "a UI step presses a UI element";
                }
                if (r->GameGuideType == GGT::GGT_ObjectHighLight) {
                    EXPECT_FALSE(ui) << "a scene step taps a scene object";
                    EXPECT_NE(g->GetComponent<TesselEngine::Collider>(), nullptr) << "the tap catcher needs a collider";
                    EXPECT_EQ(FirstHit(*g), g->name()) << "a tap on the object reaches it first";
                }
            }
        }
        for (const auto& p : r->HighLightPathList) ExpectLive(p, "the lifted object");
    }
}

INSTANTIATE_TEST_SUITE_P(Moments, GuideTableLiveTest, ::testing::ValuesIn(Moments()),
                         [](const ::testing::TestParamInfo<Moment>& i) { return std::string(i.param.name); });

TEST_F(GuideTableTest, EveryRowIsCheckedAtTheMomentItOpens) {
    std::set<int> covered;
    for (const Moment& m : Moments()) covered.insert(m.steps.begin(), m.steps.end());
    for (const GuideBaseInfo& r : Rows())
        EXPECT_TRUE(covered.count(r.GuideId)) << "no moment of the live check opens step " << r.GuideId;
}

}  // namespace
}  // namespace guide_test
