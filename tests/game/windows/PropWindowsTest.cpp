// The prop windows in the real game scene, pressed as a player presses them: the backpack's grid,
// order and "new" marks (cleared for good when it closes), the use-prop window's count and use, a
// failed use, and the props received window's cells, reveal, skip and reuse.
#include "WindowFixture.h"
#include "core/app/GameGlobal.h"
#include "core/time/DateTimeTool.h"
#include "data/records/UserAllTimeInfo.h"
#include "data/records/UserBackPackInfo.h"
#include "data/records/UserBranchTimeInfo.h"
#include "data/records/UserPropInfo.h"
#include "data/records/UserTimeInfo.h"
#include "data/stores/UserBackPackData.h"
#include "data/stores/UserTimeData.h"
#include "data/tables/MainMenuViewTipType.h"
#include "data/tables/ShopData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "windows/props/GetPropView.h"
#include "windows/shop/ShopSceneType.h"
#include "world/prop/PropManager.h"

namespace windows_test {
namespace {

constexpr const char* kPack = "UIRoot/UIManager/Container/Center/BackpackView(Clone)/AnimGo/";
constexpr const char* kCells = "UIRoot/UIManager/Container/Center/BackpackView(Clone)/AnimGo/Prop/Viewport/PorpList/";
constexpr const char* kUse = "UIRoot/UIManager/Container/Center/UsePropView(Clone)/AnimGo/";
constexpr const char* kGot = "UIRoot/UIManager/Container/Center/GetPropView(Clone)/BG/";

class Heard : public game_test::MessageRecorder {
public:
    using D = GameMessageDefine;
    Heard() : MessageRecorder("windows_test+PropHeard", {D::Backpack_Use_Prop_Sucess, D::Main_Menu_Change_Msg}) {}
};

class PropWindowsTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        Nq::Game::Prop::PropManager::Instance()->Reset();
        heard = std::make_shared<Heard>();
        gameMain->bindToMessage(heard);
    }
    void TearDown() override {
        Nq::Game::Prop::PropManager::Instance()->Reset();
        WindowTest::TearDown();
    }
    static UserBackPackInfo& Pack() { return *StoreOf<UserBackPackData>().GetInfo(-1); }
    // A stack of the prop, as the prop manager makes one.
    static std::shared_ptr<UserPropInfo> Own(int propId, int num, bool isNew = false) {
        const auto* row = ModelDataRoot::Instance().GetData<ShopData>().GetPropBaseInfo(propId);
        EXPECT_NE(row, nullptr) << propId;
        auto p = std::make_shared<UserPropInfo>(*row, num, nullptr);
        p->IsNewGet = isNew;
        Pack().UserPropInfos.push_back(p);
        return p;
    }
    void OpenBackpack() {
        ASSERT_NE(OpenView("Prefab/UI/MainScene", "BackpackView"), nullptr);
        Run(1.0f);
    }
    static std::string Cell(int i, const std::string& part = "") {
        return kCells + std::to_string(i) + (part.empty() ? "" : "/" + part);
    }
    static int ShownCells() {
        int n = 0;
        for (int i = 0; i < 40; ++i) n += Shown(Cell(i));
        return n;
    }
    static bool Interactable(const std::string& path) {
        auto* g = TesselEngine::GameObject::Find(path);
        auto* b = g ? g->GetComponent<TesselEngine::Button>() : nullptr;
        return b && b->interactable();
    }
    void UseFromCell(int i) {
        ASSERT_TRUE(Click(Cell(i, "Btn_UsePorp")));
        ASSERT_TRUE(driver->WaitForView("UsePropView(Clone)", 2.0f));
        Run(1.0f);
    }
    static bool Toasted(const std::string& text) {
        for (int i = 0; i < ToastManager::m_Size; ++i)
            if (ToastView* v = ToastManager::Instance()->Slot(i); v && v->ShownText() == text) return true;
        return false;
    }
    static GetPropView* Got() {
        auto* g = TesselEngine::GameObject::Find("GetPropView(Clone)");
        return g ? g->GetComponent<GetPropView>() : nullptr;
    }
    void ShowGot(std::vector<int> ids, std::vector<int> nums) {
        PlayerprefsMg::Set(PlayerprefsStr::GET_PROPS_VIEW_INFO,
                           PlayerprefsDic{{"List_propID", ids}, {"List_number", nums}, {"mapID", 1}});
        ASSERT_NE(OpenView("Prefab/UI/MainScene", "GetPropView"), nullptr);
    }
    static int GotShown() {
        int n = 0;
        for (int i = 1; i <= 20; ++i) n += Shown(std::string(kGot) + "Content/PropInfo" + std::to_string(i));
        return n;
    }
    static float PanelHeight() {
        auto* g = TesselEngine::GameObject::Find(std::string(kGot).substr(0, std::string(kGot).size() - 1));
        return g ? TesselEngine::RectTransform::From(g->transform())->sizeDelta().y : -1.0f;
    }

    std::shared_ptr<Heard> heard;
};

TEST_F(PropWindowsTest, TheGridShowsWholeRowsOfAtLeastNineCellsAndNewPropsFirst) {
    StartScene();
    OpenBackpack();
    EXPECT_EQ(ShownCells(), 9) << "an empty backpack";
    for (int i = 0; i < 9; ++i) EXPECT_EQ(TextAt(Cell(i, "Txt_PropName")), "-");
    EXPECT_FALSE(Interactable(Cell(0, "Btn_UsePorp")));
    ASSERT_TRUE(Click(std::string(kPack) + "Btn_Close"));
    Run(1.0f);
    // Ten props: twelve cells, the last two empty; the newly received first.
    for (int id : {201, 211, 221, 231, 241, 51, 52, 201, 211, 221}) Own(id, 2, id == 231);
    Pack().UserPropInfos[9]->IsNewGet = true;
    OpenBackpack();
    EXPECT_EQ(ShownCells(), 12);
    EXPECT_EQ(TextAt(Cell(0, "Content/NumInfo/Txt_PropNum")), "2");
    EXPECT_TRUE(Shown(Cell(0, "Content/Img_IsNew")));
    EXPECT_TRUE(Shown(Cell(1, "Content/Img_IsNew")));
    EXPECT_FALSE(Shown(Cell(2, "Content/Img_IsNew")));
    EXPECT_EQ(Pack().UserPropInfos[0]->PropId, 221) << "the stored order changes";
    EXPECT_EQ(Pack().UserPropInfos[1]->PropId, 231);
    EXPECT_EQ(Pack().UserPropInfos[2]->PropId, 51) << "then by kind";
    EXPECT_TRUE(Shown(Cell(2, "Content/Img_PorpIcon")));
    EXPECT_FALSE(Shown(Cell(2, "Content/Img_PorpExtIcon"))) << "no badge on the special ants";
    EXPECT_TRUE(Shown(Cell(4, "Content/Img_PorpExtIcon"))) << "the clock on a prop of hours";
    EXPECT_FALSE(Shown(Cell(10, "Content")));
    EXPECT_TRUE(Shown(Cell(11, "NoneContent")));
    // With the shop tab still locked, its button does nothing.
    EXPECT_FALSE(Interactable(std::string(kPack) + "Shop/Btn_IntoShop"));
}

TEST_F(PropWindowsTest, TheNewMarksGoWhenEitherButtonClosesTheWindowAndStayGoneAfterARestart) {
    StartScene();
    Own(211, 1, true);
    Own(241, 1, true);
    // The marks are in the save, and the record is as it was read.
    StoreOf<UserBackPackData>().UpdateInfo(StoreOf<UserBackPackData>().GetInfo(-1), -1);
    SaveAndNewRun();
    ASSERT_EQ(Pack().UserPropInfos.size(), 2u);
    ASSERT_TRUE(Pack().UserPropInfos[0]->IsNewGet);
    OpenBackpack();
    ASSERT_TRUE(Shown(Cell(0, "Content/Img_IsNew")));
    ASSERT_TRUE(Click(std::string(kPack) + "Btn_Close"));
    EXPECT_EQ(EventCount("Branch_close"), 1u);
    Run(1.0f);
    EXPECT_FALSE(Shown("BackpackView(Clone)"));
    for (const auto& p : Pack().UserPropInfos) EXPECT_FALSE(p->IsNewGet);
    SaveAndNewRun();
    ASSERT_EQ(Pack().UserPropInfos.size(), 2u);
    for (const auto& p : Pack().UserPropInfos) EXPECT_FALSE(p->IsNewGet) << "the cleared marks reached the file";
    // The shop button clears them too, and opens the shop tab at its top.
    Pack().UserPropInfos[0]->IsNewGet = true;
    GameGlobal::IsShopOpen = true;
    OpenBackpack();
    ASSERT_TRUE(Interactable(std::string(kPack) + "Shop/Btn_IntoShop"));
    ASSERT_TRUE(Click(std::string(kPack) + "Shop/Btn_IntoShop"));
    EXPECT_EQ(EventCount("Shop_open_backpack"), 1u);
    ASSERT_EQ(heard->Count(GameMessageDefine::Main_Menu_Change_Msg), 1u);
    EXPECT_EQ(std::any_cast<MainMenuViewTipType>(heard->Of(GameMessageDefine::Main_Menu_Change_Msg)[0].obj),
              MainMenuViewTipType::Shop);
    EXPECT_EQ(std::any_cast<ShopSceneType>(
                  PlayerprefsMg::Get<PlayerprefsDic>(PlayerprefsStr::SHOP_SCENE_VIEW_INFO)->at("ShopSceneType")),
              ShopSceneType::Null);
    Run(1.0f);
    EXPECT_FALSE(Pack().UserPropInfos[0]->IsNewGet);
}

TEST_F(PropWindowsTest, UsingPropsTakesTheChosenCountAndAUsedUpPropLeavesItsPlaceToTheNext) {
    StartScene();
    Own(211, 3);
    Own(221, 1);
    Own(241, 1);
    OpenBackpack();
    UserBranchTimeInfo& boosts = *StoreOf<UserTimeData>().GetInfo(-1)->GetUserBranchTimeInfo(1, 1);
    // Three of the double-income prop: the count runs from 1 to 3.
    UseFromCell(0);
    EXPECT_EQ(TextAt(std::string(kUse) + "NumInfo/Input_UserPorpNum/Text"), "1");
    EXPECT_FALSE(Interactable(std::string(kUse) + "NumInfo/Btn_Reduce"));
    EXPECT_TRUE(Interactable(std::string(kUse) + "NumInfo/Btn_Add"));
    ASSERT_TRUE(Click(std::string(kUse) + "NumInfo/Btn_Add"));
    ASSERT_TRUE(Click(std::string(kUse) + "NumInfo/Btn_Add"));
    ASSERT_TRUE(Click(std::string(kUse) + "NumInfo/Btn_Add"));
    EXPECT_EQ(TextAt(std::string(kUse) + "NumInfo/Input_UserPorpNum/Text"), "3");
    EXPECT_FALSE(Interactable(std::string(kUse) + "NumInfo/Btn_Add"));
    ASSERT_TRUE(Click(std::string(kUse) + "NumInfo/Btn_Reduce"));
    EXPECT_EQ(TextAt(std::string(kUse) + "NumInfo/Input_UserPorpNum/Text"), "2");
    ASSERT_TRUE(Click(std::string(kUse) + "Btn_UsePorp"));
    EXPECT_EQ(EventCount("ItemUse_211_2_B_1"), 1u);
    EXPECT_EQ(heard->Count(GameMessageDefine::Backpack_Use_Prop_Sucess), 1u);
    EXPECT_TRUE(boosts.DoubleProfits->IsActive) << "four hours of double income";
    EXPECT_EQ(boosts.DoubleProfits->EndTime - Nq::Tools::DateTimeTool::GetNowTimeStamp(), 4 * 3600);
    Run(1.0f);
    EXPECT_FALSE(Shown("UsePropView(Clone)"));
    EXPECT_EQ(TextAt(Cell(0, "Content/NumInfo/Txt_PropNum")), "1") << "the rest kept";
    // Reopened, the count starts at 1 again; a prop owned once has both count buttons off.
    UseFromCell(1);
    EXPECT_EQ(TextAt(std::string(kUse) + "NumInfo/Input_UserPorpNum/Text"), "1");
    EXPECT_FALSE(Interactable(std::string(kUse) + "NumInfo/Btn_Reduce"));
    EXPECT_FALSE(Interactable(std::string(kUse) + "NumInfo/Btn_Add"));
    ASSERT_TRUE(Click(std::string(kUse) + "Btn_UsePorp"));
    Run(1.0f);
    EXPECT_TRUE(boosts.AutoClean->IsActive);
    // Its record is gone: the next prop takes its cell and the last filled cell is empty; the new
    // marks of the others stay while the window is open.
    ASSERT_EQ(Pack().UserPropInfos.size(), 2u);
    EXPECT_EQ(Pack().UserPropInfos[1]->PropId, 241);
    EXPECT_EQ(TextAt(Cell(1, "Content/NumInfo/Txt_PropNum")), "1");
    EXPECT_EQ(TextAt(Cell(1, "Txt_PropName")),
              Text(ModelDataRoot::Instance().GetData<ShopData>().GetPropBaseInfo(241)->PropNameId));
    EXPECT_TRUE(Shown(Cell(2, "NoneContent")));
    EXPECT_EQ(ShownCells(), 9);
    // The save holds the use.
    SaveAndNewRun();
    ASSERT_EQ(Pack().UserPropInfos.size(), 2u);
    EXPECT_EQ(Pack().UserPropInfos[0]->PropNum, 1);
}

TEST_F(PropWindowsTest, AFailedUseChangesNothingAndAPropNoLongerOwnedClosesTheWindow) {
    StartScene();
    // Super ants need a dig or build job on the branch: there is none.
    auto ants = Own(52, 2);
    OpenBackpack();
    UseFromCell(0);
    ASSERT_TRUE(Click(std::string(kUse) + "NumInfo/Btn_Add"));
    ASSERT_TRUE(Click(std::string(kUse) + "Btn_UsePorp"));
    EXPECT_TRUE(Toasted(Text(19723)));
    EXPECT_EQ(Text(19723), "Item use failed");
    EXPECT_EQ(ants->PropNum, 2);
    EXPECT_EQ(heard->Count(GameMessageDefine::Backpack_Use_Prop_Sucess), 0u);
    EXPECT_EQ(TextAt(std::string(kUse) + "NumInfo/Input_UserPorpNum/Text"), "2") << "the count kept";
    Run(1.0f);
    EXPECT_TRUE(Shown("UsePropView(Clone)")) << "the window stays";
    ASSERT_TRUE(Click(std::string(kUse) + "Btn_Close"));
    EXPECT_EQ(EventCount("Branch_close"), 1u);
    Run(1.0f);
    // A prop that is no longer in the backpack: the window closes as it opens.
    PlayerprefsMg::Set(PlayerprefsStr::USE_PROP_VIEW_INFO, PlayerprefsDic{{"UserPropUid", std::string("gone")}});
    OpenView("Prefab/UI/CommonView", "UsePropView");
    Run(1.0f);
    EXPECT_FALSE(Shown("UsePropView(Clone)"));
}

TEST_F(PropWindowsTest, ReceivedPropsAreRevealedOneByOneUnlessATapRevealsThemAll) {
    StartScene();
    ShowGot({12}, {50});
    ASSERT_TRUE(Shown(std::string(kGot) + "Exit"));
    EXPECT_EQ(PanelHeight(), 700.0f);
    Run(1.0f);  // the enter animation (0.8 s), then 0.3 s to the first cell
    EXPECT_EQ(GotShown(), 0);
    Run(0.2f);
    EXPECT_EQ(GotShown(), 1);
    EXPECT_EQ(TextAt(std::string(kGot) + "Content/PropInfo1/Number"), "50");
    EXPECT_EQ(TextAt(std::string(kGot) + "Content/PropInfo1/Name"), Text(10002));
    ASSERT_TRUE(Click(std::string(kGot) + "Exit"));
    Run(1.0f);
    // Nine props: three rows; a tap anywhere shows the rest at once.
    ShowGot({12, 211, 51, 15, 14, 241, 12, 221, 231}, {1, 2, 3, 4, 5, 6, 7, 8, 9});
    EXPECT_EQ(PanelHeight(), 1100.0f);
    Run(1.0f);
    const int before = GotShown();
    EXPECT_LT(before, 9);
    ASSERT_TRUE(Click(std::string(kGot) + "Title"));
    EXPECT_EQ(GotShown(), 9);
    EXPECT_TRUE(Shown(std::string(kGot) + "Content/PropInfo2/ExIcon")) << "the clock of a prop of hours";
    ASSERT_TRUE(Click(std::string(kGot) + "Exit"));
    Run(1.0f);
    auto info = PlayerprefsMg::Get<PlayerprefsDic>(PlayerprefsStr::GET_PROPS_VIEW_INFO);
    ASSERT_TRUE(info.has_value());
    EXPECT_TRUE(std::any_cast<std::vector<int>>(info->at("List_propID")).empty()) << "emptied on close";
    // Fewer props again: the surplus cells go; a reused cell never keeps an earlier badge, and an id
    // without a row leaves its cell blank rather than showing what it showed before.
    ShowGot({12, 99999}, {5, 5});
    ASSERT_NE(Got(), nullptr);
    EXPECT_EQ(Got()->CellCount(), 2);
    EXPECT_EQ(PanelHeight(), 700.0f);
    Run(2.0f);
    EXPECT_EQ(GotShown(), 2);
    EXPECT_FALSE(Shown(std::string(kGot) + "Content/PropInfo2/ExIcon"));
    EXPECT_FALSE(Shown(std::string(kGot) + "Content/PropInfo2/Icon"));
    EXPECT_EQ(TextAt(std::string(kGot) + "Content/PropInfo2/Number"), "");
    EXPECT_EQ(TextAt(std::string(kGot) + "Content/PropInfo2/Name"), "");
    EXPECT_EQ(ErrorsContaining("找不到ID为：99999的道具"), 1u);
}

}  // namespace
}  // namespace windows_test
