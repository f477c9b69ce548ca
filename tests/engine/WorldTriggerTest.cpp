/*
 * Checks which contact calls reach a trigger sphere and a plain box as the box is moved, switched
 * off or destroyed. Tests change the scene, step the engine and compare the text that ContactLog
 * recorded. TakeCalls empties the chest's log, so the next check sees only newer calls, while the
 * chunk's log keeps growing.
 */
#include "WorldTestSupport.h"
#include "engine/object/GameObject.h"
#include "engine/world/TriggerReceiver.h"

namespace EngineTests {
namespace {

// Writes "<call> <other name> <other layer>" for each contact call.
class ContactLog : public Behaviour, public TriggerReceiver {
public:
    std::vector<std::string> calls;
    std::function<void(Collider&)> onEnter;

    void OnTriggerEnter(Collider& other) override {
        Rec("Enter", other);
        if (onEnter) onEnter(other);
    }
    void OnTriggerStay(Collider& other) override { Rec("Stay", other); }
    void OnTriggerExit(Collider& other) override { Rec("Exit", other); }

private:
    void Rec(const char* what, Collider& other) {
        calls.push_back(std::string(what) + " " + other.name() + " " + std::to_string(other.gameObject()->layer()));
    }
};

class TriggerTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        chest = Sphere("Chest", Vector3(0), 0.5f);
        chest->GetComponent<SphereCollider>()->SetIsTrigger(true);
        log = chest->AddComponent<ContactLog>();
        // Its near face is at x = 4.5 and the sphere ends at 0.5, so tests begin without contact.
        chunk = Box("Chunk", Vector3(5, 0, 0), Vector3(1), kCompObj);
        chunkLog = chunk->AddComponent<ContactLog>();
    }
    void FixedStep() { engine->Step(0.02f); }
    std::vector<std::string> TakeCalls() { return std::exchange(log->calls, {}); }

    GameObject* chest = nullptr;
    GameObject* chunk = nullptr;
    ContactLog* log = nullptr;
    ContactLog* chunkLog = nullptr;
};

TEST_F(TriggerTest, EnterStayExitWithTheOthersLayer) {
    FixedStep();
    EXPECT_TRUE(TakeCalls().empty());
    chunk->transform()->SetPosition(Vector3(0.9f, 0, 0));  // box face at 0.4, sphere reaches 0.5
    FixedStep();
    EXPECT_EQ(TakeCalls(), Seq{"Enter Chunk 10"});
    EXPECT_EQ(chunkLog->calls, Seq{"Enter Chest 0"});  // both sides hear it
    FixedStep();
    FixedStep();
    EXPECT_EQ(TakeCalls(), (Seq{"Stay Chunk 10", "Stay Chunk 10"}));
    // The box face is now at 1.2 - 0.5 = 0.7, beyond the sphere's 0.5.
    chunk->transform()->SetPosition(Vector3(1.2f, 0, 0));
    FixedStep();
    EXPECT_EQ(TakeCalls(), Seq{"Exit Chunk 10"});
    FixedStep();
    EXPECT_TRUE(TakeCalls().empty());
}

TEST_F(TriggerTest, ContactsRunOncePerFixedStepNotPerFrame) {
    chunk->transform()->SetPosition(Vector3(0));
    engine->Step(0.005f);  // no fixed step yet
    EXPECT_TRUE(TakeCalls().empty());
    // Three times the 0.02 s of FixedStep in a single frame, hence one Enter and two Stays.
    engine->Step(0.06f);  // three fixed steps
    EXPECT_EQ(TakeCalls(), (Seq{"Enter Chunk 10", "Stay Chunk 10", "Stay Chunk 10"}));
}

TEST_F(TriggerTest, DeactivatedOrDestroyedPartnersLeaveSafely) {
    chunk->transform()->SetPosition(Vector3(0));
    FixedStep();
    TakeCalls();
    chunk->SetActive(false);  // hidden chunk: the chest hears the exit
    FixedStep();
    EXPECT_EQ(TakeCalls(), Seq{"Exit Chunk 10"});
    // The exit ended the old contact, so the return counts as a new Enter and not a Stay.
    chunk->SetActive(true);
    FixedStep();
    EXPECT_EQ(TakeCalls(), Seq{"Enter Chunk 10"});
    Object::DestroyImmediate(chunk);  // gone: nothing more, no crash
    FixedStep();
    FixedStep();
    EXPECT_TRUE(TakeCalls().empty());
}

TEST_F(TriggerTest, ReceiverMayDestroyThingsFromItsCall) {
    // Spans x from -0.05 to 0.45, so the chest overlaps two boxes when its first Enter arrives.
    ObjectRef<GameObject> second = Box("Second", Vector3(0.2f, 0, 0), Vector3(0.5f), kStone);
    ObjectRef<GameObject> chestRef = chest;
    // The check on chestRef keeps a further Enter from destroying the chest twice. After the step,
    // chest and log must not be used; only the ObjectRef can tell that the object is gone.
    log->onEnter = [&](Collider&) {
        if (chestRef) Object::DestroyImmediate(chestRef.get());
    };
    chunk->transform()->SetPosition(Vector3(0));
    FixedStep();
    EXPECT_FALSE(chestRef);
    EXPECT_TRUE(second);
    EXPECT_TRUE(chunkLog->calls.empty());  // its partner was gone before its turn: no call with a dead collider
    FixedStep();
    EXPECT_TRUE(errors.empty());
}

TEST_F(TriggerTest, NonTriggersDoNotTouchEachOther) {
    chest->GetComponent<SphereCollider>()->SetIsTrigger(false);
    chunk->transform()->SetPosition(Vector3(0));
    FixedStep();
    EXPECT_TRUE(TakeCalls().empty());
    // The overlap already exists, so becoming a trigger is enough to start a contact without any
    // movement.
    chest->GetComponent<SphereCollider>()->SetIsTrigger(true);
    FixedStep();
    EXPECT_EQ(TakeCalls(), Seq{"Enter Chunk 10"});
}

TEST_F(TriggerTest, RotatedBoxesTouchOnlyWhereTheyReallyOverlap) {
    // Swap the chest's sphere for a box turned 45 degrees: its corner reaches x = 0.707.
    Object::DestroyImmediate(chest->GetComponent<SphereCollider>());
    auto* box = chest->AddComponent<BoxCollider>();
    box->SetIsTrigger(true);
    chest->transform()->SetEulerAngles(Vector3(0, 0, 45));
    // The turned box covers |x| + |y| <= 0.707. The chunk's nearest corner is (0.65, 0.15), whose
    // sum of 0.8 lies outside, though each coordinate alone is below 0.707.
    chunk->transform()->SetPosition(Vector3(1.15f, 0.65f, 0));  // world boxes overlap, shapes apart
    FixedStep();
    EXPECT_TRUE(TakeCalls().empty());
    chunk->transform()->SetPosition(Vector3(1.15f, 0, 0));  // face at 0.65 < 0.707
    FixedStep();
    EXPECT_EQ(TakeCalls(), Seq{"Enter Chunk 10"});
}

}  // namespace
}  // namespace EngineTests
