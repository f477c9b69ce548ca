// What a worker ant wears and holds, on the real ant templates: the outfit by level, the
// basket and head tool, the tools of each skill for each kind of ant, the carried models and
// the drill.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AntStandIns.h"
#include "AntTestSupport.h"
#include "ants/AntComponents.h"
#include "ants/outfit/AntOutfit.h"
#include "core/res/ResManager.h"
#include "engine/anim/Animation.h"
#include "engine/object/Transform.h"

namespace {

using namespace TesselEngine;
using Nq::Game::AntOutfit;
using Nq::Game::AntOutfitPaths;
using Kind = Nq::Game::Data::AntType;
using Skill = Nq::Game::Data::AntSkillType;

// Dresses instantiated ants and checks which models hang at which bone, by name, parent and
// visibility. Ant() picks a template and calls InitOutfit, which fixes the kind and level that the
// later loads go by. LoadSuit then adds the clothes, LoadBeiLou the basket and head tool, and
// LoadWorkTools the tools for a skill, given the new skill first and the old one second. Models
// are held through ObjectRef, which turns false once its object is destroyed, so replaced and lost
// models can be checked too.
class AntOutfitTest : public AntTests::AntTest {
protected:
    void SetUp() override {
        AntTest::SetUp();
        Nq::Game::AntComponents::RegisterAll();
        AntTests::RegisterMachineStandIns();
        ResManager::Instance()->ClearCache();
    }
    void TearDown() override {
        ResManager::Instance()->ClearCache();
        AntTest::TearDown();
    }
    AntOutfit* Ant(Kind kind, int level) {
        // The kind decides before the level. For a Normal ant only level 7 has a template of its
        // own; other levels, even the invalid 12 used below, share the ordinary one.
        const char* tpl = kind == Kind::AntTeam    ? "Ant/Ant_Gold"
                          : kind == Kind::SuperAnt ? "Ant/Ant_Big"
                          : level == 7             ? "Ant/Ant_7"
                                                   : "Ant/Ant";
        GameObject* g = Object::Instantiate(tpl);
        EXPECT_NE(g, nullptr);
        auto* o = g->GetComponent<AntOutfit>();
        o->InitOutfit(kind, level);
        return o;
    }
    static std::string Name(const ObjectRef<GameObject>& g) { return g ? g->name() : "<none>"; }
    // This asks about the whole chain of parents, unlike activeSelf: a model whose own switch is
    // on still counts as hidden under a hidden parent.
    static bool Shown(const ObjectRef<GameObject>& g) { return g && g->activeInHierarchy(); }
    static std::string ParentName(const ObjectRef<GameObject>& g) {
        return g && g->transform()->parent() ? g->transform()->parent()->name() : "<none>";
    }
};

TEST_F(AntOutfitTest, WakeUpFindsTheBonesAndHidesTheModelsInTheHandsAndTheRunEffect) {
    AntOutfit* o = Ant(Kind::Normal, 1);
    for (auto* bone : {&o->Ankle_L, &o->Ankle_R, &o->Head_M, &o->Wrist_L, &o->Wrist_R, &o->Chest_M})
        EXPECT_TRUE(*bone);
    EXPECT_EQ(o->Head_M->name(), "Head_M");
    for (auto* m : {&o->tukuaiGo_anim, &o->mukuaiGo_anim, &o->stoneGo_anim}) {
        ASSERT_TRUE(*m);
        EXPECT_FALSE((*m)->activeSelf());
    }
    ASSERT_TRUE(o->_runEffectGo);
    // The effect object exists from the start but is switched off, so the first call that shows it
    // finds it ready.
    EXPECT_FALSE(o->IsRunEffectVisiable());
    o->SetRunEffectVisiable(true);
    EXPECT_TRUE(o->IsRunEffectVisiable());
}

TEST_F(AntOutfitTest, TheSuitFollowsTheLevel) {
    struct Case {
        int level;
        bool body, feet, hands;
    };
    // The parts do not simply add up with the level: gloves come at 3, are gone from 4 to 6 and
    // return at 7.
    for (const Case c : {Case{1, false, false, false}, Case{2, true, false, false}, Case{3, true, true, true},
                         Case{4, true, true, false}, Case{5, true, true, false}, Case{6, true, true, false},
                         Case{7, true, true, true}}) {
        SCOPED_TRACE(c.level);
        AntOutfit* o = Ant(Kind::Normal, c.level);
        o->LoadSuit();
        EXPECT_EQ(bool(o->WorkTools_Body), c.body);
        // Left and right are joined, so a pair counts as present only when both are there. A
        // single foot would pass where none is expected.
        EXPECT_EQ(bool(o->WorkTools_Foot_L) && bool(o->WorkTools_Foot_R), c.feet);
        EXPECT_EQ(bool(o->WorkTools_Hand_L) && bool(o->WorkTools_Hand_R), c.hands);
        if (c.body) {
            // Instantiate appends "(Clone)" to the template's name, which is why the suffix is in
            // all the expected names.
            EXPECT_EQ(Name(o->WorkTools_Body), "WorkTools_Body_" + std::to_string(c.level) + "(Clone)");
            EXPECT_EQ(ParentName(o->WorkTools_Body), "Chest_M");
        }
        if (c.feet) {
            EXPECT_EQ(ParentName(o->WorkTools_Foot_R), "Ankle_R");
        }
        if (c.hands) {
            EXPECT_EQ(ParentName(o->WorkTools_Hand_L), "Wrist_L");
        }
    }
    for (Kind visitor : {Kind::AntTeam, Kind::SuperAnt}) {
        // Level 7 gives a Normal ant the full suit, so an empty body here can only be due to the
        // kind.
        AntOutfit* o = Ant(visitor, 7);
        o->LoadSuit();
        EXPECT_FALSE(o->WorkTools_Body);
    }
}

TEST_F(AntOutfitTest, BasketAndHeadToolByKindAndLevel) {
    struct Case {
        Kind kind;
        int level;
        const char* basket;
        const char* head;
    };
    // At level 1 the head tool follows the skill, at level 4 it is the level's own. The two
    // visiting kinds are created with level 0, and their model names do not contain it.
    const Case cases[] = {{Kind::Normal, 1, "WorkTools_BL_1", "HeadTool_0"},
                          {Kind::Normal, 4, "WorkTools_BL_4", "WorkTools_Head_4"},
                          {Kind::AntTeam, 0, "WorkTool_Gold_1", "HeadTool_Gold_1"},
                          {Kind::SuperAnt, 0, "WorkTool_Big_1", "HeadTool_Big_1"}};
    for (const Case& c : cases) {
        AntOutfit* o = Ant(c.kind, c.level);
        o->LoadBeiLou(true, Skill::AntSkillType_PT);
        EXPECT_EQ(Name(o->WorkTools_BL), std::string(c.basket) + "(Clone)");
        EXPECT_EQ(ParentName(o->WorkTools_BL), "Chest_M");
        EXPECT_EQ(Name(o->WorkTools_Head), std::string(c.head) + "(Clone)");
        EXPECT_EQ(ParentName(o->WorkTools_Head), "Head_M");
        EXPECT_TRUE(Shown(o->WorkTools_Head));
        // Put in place at the bone.
        EXPECT_EQ(o->WorkTools_Head->transform()->localPosition(), Vector3(0.0f));
        // The three loads come with the basket but start hidden; SetStoneVisiable picks the one to
        // show.
        for (auto* load : {&o->tukuaiGo, &o->mukuaiGo, &o->stoneGo}) {
            ASSERT_TRUE(*load);
            EXPECT_FALSE((*load)->activeSelf());
        }
        // Hiding takes the basket away with its load; showing again does not bring it back.
        o->SetStoneVisiable(true, Skill::AntSkillType_WT);
        o->LoadBeiLou(false, Skill::AntSkillType_PT);
        EXPECT_FALSE(Shown(o->WorkTools_BL));
        // activeSelf is used on purpose: the load itself has been switched off and is not merely
        // hidden by its basket, so it would not reappear with it.
        EXPECT_FALSE(o->tukuaiGo->activeSelf());
        o->LoadBeiLou(true, Skill::AntSkillType_PT);
        EXPECT_FALSE(Shown(o->WorkTools_BL));
        EXPECT_TRUE(Shown(o->WorkTools_Head));
    }
}

TEST_F(AntOutfitTest, ALevelOneAntChangingToEarthGetsTheEarthHeadTool) {
    AntOutfit* o = Ant(Kind::Normal, 1);
    o->LoadBeiLou(true, Skill::AntSkillType_PT);
    EXPECT_TRUE(o->LoadWorkTools(Skill::AntSkillType_WT, Skill::AntSkillType_PT));
    FixedFrame();  // the replaced head tool goes at the end of the frame
    EXPECT_EQ(Name(o->WorkTools_Head), "HeadTool_2(Clone)");
    EXPECT_EQ(Name(o->WorkTools_GJ), "WorkTools_GJ_1(Clone)");
    EXPECT_EQ(ParentName(o->WorkTools_GJ), "Wrist_R");
    Transform* head = o->Head_M.get();
    int headTools = 0;
    // Counts the children whose names start with the prefix, since rfind with position 0 matches
    // only at the very beginning. Checking WorkTools_Head alone would miss an old tool left
    // hanging at the bone.
    for (int i = 0; i < head->childCount(); ++i)
        if (head->GetChild(i)->name().rfind("HeadTool_", 0) == 0) ++headTools;
    EXPECT_EQ(headTools, 1) << "the old head tool is gone";
}

TEST_F(AntOutfitTest, HandToolsByKindAndSkill) {
    struct Case {
        Kind kind;
        int level;
        Skill skill;
        const char* tool;
        const char* head;
    };
    // A Normal ant of level 3 wears its level's head tool for each skill, while at level 1 the
    // skill chooses it. The super ant's tools are numbered apart from the skill.
    const Case cases[] = {
        {Kind::Normal, 3, Skill::AntSkillType_WT, "WorkTools_GJ_3", "WorkTools_Head_3"},
        {Kind::Normal, 3, Skill::AntSkillType_JMT, "WorkTool_3", "WorkTools_Head_3"},
        {Kind::Normal, 1, Skill::AntSkillType_WST, "WorkTool_4", "HeadTool_4"},
        {Kind::AntTeam, 0, Skill::AntSkillType_WT, "WorkTool_Gold_2", "HeadTool_Gold_2"},
        {Kind::AntTeam, 0, Skill::AntSkillType_JMT, "WorkTool_Gold_3", "HeadTool_Gold_3"},
        {Kind::AntTeam, 0, Skill::AntSkillType_WST, "WorkTool_Gold_4", "HeadTool_Gold_4"},
        {Kind::SuperAnt, 0, Skill::AntSkillType_JMT, "WorkTool_Big_2", "HeadTool_Big_1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tool);
        AntOutfit* o = Ant(c.kind, c.level);
        // LoadBeiLou is not called first, so this also shows that LoadWorkTools puts on a head
        // tool by itself.
        EXPECT_TRUE(o->LoadWorkTools(c.skill, Skill::AntSkillType_PT));
        EXPECT_EQ(Name(o->WorkTools_GJ), std::string(c.tool) + "(Clone)");
        EXPECT_EQ(Name(o->WorkTools_Head), std::string(c.head) + "(Clone)");
        EXPECT_EQ(bool(o->zhuantouAnim), AntOutfitPaths::HasDrill(c.kind, c.skill));
    }
}

TEST_F(AntOutfitTest, ToolsInHandStayAndThePlainSkillPutsTheHandToolAway) {
    AntOutfit* o = Ant(Kind::Normal, 2);
    o->LoadBeiLou(true, Skill::AntSkillType_PT);
    o->LoadWorkTools(Skill::AntSkillType_JMT, Skill::AntSkillType_PT);
    GameObject* tool = o->WorkTools_GJ.get();
    GameObject* head = o->WorkTools_Head.get();
    // The raw pointers serve to compare identity but cannot tell whether the object still lives;
    // this reference can, and it is read after the tool has been replaced.
    const ObjectRef<GameObject> toolRef = tool;
    // Both are hidden by hand so that the repeated call with the same skill has something to do:
    // show them again without loading new ones.
    tool->SetActive(false);
    head->SetActive(false);
    EXPECT_TRUE(o->LoadWorkTools(Skill::AntSkillType_JMT, Skill::AntSkillType_JMT));
    EXPECT_EQ(o->WorkTools_GJ.get(), tool) << "nothing changes but both are shown";
    EXPECT_EQ(o->WorkTools_Head.get(), head);
    EXPECT_TRUE(tool->activeSelf());
    EXPECT_TRUE(head->activeSelf());
    // False means that no hand tool is in use. The tool is hidden and kept, not destroyed, so
    // `tool` is still valid on the next line.
    EXPECT_FALSE(o->LoadWorkTools(Skill::AntSkillType_PT, Skill::AntSkillType_JMT));
    EXPECT_FALSE(tool->activeSelf());
    EXPECT_TRUE(head->activeSelf()) << "the head tool stays";
    // Another skill replaces the hand tool.
    o->LoadWorkTools(Skill::AntSkillType_WST, Skill::AntSkillType_JMT);
    EXPECT_EQ(Name(o->WorkTools_GJ), "WorkTool_4(Clone)");
    // Destruction takes effect at the end of the frame, so the old tool has to be given one before
    // its reference is checked.
    FixedFrame();
    EXPECT_FALSE(toolRef) << "the old hand tool is destroyed";
}

TEST_F(AntOutfitTest, ASuperAntKeepsItsFirstToolsWhateverTheSkill) {
    AntOutfit* o = Ant(Kind::SuperAnt, 0);
    o->LoadBeiLou(true, Skill::AntSkillType_PT);
    o->LoadWorkTools(Skill::AntSkillType_WT, Skill::AntSkillType_PT);
    GameObject* tool = o->WorkTools_GJ.get();
    GameObject* head = o->WorkTools_Head.get();
    // Swim is the strongest case, since it empties the hands of a Normal ant. Equal pointers prove
    // that the same objects stay, where equal names could also come from a reload.
    for (Skill s : {Skill::AntSkillType_JMT, Skill::AntSkillType_WST, Skill::AntSkillType_Swim}) {
        EXPECT_TRUE(o->LoadWorkTools(s, Skill::AntSkillType_WT));
        EXPECT_EQ(o->WorkTools_GJ.get(), tool);
        EXPECT_EQ(o->WorkTools_Head.get(), head);
    }
    EXPECT_EQ(Name(o->WorkTools_GJ), "WorkTool_Big_2(Clone)");
}

TEST_F(AntOutfitTest, ASkillWithoutAToolLeavesTheHandsEmpty) {
    AntOutfit* o = Ant(Kind::Normal, 1);
    o->LoadWorkTools(Skill::AntSkillType_WT, Skill::AntSkillType_PT);
    // The result is true although no hand tool follows: it tells a working skill from the plain
    // one, not whether a model was loaded.
    EXPECT_TRUE(o->LoadWorkTools(Skill::AntSkillType_Swim, Skill::AntSkillType_WT));
    EXPECT_FALSE(o->WorkTools_GJ);
    EXPECT_EQ(Name(o->WorkTools_Head), "HeadTool_5(Clone)");
    // A skill that has no tool is not reported as a missing template. The message is evaluated
    // only on failure, so front() is not called on an empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(AntOutfitTest, CarriedModelsShowTheSkillsLoad) {
    AntOutfit* o = Ant(Kind::Normal, 2);
    o->LoadBeiLou(true, Skill::AntSkillType_PT);
    struct Case {
        bool visible;
        Skill skill;
        bool clod, wood, stone;
    };
    // The rows run on one ant and build on each other. AntSkillType_YS leaves the models as they
    // are, so its row shows wood only because the AntSkillType_JMT row came before.
    const Case cases[] = {{true, Skill::AntSkillType_WT, true, false, false},
                          {true, Skill::AntSkillType_JMT, false, true, false},
                          {true, Skill::AntSkillType_YS, false, true, false},  // unchanged
                          {true, Skill::AntSkillType_WST, false, false, true},
                          {false, Skill::AntSkillType_WST, false, false, false},
                          {true, Skill::AntSkillType_PT, false, false, false}};
    for (const Case& c : cases) {
        o->SetStoneVisiable(c.visible, c.skill);
        // The models in the basket and those in the hands are separate sets with a call each, and
        // both must follow the same rule.
        o->SetAnimStoneTypeVisiable(c.visible, c.skill);
        EXPECT_EQ(o->tukuaiGo->activeSelf(), c.clod);
        EXPECT_EQ(o->mukuaiGo->activeSelf(), c.wood);
        EXPECT_EQ(o->stoneGo->activeSelf(), c.stone);
        EXPECT_EQ(o->tukuaiGo_anim->activeSelf(), c.clod);
        EXPECT_EQ(o->mukuaiGo_anim->activeSelf(), c.wood);
        EXPECT_EQ(o->stoneGo_anim->activeSelf(), c.stone);
    }
}

TEST_F(AntOutfitTest, TheDrillPlaysOnlyForTheChiselSkill) {
    AntOutfit* o = Ant(Kind::AntTeam, 0);
    // A visiting ant is used because its tool for this skill carries a drill; the assertion below
    // stops the test if the template no longer has one.
    o->LoadWorkTools(Skill::AntSkillType_WST, Skill::AntSkillType_PT);
    Animation* drill = o->zhuantouAnim.get();
    ASSERT_NE(drill, nullptr);
    o->PlayWorkToolsAnim(true, Skill::AntSkillType_WT);
    EXPECT_FALSE(drill->isPlaying());
    o->PlayWorkToolsAnim(true, Skill::AntSkillType_WST);
    EXPECT_TRUE(drill->isPlaying());
    // Stopping works with whatever skill is passed: the plain one is given here and the drill
    // still stops.
    o->PlayWorkToolsAnim(false, Skill::AntSkillType_PT);
    EXPECT_FALSE(drill->isPlaying());
    // A tool without a drill: nothing to play.
    AntOutfit* plain = Ant(Kind::Normal, 2);
    plain->LoadWorkTools(Skill::AntSkillType_WT, Skill::AntSkillType_PT);
    // The skill would play a drill, but the tool in hand has none, so the call must cope with an
    // empty zhuantouAnim.
    plain->PlayWorkToolsAnim(true, Skill::AntSkillType_WST);
    EXPECT_FALSE(plain->zhuantouAnim);
}

TEST_F(AntOutfitTest, DestroyingTheAntTakesItsModelsAlong) {
    AntOutfit* o = Ant(Kind::Normal, 7);
    o->LoadSuit();
    o->LoadBeiLou(true, Skill::AntSkillType_PT);
    o->LoadWorkTools(Skill::AntSkillType_WT, Skill::AntSkillType_PT);
    // The references are copied before the ant goes, because `o` must not be read once its object
    // is destroyed.
    ObjectRef<GameObject> body = o->WorkTools_Body, tool = o->WorkTools_GJ, basket = o->WorkTools_BL;
    Object::Destroy(o->gameObject());
    // Destroy waits for the end of the frame. The models hang at the ant's bones, so they go with
    // it and need no clean-up of their own.
    FixedFrame();
    EXPECT_FALSE(body);
    EXPECT_FALSE(tool);
    EXPECT_FALSE(basket);
}

TEST_F(AntOutfitTest, AMissingTemplateIsReportedAndAttachesNothing) {
    AntOutfit* o = Ant(Kind::Normal, 12);  // a level no template exists for
    o->LoadSuit();
    o->LoadBeiLou(true, Skill::AntSkillType_PT);
    EXPECT_FALSE(o->WorkTools_Body);
    EXPECT_FALSE(o->WorkTools_BL);
    // The report names the template that was not found, so a wrong level can be traced from the
    // log.
    EXPECT_TRUE(ErrorMentions("WorkTools_BL_12"));
    o->SetStoneVisiable(true, Skill::AntSkillType_WT);  // no basket: nothing to show, no crash
    // The kind without outfits gets nothing.
    AntOutfit* host = Ant(Kind::ZhaodaiAnt, 1);
    host->LoadBeiLou(true, Skill::AntSkillType_PT);
    // False and no basket: for this kind both loads end without attaching anything.
    EXPECT_FALSE(host->LoadWorkTools(Skill::AntSkillType_PT, Skill::AntSkillType_PT));
    EXPECT_FALSE(host->WorkTools_BL);
}

}  // namespace
