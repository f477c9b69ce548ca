// The game scene on the packaged world: every authored branch model, on both maps, carries
// each anchor the map manager looks up, and the rooms' controls land on their rooms.
#include "GameSceneSupport.h"
#include "data/records/UserMapInfos.h"
#include "data/stores/UserMapData.h"
#include "rooms/HouseCtrl.h"
#include "world/MapInfo.h"

namespace game_test {
namespace {

class AuthoredWorldTest : public GameSceneTest {
protected:
    void SetUp() override {
        GameSceneTest::SetUp();
        UseAssetRoot(TW_ASSETS_DIR);
    }
};

TEST_F(AuthoredWorldTest, EveryBranchModelHasEveryAnchor) {
    StartScene();
    for (int b : {2, 3}) Gm()->UnlockMapBranch(1, b);
    Gm()->UnlockMapBranch(2, 1);
    for (int b : {1, 2, 3}) {
        SCOPED_TRACE(b);
        Nq::Game::MapInfo* info = Mm()->GetMapInfo(b);
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->MissingPaths(), std::vector<std::string>{});
        EXPECT_FALSE(info->houseIndexs.empty());
        Nq::Game::HouseCtrl* first = Mm()->GetHouseCtrls(b).at(0);
        EXPECT_EQ(first->transform()->position(), Mm()->GetHousePos(b, first->HouseId()));
    }
    const Nq::Game::GameManager* old = Gm();
    Gm()->SwitchMapBranch(2, 1);
    ASSERT_TRUE(StepThroughSceneReload(old));
    ASSERT_EQ(Gm()->MapId, 2);
    ASSERT_NE(Mm()->GetMapInfo(1), nullptr);
    EXPECT_EQ(Mm()->GetMapInfo(1)->MissingPaths(), std::vector<std::string>{});
    EXPECT_FALSE(Mm()->GetHouseCtrls(1).empty());
    // Nothing of the world, the scene or its templates went wrong.
    for (const auto& e : errors)
        for (const char* source :
             {"MapInfo:", "MapManager:", "MapCameraControl:", "GameManager:", "Template", "unknown component"})
            if (e.find(source) != std::string::npos) ADD_FAILURE() << e;
}

}  // namespace
}  // namespace game_test
