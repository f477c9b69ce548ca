// The packaged customer art: one template per customer kind of the balancing data with every
// part the customer machine looks up, every clip a rent of any room type plays, the props hidden
// until a rent shows them, a collider for taps, a drawing the pose driver moves; and the
// wealthy banner with its pictures.
#include "CustomerTestSupport.h"
#include "core/res/GameObjectPool.h"
#include "core/res/ResManager.h"
#include "core/tools/CommonTool.h"
#include "data/tables/AnimalData.h"
#include "engine/anim/Animation.h"
#include "engine/object/Template.h"
#include "engine/world/Collider.h"
#include "engine/world/Material.h"
#include "rooms/customers/AnimalPoseDriver.h"

namespace customer_test {
namespace {

class CustomerTemplatesTest : public CustomerSceneTest {
protected:
    void SetUp() override {
        CustomerSceneTest::SetUp();
        UseAssetRoot(TW_ASSETS_DIR);
        TesselEngine::Template::ClearCache();
        TesselEngine::Material::ClearCache();
    }
    // Emptied again so that the packaged templates do not reach the next test, which expects the
    // small ones.
    void TearDown() override {
        TesselEngine::Template::ClearCache();
        TesselEngine::Material::ClearCache();
        CustomerSceneTest::TearDown();
    }
};

TEST_F(CustomerTemplatesTest, EveryKindHasItsCustomerWithEveryPartAndClip) {
    // Rows of both maps may share a model; the set has each one checked once.
    std::set<int> models;
    for (int map : {1, 2})
        for (const AnimalBaseInfo& row :
             Nq::Game::Data::ModelDataRoot::Instance().GetData<AnimalData>().GetAllAnimalBaseInfo(map))
            models.insert(row.ModelId);
    // Without this an empty table would pass, as the loop below would have nothing to check.
    ASSERT_FALSE(models.empty());
    for (int model : models) {
        SCOPED_TRACE(model);
        TesselEngine::GameObject* go = GameObjectPool::Instance()->GetGo("Prefab/Animal", "Animal_" + std::to_string(model));
        ASSERT_NE(go, nullptr);
        AnimalFsm* fsm = go->GetComponent<AnimalFsm>();
        ASSERT_NE(fsm, nullptr);
        fsm->InitAnimal(1, 1, model, model, AnimalStateId::Wait, TesselEngine::Vector3(0.0f), TesselEngine::Vector3(0.0f),
                        1.5f);
        EXPECT_TRUE(fsm->_BodyTf && fsm->_IconTf && fsm->_WealthTf && fsm->sp_FingerIcon && fsm->_SpecialAnim);
        ASSERT_TRUE(fsm->_AnimalAnim);
        for (const char* clip : {"Idle", "Walk", "Special", "Fishing"}) EXPECT_NE(fsm->_AnimalAnim->GetClip(clip), nullptr) << clip;
        // The loop counts on the room types being numbered from 0 up to HouseType_QJ. A type added
        // behind that one is not tried until this bound moves with it.
        for (int t = 0; t <= static_cast<int>(HouseType::HouseType_QJ); ++t) {
            const auto type = static_cast<HouseType>(t);
            EXPECT_NE(fsm->_AnimalAnim->GetClip(AnimalFsm::RentClip(type)), nullptr) << AnimalFsm::RentClip(type);
            for (const std::string& prop : AnimalFsm::ToolNames(type)) {
                // An assertion and not an expectation, since the next line dereferences the prop.
                ASSERT_NE(fsm->Tool(prop), nullptr) << prop;
                EXPECT_FALSE(fsm->Tool(prop)->activeSelf()) << prop << " hidden until a rent shows it";
            }
        }
        EXPECT_GT(fsm->_DiaoYuAnimTime, 0.0f);
        bool tappable = false;
        // One collider on the animal layer anywhere among those found is enough; the others may
        // sit on other layers.
        for (auto* c : go->GetComponentsInChildren<TesselEngine::Collider>(true))
            tappable = tappable || c->gameObject()->layer() == GameComponentTypes::kAnimalLayer;
        EXPECT_TRUE(tappable);
        // The drawing moves while it walks.
        auto* pose = go->GetComponent<AnimalPoseDriver>();
        ASSERT_NE(pose, nullptr);
        TesselEngine::Transform* drawn = go->transform()->Find("Body/Model");
        ASSERT_NE(drawn, nullptr);
        fsm->PlayBody("Walk", true);
        std::set<float> heights;
        // Time is stepped by hand, and the clip moves on before the pose is applied, so each
        // height belongs to the time just reached. Six samples 0.1 s apart must give at least
        // three different heights: a still drawing gives one, and one that flips between two poses
        // gives two, and both fail.
        for (int i = 0; i < 6; ++i) {
            fsm->_AnimalAnim->Step(0.1f);
            pose->Apply();
            heights.insert(drawn->localPosition().y);
        }
        EXPECT_GT(heights.size(), 2u);
    }
}

TEST_F(CustomerTemplatesTest, TheWealthyBannerAndItsPictures) {
    auto asset = ResManager::Instance()->Load("Prefab/UI/CommonView", "RichAnimal", true);
    ASSERT_TRUE(asset && asset->AsTemplate());
    TesselEngine::GameObject* go = TesselEngine::Object::Instantiate(asset->AsTemplate());
    ASSERT_NE(go, nullptr);
    RichAnimal* banner = go->GetComponent<RichAnimal>();
    ASSERT_NE(banner, nullptr);
    EXPECT_NE(banner->Background(), nullptr);
    EXPECT_NE(banner->Lines(), nullptr);
    EXPECT_NE(banner->Icon(), nullptr);
    for (int map : {1, 2})
        for (const AnimalBaseInfo& row :
             Nq::Game::Data::ModelDataRoot::Instance().GetData<AnimalData>().GetAllAnimalBaseInfo(map)) {
            // Pictures are asked for wealthy kinds alone, by model and not by kind; a model found
            // on both maps is simply looked up twice.
            if (row.IsWealthy) {
                EXPECT_NE(CommonTool::LoadSprite("Textures/RichAnimal", row.ModelId), nullptr) << row.ModelId;
            }
        }
}

}  // namespace
}  // namespace customer_test
