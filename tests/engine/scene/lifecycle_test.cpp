/*
 * Checks when the world calls a component's hooks and what happens to objects as they are
 * activated, disabled, destroyed or re-parented. Recorder appends each hook call to the global
 * g_calls, and the tests compare that list after a change or a Frame, clearing it in between so
 * that a comparison covers one stretch of time. Some hooks run inside the call that causes them,
 * as Awake and OnEnable do in AddComponent on an active object; Start, the ticks and the hooks of
 * a destruction come with the next World::Step.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "tests/support/TestSupport.h"

namespace {

using engine::Component;
using engine::SceneObject;
using engine::World;

// Shared by the whole test program, so SetUp empties it before each test; otherwise calls from an
// earlier test would show up in a later one.
std::vector<std::string> g_calls;

class Recorder : public Component {
public:
    // Can be changed only after AddComponent has returned, so on an active object Awake and
    // OnEnable are still recorded under "R".
    std::string tag = "R";

protected:
    void Awake() override { g_calls.push_back(tag + ".Awake"); }
    void OnEnable() override { g_calls.push_back(tag + ".OnEnable"); }
    void Start() override { g_calls.push_back(tag + ".Start"); }
    void Update() override { g_calls.push_back(tag + ".Update"); }
    void LateUpdate() override { g_calls.push_back(tag + ".LateUpdate"); }
    void FixedUpdate() override { g_calls.push_back(tag + ".FixedUpdate"); }
    void OnDisable() override { g_calls.push_back(tag + ".OnDisable"); }
    void OnDestroy() override { g_calls.push_back(tag + ".OnDestroy"); }
};

class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override { g_calls.clear(); }
    // The expected lists rely on this length: a step of 1/60 s brings exactly one FixedUpdate.
    void Frame() { world.Step(1.0f / 60.0f); }
    World world;
};

TEST_F(LifecycleTest, HooksRunInOrderAcrossTheFirstFrames) {
    SceneObject* object = world.CreateObject("A");
    object->AddComponent<Recorder>();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"R.Awake", "R.OnEnable"}));
    g_calls.clear();
    Frame();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"R.Start", "R.FixedUpdate", "R.Update", "R.LateUpdate"}));
    g_calls.clear();
    Frame();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"R.FixedUpdate", "R.Update", "R.LateUpdate"}));
}

TEST_F(LifecycleTest, InactiveObjectsWaitForActivationAndGetNoTicks) {
    SceneObject* parent = world.CreateObject("Parent");
    SceneObject* child = world.CreateObject("Child", parent);
    parent->SetActive(false);
    // The child is active itself, but its parent is not, so even Awake is held back until the
    // parent is activated.
    child->AddComponent<Recorder>();
    Frame();
    EXPECT_TRUE(g_calls.empty());
    EXPECT_FALSE(child->ActiveInHierarchy());

    parent->SetActive(true);
    // These come from SetActive itself, without a frame. Start does not, and as the parent is
    // switched off again before the next frame, it has not run by the end of the test.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"R.Awake", "R.OnEnable"}));
    g_calls.clear();
    parent->SetActive(false);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"R.OnDisable"}));
    g_calls.clear();
    Frame();
    EXPECT_TRUE(g_calls.empty()) << "no Start and no ticks while inactive";
}

TEST_F(LifecycleTest, DisabledComponentIsNotTickedAndStartWaits) {
    SceneObject* object = world.CreateObject("A");
    auto* recorder = object->AddComponent<Recorder>();
    recorder->SetEnabled(false);
    // Drops Awake, OnEnable and OnDisable, which have all happened by now, so the last list shows
    // that enabling again repeats OnEnable but not Awake.
    g_calls.clear();
    Frame();
    EXPECT_TRUE(g_calls.empty());
    recorder->SetEnabled(true);
    Frame();
    EXPECT_EQ(g_calls,
              (std::vector<std::string>{"R.OnEnable", "R.Start", "R.FixedUpdate", "R.Update", "R.LateUpdate"}));
}

TEST_F(LifecycleTest, DestructionIsDeferredToTheEndOfTheFrame) {
    SceneObject* object = world.CreateObject("A");
    SceneObject* child = world.CreateObject("B", object);
    auto* recorder = child->AddComponent<Recorder>();
    engine::Ref<SceneObject> objectRef = object;
    engine::Ref<Recorder> componentRef = recorder;
    Frame();
    g_calls.clear();

    // Destroying the parent marks the child's component as well, though neither is named in the
    // call.
    world.Destroy(object);
    EXPECT_TRUE(objectRef) << "still there for the rest of the frame";
    EXPECT_TRUE(objectRef->IsDestroying());
    EXPECT_TRUE(componentRef->IsDestroying());
    EXPECT_TRUE(g_calls.empty());

    // The marked component still gets this frame's ticks; OnDisable and OnDestroy follow after
    // LateUpdate, and then both Refs read empty.
    Frame();
    EXPECT_FALSE(objectRef);
    EXPECT_FALSE(componentRef);
    EXPECT_EQ(g_calls,
              (std::vector<std::string>{"R.FixedUpdate", "R.Update", "R.LateUpdate", "R.OnDisable", "R.OnDestroy"}));
    EXPECT_EQ(world.ObjectCount(), 0u);
}

TEST_F(LifecycleTest, DestroyingOneComponentKeepsTheObject) {
    SceneObject* object = world.CreateObject("A");
    auto* recorder = object->AddComponent<Recorder>();
    engine::Ref<Recorder> ref = recorder;
    world.Destroy(recorder);
    Frame();
    EXPECT_FALSE(ref);
    EXPECT_EQ(object->GetComponent<Recorder>(), nullptr);
    EXPECT_EQ(object->ComponentCount(), 0u);
}

// Has a single hook, so it should turn up in the LateUpdate pass and in no other.
class LateOnly : public Component {
protected:
    void LateUpdate() override { g_calls.push_back("L.LateUpdate"); }
};

// Overrides no hook, so it adds nothing to the expected order.
class Idle : public Component {};

TEST_F(LifecycleTest, EachHookRunsInStartOrderOverTheComponentsThatHaveIt) {
    auto* first = world.CreateObject("A")->AddComponent<Recorder>();
    first->tag = "A";
    world.CreateObject("L")->AddComponent<LateOnly>();
    world.CreateObject("Idle")->AddComponent<Idle>();
    world.CreateObject("C")->AddComponent<Recorder>()->tag = "C";
    // Uses up the Start calls, so the next frame shows ticks alone.
    Frame();
    g_calls.clear();
    Frame();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"A.FixedUpdate", "C.FixedUpdate", "A.Update", "C.Update",
                                                 "A.LateUpdate", "L.LateUpdate", "C.LateUpdate"}));
    // Disabled for a frame, then enabled again: it keeps its place.
    first->SetEnabled(false);
    Frame();
    first->SetEnabled(true);
    // Removes the OnEnable just recorded along with the calls of the frame in which A was
    // disabled.
    g_calls.clear();
    Frame();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"A.FixedUpdate", "C.FixedUpdate", "A.Update", "C.Update",
                                                 "A.LateUpdate", "L.LateUpdate", "C.LateUpdate"}));
}

TEST_F(LifecycleTest, DestroyedChildrenLeaveTheOthersInOrder) {
    SceneObject* parent = world.CreateObject("Parent");
    // Names of one digit let names() show the order of the children with one character for each.
    for (int i = 0; i < 9; ++i) world.CreateObject(std::to_string(i), parent);
    auto names = [&] {
        std::string out;
        for (size_t i = 0; i < parent->ChildCount(); ++i) out += parent->Child(i)->Name();
        return out;
    };
    // From the front, from the back and from the middle, in one frame and over several.
    for (const char* name : {"0", "1", "8", "4", "2"}) world.Destroy(parent->Find(name));
    Frame();
    // Of 0 to 8 the loop removed 0, 1, 2, 4 and 8, in mixed order.
    EXPECT_EQ(names(), "3567");
    world.CreateObject("9", parent);
    world.Destroy(parent->Find("3"));
    Frame();
    world.Destroy(parent->Find("5"));
    Frame();
    EXPECT_EQ(names(), "679");
    // Lookup by name and by index must still agree after the removals.
    EXPECT_EQ(parent->Find("7"), parent->Child(1));
    // The parent and its three remaining children.
    EXPECT_EQ(world.ObjectCount(), 4u);
}

class Thrower : public Component {
protected:
    void Update() override { throw std::logic_error("boom"); }
};

TEST_F(LifecycleTest, AnExceptionInAHookIsLoggedWithObjectAndComponentAndTheFrameGoesOn) {
    testsupport::ExpectLoggedErrors();
    engine::LogCapture log;
    world.CreateObject("Bad")->AddComponent<Thrower>();
    // Created after Bad, so its Update comes later in the same pass and is reached only if the
    // exception does not end that pass.
    world.CreateObject("Good")->AddComponent<Recorder>();
    Frame();
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Exception in Update of Thrower on \"Bad\": boom"), 1);
    EXPECT_NE(std::find(g_calls.begin(), g_calls.end(), "R.Update"), g_calls.end());
}

TEST_F(LifecycleTest, WorldTransformComposesParents) {
    SceneObject* parent = world.CreateObject("P");
    parent->SetLocalPosition({10, 0, 0});
    parent->SetLocalRotation(engine::Quaternion::Euler(0, 90, 0));
    parent->SetLocalScale({2, 2, 2});
    SceneObject* child = world.CreateObject("C", parent);
    child->SetLocalPosition({0, 0, 1});
    const engine::Vector3 p = child->Position();
    // Scale, then rotation, then translation: (0, 0, 1) becomes (0, 0, 2), a turn of 90 degrees
    // about y makes it (2, 0, 0), and the parent's position adds 10, giving x = 12.
    EXPECT_NEAR(p.x, 12, 1e-4);
    EXPECT_NEAR(p.z, 0, 1e-4);
    // Sets a world position; the local one is worked out through the parent's turn and scale.
    child->SetPosition({0, 5, 0});
    EXPECT_NEAR(child->Position().y, 5, 1e-4);
    EXPECT_NEAR(child->Position().x, 0, 1e-4);
    // Re-parenting keeps the world placement.
    child->SetParent(nullptr);
    EXPECT_NEAR(child->LocalPosition().y, 5, 1e-4);
    EXPECT_EQ(world.ActiveScene()->Find("C"), child);
}

TEST_F(LifecycleTest, RefToAnInterfaceReadsEmptyAfterDestruction) {
    struct Role {
        virtual ~Role() = default;
    };
    // Role does not derive from Component and is the second base, so a Role pointer can differ in
    // address from the Component pointer to the same object.
    struct WithRole : Component, Role {};
    auto* c = world.CreateObject("A")->AddComponent<WithRole>();
    engine::Ref<Role> ref = static_cast<Role*>(c);
    EXPECT_EQ(ref.Get(), static_cast<Role*>(c));
    world.Destroy(&c->GetSceneObject());
    // From here c points to a destroyed component; only ref may still be asked.
    Frame();
    EXPECT_EQ(ref.Get(), nullptr);
}

}  // namespace
