// Texts by id in the two columns of the text table, the language switch that refills every
// shown view, and the constants the game names.
#include <gtest/gtest.h>

#include <tuple>

#include "TestViews.h"
#include "data/persist/UserDataRoot.h"
#include "data/stores/UserData.h"
#include "support/UiTestSupport.h"
#include "uikit/lang/LanguageDefine.h"
#include "uikit/lang/LanguageManager.h"
#include "uikit/lang/UITextDefine.h"

namespace {

using namespace uitest;
using TesselEngine::GameObject;
using Lang = TesselEngine::SystemLanguage;

// The tests here start in English unless the saved record says otherwise, so they compare with
// English texts until they switch.
class Texts : public UiTest {
protected:
    void RegisterTestTypes() override { RegisterTestViews(); }
    LanguageManager& L() { return *LanguageManager::Instance(); }
};

// One case of the table below: a language to switch to and the text expected from it.
struct Column {
    Lang language;
    const char* text;
};

class TextColumns : public Texts, public ::testing::WithParamInterface<Column> {};

TEST_P(TextColumns, EachLanguageReadsItsColumnAndTheOthersReadEnglish) {
    L().ChangeLanguage(GetParam().language);
    EXPECT_EQ(L().GetTextInfo(LanguageDefine::MainNoMoney), GetParam().text);
}

// The three Chinese values share one column. Everything else listed falls back to English,
// including Unknown and a number cast to the enum.
INSTANTIATE_TEST_SUITE_P(
    Languages, TextColumns,
    ::testing::Values(Column{Lang::Chinese, "金币不足"}, Column{Lang::ChineseSimplified, "金币不足"},
                      Column{Lang::ChineseTraditional, "金币不足"}, Column{Lang::English, "Not enough gold"},
                      Column{Lang::French, "Not enough gold"}, Column{Lang::Unknown, "Not enough gold"},
                      Column{static_cast<Lang>(57), "Not enough gold"}));

TEST_F(Texts, MissingIdsAndNonNumbersComeBackAsTheyWereAsked) {
    // A missing id comes back as its own digits and is logged once, so a gap in the table is
    // visible on screen and does not stop the game.
    EXPECT_EQ(L().GetTextInfo(99), "99");
    EXPECT_EQ(ErrorsWith("空语言版本文本信息->id:99"), 1u);
    EXPECT_EQ(L().GetTextInfo(std::string("abc")), "abc");
    EXPECT_EQ(ErrorsWith("无法格式化语言版本文本信息id:abc"), 1u);
    EXPECT_EQ(L().GetTextInfo(std::string("119")), "Not enough gold");
    // The whole string has to be a number. A leading 12 is not enough to look up text 12.
    EXPECT_EQ(L().GetTextInfo(std::string("12x")), "12x");
    EXPECT_EQ(L().GetTextInfo(std::string("")), "");
    // Formats take their arguments; a text that cannot take them is returned as it is.
    EXPECT_EQ(L().GetTextInfo(LanguageDefine::MainAdPublicityTime, 30), "Lasts 30 s");
    EXPECT_EQ(L().GetTextInfoArgs(LanguageDefine::CustomerUnlock, {"3", "12"}), "Unlocks when room 3 reaches level 12");
    // The text has two placeholders and gets one argument. It is returned with both unfilled, not
    // half filled.
    EXPECT_EQ(L().GetTextInfo(LanguageDefine::CustomerUnlock, 3), "Unlocks when room {0} reaches level {1}");
}

TEST_F(Texts, ASwitchToTheCurrentLanguageDoesNothing) {
    int raised = 0;
    L().AddLanguageChangeEvent([&](Lang) { ++raised; });
    // English is already current, so no listener is called. The switch after it is a real one and
    // raises the event once.
    L().ChangeLanguage(Lang::English);
    EXPECT_EQ(raised, 0);
    L().ChangeLanguage(Lang::ChineseSimplified);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(L().LanguageType(), Lang::ChineseSimplified);
}

TEST_F(Texts, ALanguageSwitchRefillsEveryShownView) {
    const std::vector<std::string> names{"TestPopupA", "TestPopupB", "TestPopupC"};
    for (const auto& n : names) {
        GameObject* v = nullptr;
        Ui()->GetView("Prefab/UI/MainScene", n, v, true);
        Ui()->ShowView(v);
    }
    GameObject* hidden = nullptr;
    // Fetched but not shown, so this view misses the switch below and has to pick up the new
    // language when it is shown.
    Ui()->GetView("Prefab/UI/MainScene", "TestPopupD", hidden, true);
    Run(1.0f);
    auto title = [](const std::string& n) {
        return GameUiDriver::ReadText("UIRoot/UIManager/Container/Center/" + n + "(Clone)/Panel/Ribbon/Title");
    };
    auto ok = [](const std::string& n) {
        return GameUiDriver::ReadText("UIRoot/UIManager/Container/Center/" + n + "(Clone)/Panel/Btn_Ok/Text");
    };
    for (const auto& n : names) EXPECT_EQ(title(n), "While you were away") << n;
    L().ChangeLanguage(Lang::ChineseSimplified);
    for (const auto& n : names) {
        EXPECT_EQ(title(n), "离线收益") << n;
        EXPECT_EQ(ok(n), "领取") << n;
    }
    // A view shown later starts in the new language.
    Ui()->ShowView(hidden);
    // Read without stepping a frame: showing the view fills its texts at once.
    EXPECT_EQ(title("TestPopupD"), "离线收益");
    // Closed views no longer follow the language.
    Ui()->CloseView(hidden);
    // Gives the closing view time to finish before the listeners are counted. The three views
    // still open remain, one listener each.
    Run(0.6f);
    const size_t followers = L().LanguageChangeEventCount();
    EXPECT_EQ(followers, names.size());
}

TEST_F(Texts, TheConstantsResolveByName) {
    // The ids do not follow the order of the names: UnlockSkill_3 is 701 while UnlockSkill_4 is
    // 700. An id must therefore be looked up, not worked out from the suffix.
    EXPECT_EQ(LanguageDefine::GetIdByName("UnlockSkill_3"), 701);
    EXPECT_EQ(LanguageDefine::GetIdByName("UnlockSkill_4"), 700);
    EXPECT_EQ(LanguageDefine::GetIdByName("UnlockSkill_6"), 703);
    EXPECT_EQ(LanguageDefine::GetIdByName("Prop_AutoAntSpeed_N_UseDesc"), 19202);
    EXPECT_EQ(LanguageDefine::GetIdByName("GardenItem_52"), 2652);
    EXPECT_FALSE(LanguageDefine::GetIdByName("UnlockSkill_7").has_value());
    int count = 0;
    LanguageDefine::Entries(count);
    // The exact number of named constants; adding or removing one means changing it here.
    EXPECT_EQ(count, 401);
}

class SavedLanguage : public Texts {
protected:
    // Runs before the application is made, so the language manager finds this value when it
    // starts.
    void BeforeApp() override {
        Nq::Game::Data::UserDataRoot::Instance().GetData<Nq::Game::Data::UserData>().GetInfo(-1)->Language =
            Lang::ChineseSimplified;
    }
};

TEST_F(SavedLanguage, TheSavedLanguageIsTheOneAtStart) {
    EXPECT_EQ(L().LanguageType(), Lang::ChineseSimplified);
    EXPECT_EQ(L().GetTextInfo(UITextDefine::LoadingTip), "正在挖通隧道……");
    // A switch is not written back.
    L().ChangeLanguage(Lang::English);
    // The switch changes the running language and leaves the user record alone; storing the choice
    // is left to the caller.
    EXPECT_EQ(Nq::Game::Data::UserDataRoot::Instance().GetData<Nq::Game::Data::UserData>().GetInfo(-1)->Language,
              Lang::ChineseSimplified);
}

}  // namespace
