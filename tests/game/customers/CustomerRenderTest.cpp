// A renting room as the window shows it: the game scene on the packaged world, the first room
// built, its first customer walked in and renting, drawn by the map camera with the SDL
// renderer; the customer's drawing stands on its seat. Needs a display (CI runs it under Xvfb);
// skipped without one. With TW_CUSTOMER_SHOT set, the picture is kept at that path.
#include <cstdlib>
#include <filesystem>

#include "game/build/BuildTestSupport.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/SdlWindow.h"
#include "engine/render/WorldFrameGatherer.h"
#include "engine/world/Camera.h"
#include <set>
#include <tuple>

#include "core/res/GameObjectPool.h"
#include "rooms/AnimalsManager.h"
#include "rooms/customers/CustomerRandom.h"
#include "support/RenderWindow.h"

namespace build_test {
namespace {

using namespace TesselEngine;
using Nq::Game::AI::AnimalFsm;
using Nq::Game::AI::AnimalStateId;

// A skipped or failed SetUp still runs TearDown, so Close must also cope with a window that was
// never opened.
class CustomerRender : public BuildSceneTest {
protected:
    void SetUp() override {
        BuildSceneTest::SetUp();
        // The skip leaves SetUp at once, so the lines below and the test body do not run. It
        // stands after the base SetUp because the base TearDown runs either way.
        if (!SdlWindow::DisplayNamed()) GTEST_SKIP() << "no display; run under xvfb-run";
        // A fixed seed makes the customer draws repeat from run to run, so the picture does not
        // hang on chance.
        Nq::Game::CustomerRandom::Seed(3);
        std::string error;
        ASSERT_TRUE(window.Open(error)) << error;
    }
    void TearDown() override {
        window.Close();
        BuildSceneTest::TearDown();
    }
    static AnimalsManager* Am() { return TesselEngine::Object::FindObjectOfType<AnimalsManager>(); }

    rendertest::RenderWindow window;
};

TEST_F(CustomerRender, ARentingRoomShowsItsCustomerOnItsSeat) {
    StartScene();
    // With 41 already in the list the first-rent tutorial step counts as done and does not cut
    // into the rent.
    Player()->GuideList.push_back(41);
    Choose(1, 1, HouseType::HouseType_HLQ);
    DigAll(1);
    Tick();
    Send(MessageFactory::CreateMessage(GameMessageDefine::Skip_Build_House_Time, 1, 1));
    ASSERT_EQ(Room(1, 1)->HouseStatus, UserHouseStatus::UHS_Opened);
    AnimalFsm* renter = nullptr;
    // Being listed as renting is not enough: the customer must also have reached the Rent state.
    // The pointer is read afresh at each step and set back to null when the list is missing or
    // empty, so it never outlives the entry it came from.
    ASSERT_TRUE(StepUntil(
        [&] {
            const auto* r = Am()->RentingAnimals(1);
            renter = r && !r->empty() ? r->front().get() : nullptr;
            return renter && renter->CurStateId == static_cast<int>(AnimalStateId::Rent);
        },
        90.0f));
    Frames(20);
    EXPECT_TRUE(renter->Tool("hulaquan")->activeSelf()) << "the hula-hoop room's prop";
    Camera* cam = Cam()->MapCamera();
    ASSERT_NE(cam, nullptr);
    const Vector3 seat = renter->Position();
    // Only x and y follow the seat. The camera keeps its own z, since moving it to the seat's
    // depth would change what lies in front of it.
    cam->transform()->SetPosition(Vector3(seat.x, seat.y + 0.6f, cam->transform()->position().z));
    cam->SetOrthographicSize(3.0f);
    RenderFrame frame;
    WorldFrameGatherer::Gather(frame);
    window.renderer().Draw(frame);
    const auto cap = window.renderer().ReadPixels();
    // The customer's fur is drawn where it sits.
    const Vector3 s = cam->WorldToScreenPoint(seat + Vector3(0.0f, 0.45f, 0.0f));
    // Screen y counts up from the bottom while the captured rows count down from the top, hence
    // the flip. With a height of 600 and s.y of 200.7, the cast gives 200 and the row read is 600
    // - 1 - 200 = 399.
    const auto p = cap.At(static_cast<int>(s.x), window.renderer().height() - 1 - static_cast<int>(s.y));
    // The sum must be above 300, so a pixel of 100,100,100 still fails; a dark or undrawn spot at
    // the seat is caught this way.
    EXPECT_GT(p.r + p.g + p.b, 300) << p.r << "," << p.g << "," << p.b;
    const char* keep = std::getenv("TW_CUSTOMER_SHOT");
    // An unset and an empty variable count the same: the picture goes to the temp folder and is
    // removed at the end. Testing the pointer first keeps a null from being read.
    const auto path = keep && *keep ? std::filesystem::path(keep)
                                    : std::filesystem::temp_directory_path() / "tw_customer_render_test.png";
    ASSERT_TRUE(window.renderer().SavePng(path.string()));
    EXPECT_GT(std::filesystem::file_size(path), 20000u);
    if (!(keep && *keep)) std::filesystem::remove(path);
}

TEST_F(CustomerRender, EveryKindIsDrawnInALookOfItsOwn) {
    StartScene();
    Frames(2);
    const Vector3 origin = Mm()->GetAnimWaitPos(1) + Vector3(-8.0f, 0.0f, 0.0f);
    std::vector<Vector3> spots;
    // The six stand 1.4 apart, at offsets 0, 1.4, 2.8 and so on up to 7.0, so that no drawing
    // covers its neighbour's sample point.
    for (int model = 1; model <= 6; ++model) {
        GameObject* go = GameObjectPool::Instance()->GetGo("Prefab/Animal", "Animal_" + std::to_string(model));
        ASSERT_NE(go, nullptr);
        const Vector3 at = origin + Vector3(1.4f * static_cast<float>(model - 1), 0.0f, 0.0f);
        auto* fsm = go->GetComponent<AnimalFsm>();
        // Both positions are the same point, so the customer has no way to walk and is still on
        // its spot when the pixels are read.
        fsm->InitAnimal(1, 1, model, model, AnimalStateId::Wait, at, at, 1.5f);
        // All face the same way, which lets one sample offset serve for the whole row.
        fsm->FaceX(1.0f);
        spots.push_back(at);
    }
    Frames(10);
    Camera* cam = Cam()->MapCamera();
    ASSERT_NE(cam, nullptr);
    const Vector3 mid = (spots.front() + spots.back()) * 0.5f;
    cam->transform()->SetPosition(Vector3(mid.x, mid.y + 0.8f, cam->transform()->position().z));
    cam->SetOrthographicSize(7.0f);
    RenderFrame frame;
    WorldFrameGatherer::Gather(frame);
    window.renderer().Draw(frame);
    const auto cap = window.renderer().ReadPixels();
    std::set<std::tuple<int, int, int>> furs;
    for (const Vector3& at : spots) {
        const Vector3 s = cam->WorldToScreenPoint(at + Vector3(0.0f, 0.42f, 0.0f));
        const auto p = cap.At(static_cast<int>(s.x), window.renderer().height() - 1 - static_cast<int>(s.y));
        // Dividing by 16 puts near shades in one step: 200 and 207 both give 12, while 208 gives
        // 13. Two kinds that match in all three channels become one entry, and the set then ends
        // up smaller than the row of spots.
        furs.insert({p.r / 16, p.g / 16, p.b / 16});
    }
    EXPECT_EQ(furs.size(), spots.size()) << "each kind in a colour of its own";
    const char* keep = std::getenv("TW_CUSTOMER_KINDS_SHOT");
    if (keep && *keep) {
        ASSERT_TRUE(window.renderer().SavePng(keep));
    }
}

}  // namespace
}  // namespace build_test
