/*
 * Drives the game object pool through its cycle of take, release, wait and take again, and
 * compares pointers to see whether an object was reused or newly made. Game time passes only
 * through Frames, so the age of a parked object follows from the number and length of the frames
 * stepped. Released objects must age past a limit before they are handed out, and past a much
 * longer one before the pool destroys them. The other tests cover what disturbs that cycle:
 * missing templates, objects destroyed while parked, templates destroyed in the cache, and Clear.
 */
#include <gtest/gtest.h>

#include "ResTestSupport.h"
#include "core/res/GameObjectPool.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"

namespace {

using TesselEngine::GameObject;
using TesselEngine::Object;

class PoolTest : public ResFixture {
protected:
    void SetUp() override {
        ResFixture::SetUp();
        // Both templates lie in the same folder, so a test can tell a match on folder alone from a
        // match on folder and name.
        assets.WriteTemplate("Prefab/Effect/Spark", "Spark");
        assets.WriteTemplate("Prefab/Effect/Smoke", "Smoke");
        // Fetched anew for each test, after the base set-up has built that test's engine.
        pool = GameObjectPool::Instance();
        ASSERT_NE(pool, nullptr);
    }
    // Frames of `dt` seconds; with dt above 0.1 every frame is a pool tick.
    void Frames(int n, float dt) {
        for (int i = 0; i < n; ++i) engine->Step(dt);
    }
    GameObjectPool* pool = nullptr;
};

TEST_F(PoolTest, ReuseOnlyAfterMoreThanAFifthOfASecond) {
    struct Case {
        float dt;
        int frames;
        bool reused;
    } cases[] = {{0.15f, 0, false}, {0.15f, 1, false}, {0.2f, 1, false}, {0.15f, 2, true}, {0.21f, 1, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.frames << " x " << c.dt);
        GameObject* first = pool->GetGo("Prefab/Effect", "Spark");
        ASSERT_NE(first, nullptr);
        pool->ReleaseGo(PoolObjectType::POT_Effect, "Prefab/Effect", "Spark", first);
        Frames(c.frames, c.dt);
        GameObject* second = pool->GetGo("Prefab/Effect", "Spark");
        ASSERT_NE(second, nullptr);
        EXPECT_EQ(second == first, c.reused);
        EXPECT_TRUE(second->activeSelf());
        EXPECT_EQ(second->parentObject(), nullptr);
        // Where nothing was reused, the first object is still parked here. Without this it would
        // go on ageing and could be handed out in the next case.
        pool->Clear();
    }
}

TEST_F(PoolTest, ParkedObjectIsSwitchedOffUnderTheHolderFarBelowTheWorld) {
    GameObject* go = pool->GetGo("Prefab/Effect", "Spark");
    ASSERT_NE(go, nullptr);
    EXPECT_EQ(go->name(), "Spark(Clone)");
    // Non-zero coordinates, set before the release, so that a position reset while parking would
    // show up in the check of x below.
    go->transform()->SetPosition({3.0f, 4.0f, 5.0f});
    pool->ReleaseGo(PoolObjectType::POT_Prefab, "Prefab/Effect", "Spark", go);
    EXPECT_FALSE(go->activeSelf());
    EXPECT_EQ(go->parentObject(), pool->gameObject());
    EXPECT_FLOAT_EQ(pool->gameObject()->transform()->position().y, -5000.0f);
    EXPECT_FLOAT_EQ(go->transform()->position().x, 3.0f);  // world position kept
    EXPECT_TRUE(pool->IsParked(go));
}

// Three frames of 0.15 s bring the age to 0.45 s, which is enough for reuse. The second release
// has to start the age at zero again, so the request right after it makes a new object and leaves
// the old one parked.
TEST_F(PoolTest, SecondReleaseKeepsOneRecordAndResetsItsAge) {
    GameObject* go = pool->GetGo("Prefab/Effect", "Spark");
    pool->ReleaseGo(PoolObjectType::POT_Effect, "Prefab/Effect", "Spark", go);
    Frames(3, 0.15f);  // reusable by now
    pool->ReleaseGo(PoolObjectType::POT_Effect, "Prefab/Effect", "Spark", go);
    EXPECT_EQ(pool->ParkedCount(), 1u);
    GameObject* again = pool->GetGo("Prefab/Effect", "Spark");
    EXPECT_NE(again, go);  // age was reset: not reusable yet
    EXPECT_TRUE(pool->IsParked(go));
}

TEST_F(PoolTest, NamesShareABucketButNeverStandInForEachOther) {
    GameObject* spark = pool->GetGo("Prefab/Effect", "Spark");
    pool->ReleaseGo(PoolObjectType::POT_Effect, "Prefab/Effect", "Spark", spark);
    // Spark is now old enough to be handed out, so a pool that matched by folder alone would
    // return it for Smoke.
    Frames(3, 0.15f);
    GameObject* smoke = pool->GetGo("Prefab/Effect", "Smoke");
    ASSERT_NE(smoke, nullptr);
    EXPECT_NE(smoke, spark);
    EXPECT_EQ(smoke->name(), "Smoke(Clone)");
    // The request for Smoke must not have used up the parked Spark either.
    EXPECT_EQ(pool->GetGo("Prefab/Effect", "Spark"), spark);
}

TEST_F(PoolTest, MissingTemplateGivesNullEveryTime) {
    for (int i = 0; i < 3; ++i) EXPECT_EQ(pool->GetGo("Prefab/Effect", "Nope"), nullptr);
    // Three requests give three log lines: a failed load is tried and reported again each time,
    // not remembered as a silent null.
    EXPECT_EQ(ErrorsContaining("<Resource> loadResource Fiald. ResPath=Prefab/Effect  ResName=Nope"), 3u);
    EXPECT_EQ(pool->GetGo("", "Spark"), nullptr);
    EXPECT_EQ(pool->GetGo("Prefab/Effect", ""), nullptr);
    // A text that is not a template is no object either.
    assets.Write("Prefab/Effect/Readme.txt", "hello");
    EXPECT_EQ(pool->GetGo("Prefab/Effect", "Readme"), nullptr);
}

TEST_F(PoolTest, ExpiresAtTheFirstTickAfterHalfAnHourAndIsMadeAgain) {
    GameObject* go = pool->GetGo("Prefab/Effect", "Spark");
    // Taken before the release, the watch can tell whether the object still exists after the pool
    // has destroyed it, when the plain pointer may no longer be followed.
    const auto watch = go->Watch();
    pool->ReleaseGo(PoolObjectType::POT_Effect, "Prefab/Effect", "Spark", go);
    Frames(3600, 0.5f);  // exactly 1800 s parked: not more than the limit
    EXPECT_TRUE(watch.Alive());
    EXPECT_TRUE(pool->IsParked(go));
    // One more frame brings the age to 1800.5 s, the first value above the limit. Half seconds add
    // up without rounding, so the border is hit exactly.
    Frames(1, 0.5f);
    EXPECT_FALSE(watch.Alive());
    EXPECT_EQ(pool->ParkedCount(), 0u);
    GameObject* fresh = pool->GetGo("Prefab/Effect", "Spark");
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->name(), "Spark(Clone)");
    EXPECT_EQ(ErrorsContaining("loadResource"), 0u);
}

TEST_F(PoolTest, AgesOnlyWhenMoreThanATenthOfASecondHasGathered) {
    GameObject* go = pool->GetGo("Prefab/Effect", "Spark");
    pool->ReleaseGo(PoolObjectType::POT_Effect, "Prefab/Effect", "Spark", go);
    // Three frames make 0.09375 s and four make 0.125 s, on either side of the 0.1 s limit. A tick
    // has to start gathering from zero: if it kept the 0.025 s left over, three more frames would
    // reach about 0.119 s and tick too early.
    const float dt = 1.0f / 32.0f;  // exact in binary
    Frames(3, dt);  // 0.094 s gathered: no tick yet
    Frames(1, dt);  // 0.125 s: tick, age 0.125
    Frames(3, dt);  // 0.094 s gathered again: no tick
    // This request makes a new object and leaves the parked one in place at age 0.125 s, so the
    // last check can still get it.
    EXPECT_NE(pool->GetGo("Prefab/Effect", "Spark"), go);
    Frames(1, dt);  // tick: age 0.25
    EXPECT_EQ(pool->GetGo("Prefab/Effect", "Spark"), go);
}

TEST_F(PoolTest, DestroyedObjectsAreNeitherParkedNorHandedOut) {
    // Released while its destruction is pending: it dies at the end of the frame and is forgotten.
    GameObject* dying = pool->GetGo("Prefab/Effect", "Spark");
    const auto watch = dying->Watch();
    Object::Destroy(dying);
    pool->ReleaseGo(PoolObjectType::POT_Effect, "Prefab/Effect", "Spark", dying);
    pool->ReleaseGo(PoolObjectType::POT_Effect, "Prefab/Effect", "Spark", nullptr);
    pool->ReleaseGoFromPfb(PoolObjectType::POT_Effect, nullptr);
    pool->ReleaseGoFromPfb(PoolObjectType::POT_Effect, pool->gameObject());  // not under itself
    // Long enough both for the pending destruction to happen and for the age limit to pass, so a
    // record kept by mistake would be handed out by the next request.
    Frames(3, 0.15f);
    EXPECT_FALSE(watch.Alive());
    EXPECT_EQ(pool->ParkedCount(), 0u);
    GameObject* made = pool->GetGo("Prefab/Effect", "Spark");
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(made->IsAlive());

    GameObject* parked = pool->GetGo("Prefab/Effect", "Spark");
    pool->ReleaseGo(PoolObjectType::POT_Effect, "Prefab/Effect", "Spark", parked);
    Frames(3, 0.15f);
    // The object dies at once while the pool still has a record of it. The next request must
    // notice that and make a living one, and the record must be gone after the following ticks.
    Object::DestroyImmediate(parked);  // behind the pool's back
    GameObject* next = pool->GetGo("Prefab/Effect", "Spark");
    ASSERT_NE(next, nullptr);
    EXPECT_TRUE(next->IsAlive());
    Frames(2, 0.15f);
    EXPECT_EQ(pool->ParkedCount(), 0u);
}

// The release passes only the object, so the pool has to find the bucket from the object itself.
// The copy therefore keeps the plain name Coin, without the (Clone) ending that objects loaded by
// folder and name get.
TEST_F(PoolTest, TemplateObjectsGoBackToTheBucketOfTheirName) {
    GameObject* pfb = GameObject::Create("Coin");
    EXPECT_EQ(pool->GetGoFromPfb(nullptr), nullptr);
    GameObject* copy = pool->GetGoFromPfb(pfb);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, pfb);
    EXPECT_EQ(copy->name(), "Coin");
    pool->ReleaseGoFromPfb(PoolObjectType::POT_Prefab, copy);
    EXPECT_TRUE(pool->IsParked(copy));
    // Too young for reuse, so this makes a second copy and leaves the first one parked for the
    // check after the wait.
    EXPECT_NE(pool->GetGoFromPfb(pfb), copy);
    Frames(3, 0.15f);
    EXPECT_EQ(pool->GetGoFromPfb(pfb), copy);
    EXPECT_TRUE(copy->activeSelf());
}

TEST_F(PoolTest, DestroyedCachedTemplateIsLoadedAgain) {
    pool->ProLoadGo("Prefab/Effect", "Spark");
    auto cached = ResManager::Instance()->Load("Prefab/Effect", "Spark", false);
    ASSERT_NE(cached, nullptr);
    // The asset kept by the manager is now dead, yet the pool has to deliver an object; it can do
    // so only if the template is read from its file again.
    cached->Destroy();
    GameObject* go = pool->GetGo("Prefab/Effect", "Spark");
    ASSERT_NE(go, nullptr);
    EXPECT_EQ(go->name(), "Spark(Clone)");
}

TEST_F(PoolTest, ClearForgetsParkedObjectsWithoutDestroyingThem) {
    GameObject* go = pool->GetGo("Prefab/Effect", "Spark");
    pool->ReleaseGo(PoolObjectType::POT_Effect, "Prefab/Effect", "Spark", go);
    pool->Clear();
    EXPECT_EQ(pool->ParkedCount(), 0u);
    EXPECT_TRUE(go->IsAlive());
    // Long enough for reuse if the record had survived Clear, so the new object below shows that
    // it was dropped.
    Frames(3, 0.15f);
    EXPECT_NE(pool->GetGo("Prefab/Effect", "Spark"), go);
}

}  // namespace
