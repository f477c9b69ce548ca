// The research rules on the packaged tables, without a view: the grid's order, the diamond
// price, developing a type once for gold or diamonds, the record of a diamond type seen from
// every branch of its map, the cell names, and that only a developed type can start a dig.
#include "WindowFixture.h"
#include "windows/research/HouseResearchRules.h"

namespace windows_test {
namespace {

using D = HouseResearchRules::Develop;

class HouseResearchRulesTest : public WindowTest {
protected:
    static std::vector<int> OrderNow() {
        auto doc = Nq::Game::Data::ModelDataRoot::Instance().GetData<HouseTypeData>().GetInfo(1);
        std::vector<int> out;
        for (const auto& r : HouseResearchRules::Order(doc->HouseTypeBaseInfoList, Houses())) out.push_back(static_cast<int>(r.HouseType));
        return out;
    }
    static void Develop(std::initializer_list<int> types) {
        for (int t : types) Houses().DevelopedHouseType_List.push_back(static_cast<HouseType>(t));
    }
};

TEST_F(HouseResearchRulesTest, TheGridPutsTheFirstUndevelopedDiamondTypeFirst) {
    // Diamond types of map 1: 4 and 9. Two waiting: the first, then by number.
    Develop({0});
    auto two = OrderNow();
    ASSERT_EQ(two.size(), 15u);
    EXPECT_EQ(two[0], 4);
    EXPECT_EQ(two[1], 0);
    EXPECT_EQ(two[2], 1);
    EXPECT_EQ(two.back(), 14);
    // One waiting: it first, then diamonds, then developed before undeveloped.
    Develop({4, 1});
    auto one = OrderNow();
    EXPECT_EQ(one[0], 9);
    EXPECT_EQ(one[1], 4);
    EXPECT_EQ(one[2], 0);
    EXPECT_EQ(one[3], 1);
    EXPECT_EQ(one[4], 2);
    // None waiting: diamonds (developed first), then developed gold, then the rest by number.
    Develop({9});
    auto none = OrderNow();
    EXPECT_EQ(std::vector<int>(none.begin(), none.begin() + 5), (std::vector<int>{4, 9, 0, 1, 2}));
}

TEST_F(HouseResearchRulesTest, AGoldTypeIsChargedOnceAndRaisesTheHighestType) {
    SetGold(IdleNum(1000));
    Develop({0});
    EXPECT_EQ(HouseResearchRules::DevelopGold(1, HouseType::HouseType_RGY), D::Done);  // 300 gold
    EXPECT_EQ(Gold(), IdleNum(700));
    EXPECT_EQ(Houses().curHigeHouseType, HouseType::HouseType_RGY);
    ASSERT_EQ(rec->Count(GameMessageDefine::Update_User_Res_Gold), 1u);
    // Developing it again costs nothing and changes nothing.
    EXPECT_EQ(HouseResearchRules::DevelopGold(1, HouseType::HouseType_RGY), D::AlreadyDeveloped);
    EXPECT_EQ(Gold(), IdleNum(700));
    EXPECT_EQ(std::count(Houses().DevelopedHouseType_List.begin(), Houses().DevelopedHouseType_List.end(),
                         HouseType::HouseType_RGY),
              1);
    // Short of gold: nothing changes.
    EXPECT_EQ(HouseResearchRules::DevelopGold(1, HouseType::HouseType_PB), D::Short);
    EXPECT_EQ(Gold(), IdleNum(700));
    EXPECT_FALSE(HouseResearchRules::IsDeveloped(Houses(), HouseType::HouseType_PB));
    EXPECT_EQ(HouseResearchRules::DevelopGold(7, HouseType::HouseType_PB), D::NoRow);
}

TEST_F(HouseResearchRulesTest, ADiamondTypeIsPricedByTheHighestGoldTypeAndItsRecordServesEveryBranch) {
    Develop({0, 1, 2});
    Houses().curHigeHouseType = HouseType::HouseType_PB;
    auto doc = Nq::Game::Data::ModelDataRoot::Instance().GetData<HouseTypeData>().GetInfo(1);
    const auto* ks = doc->GetHouseTypeBaseInfo(HouseType::HouseType_KS);
    const int price = HouseResearchRules::DiamondPrice(*ks, HouseType::HouseType_PB);
    EXPECT_GE(price, ks->DiamondPrice);
    Res().Diamond = price - 1;
    EXPECT_EQ(HouseResearchRules::DevelopDiamond(1, 2, HouseType::HouseType_KS, HouseType::HouseType_PB), D::Short);
    EXPECT_EQ(Res().Diamond, price - 1);
    Res().Diamond = price;
    EXPECT_EQ(HouseResearchRules::DevelopDiamond(1, 2, HouseType::HouseType_KS, HouseType::HouseType_PB), D::Done);
    EXPECT_EQ(Res().Diamond, 0);
    EXPECT_EQ(Houses().curHigeHouseType, HouseType::HouseType_PB);  // a diamond type leaves it
    EXPECT_EQ(EventCount("DiaC_" + std::to_string(price) + "_DRoom_HouseType_KS"), 1u);
    ASSERT_EQ(Houses().UserDiamondHouseTypeInfo_List.size(), 1u);
    EXPECT_EQ(Houses().UserDiamondHouseTypeInfo_List[0]->BranchId, 2);
    // Recorded in branch 2, found from branch 1 and 3 of the map too (a room built there earns by it).
    for (int branch : {1, 2, 3})
        EXPECT_EQ(Houses().GetUserDiamondHouseTypeInfo(branch, HouseType::HouseType_KS),
                  Houses().UserDiamondHouseTypeInfo_List[0].get())
            << branch;
    EXPECT_EQ(HouseResearchRules::DevelopDiamond(1, 1, HouseType::HouseType_KS, HouseType::HouseType_PB),
              D::AlreadyDeveloped);
    EXPECT_EQ(Houses().UserDiamondHouseTypeInfo_List.size(), 1u);
    // A room of the type in branch 1 has its rent from that record.
    UserHouseInfo* room = Room(1, 1, 1, HouseType::HouseType_KS);
    EXPECT_TRUE(IdleNum::zero < room->RealCurRentGold());
}

TEST_F(HouseResearchRulesTest, CellNamesReadBackAndOnlyDevelopedTypesStartADig) {
    struct Case {
        const char* name;
        bool ok;
        int map, type;
    };
    const Case cases[] = {{"1#4", true, 1, 4},   {"2#HouseType_PZ", true, 2, 7}, {"1#", false, 0, 0},
                          {"#4", false, 0, 0},   {"14", false, 0, 0},           {"1#15", false, 0, 0},
                          {"x#1", false, 0, 0},  {"1#-1", false, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto p = HouseResearchRules::ParseCellName(c.name);
        ASSERT_EQ(p.has_value(), c.ok);
        if (!c.ok) continue;
        EXPECT_EQ(p->first, c.map);
        EXPECT_EQ(static_cast<int>(p->second), c.type);
    }
    EXPECT_EQ(HouseResearchRules::CellName(1, HouseType::HouseType_KS), "1#4");
    Develop({0});
    EXPECT_TRUE(HouseResearchRules::CanBuildWith(1, HouseType::HouseType_CG));
    EXPECT_FALSE(HouseResearchRules::CanBuildWith(1, HouseType::HouseType_RGY));
}

}  // namespace
}  // namespace windows_test
