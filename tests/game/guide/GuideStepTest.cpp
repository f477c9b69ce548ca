// Tutorial steps of each kind through the real manager and view on the game scene: presses
// counted on a UI element, a tap through the mask on a scene object, timed steps, steps that end
// only when skipped, the lifts and what they leave behind.
#include "GuideFixture.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITestDriver.h"
#include "engine/world/BoxCollider.h"
#include "engine/world/Camera.h"
#include "engine/world/SpriteRenderer.h"
#include "world/guide/GuideClick.h"

namespace guide_test {
namespace {

using K = GameGuideType;

// Plays single steps to their end and checks two things: what a step changes while it shows, and
// that completing, skipping or dropping it puts this back. A UI element is raised by the sorting
// order of a canvas, and a scene object by moving it to a layer the guide camera shows. A step's
// targets must exist before it is asked for, and the view's parts can be looked up only while it
// is open.
class GuideStep : public GuideTest {
protected:
    static std::string Hire() { return std::string(kMain) + "Hire"; }
    // A step lifting and pressing the hire button.
    static GuideBaseInfo HireRow(int id, int chapter, int clicks = 1) {
        GuideBaseInfo r = Row(id, chapter, K::GGT_UIClick, Hire());
        r.IsHighLight = true;
        r.HighLightPathList = {Hire()};
        // The step ends on this press and stays open on the ones before it.
        r.ClickNum = clicks;
        r.GuideDialogViewType = GuideDialogViewType::TipDown;
        r.ShowTip = "119";
        return r;
    }
    // Null means either that nothing was found at the path or that the object has no canvas, so a
    // null result alone does not show that the element still exists.
    static TesselEngine::Canvas* CanvasOf(const std::string& path) {
        auto* g = TesselEngine::GameObject::Find(path);
        return g ? g->GetComponent<TesselEngine::Canvas>() : nullptr;
    }
    // The mask belongs to the view, so this gives null while the view is closed; use it after
    // WaitOpen.
    static TesselEngine::Image* Mask() {
        auto* g = TesselEngine::GameObject::Find(std::string(kGuideView) + "/Mask");
        return g ? g->GetComponent<TesselEngine::Image>() : nullptr;
    }
    // Runs 0.2 s more once the step is open, and only then; the comma expression turns that run
    // into true. Tests that measure a step's length have to count this time in.
    bool WaitOpen(int id, float seconds = 3.0f) {
        return driver->StepUntil([&] { return Opened(id) > 0 && ViewShown(); }, seconds) && (Run(0.2f), true);
    }
    // A scene object with a collider and a picture, in the middle of the map camera's view.
    TesselEngine::GameObject* SceneTarget() {
        TesselEngine::Camera* cam = TesselEngine::Camera::main();
        TesselEngine::Vector3 at = cam->transform()->position();
        // The camera's own depth would put the object where the camera stands, so it is moved to
        // the world's plane at z 0.
        at.z = 0.0f;
        auto* go = TesselEngine::GameObject::Create("GuideTarget");
        go->transform()->SetPosition(at);
        // The collider on the root is what a tap hits; the picture below it has none.
        go->AddComponent<TesselEngine::BoxCollider>()->SetSize(TesselEngine::Vector3(4.0f, 4.0f, 1.0f));
        auto* pic = TesselEngine::GameObject::Create("Picture", go->transform());
        // The child gets a layer other than the root's 0, so a restore that gave both the same
        // layer would be caught.
        pic->SetLayer(8);
        pic->AddComponent<TesselEngine::SpriteRenderer>();
        return go;
    }
};

TEST_F(GuideStep, AClickStepNeedsItsClickNumOfPressesEveryTimeItShows) {
    Table({HireRow(202, 202, 3)});
    Begin(202);
    // The second round shows that presses are counted afresh: a count left over from the first
    // would end the step too early.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        Guide()->StartGuide(202, nullptr);
        ASSERT_TRUE(WaitOpen(202));
        ASSERT_NE(CanvasOf(Hire()), nullptr);
        EXPECT_TRUE(CanvasOf(Hire())->overrideSorting());
        EXPECT_EQ(CanvasOf(Hire())->sortingOrder(), 1001) << "the element to press sits above the lifted ones";
        ASSERT_NE(Mask(), nullptr);
        EXPECT_TRUE(Mask()->raycastTarget());
        // Presses 1 and 2 of 3 must leave the step open; the third, after the loop, ends it.
        for (int press = 1; press <= 2; ++press) {
            ASSERT_TRUE(Tap(Hire()));
            EXPECT_TRUE(Guide()->isGuiding) << "press " << press;
            EXPECT_TRUE(ViewShown());
        }
        ASSERT_TRUE(Tap(Hire()));
        EXPECT_FALSE(Guide()->isGuiding);
        EXPECT_FALSE(ViewShown());
        EXPECT_TRUE(Done(202));
        EXPECT_EQ(gr->Steps(D::Guide_Message_Show_Over_Msg).size(), static_cast<size_t>(round + 1));
        // Nothing of the step stays on the element.
        auto* hire = TesselEngine::GameObject::Find(Hire());
        EXPECT_EQ(hire->GetComponent<TesselEngine::Canvas>(), nullptr);
        EXPECT_EQ(hire->GetComponent<TesselEngine::GraphicRaycaster>(), nullptr);
        // The canvas and the raycaster have to be gone at once, while the event trigger is given
        // 0.1 s to go.
        Run(0.1f);
        EXPECT_EQ(hire->GetComponent<TesselEngine::EventTrigger>(), nullptr);
        // Without this the next round's request would be refused, as step 202 is already done.
        User().GuideList.clear();
    }
    // One event for the start and one for the exit at each showing, so two rounds give two of
    // each.
    EXPECT_EQ(EventCount("GuideStep_202"), 2u);
    EXPECT_EQ(EventCount("GuideStep_202_Exit"), 2u);
}

TEST_F(GuideStep, AnElementThatHadItsOwnPointerEventsKeepsThemWithoutTheStepsEntry) {
    Table({HireRow(202, 202)});
    Begin(202);
    auto* hire = TesselEngine::GameObject::Find(Hire());
    auto* own = hire->AddComponent<TesselEngine::EventTrigger>();
    int ownClicks = 0;
    // The element has a trigger component before the step begins, so the step has to add its entry
    // to this one and later remove that entry alone.
    own->Add(TesselEngine::EventTriggerType::PointerClick).callback.AddListener([&](auto&) { ++ownClicks; });
    Guide()->StartGuide(202, nullptr);
    ASSERT_TRUE(WaitOpen(202));
    // One entry of the element's own and one of the step. After the tap the count is back to 1 on
    // the same component, and the element's own listener has heard the tap too.
    EXPECT_EQ(own->triggers.size(), 2u);
    ASSERT_TRUE(Tap(Hire()));
    EXPECT_TRUE(Done(202));
    ASSERT_EQ(hire->GetComponent<TesselEngine::EventTrigger>(), own);
    EXPECT_EQ(own->triggers.size(), 1u);
    EXPECT_EQ(ownClicks, 1);
}

TEST_F(GuideStep, AHighlightedSceneObjectIsLiftedAndATapThroughTheMaskCompletesTheStep) {
    // Begin runs on an empty table, so the step cannot open before its target has been made.
    Table({});
    Begin(203);
    TesselEngine::GameObject* target = SceneTarget();
    GuideBaseInfo r = Row(203, 203, K::GGT_ObjectHighLight, "GuideTarget");
    r.IsHighLight = true;
    r.HighLightPathList = {"GuideTarget"};
    Table({r});
    Guide()->StartGuide(203, nullptr);
    ASSERT_TRUE(WaitOpen(203));
    Run(1.0f);  // the map camera travels to the target
    // The lift takes in the children. The root comes from layer 0 and the picture from layer 8,
    // and both stand on 17 while the step shows. Each old layer has to be remembered separately,
    // since the end of the test expects 0 and 8 again.
    EXPECT_EQ(target->layer(), 17);
    EXPECT_EQ(target->transform()->GetChild(0)->gameObject()->layer(), 17);
    ASSERT_NE(Guide()->camera_Guide.get(), nullptr);
    ASSERT_NE(Guide()->go_Finger.get(), nullptr);
    TesselEngine::GameObject* camera = Guide()->camera_Guide->gameObject();
    TesselEngine::GameObject* finger = Guide()->go_Finger.get();
    EXPECT_TRUE(camera->activeSelf());
    EXPECT_TRUE(finger->activeSelf());
    // The finger keeps a fixed distance of 8 in z from its target: with the target at 0 it stands
    // at -8.
    EXPECT_FLOAT_EQ(finger->transform()->position().z, target->transform()->position().z - 8.0f);
    EXPECT_FALSE(Mask()->raycastTarget()) << "touches pass through the mask to the world";
    // The guide camera stands where the map camera stands.
    EXPECT_EQ(camera->transform()->position(), TesselEngine::Camera::main()->transform()->position());
    ASSERT_NE(target->GetComponent<GuideClick>(), nullptr);
    // Worked out only after the map camera has come to rest; a screen point taken during its
    // travel would no longer lie on the target.
    TesselEngine::Vector3 at = TesselEngine::Camera::main()->WorldToScreenPoint(target->transform()->position());
    TesselEngine::UITestDriver::Tap(*engine, TesselEngine::Vector2(at.x, at.y));
    Run(0.1f);
    EXPECT_TRUE(Done(203));
    EXPECT_FALSE(Guide()->isGuiding);
    EXPECT_EQ(target->layer(), 0);
    EXPECT_EQ(target->transform()->GetChild(0)->gameObject()->layer(), 8);
    EXPECT_FALSE(camera->activeSelf());
    EXPECT_FALSE(finger->activeSelf());
    // The click component was added for the step, so it has to go with it, or later taps on the
    // object would still reach the tutorial.
    EXPECT_EQ(target->GetComponent<GuideClick>(), nullptr);
}

TEST_F(GuideStep, AnOpenStepWhoseTargetIsDestroyedIsDroppedAndCanBeAskedForAgain) {
    Table({});
    Begin(207);
    WatchLogs();
    TesselEngine::GameObject* target = SceneTarget();
    GuideBaseInfo r = Row(207, 207, K::GGT_ObjectHighLight, "GuideTarget");
    r.IsHighLight = true;
    r.HighLightPathList = {"GuideTarget"};
    Table({r});
    Guide()->StartGuide(207, nullptr);
    ASSERT_TRUE(WaitOpen(207));
    ASSERT_TRUE(Guide()->isGuiding);
    // The stone it points at is dug away while the player looks elsewhere.
    TesselEngine::Object::DestroyImmediate(target);
    // Nothing tells the manager that the object is gone; it has to notice the loss by itself
    // within this time.
    Run(0.6f);
    EXPECT_FALSE(Guide()->isGuiding) << "the tutorial is free for the next step";
    EXPECT_FALSE(ViewShown());
    EXPECT_FALSE(Done(207)) << "a dropped step is not done";
    EXPECT_EQ(Logs("空引导点击物中断207"), 1u);
    // A drop cleans up as a completion does, even though the lifted object no longer exists to be
    // restored.
    EXPECT_TRUE(Guide()->highLightList.empty());
    EXPECT_FALSE(Guide()->go_Finger->activeSelf());
    EXPECT_FALSE(Guide()->camera_Guide->gameObject()->activeSelf());
    // Asked for again once there is something to tap, it opens and completes as usual.
    target = SceneTarget();
    // The new object has the same name, so the path in the unchanged row finds it.
    Guide()->StartGuide(207, nullptr);
    ASSERT_TRUE(WaitOpen(207));
    Run(1.0f);
    TesselEngine::Vector3 at = TesselEngine::Camera::main()->WorldToScreenPoint(target->transform()->position());
    TesselEngine::UITestDriver::Tap(*engine, TesselEngine::Vector2(at.x, at.y));
    Run(0.1f);
    EXPECT_TRUE(Done(207));
}

TEST_F(GuideStep, ATimedStepEndsAfterTheSecondsOfItsTipAndANullStepOnlyWhenSkipped) {
    GuideBaseInfo timed = Row(204, 204, K::GGT_Delay);
    // For a timed step the tip's text is the length in seconds.
    timed.ShowTip = "1.5";
    timed.NextGuideId = 205;
    GuideBaseInfo open = Row(205, 204, K::GGT_Null);
    Table({timed, open});
    Begin(204);
    Guide()->StartGuide(204, nullptr);
    ASSERT_TRUE(WaitOpen(204, 1.0f));
    EXPECT_TRUE(Mask()->raycastTarget()) << "a timed step swallows touches";
    // WaitOpen has already run 0.2 s since the opening, so this brings the total to 1.4 s, just
    // short of 1.5. The 0.4 s below takes it to 1.8 s, past the end.
    Run(1.2f);
    EXPECT_FALSE(Done(204));
    Run(0.4f);
    EXPECT_TRUE(Done(204));
    // Nobody asks for 205 here: it follows through the NextGuideId of 204 and needs no request of
    // its own.
    ASSERT_TRUE(WaitOpen(205));
    EXPECT_FALSE(Mask()->raycastTarget()) << "a step without a target lets touches through";
    Run(10.0f);
    EXPECT_TRUE(Guide()->isGuiding);
    // 204 is over by now, so this skip names a step that is not the current one and must leave 205
    // running. It is still recorded, which is why skippedGuides ends with both ids.
    Guide()->SkipGuide(204);
    EXPECT_TRUE(Guide()->isGuiding) << "only the current step is skipped";
    Guide()->SkipGuide(205);
    EXPECT_FALSE(Guide()->isGuiding);
    EXPECT_TRUE(Done(205));
    EXPECT_EQ(Guide()->skippedGuides, (std::vector<int>{204, 205}));
}

TEST_F(GuideStep, MissingHighlightsAndLiftedObjectsGoneBeforeTheEndAreSkipped) {
    Table({});
    Begin(206);
    TesselEngine::GameObject* target = SceneTarget();
    TesselEngine::GameObject* other = TesselEngine::GameObject::Create("GuideOther");
    // The child is lifted along with its parent, so destroying GuideOther takes two lifted objects
    // away at once.
    TesselEngine::GameObject::Create("Leaf", other->transform());
    GuideBaseInfo r = Row(206, 206, K::GGT_Null);
    r.IsHighLight = true;
    // Of these five paths the first leads nowhere and the fourth is empty. Both are passed over
    // without stopping the step, which leaves the three objects counted below.
    r.HighLightPathList = {"Nowhere/AtAll", "GuideTarget", "GuideOther", "", Hire()};
    Table({r});
    Guide()->StartGuide(206, nullptr);
    ASSERT_TRUE(WaitOpen(206));
    EXPECT_EQ(Guide()->highLightList.size(), 3u);
    EXPECT_EQ(target->layer(), 17);
    ASSERT_NE(CanvasOf(Hire()), nullptr);
    EXPECT_EQ(CanvasOf(Hire())->sortingOrder(), 1000) << "a lifted element that is not pressed";
    TesselEngine::Object::DestroyImmediate(other);
    // Here the element lives on but the canvas the lift gave it is gone, a different case from a
    // destroyed object.
    TesselEngine::Object::DestroyImmediate(TesselEngine::GameObject::Find(Hire())->GetComponent<TesselEngine::Canvas>());
    // The clean-up has to get past the missing object and the missing canvas and still restore
    // GuideTarget, then leave both the list and the saved layers empty.
    Guide()->SkipGuide(206);
    EXPECT_TRUE(Done(206));
    EXPECT_EQ(target->layer(), 0);
    EXPECT_TRUE(Guide()->highLightList.empty());
    EXPECT_TRUE(Guide()->tempLayerDic.empty());
}

TEST_F(GuideStep, AnElementWithACanvasOfItsOwnKeepsItAndGetsItsSortingBack) {
    Begin(210);
    auto* panel = TesselEngine::GameObject::Create("OwnCanvas", TesselEngine::GameObject::Find(kMain)->transform(),
                                                   std::make_unique<TesselEngine::RectTransform>());
    auto* own = panel->AddComponent<TesselEngine::Canvas>();
    // An order of 7 without override is the state that has to come back. Removing the canvas, or
    // resetting it to 0, would fail the checks below.
    own->SetSortingOrder(7);
    panel->AddComponent<TesselEngine::Image>();
    const std::string path = std::string(kMain) + "OwnCanvas";
    GuideBaseInfo lift = Row(210, 210, K::GGT_Null);
    lift.IsHighLight = true;
    lift.HighLightPathList = {path};
    GuideBaseInfo press = HireRow(211, 210);
    press.ClickPath = path;
    // The row is cleared of its lift, so in the second half only the press can raise the element.
    press.HighLightPathList.clear();
    press.IsHighLight = false;
    Table({lift, press});
    Guide()->StartGuide(210, nullptr);
    ASSERT_TRUE(WaitOpen(210));
    EXPECT_EQ(own->sortingOrder(), 1000);
    EXPECT_TRUE(own->overrideSorting());
    Guide()->SkipGuide(210);
    // The same component must still be there: a canvas the element brought with it is not the
    // step's to remove.
    ASSERT_EQ(panel->GetComponent<TesselEngine::Canvas>(), own);
    EXPECT_EQ(own->sortingOrder(), 7);
    EXPECT_FALSE(own->overrideSorting());
    EXPECT_EQ(panel->GetComponent<TesselEngine::GraphicRaycaster>(), nullptr) << "the raycaster the lift added goes";
    // Pressed without a lift: raised to 1001 for the step, then back.
    Guide()->StartGuide(211, nullptr);
    ASSERT_TRUE(WaitOpen(211));
    EXPECT_EQ(own->sortingOrder(), 1001);
    // The step ends by a skip with no press made, so the restore must not depend on the click.
    Guide()->SkipGuide(211);
    EXPECT_EQ(own->sortingOrder(), 7);
}

TEST_F(GuideStep, AClickTargetThatWasNotLiftedGetsACanvasOfItsOwnForTheStep) {
    GuideBaseInfo r = HireRow(207, 207);
    // With the flag off and the list empty nothing lifts the button. The view has to give it a
    // canvas itself, or it would stay under the mask.
    r.IsHighLight = false;
    r.HighLightPathList.clear();
    Table({r});
    Begin(207);
    Guide()->StartGuide(207, nullptr);
    ASSERT_TRUE(WaitOpen(207));
    ASSERT_NE(CanvasOf(Hire()), nullptr);
    EXPECT_EQ(CanvasOf(Hire())->sortingOrder(), 1001);
    ASSERT_TRUE(Tap(Hire())) << "the element is pressable above the mask";
    EXPECT_TRUE(Done(207));
    EXPECT_EQ(CanvasOf(Hire()), nullptr) << "the canvas the view gave it goes with the step";
}

TEST_F(GuideStep, TheUiFingerGoesBackUnderTheViewSoATargetDestroyedLaterTakesNothing) {
    // Both steps belong to chapter 208, so 209 can be asked for after 208 without moving the
    // chapter.
    Table({HireRow(208, 208), HireRow(209, 208)});
    Begin(208);
    Guide()->StartGuide(208, nullptr);
    ASSERT_TRUE(WaitOpen(208));
    TesselEngine::GameObject* finger = TesselEngine::GameObject::Find(std::string(Hire()) + "/Finger");
    ASSERT_NE(finger, nullptr) << "the finger sits on the element to press";
    ASSERT_TRUE(Tap(Hire()));
    EXPECT_TRUE(Done(208));
    // The finger has to leave the button when the step ends. As a child of the button it would be
    // destroyed along with it below, and later steps would have no finger.
    EXPECT_EQ(TesselEngine::GameObject::Find(std::string(Hire()) + "/Finger"), nullptr);
    TesselEngine::GameObject* view = TesselEngine::GameObject::Find(kGuideView);
    EXPECT_EQ(view, nullptr);
    TesselEngine::Object::DestroyImmediate(TesselEngine::GameObject::Find(Hire()));
    // A new element and a new step: the finger is still there to point at it.
    auto* again = TesselEngine::GameObject::Create("Again", TesselEngine::GameObject::Find(kMain)->transform(),
                                                   std::make_unique<TesselEngine::RectTransform>());
    again->AddComponent<TesselEngine::Image>();
    // Replaces the row for 209, whose target was the button just destroyed, with one that points
    // at the new element.
    GuideBaseInfo r = HireRow(209, 208);
    r.ClickPath = std::string(kMain) + "Again";
    r.HighLightPathList = {r.ClickPath};
    Table({r});
    Guide()->StartGuide(209, nullptr);
    ASSERT_TRUE(WaitOpen(209));
    // Finding the finger under the new element shows that it outlived the old one and was moved
    // here.
    EXPECT_NE(TesselEngine::GameObject::Find(std::string(kMain) + "Again/Finger"), nullptr);
}

}  // namespace
}  // namespace guide_test
