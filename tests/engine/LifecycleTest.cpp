/*
 * Pins down the exact order of the callbacks a behaviour receives while its object is created,
 * toggled, stepped and destroyed. The tests attach Probe components, act on the objects, then
 * compare the calls handed back by Take() with a full sequence, so an extra, missing or reordered
 * call fails. Take() also empties the record, which is why it is called bare after setup. Frames
 * advance by hand through engine->Step, and functions placed in a probe's `on` map run inside a
 * callback to change things in mid-frame.
 */
#include "EngineTestSupport.h"
#include "engine/object/ObjectRef.h"

namespace EngineTests {
namespace {

constexpr float kFrame = 0.02f;  // one fixed step per frame

class Lifecycle : public EngineTest {};

TEST_F(Lifecycle, AddToActiveObjectWakesAtOnceAndStartsInTheNextUpdatePhase) {
    GameObject* g = GameObject::Create("A");
    g->AddComponent<Probe>();
    // Both calls arrive inside AddComponent, before any frame has run.
    EXPECT_EQ(Take(), (Seq{"A.Awake", "A.OnEnable"}));
    engine->Step(kFrame);
    // Not started before the fixed steps of its first frame: no FixedUpdate yet.
    EXPECT_EQ(Take(), (Seq{"A.Start", "A.Update", "A.LateUpdate"}));
    engine->Step(kFrame);
    EXPECT_EQ(Take(), (Seq{"A.FixedUpdate", "A.Update", "A.LateUpdate"}));
}

TEST_F(Lifecycle, InactiveObjectWakesOnFirstActivationOnly) {
    GameObject* g = GameObject::Create("A");
    g->SetActive(false);
    g->AddComponent<Probe>();
    engine->Step(kFrame);
    EXPECT_TRUE(Take().empty());
    g->SetActive(true);
    // No frame runs between these toggles: Awake belongs to the first activation alone, OnEnable
    // and OnDisable follow each change, and Start still waits for the next step.
    g->SetActive(false);
    g->SetActive(true);
    EXPECT_EQ(Take(), (Seq{"A.Awake", "A.OnEnable", "A.OnDisable", "A.OnEnable"}));
    engine->Step(kFrame);
    EXPECT_EQ(Take(), (Seq{"A.Start", "A.Update", "A.LateUpdate"}));
}

struct TreeCase {
    const char* what;
    const char* toggle;  // object whose active flag is changed
    bool childInactive;  // C starts with activeSelf false
    // Calls expected from SetActive(false) and then from SetActive(true), in exact order.
    Seq off;
    Seq on;
};

// Lifecycle already brings in the test base class, so the parameter comes through
// WithParamInterface; TestWithParam would add that base a second time.
class TreeActivation : public Lifecycle, public ::testing::WithParamInterface<TreeCase> {};

TEST_P(TreeActivation, FollowsHierarchyOrder) {
    const TreeCase& tc = GetParam();
    // P -> (C -> G), S
    GameObject* p = GameObject::Create("P");
    GameObject* c = GameObject::Create("C", p->transform());
    GameObject* g = GameObject::Create("G", c->transform());
    GameObject* s = GameObject::Create("S", p->transform());
    for (GameObject* o : {p, c, g, s}) o->AddComponent<Probe>();
    // Done before Take() so that the calls of this setup are dropped. G keeps its own flag but is
    // inactive through C, so the row using this expects neither C nor G when P is toggled.
    if (tc.childInactive) c->SetActive(false);
    Take();
    // Rows name the object by text because the parameters are built before the test body creates
    // any object.
    GameObject* target = GameObject::Find(tc.toggle) ? GameObject::Find(tc.toggle) : p->FindInChildren(tc.toggle);
    ASSERT_NE(target, nullptr);
    target->SetActive(false);
    EXPECT_EQ(Take(), tc.off) << tc.what;
    target->SetActive(true);
    EXPECT_EQ(Take(), tc.on) << tc.what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TreeActivation,
    ::testing::Values(
        TreeCase{"parent first, then children depth-first",
                 "P",
                 false,
                 {"P.OnDisable", "C.OnDisable", "G.OnDisable", "S.OnDisable"},
                 {"P.OnEnable", "C.OnEnable", "G.OnEnable", "S.OnEnable"}},
        TreeCase{"a subtree only", "C", false, {"C.OnDisable", "G.OnDisable"}, {"C.OnEnable", "G.OnEnable"}},
        TreeCase{"inactive child stays out", "P", true, {"P.OnDisable", "S.OnDisable"}, {"P.OnEnable", "S.OnEnable"}},
        TreeCase{"leaf", "G", false, {"G.OnDisable"}, {"G.OnEnable"}}));

// G's own flag is true throughout, yet its probe stays silent until the parent is activated. The
// objects are then handled one by one: C gets Awake and OnEnable before G gets its Awake.
TEST_F(Lifecycle, FirstActivationOfInactiveChildWakesTheWholeSubtree) {
    GameObject* c = GameObject::Create("C");
    c->SetActive(false);
    GameObject* g = GameObject::Create("G", c->transform());
    c->AddComponent<Probe>();
    g->AddComponent<Probe>();
    EXPECT_TRUE(Take().empty());
    EXPECT_FALSE(g->activeInHierarchy());
    EXPECT_TRUE(g->activeSelf());
    c->SetActive(true);
    EXPECT_EQ(Take(), (Seq{"C.Awake", "C.OnEnable", "G.Awake", "G.OnEnable"}));
}

TEST_F(Lifecycle, EnableAndDisable) {
    GameObject* g = GameObject::Create("A");
    Probe* p = g->AddComponent<Probe>();
    engine->Step(kFrame);
    Take();
    p->SetEnabled(false);
    engine->Step(kFrame);
    EXPECT_EQ(Take(), (Seq{"A.OnDisable"}));
    EXPECT_FALSE(p->isActiveAndEnabled());
    // Unlike a newly added component, this one has been started, so FixedUpdate is expected in the
    // first frame after enabling.
    p->SetEnabled(true);
    engine->Step(kFrame);
    // Start ran once already.
    EXPECT_EQ(Take(), (Seq{"A.OnEnable", "A.FixedUpdate", "A.Update", "A.LateUpdate"}));
}

TEST_F(Lifecycle, DisabledBeforeItsFirstFrameStartsWhenEnabledLater) {
    GameObject* g = GameObject::Create("A");
    Probe* p = g->AddComponent<Probe>();
    // OnEnable was already sent by AddComponent, so disabling sends its counterpart at once. The
    // step that follows must not use up the pending Start.
    p->SetEnabled(false);
    engine->Step(kFrame);
    EXPECT_EQ(Take(), (Seq{"A.Awake", "A.OnEnable", "A.OnDisable"}));
    p->SetEnabled(true);
    engine->Step(kFrame);
    EXPECT_EQ(Take(), (Seq{"A.OnEnable", "A.Start", "A.Update", "A.LateUpdate"}));
}

TEST_F(Lifecycle, DestroyDuringUpdateTakesEffectAtTheEndOfTheFrame) {
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B");
    Probe* pa = a->AddComponent<Probe>();
    b->AddComponent<Probe>();
    engine->Step(kFrame);
    Take();
    // Destroy only schedules the removal: B still gets its Update and LateUpdate in this frame,
    // and its OnDisable and OnDestroy come after the last LateUpdate.
    pa->on["Update"] = [b](Probe&) { Object::Destroy(b); };
    engine->Step(kFrame);
    EXPECT_EQ(Take(), (Seq{"A.FixedUpdate", "B.FixedUpdate", "A.Update", "B.Update", "A.LateUpdate", "B.LateUpdate",
                           "B.OnDisable", "B.OnDestroy"}));
    // The hook holds a plain pointer to B, which is gone by now, so it must not run again in the
    // next frame.
    pa->on.clear();
    engine->Step(kFrame);
    EXPECT_EQ(Take(), (Seq{"A.FixedUpdate", "A.Update", "A.LateUpdate"}));
}

TEST_F(Lifecycle, DestroyImmediateDuringUpdateStopsFurtherCallsAtOnce) {
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B");
    Probe* pa = a->AddComponent<Probe>();
    b->AddComponent<Probe>();
    engine->Step(kFrame);
    Take();
    ObjectRef<GameObject> rb(b);
    // In contrast to Destroy, B's last two calls come from within A's Update. B has had its
    // FixedUpdate but loses the Update and LateUpdate still due in this frame.
    pa->on["Update"] = [b](Probe&) { Object::DestroyImmediate(b); };
    engine->Step(kFrame);
    EXPECT_EQ(Take(),
              (Seq{"A.FixedUpdate", "B.FixedUpdate", "A.Update", "B.OnDisable", "B.OnDestroy", "A.LateUpdate"}));
    EXPECT_FALSE(rb);
}

TEST_F(Lifecycle, ObjectDestroyingItselfInItsOwnUpdateIsSafe) {
    GameObject* a = GameObject::Create("A");
    Probe* pa = a->AddComponent<Probe>();
    pa->on["Update"] = [](Probe& self) {
        Object::DestroyImmediate(self.gameObject());
        // Memory stays valid until the frame ends, so touching self here is harmless.
        self.updates += 100;
    };
    Take();
    engine->Step(kFrame);
    // The probe records Update before running the hook, so the destroy calls follow it, and no
    // LateUpdate comes after them.
    EXPECT_EQ(Take(), (Seq{"A.Start", "A.Update", "A.OnDisable", "A.OnDestroy"}));
    engine->Step(kFrame);
    EXPECT_TRUE(Take().empty());
}

TEST_F(Lifecycle, ComponentAddedDuringUpdateWakesAtOnceAndUpdatesFromTheNextFrame) {
    GameObject* a = GameObject::Create("A");
    Probe* pa = a->AddComponent<Probe>();
    engine->Step(kFrame);
    Take();
    pa->on["Update"] = [](Probe& self) {
        // Removes itself so that one N is created; otherwise the next frame's Update would add
        // another.
        self.on.erase("Update");
        GameObject* n = GameObject::Create("N");
        n->AddComponent<Probe>();
    };
    engine->Step(kFrame);
    // N wakes inside A's Update but is not picked up by this frame's LateUpdate, although that
    // phase is still to come.
    EXPECT_EQ(Take(), (Seq{"A.FixedUpdate", "A.Update", "N.Awake", "N.OnEnable", "A.LateUpdate"}));
    engine->Step(kFrame);
    // Start runs after the fixed step and before the first Update of the frame, so N has no
    // FixedUpdate yet.
    EXPECT_EQ(Take(), (Seq{"A.FixedUpdate", "N.Start", "A.Update", "N.Update", "A.LateUpdate", "N.LateUpdate"}));
}

// OnDestroy is owed only to a component that has had its Awake.
TEST_F(Lifecycle, DestroyOfNeverActivatedObjectMakesNoCalls) {
    GameObject* g = GameObject::Create("A");
    g->SetActive(false);
    g->AddComponent<Probe>();
    Object::DestroyImmediate(g);
    EXPECT_TRUE(Take().empty());
}

TEST_F(Lifecycle, DestroyOfInactiveAwokenObjectSendsOnlyOnDestroy) {
    GameObject* g = GameObject::Create("A");
    g->AddComponent<Probe>();
    g->SetActive(false);
    // Drops the OnDisable sent by SetActive(false); destroying the object must not send it a
    // second time.
    Take();
    Object::DestroyImmediate(g);
    EXPECT_EQ(Take(), (Seq{"A.OnDestroy"}));
}

TEST_F(Lifecycle, DestroyTreeDisablesAllBeforeDestroyingAny) {
    GameObject* p = GameObject::Create("P");
    GameObject* c = GameObject::Create("C", p->transform());
    p->AddComponent<Probe>();
    c->AddComponent<Probe>();
    Take();
    // Two passes over the tree: P and C are both disabled before P gets OnDestroy, so OnDestroy
    // never runs while another probe in the tree is still enabled.
    Object::DestroyImmediate(p);
    EXPECT_EQ(Take(), (Seq{"P.OnDisable", "C.OnDisable", "P.OnDestroy", "C.OnDestroy"}));
}

TEST_F(Lifecycle, DestroyComponentAloneLeavesTheObject) {
    GameObject* g = GameObject::Create("A");
    Probe* p = g->AddComponent<Probe>();
    Take();
    // Scheduled before the component's first frame, which it still gets in full, Start included,
    // before it is removed at the end.
    Object::Destroy(p);
    engine->Step(kFrame);
    EXPECT_EQ(Take(), (Seq{"A.Start", "A.Update", "A.LateUpdate", "A.OnDisable", "A.OnDestroy"}));
    EXPECT_EQ(g->GetComponent<Probe>(), nullptr);
    EXPECT_TRUE(g->IsAlive());
}

TEST_F(Lifecycle, DeactivationListenerHearsObjectDeactivationAndDestroyButNotDisable) {
    std::vector<std::string> heard;
    int observed = 0;
    engine->AddDeactivationListener([&](Behaviour& b) { heard.push_back(b.name()); });
    Behaviour::SetDeactivationObserver([&](Behaviour&) { ++observed; });
    GameObject* a = GameObject::Create("A");
    Probe* p = a->AddComponent<Probe>();
    // Disabling the component alone must not reach the listener; the object itself has to be
    // deactivated or destroyed.
    p->SetEnabled(false);
    EXPECT_TRUE(heard.empty());
    a->SetActive(false);  // routines stop even for a disabled behaviour
    EXPECT_EQ(heard, (std::vector<std::string>{"A"}));
    a->SetActive(true);
    Object::DestroyImmediate(a);
    EXPECT_EQ(heard, (std::vector<std::string>{"A", "A"}));
    // One call for SetActive(false) and one for the destroy, the same events the engine's listener
    // heard.
    EXPECT_EQ(observed, 2);
    // The observer is set through a static function and refers to a local variable, so it has to
    // be cleared before the test returns.
    Behaviour::SetDeactivationObserver({});
}

TEST_F(Lifecycle, ReactivationInsideOnDisableIsDeliveredInOrder) {
    GameObject* a = GameObject::Create("A");
    Probe* p = a->AddComponent<Probe>();
    p->on["OnDisable"] = [a](Probe& self) {
        self.on.clear();
        a->SetActive(true);
    };
    Take();
    a->SetActive(false);
    // The activation made inside the callback wins over the outer SetActive(false): the probe ends
    // up enabled, and each call is recorded once.
    EXPECT_EQ(Take(), (Seq{"A.OnDisable", "A.OnEnable"}));
    EXPECT_TRUE(p->isActiveAndEnabled());
}

TEST_F(Lifecycle, DestroyingTheParentFromAChildsOnDestroyIsSafe) {
    GameObject* p = GameObject::Create("P");
    GameObject* c = GameObject::Create("C", p->transform());
    Probe* pc = c->AddComponent<Probe>();
    // C is already being destroyed when this destroys its parent, so the second pass meets C
    // again. C's calls must not be repeated, and P still gets both of its own.
    pc->on["OnDestroy"] = [p](Probe&) { Object::DestroyImmediate(p); };
    p->AddComponent<Probe>();
    Take();
    Object::DestroyImmediate(c);
    EXPECT_EQ(Take(), (Seq{"C.OnDisable", "C.OnDestroy", "P.OnDisable", "P.OnDestroy"}));
    EXPECT_EQ(engine->CountGameObjects(), 0u);
}

TEST_F(Lifecycle, PauseAndQuitReachActiveBehaviours) {
    GameObject* a = GameObject::Create("A");
    a->AddComponent<Probe>();
    GameObject* b = GameObject::Create("B");
    b->AddComponent<Probe>();
    // B's deactivation is dropped by Take(), and its absence from the expected list shows that
    // inactive behaviours are passed over.
    b->SetActive(false);
    Take();
    engine->SetSuspended(true);
    engine->SetSuspended(false);
    engine->Quit();
    EXPECT_EQ(Take(), (Seq{"A.Pause", "A.Resume", "A.Quit"}));
    EXPECT_TRUE(engine->quitRequested());
}

TEST_F(Lifecycle, EngineShutdownDeliversDisableAndDestroy) {
    GameObject* a = GameObject::Create("A");
    a->AddComponent<Probe>();
    Take();
    // Ends the engine inside the test, with A still alive and enabled; its last calls must be
    // delivered before this returns.
    engine.reset();
    EXPECT_EQ(Take(), (Seq{"A.OnDisable", "A.OnDestroy"}));
    EXPECT_EQ(Engine::Current(), nullptr);
}

}  // namespace
}  // namespace EngineTests
