// The ant skills window on the game scene, opened as the top menu opens it and closed with its
// button as a player would: one card per skill but the basic one, unlocked cards with their
// coloured picture and tick, locked ones with their grey picture and medal need, the new marks
// shown once, and a grid rebuilt on every opening.
#include "ProgressSceneSupport.h"
#include "data/records/UserAntInfos.h"
#include "data/records/UserResInfo.h"
#include "data/stores/UserAllAntData.h"
#include "data/stores/UserResData.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITestDriver.h"
#include "support/GameUiDriver.h"
#include "uikit/lang/LanguageManager.h"
#include "uikit/view/UIManager.h"
#include "windows/skill/SkillControl.h"
#include "windows/skill/SkillView.h"

namespace game_test {
namespace {

using namespace Nq::Game::Data;
using TesselEngine::GameObject;

// Full path of the opened window. The close test also looks it up to see that nothing is left
// under this name.
constexpr const char* kRoot = "UIRoot/UIManager/Container/Center/SkillView(Clone)";

class SkillViewTest : public ProgressSceneTest {
protected:
    // The prefab and pictures are copied between the base set-up and StartScene, so they are in
    // place before Open asks for the window.
    void SetUp() override {
        ProgressSceneTest::SetUp();
        CopyAsset("Prefab/UI/MainScene/SkillView.json");
        // Picture names are skill times ten plus look, from 11 and 12 up to 61 and 62. Look 1 is
        // the unlocked picture and look 2 the locked one.
        for (int skill = 1; skill <= 6; ++skill)
            for (int look = 1; look <= 2; ++look)
                CopyAsset("Textures/UI/AntSkillType/" + std::to_string(skill * 10 + look) + ".svg");
        StartScene();
    }
    // Dereferences the record of map 1 unchecked, so it may be called only after StartScene has
    // run.
    UserAntInfos& Ants() { return *StoreOf<UserAllAntData>().GetInfo(1); }
    // Opens the window as the top menu's skill button does.
    SkillView* Open() {
        // Stays null when no view could be had. Open then returns null, which is why the tests
        // assert on its result before going on.
        GameObject* view = nullptr;
        UIManager::Instance()->GetView("Prefab/UI/MainScene", "SkillView", view, true);
        if (!view) return nullptr;
        UIManager::Instance()->ShowView(view);
        Run(UIManager::kShowAnimTime + 0.1f);  // in place once its entrance has played
        return view->GetComponent<SkillView>();
    }
    static GameObject* Card(int skill) {
        return GameObject::Find(std::string(kRoot) + "/BG/Scroll/Grid/Skill_" + std::to_string(skill));
    }
    // A missing card or child counts as off, just like an inactive one.
    static bool On(GameObject* card, const char* child) {
        GameObject* g = card ? card->FindChild(child) : nullptr;
        return g && g->activeSelf();
    }
    static std::string TextOf(GameObject* card, const char* child) {
        GameObject* g = card ? card->FindChild(child) : nullptr;
        auto* t = g ? g->GetComponent<TesselEngine::Text>() : nullptr;
        return t ? t->text() : std::string("<none>");
    }
    static std::string Picture(GameObject* card) {
        GameObject* g = card ? card->FindChild("Type/Icon") : nullptr;
        auto* i = g ? g->GetComponent<TesselEngine::Image>() : nullptr;
        return i && i->sprite() ? i->sprite()->path : std::string("<none>");
    }
    static std::string Text(int id) { return LanguageManager::Instance()->GetTextInfo(id); }
};

TEST_F(SkillViewTest, EverySkillButTheBasicOneHasACardThatTellsItsState) {
    // Hauling and digging come with the map; sawing is new; enough medals for stone cutting, not
    // yet unlocked.
    Ants().UnlockSkill_List.push_back(AntSkillType::AntSkillType_JMT);
    // Replaces the whole list, so card 3 is the one card expected to carry a new mark.
    Ants().NewSkill_List = {AntSkillType::AntSkillType_JMT};
    // 45 medals lie between the needs of skill 4 (30) and skill 5 (60), so card 4 proves that
    // medals alone do not unlock a skill.
    StoreOf<UserResData>().GetInfo(-1)->MedalNum = 45;
    SkillView* view = Open();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->Cards().size(), 6u);
    EXPECT_EQ(Card(0), nullptr) << "no card for the basic skill";
    EXPECT_EQ(*uitest::GameUiDriver::ReadText(std::string(kRoot) + "/BG/Title/Text"), Text(SkillControl::kTitleTextId));
    struct Case {
        int skill;
        bool unlocked, isNew;
        int need, nameId;
    } cases[] = {{1, true, false, 0, 201},   {2, true, false, 0, 200},   {3, true, true, 10, 203},
                 {4, false, false, 30, 202}, {5, false, false, 60, 204}, {6, false, false, 100, 205}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.skill);
        GameObject* card = Card(c.skill);
        // A missing card ends the whole test here, not just this row, since the checks below need
        // it.
        ASSERT_NE(card, nullptr);
        EXPECT_TRUE(card->activeSelf());
        EXPECT_EQ(TextOf(card, "Text"), Text(c.nameId));
        // Unlocked skill 3 must show picture 31 and locked skill 4 picture 42. Only this part of
        // the path is compared, so folder and extension may vary.
        EXPECT_NE(Picture(card).find("AntSkillType/" + std::to_string(c.skill * 10 + (c.unlocked ? 1 : 2))),
                  std::string::npos)
            << Picture(card);
        EXPECT_EQ(On(card, "Select"), c.unlocked);
        EXPECT_EQ(On(card, "Lock"), !c.unlocked);
        EXPECT_FALSE(On(card, "Unlock"));
        EXPECT_EQ(On(card, "New"), c.isNew);
        EXPECT_EQ(On(card, "Count"), !c.unlocked);
        if (!c.unlocked) {
            EXPECT_EQ(TextOf(card, "Count"), std::to_string(c.need) + "\n" + Text(206))
                << "the need shows even with enough medals";
        }
    }
    // The list is empty already while card 3 still shows its mark, so the window must read the
    // marks before it clears them. The store has to be flagged as changed too, or the clearing
    // would not be noticed for saving.
    EXPECT_TRUE(Ants().NewSkill_List.empty()) << "the new marks show once";
    EXPECT_TRUE(StoreOf<UserAllAntData>().IsChanged(1));
    EXPECT_EQ(std::count(events.begin(), events.end(), "Skill_Popup"), 1);
}

TEST_F(SkillViewTest, TheCloseButtonClosesTheWindowAndANewOpeningRebuildsTheCards) {
    Ants().NewSkill_List = {AntSkillType::AntSkillType_YS};
    ASSERT_NE(Open(), nullptr);
    EXPECT_TRUE(On(Card(1), "New"));
    ASSERT_TRUE(TesselEngine::UITestDriver::Click(*engine, std::string(kRoot) + "/BG/Exit"));
    // Leaves time for the window to close before its absence is checked.
    Run(0.7f);
    EXPECT_EQ(heard->Of(GameMessageDefine::Close_Skill_View).size(), 1u);
    EXPECT_EQ(GameObject::Find(kRoot), nullptr) << "closed";
    EXPECT_EQ(std::count(events.begin(), events.end(), "Skill_Close"), 1);
    SkillView* again = Open();
    ASSERT_NE(again, nullptr);
    // Six rather than twelve shows that the second opening did not add its cards to the earlier
    // ones.
    EXPECT_EQ(again->Cards().size(), 6u) << "no card is left from the first opening";
    // Card looks the object up afresh, so this is the card of the second opening and not a pointer
    // kept from the first.
    EXPECT_FALSE(On(Card(1), "New")) << "seen once, no longer new";
}

}  // namespace
}  // namespace game_test
