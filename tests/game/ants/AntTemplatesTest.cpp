// The ant, waiter, tool, outfit and effect templates hold every child, bone, setting and clip
// that the game looks up by name, and every template the outfit rules can ask for exists.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "AntStandIns.h"
#include "AntTestSupport.h"
#include "ants/AntComponents.h"
#include "ants/outfit/AntOutfit.h"
#include "ants/outfit/AntOutfitPaths.h"
#include "ants/view/AntPoseDriver.h"
#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/object/Transform.h"
#include "engine/world/Renderer.h"

namespace {

using namespace TesselEngine;
using Nq::Game::AntMotion;
using Nq::Game::AntOutfitPaths;
using Nq::Game::AntPoseDriver;
using Kind = Nq::Game::Data::AntType;
using Skill = Nq::Game::Data::AntSkillType;

// The strings in these lists are matched letter for letter against the assets. Each worker
// template is built and searched for every entry of the parts list; each effect name is used
// twice, once to build the effect and once to read its JSON file. A template added here is not
// covered by the clip length test, which keeps its own list because it needs a flag for each ant.
const char* const kWorkerTemplates[] = {"Ant/Ant", "Ant/Ant_7", "Ant/Ant_Gold", "Ant/Ant_Big"};
const char* const kEffects[] = {"AntBirstGlowEff", "DigTuKuaiEffect",     "DigMuKuaiEffect", "DigOnceMuKuaiEffect",
                                "DigStoneEffect",  "WaiterAntAppearEff", "DigGoldEffect"};
// Each path starts below the ant's root object and names every step down to the part, so renaming
// or moving a node in between breaks the lookup just as losing the part does.
const char* const kWorkerBonesAndParts[] = {
    "antAll_anim/Group/Main/DeformationSystem/Root_M/Hip_L/Knee_L/Ankle_L",
    "antAll_anim/Group/Main/DeformationSystem/Root_M/Hip_R/Knee_R/Ankle_R",
    "antAll_anim/Group/Main/DeformationSystem/Root_M/Spine1_M/Chest_M/Neck_M/Head_M",
    "antAll_anim/Group/Main/DeformationSystem/Root_M/Spine1_M/Chest_M/Shoulder_L/Elbow_L/Wrist_L",
    "antAll_anim/Group/Main/DeformationSystem/Root_M/Spine1_M/Chest_M/Shoulder_R/Elbow_R/Wrist_R",
    "antAll_anim/Group/Main/DeformationSystem/Root_M/Spine1_M/Chest_M",
    "antAll_anim/Stone/2",
    "antAll_anim/Stone/3",
    "antAll_anim/Stone/4",
    "AntRunEffect"};

class AntTemplatesTest : public AntTests::AntTest {
protected:
    void SetUp() override {
        // The base comes first because it creates the engine and starts capturing the log; the
        // component types must then be registered before the first Make, since templates name them
        // by string.
        AntTest::SetUp();
        Nq::Game::AntComponents::RegisterAll();
        AntTests::RegisterMachineStandIns();
    }
    // Uses EXPECT because a gtest ASSERT cannot be used in a function that returns a value. The
    // failure is recorded here, but the null still reaches the caller.
    GameObject* Make(const std::string& path) {
        GameObject* g = Object::Instantiate(path);
        EXPECT_NE(g, nullptr) << path;
        return g;
    }
    // Asks the outfit rules for every mix of three kinds, seven levels and seven skill values,
    // which is 21 suits and baskets and 147 calls to each of the three skill-based lookups. The
    // set drops the templates that several mixes share, so each one is built only once by the
    // test.
    static std::vector<std::string> AllTemplatePathsOfTheOutfit() {
        std::set<std::string> paths;
        for (Kind kind : {Kind::Normal, Kind::AntTeam, Kind::SuperAnt})
            for (int lv = 1; lv <= 7; ++lv) {
                for (auto& p : AntOutfitPaths::Suit(kind, lv)) paths.insert(p.tool.Path());
                // A rule may answer that there is no such piece for this kind and level; that is a
                // valid result and adds no path.
                if (auto b = AntOutfitPaths::Basket(kind, lv)) paths.insert(b->Path());
                for (int s = 0; s <= 6; ++s) {
                    const Skill skill = static_cast<Skill>(s);
                    if (auto h = AntOutfitPaths::BasketHeadTool(kind, lv, skill)) paths.insert(h->Path());
                    if (auto h = AntOutfitPaths::HeadTool(kind, lv, skill)) paths.insert(h->Path());
                    if (auto h = AntOutfitPaths::HandTool(kind, lv, skill)) paths.insert(h->Path());
                }
            }
        return {paths.begin(), paths.end()};
    }
};

TEST_F(AntTemplatesTest, WorkerAntsHoldTheBonesPartsAndSettingsTheMachineLooksUp) {
    for (const char* path : kWorkerTemplates) {
        SCOPED_TRACE(path);
        GameObject* ant = Make(path);
        ASSERT_NE(ant, nullptr);
        // EXPECT keeps the loop going, so one run lists every missing part of a template instead
        // of just the first.
        for (const char* part : kWorkerBonesAndParts) EXPECT_NE(ant->transform()->Find(part), nullptr) << part;
        // The first animator among the children is the model's.
        auto* anim = ant->GetComponentInChildren<Animator>(true);
        ASSERT_NE(anim, nullptr);
        EXPECT_EQ(anim->gameObject()->name(), "antAll_anim");
        for (const char* p : {"StatuId", "SkillType", "BirthType", "IsSpeical", "TakeStone", "GetTools"})
            EXPECT_TRUE(anim->HasParameter(p)) << p;
        auto* settings = ant->GetComponent<AntTests::AntFsmSettings>();
        ASSERT_NE(settings, nullptr);
        // The fallback must differ from the expected value: with -1 a missing key fails the check,
        // where a fallback of 5 would let it pass. The speeds below use 0 for the same reason.
        EXPECT_EQ(settings->props.value("StartStateId", -1), 5) << "the ant starts in Birth";
        EXPECT_FLOAT_EQ(settings->props.value("_moveAddSpeed", 0.0f), 1.5f);
        EXPECT_FLOAT_EQ(settings->props.value("_digAddSpeed", 0.0f), 2.0f);
        EXPECT_FLOAT_EQ(settings->props.value("_switchToolsAddSpeed", 0.0f), 2.0f);
        EXPECT_FLOAT_EQ(settings->props.value("_takeStoneAddSpeed", 0.0f), 2.0f);
        EXPECT_FLOAT_EQ(settings->props.value("_normalPlaySpeed", 0.0f), 1.0f);
        EXPECT_NE(ant->GetComponent<Nq::Game::AntOutfit>(), nullptr);
        EXPECT_NE(ant->GetComponent<AntPoseDriver>(), nullptr);
    }
    // The streamed message is evaluated only when the check fails, so front() is never called on
    // an empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(AntTemplatesTest, ClipLengthsFitTheTimingsOfTheWork) {
    struct Case {
        const char* path;
        bool super;
    };
    for (const Case c : {Case{"Ant/Ant", false}, Case{"Ant/Ant_7", false}, Case{"Ant/Ant_Gold", false},
                         Case{"Ant/Ant_Big", true}}) {
        SCOPED_TRACE(c.path);
        auto* anim = Make(c.path)->GetComponentInChildren<Animator>(true);
        for (const char* clip : {"Work_YS", "Work_WT", "Get_Tools", "BirthZhaoShou"})
            EXPECT_GT(anim->GetClipLength(clip), 0.0f) << clip;
        // The super ant is not asked for these two clips; for the other ants both must have a
        // length.
        if (!c.super) {
            for (const char* clip : {"Work_JMT", "Work_WST"}) EXPECT_GT(anim->GetClipLength(clip), 0.0f) << clip;
        }
        // The pick-up takes the tool back after its first second; the earth dig leads its
        // effect by 0.35 s; a super ant digs out 1 s before the end of its swing.
        EXPECT_GT(anim->GetClipLength("Work_YS"), 1.0f);
        // A swing of 0.8 s is long enough for a normal ant but not for the super ant, whose dig
        // moment, counted back 1 s from the end, would fall at -0.2 s, before the swing begins.
        EXPECT_GT(anim->GetClipLength("Work_WT"), c.super ? 1.0f : 0.35f);
    }
}

// Drives a single ant through all the rows in turn, so each row also checks that the animator can
// leave the state of the row before.
TEST_F(AntTemplatesTest, TheAnimatorStateFollowsTheMachineParameters) {
    GameObject* ant = Make("Ant/Ant");
    auto* anim = ant->GetComponentInChildren<Animator>(true);
    auto* pose = ant->GetComponent<AntPoseDriver>();
    struct Case {
        int statu, skill, birth;
        bool getTools, takeStone;
        const char* state;
        AntMotion motion;
    };
    // The flags win over the skill: skill 4 alone gives Work_WST, but with GetTools set it gives
    // Get_Tools, and skill 3 with TakeStone gives Work_YS instead of Work_JMT. Skills 2 and 5
    // share one state, and status 5 waves only when the birth type is 1.
    const Case cases[] = {
        {0, 0, 0, false, false, "Idle", AntMotion::Idle},
        {1, 0, 0, false, false, "Walk", AntMotion::Walk},
        {2, 2, 0, false, false, "Work_WT", AntMotion::Swing},
        {2, 3, 0, false, false, "Work_JMT", AntMotion::Saw},
        {2, 4, 0, false, false, "Work_WST", AntMotion::Drill},
        {2, 5, 0, false, false, "Work_WT", AntMotion::Swing},
        {2, 4, 0, true, false, "Get_Tools", AntMotion::Reach},
        {2, 3, 0, false, true, "Work_YS", AntMotion::PickUp},
        {4, 0, 0, false, false, "Drop", AntMotion::Drop},
        {5, 0, 1, false, false, "BirthZhaoShou", AntMotion::Wave},
        {5, 0, 0, false, false, "Idle", AntMotion::Idle},
        {6, 0, 0, false, false, "Leave", AntMotion::Wave},
    };
    for (const Case& c : cases) {
        // Animator parameters keep their values between rows, so all five are written each time; a
        // GetTools left over from an earlier row would otherwise affect the next one.
        anim->SetInteger("StatuId", c.statu);
        anim->SetInteger("SkillType", c.skill);
        anim->SetInteger("BirthType", c.birth);
        anim->SetBool("GetTools", c.getTools);
        anim->SetBool("TakeStone", c.takeStone);
        // One step of 0.02 s must be enough both for the animator to change state and for the pose
        // driver to follow it.
        FixedFrame();
        EXPECT_EQ(anim->currentStateName(), c.state) << "StatuId " << c.statu << " skill " << c.skill;
        EXPECT_EQ(pose->motion(), c.motion) << c.state;
    }
    // Looks at warnings, not errors, and covers everything logged since the fixture was set up,
    // building the ant included.
    EXPECT_TRUE(warnings.empty()) << warnings.front();
}

TEST_F(AntTemplatesTest, WaiterAntsHoldTheirToolsHatBonePartsAndClips) {
    GameObject* w = Make("Ant/WaiterAnt");
    ASSERT_NE(w, nullptr);
    // The animator is taken from child 0 directly and not by a search, so the order of the
    // children in the template matters.
    Transform* first = w->transform()->GetChild(0);
    ASSERT_NE(first, nullptr);
    auto* anim = first->gameObject()->GetComponent<Animator>();
    ASSERT_NE(anim, nullptr) << "the animator is on the first child";
    for (const char* p : {"WaiterAntType", "CurStatus", "HaveTool", "zhaoshou"}) EXPECT_TRUE(anim->HasParameter(p)) << p;
    for (const char* clip : {"GetTool", "Work_QD", "Work_SB", "Work_LB"}) EXPECT_GT(anim->GetClipLength(clip), 0.0f);
    EXPECT_GE(anim->GetClipLength("Work_QD"), 2.15f) << "the rent is collected 2.15 s into the bag's shake";
    // The tools are looked up below the first child, not below the waiter's root, and must be
    // found although they are inactive.
    for (const char* tool : {"dr_bagofmoney02", "joint4_C_Grp1", "dr_broom", "dr_speaker"}) {
        Transform* t = first->Find(tool);
        ASSERT_NE(t, nullptr) << tool;
        EXPECT_FALSE(t->gameObject()->activeSelf()) << tool << " starts hidden";
    }
    // This path starts at the first child, so unlike the workers' paths it does not begin with the
    // model's own name.
    EXPECT_NE(first->Find("Group/Main/DeformationSystem/Root_M/Spine1_M/Chest_M/Neck_M/Head_M"), nullptr);
    Transform* rest = w->transform()->Find("RestAnim");
    ASSERT_NE(rest, nullptr);
    EXPECT_NE(rest->gameObject()->GetComponent<Animator>(), nullptr);
    Transform* bar = w->transform()->Find("RestTime/Sp_Process");
    ASSERT_NE(bar, nullptr);
    auto* r = bar->gameObject()->GetComponent<Renderer>();
    ASSERT_NE(r, nullptr);
    ASSERT_NE(r->sharedMaterial(), nullptr);
    // The bar needs a material that already declares this float; a renderer with some other
    // material would pass the checks above and fail here.
    EXPECT_TRUE(r->sharedMaterial()->HasFloat("_Progress"));
    auto* settings = w->GetComponent<AntTests::WaiterAntFsmSettings>();
    ASSERT_NE(settings, nullptr);
    // Idle is 0, so a fallback of 0 would hide a missing key; -1 exposes it.
    EXPECT_EQ(settings->props.value("StartStateId", -1), 0) << "the waiter starts in Idle";
    for (const char* hat : {"Ant/WaiterAnt_Head_1", "Ant/WaiterAnt_Head_3"}) EXPECT_NE(Make(hat), nullptr);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(AntTemplatesTest, EveryTemplateTheOutfitRulesNameExistsAndBuildsCleanly) {
    const auto paths = AllTemplatePathsOfTheOutfit();
    // Guards the loop below, which would pass without checking anything if the rules returned no
    // paths.
    EXPECT_GT(paths.size(), 50u);
    for (const std::string& p : paths) {
        SCOPED_TRACE(p);
        // Make takes paths without the leading folder, and substr(7) cuts exactly the seven
        // characters of "Prefab/". The test stops here if the prefix is absent, since the cut
        // would then remove part of the name.
        ASSERT_EQ(p.rfind("Prefab/", 0), 0u);
        GameObject* g = Make(p.substr(7));
        // Make has already recorded the failure, so the loop moves on and the remaining templates
        // are still checked.
        if (!g) continue;
        // Baskets are recognised by their path alone. A path containing "HeadTool" is ruled out
        // first, even if it also contains "_BL_"; otherwise "_BL_" anywhere, or an ending of
        // Gold_1 or Big_1, marks a basket, which must then hold the three stone loads.
        const bool basket = p.find("HeadTool") == std::string::npos &&
                            (p.find("_BL_") != std::string::npos || p.ends_with("Gold_1") || p.ends_with("Big_1"));
        if (basket) {
            for (const char* load : {"Stone/2", "Stone/3", "Stone/4"})
                EXPECT_NE(g->transform()->Find(load), nullptr) << load;
        }
    }
    for (const char* drill : {"Ant/WorkTool_4", "Ant/WorkTool_Gold_4"})
        EXPECT_NE(Make(drill)->GetComponentInChildren<Animation>(true), nullptr) << drill;
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(AntTemplatesTest, EffectsExistAndEverySpriteTheTemplatesNameIsAFile) {
    for (const char* e : kEffects) EXPECT_NE(Make(std::string("Effect/") + e), nullptr) << e;
    // Every sprite named in the ant, tool and effect templates.
    const std::filesystem::path root(TW_ASSETS_DIR);
    std::vector<std::filesystem::path> files;
    for (const char* dir : {"Prefab/Ant", "Prefab/AntWorkTool"})
        for (auto& f : std::filesystem::directory_iterator(root / dir)) files.push_back(f.path());
    for (const char* e : kEffects) files.push_back(root / "Prefab/Effect" / (std::string(e) + ".json"));
    int sprites = 0;
    for (const auto& f : files) {
        std::ifstream in(f);
        // With exceptions turned off, a malformed or unreadable file gives a discarded value,
        // which lets the next line fail with the file's name instead of a bare exception.
        const nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
        ASSERT_FALSE(j.is_discarded()) << f;
        // Held in a std::function so that the lambda can call itself by name. It visits every
        // object and array at any depth, so sprites on nested children are found without knowing
        // the template's layout.
        std::function<void(const nlohmann::json&)> walk = [&](const nlohmann::json& n) {
            if (n.is_object()) {
                if (n.value("type", "") == "SpriteRenderer") {
                    ++sprites;
                    const std::string s = n.value("sprite", "");
                    // The sprite name may contain folders; a name "a/b" is looked for as
                    // Textures/a/b.svg under the asset root.
                    EXPECT_TRUE(std::filesystem::exists(root / "Textures" / (s + ".svg"))) << f << ": " << s;
                }
                for (auto& [k, v] : n.items()) walk(v);
            } else if (n.is_array()) {
                for (auto& v : n) walk(v);
            }
        };
        walk(j);
    }
    // Shows that the walk really met sprites; if the "type" key were renamed, no file would be
    // checked and the loop alone would still pass.
    EXPECT_GT(sprites, 100);
}

}  // namespace
