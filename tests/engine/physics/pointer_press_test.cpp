/*
 * Checks how a pointer press reaches scene objects: input is queued on the world, the next step
 * follows it through the main camera, and the components on the nearest collider's object hear the
 * press, while the release goes to that same object wherever the pointer is by then. Stage builds
 * a world with a camera and turns world points into screen points, and Presses components write
 * what they hear to a shared log. A test queues input, steps a frame and compares the log, since
 * hooks run during the step and not when input is queued.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PointerPressSystem.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "tests/support/TestSupport.h"

namespace {

using engine::BoxCollider;
using engine::Camera;
using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;
using engine::World;
using Log = std::vector<std::string>;

Log g_log;  // "Tag>Down", "Tag>Up" in the order the hooks ran

Log TakeLog() { return std::exchange(g_log, {}); }

// Records the presses of its object, the way a tap-to-buy object listens.
class Presses : public engine::Component {
public:
    std::string tag;
    bool logUpdate = false;  // also note the Update of a frame with a press
    std::function<void()> onDown;

protected:
    void OnPointerDown() override {
        g_log.push_back(tag + ">Down");
        if (onDown) onDown();
    }
    void OnPointerUp() override { g_log.push_back(tag + ">Up"); }
    void Update() override {
        // Limited to frames with a press, as otherwise each frame would add a line. The entry's
        // place in the log shows that the hooks ran before Update.
        if (logUpdate && GetWorld().GetInput().PointerDown()) g_log.push_back(tag + ">Update");
    }
};

class Thrower : public engine::Component {
protected:
    void OnPointerDown() override { throw std::runtime_error("boom"); }
};

// A world whose main camera at the origin looks along +z over a headless
// 1280 x 720 screen.
struct Stage {
    SceneObject* Box(const char* name, Vector3 position, Vector3 size = Vector3::One(), SceneObject* parent = nullptr) {
        SceneObject* object = world.CreateObject(name, parent);
        object->SetLocalPosition(position);
        object->AddComponent<BoxCollider>()->size = size;
        return object;
    }
    Presses* Listen(SceneObject* object, const char* tag) {
        auto* presses = object->AddComponent<Presses>();
        presses->tag = tag;
        return presses;
    }
    // Lets tests name a point in the world instead of pixels; the depth that comes with the
    // projection is dropped.
    Vector2 ScreenOf(Vector3 point) const {
        const Vector3 screen = camera->WorldToScreenPoint(point);
        return {screen.x, screen.y};
    }
    engine::Input& input() { return world.GetInput(); }
    void Frame() { world.Step(1.0f / 60.0f); }
    SceneObject* Pressed() { return world.PointerPresses().PressedObject(); }

    World world;
    // Declared after world because members are initialised in that order and the camera is created
    // in it.
    Camera* camera = world.CreateObject("Main Camera")->AddComponent<Camera>();
};

// Inherits Stage so that tests can call its helpers directly; tests that run a table of cases make
// a new Stage per case instead.
class PointerPressTest : public ::testing::Test, protected Stage {
protected:
    void SetUp() override { g_log.clear(); }
};

TEST_F(PointerPressTest, APressTellsTheNearestObjectBeforeUpdateAndItsReleaseGoesThereWhereverItEnds) {
    SceneObject* crate = Box("Crate", {0, 0, 10});
    Listen(crate, "Crate")->logUpdate = true;
    Listen(crate, "Crate2");
    Listen(crate, "Off")->SetEnabled(false);
    SceneObject* wall = Box("Wall", {0, 0, 20}, {40, 40, 1});  // behind the crate, all over the view
    Listen(wall, "Wall");
    Frame();

    input().PointerPress(ScreenOf({0, 0, 10}));
    Frame();
    EXPECT_EQ(TakeLog(), (Log{"Crate>Down", "Crate2>Down", "Crate>Update"}))
        << "every enabled component, before Update";
    EXPECT_EQ(Pressed(), crate);

    Frame();
    // On the way to this point the view line passes x = 2.5, y = 2.5 at the crate's depth of 10,
    // well off the crate's half size of 0.5, so the wall is what lies under the pointer.
    input().PointerMove(ScreenOf({5, 5, 20}));
    Frame();
    EXPECT_TRUE(TakeLog().empty()) << "holding and dragging tell nothing";

    input().PointerRelease(ScreenOf({5, 5, 20}));  // over the wall
    Frame();
    EXPECT_EQ(TakeLog(), (Log{"Crate>Up", "Crate2>Up"}));
    EXPECT_EQ(Pressed(), nullptr);
    Frame();
    EXPECT_TRUE(TakeLog().empty()) << "one release, told once";

    // A press and its release within one frame are both told, the press first;
    // a release and the next press within one frame end the old press first.
    input().PointerPress(ScreenOf({0, 0, 10}));
    input().PointerRelease(ScreenOf({0, 0, 10}));
    Frame();
    // The release doesn't hide the press from Update: PointerDown still holds in this frame, so
    // the update line appears once, after both hooks.
    EXPECT_EQ(TakeLog(), (Log{"Crate>Down", "Crate2>Down", "Crate>Up", "Crate2>Up", "Crate>Update"}));
    input().PointerPress(ScreenOf({0, 0, 10}));
    Frame();
    TakeLog();
    input().PointerRelease(ScreenOf({5, 5, 20}));
    input().PointerPress(ScreenOf({5, 5, 20}));
    Frame();
    // The crate's update line comes from the press on the wall, as PointerDown tells of any press
    // and not of one on this object.
    EXPECT_EQ(TakeLog(), (Log{"Crate>Up", "Crate2>Up", "Wall>Down", "Crate>Update"}));
    EXPECT_EQ(Pressed(), wall);
}

TEST(PointerPress, WhatAPressFinds) {
    struct Case {
        const char* what;
        // Builds the scene and answers where to press; the object to be pressed listens as "Hit".
        std::function<Vector2(Stage&)> setUp;
        Log expected;
        bool overUi = false;
    };
    const Case cases[] = {
        {"empty space",
         [](Stage& s) {
             s.Listen(s.Box("Crate", {0, 0, 10}), "Crate");
             return s.ScreenOf({5, 0, 10});
         },
         {}},
        {"a trigger in front of a solid object",
         [](Stage& s) {
             SceneObject* zone = s.Box("Zone", {0, 0, 8});
             // A trigger can be pressed like a solid collider: the zone's front at z = 7.5 is met
             // before the crate's at 9.5.
             zone->GetComponent<BoxCollider>()->isTrigger = true;
             s.Listen(zone, "Hit");
             s.Listen(s.Box("Crate", {0, 0, 10}), "Crate");
             return s.ScreenOf({0, 0, 10});
         },
         {"Hit>Down", "Hit>Up"}},
        {"a part's own collider: the part, not its parent",
         [](Stage& s) {
             SceneObject* machine = s.Box("Machine", {0, 0, 10}, {4, 1, 1});
             s.Listen(machine, "Machine");
             // Local z = -1 under a machine at 10 puts the button at 9 with its front at 8.75,
             // ahead of the machine's front at 9.5.
             s.Listen(s.Box("Button", {0, 0, -1}, {0.5f, 0.5f, 0.5f}, machine), "Hit");
             return s.ScreenOf({0, 0, 9});
         },
         {"Hit>Down", "Hit>Up"}},
        {"a disabled collider is not there",
         [](Stage& s) {
             SceneObject* crate = s.Box("Crate", {0, 0, 10});
             s.Listen(crate, "Crate");
             crate->GetComponent<BoxCollider>()->SetEnabled(false);
             s.Listen(s.Box("Wall", {0, 0, 20}, {40, 40, 1}), "Hit");
             return s.ScreenOf({0, 0, 10});
         },
         {"Hit>Down", "Hit>Up"}},
        {"beyond the far plane: not in the picture",
         [](Stage& s) {
             s.camera->farClipPlane = 50;
             s.Listen(s.Box("Far", {0, 0, 60}, {10, 10, 1}), "Far");
             return s.ScreenOf({0, 0, 60});
         },
         {}},
        {"between the camera and its near plane: not in the picture",
         [](Stage& s) {
             s.Listen(s.Box("Close", {0, 0, 0.2f}, {1, 1, 0.1f}), "Close");
             return s.ScreenOf({0, 0, 0.2f});
         },
         {}},
        {"over the UI",
         [](Stage& s) {
             s.Listen(s.Box("Crate", {0, 0, 10}), "Crate");
             return s.ScreenOf({0, 0, 10});
         },
         {},
         true},
        {"without a main camera",
         [](Stage& s) {
             s.Listen(s.Box("Crate", {0, 0, 10}), "Crate");
             // Projected first, while the camera is on, so the case tests the press and not the
             // projection.
             const Vector2 at = s.ScreenOf({0, 0, 10});
             s.camera->SetEnabled(false);
             return at;
         },
         {}},
    };
    for (const Case& c : cases) {
        g_log.clear();
        Stage s;
        const Vector2 at = c.setUp(s);
        s.Frame();
        s.input().PointerPress(at, c.overUi);
        s.Frame();
        s.input().PointerRelease(at);
        s.Frame();
        EXPECT_EQ(TakeLog(), c.expected) << c.what;
    }
}

TEST_F(PointerPressTest, AnObjectGoneOrOffBeforeTheReleaseHearsNothing) {
    struct Way {
        const char* what;
        std::function<void(World&, SceneObject&)> leave;
    };
    const Way ways[] = {
        {"destroyed", [](World& w, SceneObject& o) { w.Destroy(&o); }},
        {"its parent destroyed", [](World& w, SceneObject& o) { w.Destroy(o.Parent()); }},
        {"its scene unloaded", [](World& w, SceneObject&) { w.UnloadScene(w.FindScene("Shop")); }},
        {"deactivated", [](World&, SceneObject& o) { o.SetActive(false); }},
    };
    for (const Way& way : ways) {
        g_log.clear();
        Stage s;
        s.world.DontDestroyOnLoad(&s.camera->GetSceneObject());
        // Makes objects created from here on belong to Shop; the camera was created earlier and is
        // kept apart, so the press after unloading still has a view.
        s.world.SetActiveScene(&s.world.CreateScene("Shop"));
        SceneObject* stand = s.world.CreateObject("Stand");
        SceneObject* crate = s.Box("Crate", {0, 0, 10}, Vector3::One(), stand);
        s.Listen(crate, "Crate");
        s.Frame();
        s.input().PointerPress(s.ScreenOf({0, 0, 10}));
        s.Frame();
        ASSERT_EQ(TakeLog(), (Log{"Crate>Down"})) << way.what;

        way.leave(s.world, *crate);
        // Destruction waits for the end of a frame, so this step lets the object go before the
        // release is queued.
        s.Frame();
        s.input().PointerRelease(s.ScreenOf({0, 0, 10}));
        s.Frame();
        EXPECT_TRUE(TakeLog().empty()) << way.what;
        EXPECT_EQ(s.world.PointerPresses().PressedObject(), nullptr) << way.what;

        // The next press starts afresh.
        s.Listen(s.Box("Next", {0, 0, 12}, {3, 3, 1}), "Next");
        // The same line of sight passes the old crate's place at z = 10, so the press would stop
        // there if the crate could still be hit.
        s.input().PointerPress(s.ScreenOf({0, 0, 12}));
        s.input().PointerRelease(s.ScreenOf({0, 0, 12}));
        s.Frame();
        EXPECT_EQ(TakeLog(), (Log{"Next>Down", "Next>Up"})) << way.what;
    }
}

TEST_F(PointerPressTest, AnExceptionInAPressHookIsLoggedAndTheOthersStillHear) {
    testsupport::ExpectLoggedErrors();
    engine::LogCapture log;
    SceneObject* crate = Box("Crate", {0, 0, 10});
    // First on the object, so its exception comes before the listener's turn.
    crate->AddComponent<Thrower>();
    Listen(crate, "Crate");
    // Queued before the world has taken a step: the frame that handles it must also find the new
    // crate.
    input().PointerPress(ScreenOf({0, 0, 10}));
    Frame();
    input().PointerRelease(ScreenOf({0, 0, 10}));
    Frame();
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Exception in OnPointerDown of Thrower on \"Crate\": boom"), 1);
    EXPECT_EQ(TakeLog(), (Log{"Crate>Down", "Crate>Up"}));
}

}  // namespace
