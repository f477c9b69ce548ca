/*
 * Checks the settable screen and application values, the route of a quit request, and the mapping
 * of language codes and locale names. The values sit behind static functions and outlive a test,
 * so the tests reset them before use. Platform::Reset restores the screen size as well as the
 * application's values.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/loop/AppEvents.h"
#include "engine/base/Debug.h"
#include "engine/platform/Platform.h"
#include "engine/platform/SystemLanguage.h"

using namespace TesselEngine;

TEST(Screen, DefaultsSettableAndRejectsEmptySizes) {
    Screen::Reset();
    EXPECT_EQ(Screen::width(), 1080);
    EXPECT_EQ(Screen::height(), 1920);
    EXPECT_TRUE(Screen::SetResolution(800, 600));
    // Console output is off only around the two calls that are meant to fail, then turned on again
    // for later tests.
    Debug::SetConsoleEnabled(false);
    EXPECT_FALSE(Screen::SetResolution(0, 600));
    EXPECT_FALSE(Screen::SetResolution(800, -1));
    Debug::SetConsoleEnabled(true);
    // A rejected size changes nothing: the width is still 800, not the 0 that was asked for.
    EXPECT_EQ(Screen::width(), 800);
    EXPECT_EQ(Screen::height(), 600);
    Platform::Reset();
    EXPECT_EQ(Screen::width(), 1080);
}

TEST(Application, SettableFactsAndDefaults) {
    Platform::Reset();
    EXPECT_EQ(Application::internetReachability(), NetworkReachability::ReachableViaLocalAreaNetwork);
    Application::SetInternetReachability(NetworkReachability::NotReachable);
    EXPECT_EQ(Application::internetReachability(), NetworkReachability::NotReachable);
    EXPECT_EQ(Application::version(), "1.0.0");
    Application::SetVersion("1.1.21");
    EXPECT_EQ(Application::version(), "1.1.21");
    EXPECT_EQ(Application::targetFrameRate(), -1);
    Application::SetTargetFrameRate(60);
    EXPECT_EQ(Application::targetFrameRate(), 60);
    Application::SetSystemLanguage(SystemLanguage::ChineseSimplified);
    EXPECT_EQ(Application::systemLanguage(), SystemLanguage::ChineseSimplified);
    Platform::Reset();
    EXPECT_EQ(Application::internetReachability(), NetworkReachability::ReachableViaLocalAreaNetwork);
    EXPECT_EQ(Application::version(), "1.0.0");
}

TEST(Application, QuitGoesThroughAppEvents) {
    // Clears any earlier quit request, which would otherwise satisfy the check below without
    // Application::Quit doing anything.
    AppEvents::Reset();
    int quits = 0;
    AppEvents::AddQuitListener([&] { ++quits; });
    Application::Quit();
    EXPECT_TRUE(AppEvents::QuitRequested());
    EXPECT_EQ(quits, 1);
    AppEvents::Reset();
}

// The numbers are compared as literals, so inserting or reordering an enumerator fails here even
// though code using the names would still compile.
TEST(SystemLanguage, CodesAreFixed) {
    EXPECT_EQ(static_cast<int>(SystemLanguage::Chinese), 6);
    EXPECT_EQ(static_cast<int>(SystemLanguage::English), 10);
    EXPECT_EQ(static_cast<int>(SystemLanguage::ChineseSimplified), 40);
    EXPECT_EQ(static_cast<int>(SystemLanguage::ChineseTraditional), 41);
    EXPECT_EQ(static_cast<int>(SystemLanguage::Unknown), 42);
    EXPECT_EQ(SystemLanguageName(SystemLanguage::English), "English");
    EXPECT_EQ(SystemLanguageName(SystemLanguage::ChineseSimplified), "ChineseSimplified");
    EXPECT_EQ(SystemLanguageName(SystemLanguage::Vietnamese), "Vietnamese");
    // 43 is one past Unknown and -1 lies below zero; both must give a name instead of failing.
    EXPECT_EQ(SystemLanguageName(static_cast<SystemLanguage>(43)), "Unknown");
    EXPECT_EQ(SystemLanguageName(static_cast<SystemLanguage>(-1)), "Unknown");
}

class LocaleCase : public ::testing::TestWithParam<std::pair<const char*, SystemLanguage>> {};

TEST_P(LocaleCase, Table) {
    // The locale is printed on failure because the row itself has no name.
    EXPECT_EQ(SystemLanguageFromLocale(GetParam().first), GetParam().second) << GetParam().first;
}

// An encoding after the dot or a modifier after the @ does not affect the result. The region
// decides for Chinese: zh_CN, zh_SG and plain zh are simplified, zh_TW and zh_HK traditional.
// Names without a known language, such as C, POSIX or xx_YY, give Unknown, not English.
INSTANTIATE_TEST_SUITE_P(
    Table, LocaleCase,
    ::testing::Values(std::pair{"en_US.UTF-8", SystemLanguage::English}, std::pair{"en", SystemLanguage::English},
                      std::pair{"zh_CN.UTF-8", SystemLanguage::ChineseSimplified},
                      std::pair{"zh_SG", SystemLanguage::ChineseSimplified},
                      std::pair{"zh", SystemLanguage::ChineseSimplified},
                      std::pair{"zh_TW.UTF-8", SystemLanguage::ChineseTraditional},
                      std::pair{"zh_HK.Big5", SystemLanguage::ChineseTraditional},
                      std::pair{"de_DE@euro", SystemLanguage::German},
                      std::pair{"pt_BR", SystemLanguage::Portuguese},
                      std::pair{"sr_RS@latin", SystemLanguage::SerboCroatian},
                      std::pair{"nb_NO.UTF-8", SystemLanguage::Norwegian}, std::pair{"C", SystemLanguage::Unknown},
                      std::pair{"C.UTF-8", SystemLanguage::Unknown}, std::pair{"POSIX", SystemLanguage::Unknown},
                      std::pair{"", SystemLanguage::Unknown}, std::pair{"xx_YY", SystemLanguage::Unknown},
                      std::pair{"_", SystemLanguage::Unknown}));
