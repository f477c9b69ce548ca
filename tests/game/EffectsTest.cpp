// Effects played from the object pool with the real effect templates: each ends exactly once,
// after its object went back to the pool, at the time its motion gives; the click, cloud and
// light-sweep components.
#include <gtest/gtest.h>

#include <set>

#include <vector>

#include "core/num/IdleNum.h"
#include "core/res/GameObjectPool.h"
#include "engine/loop/Input.h"
#include "engine/loop/Time.h"
#include "engine/render/FlowlightPainter.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/UiFrameGatherer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextMesh.h"
#include "engine/world/SpriteRenderer.h"
#include "support/UiTestSupport.h"
#include "uikit/effect/AnimPlayManager.h"
#include "uikit/effect/ClickEffect.h"
#include "uikit/effect/CloudsMove.h"
#include "uikit/effect/DiamondFlyCtrl.h"
#include "uikit/effect/EffectSpace.h"
#include "uikit/effect/GetBookCtrl.h"
#include "uikit/effect/GoldFlyCtrl.h"
#include "uikit/effect/GoldTextUpCtrl.h"
#include "uikit/effect/OpenTreasureCtrl.h"
#include "uikit/effect/SetFlowOfSpriteRender.h"
#include "uikit/effect/SetFlowTexMaterial.h"

namespace {

using namespace uitest;
using TesselEngine::GameObject;
using TesselEngine::Vector3;

// Plays effects through the manager, steps engine time with Run and Frame, and checks positions,
// visibility and the moment the end callback runs. A timed test calls Start() first, hands
// Ender(end) to the effect, finds the spawned clone with Newest and then steps past the expected
// end. The End record lives on the test's stack and is filled through a reference, so it has to
// outlive the effect. Expected times are bracketed: one check shortly before the end finds no
// call, a later one finds exactly one. The later tests drive the cloud and light-sweep components
// directly, without the manager.
class Effects : public UiTest {
protected:
    AnimPlayManager& Fx() { return *AnimPlayManager::Instance(); }
    GameObjectPool& Pool() { return *GameObjectPool::Instance(); }

    // An end callback that counts its calls, notes the time and whether `watch` was parked by then.
    struct End {
        // Counts instead of setting a flag, so that an effect which ends twice is noticed.
        int calls = 0;
        // Seconds since Start(); -1 until the callback has run, a value no real end can give.
        float at = -1.0f;
        bool parked = false;
        // Set by the test after the effect was started, because the object does not exist before.
        // Left empty, `parked` stays false.
        TesselEngine::ObjectRef<GameObject> watch;
    };
    // The callback holds `e` by reference and reads `start_` when it runs, not when it is made. So
    // `watch` may be filled in later, but a second Start() before the end would shift the measured
    // time.
    std::function<void()> Ender(End& e) {
        return [this, &e] {
            ++e.calls;
            e.at = TesselEngine::Time::time() - start_;
            e.parked = e.watch && Pool().IsParked(e.watch.get());
        };
    }
    // Call right before the effect is played; time spent between the two would be counted in
    // `End::at`.
    void Start() { start_ = TesselEngine::Time::time(); }
    // The effect object of the template made last (the only one of that name, active).
    static GameObject* Newest(const std::string& name) {
        // Matches the pool's "(Clone)" name exactly and keeps the last match. With no match the
        // result is null, so a misspelt template shows up as a null object.
        GameObject* found = nullptr;
        for (auto* t : TesselEngine::Object::FindObjectsOfType<TesselEngine::Transform>())
            if (t->gameObject()->name() == name + "(Clone)") found = t->gameObject();
        return found;
    }
    float start_ = 0.0f;
};

TEST_F(Effects, AGoldFlightEndsWhenItsLastCoinHasLandedAndAfterItWentBackToThePool) {
    End end;
    Start();
    // A flight time of 1.0 does not mean an end at 1.0 s: the burst and the waits around the
    // flight bring it to about 1.4 s.
    Fx().DoGoldFlyAnim({200, 300, 0}, {900, 1800, 0}, 1.0f, Ender(end));
    GameObject* fx = Newest("GoldFlyEffect");
    ASSERT_NE(fx, nullptr);
    // Works although the callback was already handed over, since it looks at `end` only when it
    // runs.
    end.watch = fx;
    EXPECT_EQ(fx->transform()->parent(), Ui()->GetContainerTf(UIContainerType::UICT_Center));
    auto* ctrl = fx->GetComponent<GoldFlyCtrl>();
    ASSERT_EQ(ctrl->goldIcons.size(), 8u);
    Run(0.25f);
    // The burst spread the coins around the start.
    float spread = 0.0f;
    // The farthest coin counts; a coin that happens to stay near the start does not fail the test.
    for (auto& c : ctrl->goldIcons)
        spread = std::max(spread, glm::length(c->transform()->position() - Vector3(200, 300, 0)));
    EXPECT_GT(spread, 1.0f);
    // Now 1.35 s in, just short of the 1.4 s end, so an early callback is caught here.
    Run(1.1f);
    EXPECT_EQ(end.calls, 0);
    // Each of its waits ends on a frame, so the end comes up to a few frames after 1.4 s.
    ASSERT_TRUE(driver->StepUntil([&] { return end.calls > 0; }, 0.5f));
    EXPECT_NEAR(end.at, 1.4f, 0.1f);
    EXPECT_TRUE(end.parked) << "the object was back in the pool when the caller heard of the end";
    EXPECT_NEAR(ctrl->goldIcons.back()->transform()->position().x, 900.0f, 0.5f);
    // Runs well past the end to catch a second call from a coin or wait that was left over.
    Run(2.0f);
    EXPECT_EQ(end.calls, 1);
}

TEST_F(Effects, ADiamondFlightFliesOneIconPerPositionAndHidesTheOthers) {
    End end;
    // Three starts for a template with at least four icons, so at least one icon has to be hidden.
    const std::vector<Vector3> from{{100, 100, 0}, {200, 150, 0}, {300, 120, 0}};
    Start();
    Fx().DoDiamondFlyAnim(from, {500, 1800, 0}, 1.0f, Ender(end));
    GameObject* fx = Newest("DiamondFlyEffect");
    auto* ctrl = fx->GetComponent<DiamondFlyCtrl>();
    ASSERT_GE(ctrl->diamondIcons.size(), 4u);
    // With three positions, icons 0 to 2 are enabled and those from 3 on are not. This also clears
    // what an earlier, larger flight on the same pooled object may have left enabled.
    for (size_t i = 0; i < ctrl->diamondIcons.size(); ++i) EXPECT_EQ(ctrl->diamondIcons[i]->enabled(), i < 3) << i;
    EXPECT_EQ(fx->transform()->position(), from.front());
    EXPECT_EQ(ctrl->diamondIcons[1]->transform()->position(), from[1]);
    // 1.25 s is just below the expected 1.3 s; the step after it allows up to half a second more.
    Run(1.25f);
    EXPECT_EQ(end.calls, 0);
    ASSERT_TRUE(driver->StepUntil([&] { return end.calls > 0; }, 0.5f));
    EXPECT_NEAR(end.at, 1.3f, 0.1f);

    // No position (or no book): nothing to fly, and the caller is not kept waiting.
    End none;
    // No frame is run before the check, so the callback has to come from inside the call itself.
    Fx().DoDiamondFlyAnim({}, {500, 1800, 0}, 1.0f, Ender(none));
    EXPECT_EQ(none.calls, 1);
    End noBook;
    // The 0 is the number of books; it takes the same immediate way out as an empty list.
    Fx().DoBookFlyAnim({100, 100, 0}, {500, 1800, 0}, 0, 1.0f, Ender(noBook));
    EXPECT_EQ(noBook.calls, 1);
}

TEST_F(Effects, ATreasureChestEndsAsItsLastPairOfCoinsLands) {
    End end;
    Start();
    // The end is expected at about 2.6 s although 3.0 is passed, so the argument must not be read
    // as the moment of the callback.
    Fx().DoOpenTreasureAnim({540, 900, 0}, {900, 1800, 0}, 3.0f, Ender(end));
    auto* ctrl = Newest("OpenTreasureEffect")->GetComponent<OpenTreasureCtrl>();
    ASSERT_EQ(ctrl->goldIcons.size(), 10u);
    Run(0.5f);
    EXPECT_FALSE(ctrl->goldIconsTf->activeSelf()) << "the coins stay in the box while it opens";
    EXPECT_TRUE(ctrl->boxAnim->isPlaying());
    // At 1.1 s the box has opened and the coins are switched on; the check at 0.5 s saw them still
    // off.
    Run(0.6f);
    EXPECT_TRUE(ctrl->goldIconsTf->activeSelf());
    ASSERT_TRUE(driver->StepUntil([&] { return end.calls > 0; }, 2.0f));
    EXPECT_NEAR(end.at, 2.6f, 0.1f);
}

TEST_F(Effects, PaperEndsAfterTheShorterOfItsTimeAndThreeSeconds) {
    // One value on each side of the three-second cap: 5 is cut to 3, while 2 is kept as it is.
    for (float asked : {5.0f, 2.0f}) {
        End end;
        Start();
        Fx().DoPaperAnim(480.0f, asked, Ender(end));
        GameObject* fx = Newest("PaperEffect");
        auto* rt = TesselEngine::RectTransform::From(fx->transform());
        EXPECT_FLOAT_EQ(rt->sizeDelta().y, 480.0f);
        EXPECT_TRUE(fx->FindChild("Confetti")->activeSelf());
        // Longer than both expected ends (3 s and 2 s), so the callback has run before `end` goes
        // out of scope at the close of the loop body.
        Run(3.5f);
        EXPECT_EQ(end.calls, 1) << asked;
        EXPECT_NEAR(end.at, std::min(asked, 3.0f), 0.05f) << asked;
        Run(0.3f);  // reusable again
    }
}

TEST_F(Effects, TheGoldTextShowsTheAmountAsItWasWhenItStarted) {
    End end;
    // A named variable rather than a temporary, so that it can be changed while the text is
    // rising.
    NQ::Core::Num::IdleNum gold(1500000);
    Start();
    Fx().ShowGoldTxtUpEffAnim(gold, {3, 4, 0}, 1.5f, Ender(end));
    GameObject* fx = Newest("GoldTextUpEffect");
    auto* label = fx->GetComponent<GoldTextUpCtrl>()->Txt_Gold.get();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text, "+1.5M");
    // The text is put at z -1 although 0 was passed; x and y are kept.
    EXPECT_EQ(fx->transform()->position(), Vector3(3, 4, -1));
    EXPECT_EQ(fx->transform()->parent(), Fx().transform()) << "a map effect hangs under the manager";
    // If the effect held a reference to the caller's number, the label could turn to 7 here.
    gold = NQ::Core::Num::IdleNum(7);
    Run(1.6f);
    EXPECT_EQ(label->text, "+1.5M");
    EXPECT_EQ(end.calls, 1);
    EXPECT_NEAR(end.at, 1.5f, 0.05f);
}

// Several ants earning at one stone: each gold text starts above the ones still rising there,
// so no two are drawn over each other; a text elsewhere, or once the others have gone, starts
// where it was earned.
TEST_F(Effects, GoldTextsEarnedAtOneSpotRiseApartAndAFreeSpotKeepsItsPlace) {
    Start();
    // Texts on screen now. Parked objects are filtered out by activeInHierarchy, so an object
    // taken from the pool again counts as new.
    auto showing = [] {
        std::set<GoldTextUpCtrl*> out;
        for (auto* c : TesselEngine::Object::FindObjectsOfType<GoldTextUpCtrl>())
            if (c->gameObject()->activeInHierarchy()) out.insert(c);
        return out;
    };
    // Finds the new text by comparing the active ones before and after the call. Returns null if
    // nothing was added. The empty callback shows that none is required.
    auto show = [&](int gold, Vector3 at, float time) {
        const auto before = showing();
        Fx().ShowGoldTxtUpEffAnim(NQ::Core::Num::IdleNum(gold), at, time, {});
        GoldTextUpCtrl* added = nullptr;
        for (auto* c : showing())
            if (!before.count(c)) added = c;
        return added;
    };
    // The label's estimated box, widened as the real glyphs may be.
    auto box = [](GoldTextUpCtrl* c) {
        // Gives left, bottom, width and height, with the label's position as the centre of the
        // box.
        const auto* l = c->Txt_Gold.get();
        const glm::vec2 size = l->EstimatedSize() * GoldTextUpCtrl::kGlyphSpread;
        const Vector3 p = l->transform()->position();
        return glm::vec4(p.x - size.x / 2, p.y - size.y / 2, size.x, size.y);
    };
    // Two boxes are apart if one lies wholly to the left, right, below or above the other. The
    // 1e-3 lets boxes that just touch pass despite rounding.
    auto apart = [](glm::vec4 a, glm::vec4 b) {
        return a.x + a.z <= b.x + 1e-3f || b.x + b.z <= a.x + 1e-3f || a.y + a.w <= b.y + 1e-3f ||
               b.y + b.w <= a.y + 1e-3f;
    };
    std::vector<GoldTextUpCtrl*> texts;
    // Starts at 0, 0.1 and 0.2 s, each lasting 1.5 s, so all three are rising together.
    for (int i = 0; i < 3; ++i) {
        texts.push_back(show(120 * (i + 1), {3, 4, 0}, 1.5f));
        ASSERT_NE(texts.back(), nullptr) << i;
        Run(0.1f);
    }
    EXPECT_EQ(texts[0]->m_PlayPos, Vector3(3, 4, -1)) << "the first starts where it was earned";
    EXPECT_GT(texts[1]->m_PlayPos.y, 4.0f);
    // The third has to clear the second as well, not just the text that started first.
    EXPECT_GT(texts[2]->m_PlayPos.y, texts[1]->m_PlayPos.y);
    // Twelve steps of 0.1 s follow the texts from 0.3 s to about 1.5 s, since they could also run
    // into each other while moving, not only at their start.
    for (int step = 0; step < 12; ++step) {
        // `j` starts after `i`, so each pair is compared once and no text with itself.
        for (size_t i = 0; i < texts.size(); ++i)
            for (size_t j = i + 1; j < texts.size(); ++j)
                if (texts[i]->gameObject()->activeInHierarchy() && texts[j]->gameObject()->activeInHierarchy()) {
                    EXPECT_TRUE(apart(box(texts[i]), box(texts[j]))) << i << " and " << j << " at step " << step;
                }
        Run(0.1f);
    }
    // Far from the others: its own place.
    GoldTextUpCtrl* far = show(5, {30, 4, 0}, 1.0f);
    ASSERT_NE(far, nullptr);
    EXPECT_EQ(far->m_PlayPos, Vector3(30, 4, -1));
    // Outlasts the texts at the first spot and the far one, which leaves the spot free for the
    // next check.
    Run(2.0f);
    GoldTextUpCtrl* again = show(5, {3, 4, 0}, 1.0f);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->m_PlayPos, Vector3(3, 4, -1)) << "the texts that were there have ended";
}

TEST_F(Effects, SkillBooksWaitForATapThenTheFirstFliesToItsTarget) {
    End waited;
    Start();
    // The start has z 5, yet the book is expected at z 0: depth is dropped for this effect.
    Fx().DoBookFlyAnim({100, 200, 5}, {800, 100, 0}, 1, 1.0f, Ender(waited));
    auto* single = Newest("AppearBookEffect")->GetComponent<GetBookCtrl>();
    EXPECT_EQ(single->bookIcons.front()->transform()->position(), Vector3(100, 200, 0));
    // 9.9 s and then 10.1 s bracket the ten-second limit.
    Run(9.9f);
    EXPECT_EQ(waited.calls, 0);
    Run(0.2f);
    EXPECT_EQ(waited.calls, 1) << "without a tap the effect ends at its 10 s limit";
    Run(0.3f);

    End flown;
    Start();
    // Three books use icons 0 to 2, scattered within one EffectSpace unit of the start; icon 3 has
    // to be off.
    Fx().DoBookFlyAnim({100, 200, 0}, {800, 100, 0}, 3, 1.0f, Ender(flown));
    GameObject* fx = Newest("AppearBookEffect");
    auto* ctrl = fx->GetComponent<GetBookCtrl>();
    for (int i = 0; i < 3; ++i)
        EXPECT_LE(glm::length(ctrl->bookIcons[static_cast<size_t>(i)]->transform()->position() - Vector3(100, 200, 0)),
                  EffectSpace::Unit() + 0.01f);
    EXPECT_FALSE(ctrl->bookIcons[3]->gameObject()->activeSelf());
    // Had this click counted, IsFlyToTargetBegin would already be true at the check after 2.6 s.
    driver->Click("UIRoot/UIManager/Container/Center");  // too early: ignored
    Run(2.6f);
    EXPECT_TRUE(ctrl->IsFlyCenterEnd);
    EXPECT_FALSE(ctrl->IsFlyToTargetBegin);
    EXPECT_NEAR(ctrl->bookIcons[0]->transform()->position().x, 540.0f, 0.5f) << "gathered in the middle";
    // The books have gathered by now, so this tap counts at once: the flag is set without another
    // frame, and the second book is hidden while the first flies on.
    TesselEngine::UITestDriver::Tap(*engine, {300, 300});
    EXPECT_TRUE(ctrl->IsFlyToTargetBegin);
    EXPECT_FALSE(ctrl->bookIcons[1]->gameObject()->activeSelf());
    Run(1.05f);
    EXPECT_TRUE(ctrl->waiterIcon->enabled());
    Run(1.1f);
    EXPECT_EQ(flown.calls, 1);
    // The sum is about 4.58 s. The tolerance also takes in the tap, which came at 2.6 s, a little
    // after the books had gathered.
    EXPECT_NEAR(flown.at, 2.5f + 2.0f / 60.0f + 2.05f, 0.1f);
}

TEST_F(Effects, FixedEffectsPlayInQuickSuccessionOnObjectsOfTheirOwn) {
    // Two records, because both effects overlap and each has to report its own end.
    End a, b;
    Start();
    Fx().DoFixedPosEffAnim("Prefab/Effect", "LihuaEffect", Vector3(0.0f), 3.0f, Ender(a));
    GameObject* first = Newest("LihuaEffect");
    Run(0.1f);
    Fx().DoFixedPosEffAnim("Prefab/Effect", "LihuaEffect", Vector3(0.0f), 3.0f, Ender(b));
    // Two clones must exist at once. If the second call had taken over the object still playing,
    // the count would be 1.
    size_t shown = 0;
    for (auto* t : TesselEngine::Object::FindObjectsOfType<TesselEngine::Transform>())
        if (t->gameObject()->name() == "LihuaEffect(Clone)") ++shown;
    EXPECT_EQ(shown, 2u);
    // Reaches 3.15 s; the second effect started at 0.1 s and so ends at about 3.1 s.
    Run(3.05f);
    EXPECT_EQ(a.calls, 1);
    EXPECT_EQ(b.calls, 1);
    EXPECT_TRUE(Pool().IsParked(first));

    // The transform form plays at the transform, unrotated.
    GameObject* at = GameObject::Create("Waiter");
    // Turned by 45 degrees so that a copied rotation would show: its w would be about 0.92, while
    // an unrotated object has 1.
    at->transform()->SetPositionAndRotation({5, 6, 0}, TesselEngine::Math3D::Euler(0, 0, 45));
    Fx().DoFixedPosEffAnim("Prefab/Effect", "WaiterAntAppearEff", at->transform(), 1.0f, nullptr);
    GameObject* fx = Newest("WaiterAntAppearEff");
    EXPECT_EQ(fx->transform()->position(), Vector3(5, 6, 0));
    EXPECT_NEAR(fx->transform()->rotation().w, 1.0f, 1e-5f);
    Run(1.1f);
    EXPECT_TRUE(Pool().IsParked(fx)) << "an effect without a callback still goes back";

    // A template that is not there: nothing plays, and the caller goes on at once.
    End missing;
    // The check follows without a frame between, so a missing template has to call back at once
    // instead of waiting out its 1.0 s.
    Fx().DoFixedPosEffAnim("Prefab/Effect", "NoSuchEffect", Vector3(0.0f), 1.0f, Ender(missing));
    EXPECT_EQ(missing.calls, 1);
}

TEST_F(Effects, APressShowsAClickEffectForHalfASecond) {
    TesselEngine::Input::InjectTouch(0, TesselEngine::TouchPhase::Began, {300, 400});
    Frame();
    GameObject* fx = Newest("ClickEffect");
    ASSERT_NE(fx, nullptr);
    // The parent bears the plain name without "(Clone)", so Newest cannot mistake it for the
    // effect.
    EXPECT_EQ(fx->transform()->parent()->gameObject()->name(), "ClickEffect");
    EXPECT_NEAR(fx->transform()->position().x, 300.0f, 0.01f);
    EXPECT_NEAR(fx->transform()->position().y, 400.0f, 0.01f);
    // Lifting the finger must not cut the effect short: it is still out 0.45 s later and parked
    // after 0.55 s.
    TesselEngine::Input::InjectTouch(0, TesselEngine::TouchPhase::Ended, {300, 400});
    Run(0.45f);
    EXPECT_FALSE(Pool().IsParked(fx));
    Run(0.1f);
    EXPECT_TRUE(Pool().IsParked(fx));
}

TEST_F(Effects, ACloudDriftsLeftAndStartsAgainAtTheRight) {
    GameObject* cloud = GameObject::Create("Cloud");
    cloud->transform()->SetPosition({12, 0, 0});
    auto* move = cloud->AddComponent<CloudsMove>();
    Run(1.0f);
    EXPECT_FLOAT_EQ(cloud->transform()->position().x, 12.0f) << "still until Init";
    move->Init(10.0f, 30.0f);
    // From 12 to the left edge at 10 is 2 units. Being between 10 and 10.1 after 19.9 s means a
    // drift of about 0.1 a second, so the edge is reached at 20 s.
    Run(19.9f);
    EXPECT_GT(cloud->transform()->position().x, 10.0f);
    EXPECT_LT(cloud->transform()->position().x, 10.1f);
    // Crosses the edge at 10, after which the cloud goes on from 30.
    Run(0.2f);
    EXPECT_NEAR(cloud->transform()->position().x, 30.0f, 0.05f);
}

TEST_F(Effects, OneSweepOfLightOnASpriteGivesItsOwnMaterialBackAtTheEnd) {
    GameObject* strip = GameObject::Create("Strip");
    auto* sprite = strip->AddComponent<TesselEngine::SpriteRenderer>();
    sprite->SetSprite("Textures/Effects/fx_glow");
    auto own = std::make_shared<TesselEngine::Material>("Own");
    // Set before the flow component is added, so that there is a material of its own to give back.
    sprite->SetSharedMaterial(own);
    auto* flow = strip->AddComponent<SetFlowOfSpriteRender>();
    EXPECT_EQ(sprite->sharedMaterial()->shader(), "Custom/UI/Flowlight");
    // Speed is 0.85 divided by the time asked for: 0.85 for one second, 1.7 for half a second.
    flow->PlayOnce(1.0f);
    EXPECT_FLOAT_EQ(flow->flow.speed, 0.85f);
    flow->PlayOnce(0.5f);
    EXPECT_FLOAT_EQ(flow->flow.speed, 1.7f);
    Run(0.2f);
    // Starts the sweep over. Counted from the call before it, 0.65 s will have passed at the next
    // check and a half-second sweep would be finished; counted from here it is 0.45 s and still
    // playing.
    flow->PlayOnce(0.5f);
    Run(0.45f);
    EXPECT_TRUE(flow->isPlaying);
    // Time times speed is the distance swept, which ends at 0.85; one frame at speed 1.7 may go
    // beyond it.
    EXPECT_LE(flow->flow.moveTime * flow->flow.speed, 0.85f + 1.7f / 60.0f);
    Run(0.1f);
    EXPECT_FALSE(flow->isPlaying);
    // Compares pointers: the very same material has to return, not a copy that looks alike.
    EXPECT_EQ(sprite->sharedMaterial(), own);

    // Both values are above their limits: SetShader sends 1.0 and 0.5 to the material and writes
    // the limited skew back into `flow`.
    flow->flow.skewRadio = 2.0f;
    flow->flow.length = 0.8f;
    flow->SetShader();
    EXPECT_FLOAT_EQ(flow->spRenderMat->GetFloat("_SkewRadio"), 1.0f);
    EXPECT_FLOAT_EQ(flow->spRenderMat->GetFloat("_Lengthlitandlar"), 0.5f);
    EXPECT_FLOAT_EQ(flow->flow.skewRadio, 1.0f);
}

TEST_F(Effects, AButtonShinesWhileItCanBePressedAndTheRendererGetsTheLight) {
    GameObject* canvasRoot = Ui()->GetContainerTf(UIContainerType::UICT_Center)->gameObject();
    GameObject* g = TesselEngine::RectTransform::Create("Shiny", canvasRoot->transform());
    auto* img = g->AddComponent<TesselEngine::Image>();
    img->SetSprite("Textures/UI/ui_btn_yellow");
    auto* btn = g->AddComponent<TesselEngine::Button>();
    auto* flow = g->AddComponent<SetFlowTexMaterial>();
    Frame();
    EXPECT_FALSE(img->usesDefaultMaterial());
    Run(0.5f);
    // Kept as the reference for the pause: the sweep must neither advance nor restart while the
    // button is off.
    const float t = flow->flow.moveTime;
    EXPECT_GT(t, 0.4f);

    // The renderer's frame carries the material with its parameters.
    TesselEngine::RenderFrame frame;
    // Follows the material through the frame the renderer receives, since having it on the image
    // alone would not prove that it is drawn.
    TesselEngine::UiFrameGatherer::Gather(frame);
    bool lit = false;
    for (const auto& layer : frame.layers)
        for (const auto& item : layer.items)
            if (TesselEngine::FlowlightPainter::Wants(item.material.get())) lit = true;
    EXPECT_TRUE(lit);

    btn->SetInteractable(false);
    Frame();
    EXPECT_TRUE(img->usesDefaultMaterial());
    Run(0.5f);
    EXPECT_FLOAT_EQ(flow->flow.moveTime, t) << "the sweep waits while the button is off";
    btn->SetInteractable(true);
    Frame();
    EXPECT_FALSE(img->usesDefaultMaterial());
    // Exactly one frame was run, so the time grows by 1/60 s; a restart would give about 1/60 s in
    // all.
    EXPECT_NEAR(flow->flow.moveTime, t + 1.0f / 60.0f, 1e-5f) << "and goes on from where it was";

    // Switched off: the plain look again.
    g->SetActive(false);
    EXPECT_TRUE(img->usesDefaultMaterial());
}

// At speed 1.7 half a second covers 0.85 of a loop, enough to take the band from before the left
// edge (below 0) to past the right one (above 1). The pattern repeats after 1 / 1.7, about 0.59 s.
TEST(FlowlightBand, OneSweepCarriesTheBandAcrossAndTheLoopRepeats) {
    using TesselEngine::FlowlightPainter;
    EXPECT_LT(FlowlightPainter::BandCentre(0.0f, 1.7f), 0.0f);
    EXPECT_GT(FlowlightPainter::BandCentre(0.5f, 1.7f), 1.0f);
    EXPECT_NEAR(FlowlightPainter::BandCentre(0.25f, 1.7f), FlowlightPainter::BandCentre(0.25f + 1.0f / 1.7f, 1.7f),
                1e-4f);
    // The product 1e60 does not fit in a float and would become infinity; the centre has to stay
    // finite all the same.
    EXPECT_TRUE(std::isfinite(FlowlightPainter::BandCentre(1e30f, 1e30f)));
}

}  // namespace
