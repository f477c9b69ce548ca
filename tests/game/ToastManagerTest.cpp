// Toasts in their ring of five real toast views, and the hand-off of the "not enough gold /
// diamonds" texts to the not-enough-resources window once the shop tab is unlocked.
#include <gtest/gtest.h>

#include "engine/ui/RectTransform.h"
#include "support/UiTestSupport.h"
#include "uikit/board/PlayerprefsStr.h"
#include "uikit/lang/LanguageDefine.h"
#include "uikit/lang/LanguageManager.h"
#include "uikit/toast/ToastManager.h"
#include "uikit/view/ViewRegistry.h"

namespace {

using namespace uitest;
using TesselEngine::GameObject;

class Toasts : public UiTest {
protected:
    // A not-enough-resources window stands in for the feature window of that name.
    std::unique_ptr<UiAssetMirror> MakeMirror() override {
        auto m = UiTest::MakeMirror();
        m->Write("Prefab/UI/CommonView/NoEnougyResView.json",
                 R"({"name": "NoEnougyResView", "active": false,
                     "transform": {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1]},
                     "components": [{"type": "ViewClass", "UILayer": "UILT_ComDialogView"}]})");
        return m;
    }
    ToastManager& Toast() { return *ToastManager::Instance(); }
    std::string Text(int id) { return LanguageManager::Instance()->GetTextInfo(id); }
    // Tells which resource the hand-off left on the board for the window. Without the dictionary
    // the result is empty and equals no resource type.
    std::optional<Nq::Game::Data::GameResType> BoardResType() {
        auto dic = PlayerprefsMg::Get<PlayerprefsDic>(PlayerprefsStr::NO_ENOUGY_RES_VIEW_INFO);
        if (!dic) return std::nullopt;
        return PlayerprefsMg::Entry<Nq::Game::Data::GameResType>(*dic, "GameResType");
    }
};

TEST_F(Toasts, SixToastsReuseTheFirstSlotAndEachHidesTwoSecondsAfterItWasShown) {
    // The index moves on before a slot is used, so toasts 1 to 4 take slots 1 to 4 and toast 5
    // wraps round to slot 0. They appear at 0, 0.2, 0.4, 0.6 and 0.8 s, and the loop ends at 1.0
    // s.
    for (int i = 1; i <= 5; ++i) {
        Toast().ShowToast("toast " + std::to_string(i));
        Run(0.2f);
    }
    EXPECT_EQ(Toast().CurrentIndex(), 0);
    ToastView* first = Toast().Slot(1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->ShownText(), "toast 1");
    EXPECT_EQ(Toast().Slot(0)->ShownText(), "toast 5");
    // The layer of toasts, in the centre container, named as its template.
    EXPECT_EQ(first->gameObject()->name(), "Toast(Clone)");
    EXPECT_EQ(first->m_UILayer, UILayerType::UILT_ToastView);

    // The sixth toast takes slot 1, showing at once although slot 1 still showed its text.
    Toast().ShowToast("toast 6");
    EXPECT_EQ(Toast().Slot(1), first) << "the view is reused";
    EXPECT_EQ(first->ShownText(), "toast 6");
    // Now at 2.5 s. The timer of toast 1 would have fired at 2.0 s, toast 2 hid at 2.2 s, toast 5
    // lasts until 2.8 s and toast 6 until 3.0 s.
    Run(1.5f);
    EXPECT_EQ(first->ShownText(), "toast 6") << "the earlier timer no longer hides it";
    EXPECT_EQ(Toast().Slot(2)->ShownText(), "") << "toast 2 hid 2 s after it was shown";
    EXPECT_EQ(Toast().Slot(0)->ShownText(), "toast 5");
    // At 3.05 s the last two toasts are past their time as well.
    Run(0.55f);
    EXPECT_EQ(Toast().Slot(0)->ShownText(), "");
    EXPECT_EQ(first->ShownText(), "");
    EXPECT_FALSE(first->gameObject()->activeSelf());
}

TEST_F(Toasts, AToastRisesIntoTheMiddleOfTheScreen) {
    Toast().ShowToast("hello");
    ToastView* view = Toast().Slot(1);
    auto* rt = TesselEngine::RectTransform::From(view->transform());
    // Read before any frame has run, so this is the starting point of the rise.
    EXPECT_FLOAT_EQ(rt->anchoredPosition().y, -240.0f);  // 1920 / 8 below the middle
    Run(1.1f);
    // World positions are compared here, as the anchored position above is only relative to the
    // anchor. The middle is 960, half of the 1920 height.
    EXPECT_NEAR(view->transform()->position().y, Ui()->UIOrigin().y, 0.01f);
    EXPECT_NEAR(Ui()->UIOrigin().y, 960.0f, 0.01f);
    EXPECT_EQ(driver->ReadText("UIRoot/UIManager/Container/Center/Toast(Clone)/Txt_ToastMessage"), "hello");
}

TEST_F(Toasts, ShortOfGoldOrDiamondsOpensTheShopHandOffOnceTheShopTabIsOpen) {
    // Has to come before the flag is set below, as it covers the locked shop. It also moves the
    // index to 1, which the later checks count from.
    Toast().ShowToast(Text(LanguageDefine::MainNoMoney));
    EXPECT_EQ(Toast().Slot(1)->ShownText(), "Not enough gold") << "a plain toast while the shop is locked";
    EXPECT_EQ(Toast().NoEnougyResView(), nullptr);

    GameGlobal::IsShopOpen = true;
    // The capitals differ from the shown "Not enough gold", so the comparison must ignore case.
    Toast().ShowToast("NOT ENOUGH GOLD");
    ASSERT_NE(Toast().NoEnougyResView(), nullptr);
    EXPECT_TRUE(Toast().NoEnougyResView()->activeSelf());
    EXPECT_EQ(BoardResType(), Nq::Game::Data::GameResType::Gold);
    Toast().ShowToast(Text(LanguageDefine::MainNoDiamond));
    EXPECT_EQ(BoardResType(), Nq::Game::Data::GameResType::Diamond);
    // Still 1 from the very first toast, after two hand-offs.
    EXPECT_EQ(Toast().CurrentIndex(), 1) << "no toast was used for the hand-off";

    // Other texts, and the plain form, stay toasts.
    Toast().ShowToast(Text(LanguageDefine::NoAntHire));
    // Passing false asks for a plain toast even for a text that would otherwise open the window.
    // With the toasts before and after it, the index goes from 1 to 4.
    Toast().ShowToast(Text(LanguageDefine::MainNoMoney), false);
    Toast().GetAndShowToastView(Text(LanguageDefine::MainNoDiamond));
    EXPECT_EQ(Toast().CurrentIndex(), 4);
}

TEST_F(Toasts, TheHandOffComparesWithTheTextsOfTheCurrentLanguage) {
    GameGlobal::IsShopOpen = true;
    // Creating the manager before the language changes matters: texts it had kept from its
    // creation would no longer match afterwards.
    Toast().ShowToast(Text(LanguageDefine::MainNoMoney));  // the manager exists now, in English
    LanguageManager::Instance()->ChangeLanguage(TesselEngine::SystemLanguage::ChineseSimplified);
    // Removes the Gold entry left by the first hand-off, so the Diamond read below can only come
    // from the second one.
    PlayerprefsMg::Clear();
    Toast().ShowToast(Text(LanguageDefine::MainNoDiamond));
    EXPECT_EQ(Text(LanguageDefine::MainNoDiamond), "钻石不足");
    EXPECT_EQ(BoardResType(), Nq::Game::Data::GameResType::Diamond);
    // The English wording is now an ordinary text.
    Toast().ShowToast("Not enough gold");
    // Asks for the current slot instead of a fixed number, so the check does not depend on how
    // many toasts came before.
    EXPECT_EQ(Toast().Slot(Toast().CurrentIndex())->ShownText(), "Not enough gold");
}

TEST_F(Toasts, AfterAChangeOfSceneTheDestroyedToastsAreMadeAgain) {
    Toast().ShowToast("one");
    ToastView* before = Toast().Slot(1);
    // Stands in for the change of scene. The pointer in before must not be used from here on; the
    // manager itself reports the slot as null.
    GameObject::DestroyImmediate(before->gameObject());
    EXPECT_EQ(Toast().Slot(1), nullptr);
    // From index 1 the five toasts take slots 2, 3, 4, 0 and 1, so the last one reaches the
    // destroyed slot and has to make a new view there.
    for (int i = 0; i < 5; ++i) Toast().ShowToast("again");
    ASSERT_NE(Toast().Slot(1), nullptr);
    EXPECT_EQ(Toast().Slot(1)->ShownText(), "again");
}

}  // namespace
