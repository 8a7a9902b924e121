/*
 * Exercises trigger reports between colliders: which pairs are noticed, who is told, in what
 * order, and what happens when a collider leaves or a hook interferes. Helpers build objects with
 * a box or sphere, and Watcher components append a line to one shared log for each hook call. A
 * test moves or removes things, steps the world, then takes the log and compares it whole, so
 * order and unexpected extra lines count as much as the expected ones. Since the log outlives a
 * world, it has to be emptied wherever leftovers from another world could reach the next
 * comparison.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/EngineComponents.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/SceneManager.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/scene/World.h"
#include "tests/support/TestSupport.h"

namespace {

using engine::BoxCollider;
using engine::Collider;
using engine::Quaternion;
using engine::SceneObject;
using engine::SphereCollider;
using engine::Vector3;
using engine::World;
using Log = std::vector<std::string>;

Log g_log;  // "Listener>Enter:Other" in the order the hooks ran

// Records its trigger reports and keeps the colliders inside, the way game
// components do. Raw pointers on purpose: a stale one is a use after free.
class Watcher : public engine::Component {
public:
    std::string tag;  // defaults to the object's name
    std::vector<Collider*> inside;
    std::function<void(Collider&)> onEnter;

protected:
    void OnTriggerEnter(Collider& other) override {
        g_log.push_back(Tag() + ">Enter:" + other.GetSceneObject().Name());
        // Stored before onEnter runs: that callback may deactivate the other object, which calls
        // OnTriggerExit from within this hook, and the erase there must already find the pointer.
        // Stored afterwards, it would stay in the list for good.
        inside.push_back(&other);
        if (onEnter) onEnter(other);
    }
    void OnTriggerExit(Collider& other) override {
        g_log.push_back(Tag() + ">Exit:" + other.GetSceneObject().Name());
        std::erase(inside, &other);
    }

private:
    std::string Tag() const { return tag.empty() ? GetSceneObject().Name() : tag; }
};

Log TakeLog() { return std::exchange(g_log, {}); }

void Frame(World& world) { world.Step(1.0f / 60.0f); }

// The position is local: world space without a parent, otherwise an offset from the parent. The
// collider is fully set up before the next step looks at it.
BoxCollider* AddBox(World& world, const char* name, Vector3 position, bool trigger, Vector3 size = Vector3::One(),
                    SceneObject* parent = nullptr) {
    SceneObject* object = world.CreateObject(name, parent);
    object->SetLocalPosition(position);
    auto* box = object->AddComponent<BoxCollider>();
    box->isTrigger = trigger;
    box->size = size;
    return box;
}

SphereCollider* AddSphere(World& world, const char* name, Vector3 position, float radius, bool trigger,
                          SceneObject* parent = nullptr) {
    SceneObject* object = world.CreateObject(name, parent);
    object->SetLocalPosition(position);
    auto* sphere = object->AddComponent<SphereCollider>();
    sphere->isTrigger = trigger;
    sphere->radius = radius;
    return sphere;
}

Watcher* Watch(Collider* collider) { return collider->GetSceneObject().AddComponent<Watcher>(); }

class PhysicsTest : public ::testing::Test {
protected:
    void SetUp() override { g_log.clear(); }
    World world;
};

TEST_F(PhysicsTest, EnterAndExitAreReportedOnceEachToBothSides) {
    Watcher* area = Watch(AddBox(world, "Area", {0, 0, 0}, true, {2, 2, 2}));
    // The box reaches x = 1 and the ball has radius 0.5, so contact begins at x = 1.5: 1.4 lies
    // inside and 1.6 outside.
    SphereCollider* ball = AddSphere(world, "Ball", {5, 0, 0}, 0.5f, false);
    Watch(ball);
    SceneObject& object = ball->GetSceneObject();
    Frame(world);
    EXPECT_TRUE(TakeLog().empty());

    object.SetPosition({1.4f, 0, 0});  // reaches 0.1 into the box
    Frame(world);
    EXPECT_EQ(TakeLog(), (Log{"Area>Enter:Ball", "Ball>Enter:Area"}));
    ASSERT_EQ(area->inside.size(), 1u);
    EXPECT_EQ(area->inside[0], ball) << "each side is told about the other collider";

    object.SetPosition({0.5f, 0, 0});
    Frame(world);
    Frame(world);
    EXPECT_TRUE(TakeLog().empty()) << "staying inside reports nothing";
    // The pair stays on record while the two overlap; that is how a later step knows there is
    // nothing new to tell.
    EXPECT_EQ(world.Physics().ContactCount(), 1u);

    object.SetPosition({1.6f, 0, 0});
    Frame(world);
    EXPECT_EQ(TakeLog(), (Log{"Area>Exit:Ball", "Ball>Exit:Area"}));
    Frame(world);
    EXPECT_TRUE(TakeLog().empty());
    EXPECT_EQ(world.Physics().ContactCount(), 0u);
    EXPECT_TRUE(area->inside.empty());
}

TEST_F(PhysicsTest, OnlyPairsWithATriggerOnDifferentBodiesReportToEveryEnabledComponent) {
    Watch(AddBox(world, "TriggerA", {0, 0, 0}, true));
    Watch(AddBox(world, "TriggerB", {0.5f, 0, 0}, true));
    Watch(AddBox(world, "Solid1", {10, 0, 0}, false));
    // Half a metre apart with unit size, so the two do overlap; they stay silent because neither
    // is a trigger.
    Watch(AddBox(world, "Solid2", {10.5f, 0, 0}, false));
    BoxCollider* self = AddBox(world, "Self", {20, 0, 0}, true);
    // A second collider on the same object sits inside the trigger; both belong to one body, so no
    // report is expected.
    self->GetSceneObject().AddComponent<SphereCollider>();
    Watch(self);
    BoxCollider* listeners = AddBox(world, "Listeners", {30, 0, 0}, true);
    Watch(listeners)->tag = "L1";
    Watch(listeners)->tag = "L2";
    Watcher* off = Watch(listeners);
    off->tag = "Off";
    off->SetEnabled(false);
    // Has no Watcher, so the pair shows up in the log from the Listeners side alone.
    AddSphere(world, "Visitor", {30.5f, 0, 0}, 0.5f, false);
    // A carrier's pickup zone is one body with the carrier: it never reports it.
    BoxCollider* carrier = AddBox(world, "Carrier", {40, 0, 0}, false);
    // A local position of zero puts the zone at the carrier's x = 40, where its radius of 1.5
    // takes in both the carrier and the part below it in the hierarchy.
    SphereCollider* zone = AddSphere(world, "Zone", {0, 0, 0}, 1.5f, true, &carrier->GetSceneObject());
    Watch(zone);
    Watch(AddBox(world, "Part", {0.5f, 0, 0}, false, Vector3::One(), &zone->GetSceneObject()));

    Frame(world);
    // Registration order: the pair of the older colliders first, the older side first.
    EXPECT_EQ(TakeLog(),
              (Log{"TriggerA>Enter:TriggerB", "TriggerB>Enter:TriggerA", "L1>Enter:Visitor", "L2>Enter:Visitor"}));
}

TEST_F(PhysicsTest, ShapesOverlapExactly) {
    struct Shape {
        bool box = true;
        Vector3 position;
        Vector3 euler;
        Vector3 scale = Vector3::One();
        Vector3 center;
        float radius = 0.5f;
    };
    struct Case {
        const char* what;
        Shape a;
        Shape b;
        bool overlap;
        Vector3 parentEuler;  // both placed under one rotated parent
    };
    auto box = [](Vector3 position = {}, Vector3 euler = {}, Vector3 scale = Vector3::One(), Vector3 center = {}) {
        return Shape{true, position, euler, scale, center, 0};
    };
    auto sphere = [](Vector3 position, float radius, Vector3 scale = Vector3::One()) {
        return Shape{false, position, {}, scale, {}, radius};
    };
    // Turned with the same rotation the box gets, so the expected place doesn't depend on which
    // way a positive angle turns.
    const Vector3 offsetInWorld = Quaternion::Euler(0, 90, 0) * Vector3{2, 0, 0};
    // The distances sit close to the limit on either side. A unit box turned by 45 degrees reaches
    // sqrt(0.5), about 0.707, along x, so a sphere spanning 0.55 to 0.75 touches it but not the
    // unturned box, which ends at 0.5. A sphere at 0.7, 0.7 is 0.2 * sqrt(2), about 0.283, from
    // the edge: radius 0.25 misses, 0.3 reaches. Off the corner the gap is 0.2 * sqrt(3), about
    // 0.346. Two crossed edges meet at 2 * 0.707, about 1.414, between 1.38 and 1.45.
    const Case cases[] = {
        {"spheres just overlapping", sphere({}, 0.5f), sphere({0.99f, 0, 0}, 0.5f), true, {}},
        {"spheres just apart", sphere({}, 0.5f), sphere({1.01f, 0, 0}, 0.5f), false, {}},
        {"a box turned 45 degrees reaches with its edge", box({}, {0, 45, 0}), sphere({0.65f, 0, 0}, 0.1f), true, {}},
        {"the same box unturned does not", box(), sphere({0.65f, 0, 0}, 0.1f), false, {}},
        {"a turned box leaves its old corner empty", box({}, {0, 45, 0}), sphere({0.45f, 0, 0.45f}, 0.05f), false, {}},
        {"a sphere off a box edge, inside its bounds", box(), sphere({0.7f, 0, 0.7f}, 0.25f), false, {}},
        {"a sphere reaching a box edge", box(), sphere({0.7f, 0, 0.7f}, 0.3f), true, {}},
        {"a sphere off a box corner", box(), sphere({0.7f, 0.7f, 0.7f}, 0.3f), false, {}},
        // Only the axis across both edges separates these two boxes.
        {"crossed box edges apart", box({}, {0, 45, 0}), box({1.45f, 0, 0}, {0, 0, 45}), false, {20, 30, 10}},
        {"crossed box edges touching", box({}, {0, 45, 0}), box({1.38f, 0, 0}, {0, 0, 45}), true, {20, 30, 10}},
        {"a sphere scales with its largest axis, sign ignored",
         box(),
         sphere({1.4f, 0, 0}, 0.5f, {-2, 1, 0.5f}),
         true,
         {}},
        {"a box scales with its object", box({}, {}, {3, 1, 1}), sphere({1.45f, 0, 0}, 0.1f), true, {}},
        {"a box centre offset turns with the object (not there)",
         box({}, {0, 90, 0}, Vector3::One(), {2, 0, 0}),
         sphere({2, 0, 0}, 0.1f),
         false,
         {}},
        {"a box centre offset turns with the object (there)",
         box({}, {0, 90, 0}, Vector3::One(), {2, 0, 0}),
         sphere(offsetInWorld, 0.1f),
         true,
         {}},
    };
    for (const Case& c : cases) {
        World local;
        SceneObject* parent = local.CreateObject("Parent");
        // An offset parent, and for some cases a rotated one, moves both shapes together and must
        // not change the answer. It has no collider, and its two children still count as separate
        // bodies.
        parent->SetLocalPosition({7, 1, -3});
        parent->SetLocalRotation(Quaternion::Euler(c.parentEuler));
        auto make = [&](const Shape& s, const char* name) -> Collider* {
            Collider* collider =
                s.box ? static_cast<Collider*>(AddBox(local, name, s.position, false, Vector3::One(), parent))
                      : AddSphere(local, name, s.position, s.radius, false, parent);
            collider->GetSceneObject().SetLocalRotation(Quaternion::Euler(s.euler));
            // Scale acts on the shape's size: a sphere of radius 0.5 scaled by -2, 1, 0.5 gets
            // radius 1 and spans x = 0.4 to 2.4, into the box ending at 0.5. A box scaled by 3
            // ends at 1.5 and meets a sphere starting at 1.35.
            collider->GetSceneObject().SetLocalScale(s.scale);
            collider->center = s.center;
            return collider;
        };
        Collider* a = make(c.a, "A");
        Collider* b = make(c.b, "B");
        EXPECT_EQ(Collider::Overlaps(*a, *b), c.overlap) << c.what;
        // The answer mustn't depend on argument order, which matters for the mixed box and sphere
        // cases.
        EXPECT_EQ(Collider::Overlaps(*b, *a), c.overlap) << c.what << " (swapped)";
        // Both colliders were solid up to here, as the overlap test ignores the flag. Reports need
        // a trigger, so one is made now and the step has to agree with the direct test.
        a->isTrigger = true;
        Watcher* watcher = Watch(a);
        Frame(local);
        EXPECT_EQ(watcher->inside.size(), c.overlap ? 1u : 0u) << c.what << " (reported)";
        g_log.clear();
    }
}

TEST_F(PhysicsTest, WhatGameCodeMovesBetweenStepsIsSeenAtTheNextStep) {
    Watcher* area = Watch(AddBox(world, "Area", {0, 0, 0}, true, {2, 2, 2}));
    SceneObject* cart = world.CreateObject("Cart");
    cart->SetPosition({40, 0, 40});
    SphereCollider* ball = AddSphere(world, "Ball", {0, 0, 0}, 0.5f, false, cart);
    Watch(AddBox(world, "Floor", {0, -5, 0}, true, {1000, 0.2f, 1000}));  // too large for the grid
    AddBox(world, "Slab", {-30, 10, 0}, false, {500, 0.2f, 500});
    Frame(world);
    EXPECT_TRUE(TakeLog().empty());

    cart->SetPosition({0.5f, 0, 0});  // moving the parent moves the collider
    Frame(world);
    EXPECT_EQ(TakeLog(), (Log{"Area>Enter:Ball"}));

    area->GetSceneObject().SetPosition({-30, 0, 0});  // the trigger moves away
    Frame(world);
    EXPECT_EQ(TakeLog(), (Log{"Area>Exit:Ball"}));

    ball->GetSceneObject().SetPosition({-30, 0, 0});
    ball->GetSceneObject().SetPosition({80, 0, 0});
    Frame(world);
    EXPECT_TRUE(TakeLog().empty()) << "only where it is at the step counts";

    // SetPosition above put the ball at world x = 80 under a cart at 0.5, so its local offset is
    // now 79.5. Moving the cart carries the ball to x = 79.5, y = -5, inside the floor, which
    // spans x = -500 to 500.
    cart->SetPosition({0, -5, 0});
    area->GetSceneObject().SetPosition({-30, 10, 0});
    Frame(world);
    EXPECT_EQ(TakeLog(), (Log{"Area>Enter:Slab", "Floor>Enter:Ball"}));

    // Turned in place, or made solid, a collider that stays put still changes its pairs.
    BoxCollider* bar = AddBox(world, "Bar", {20, 0, 0}, true, {4, 0.2f, 0.2f});
    Watch(bar);
    AddSphere(world, "Post", {20, 0, 1.5f}, 0.2f, false);
    Frame(world);
    EXPECT_TRUE(TakeLog().empty());
    // Along x the bar reaches just 0.1 in z and misses the post, which starts at z = 1.3; a
    // quarter turn stretches it to 2 along z.
    bar->GetSceneObject().SetRotation(Quaternion::Euler(0, 90, 0));
    Frame(world);
    EXPECT_EQ(TakeLog(), (Log{"Bar>Enter:Post"}));
    // The shapes still overlap, but the pair has lost its one trigger, so it ends like any
    // departure.
    bar->isTrigger = false;
    Frame(world);
    EXPECT_EQ(TakeLog(), (Log{"Bar>Exit:Post"}));
}

TEST_F(PhysicsTest, AColliderLeavingWhileInsideIsReportedToBothSidesBeforeItGoes) {
    struct Setup {
        World& world;
        SceneObject* parent;
        SceneObject* visitor;
        SphereCollider* collider;
        SceneObject* area;
    };
    struct Way {
        const char* what;
        std::function<void(Setup&)> leave;
        bool atOnce;  // reported within the call, not at the end of the frame
        std::function<void(Setup&)> comeBack;  // empty: it is gone for good
    };
    const Way ways[] = {
        {"collider disabled", [](Setup& s) { s.collider->SetEnabled(false); }, true,
         [](Setup& s) { s.collider->SetEnabled(true); }},
        {"object deactivated", [](Setup& s) { s.visitor->SetActive(false); }, true,
         [](Setup& s) { s.visitor->SetActive(true); }},
        {"parent deactivated", [](Setup& s) { s.parent->SetActive(false); }, true,
         [](Setup& s) { s.parent->SetActive(true); }},
        {"trigger deactivated", [](Setup& s) { s.area->SetActive(false); }, true,
         [](Setup& s) { s.area->SetActive(true); }},
        {"object destroyed", [](Setup& s) { s.world.Destroy(s.visitor); }, false, {}},
        {"collider destroyed", [](Setup& s) { s.world.Destroy(s.collider); }, false, {}},
        {"scene unloaded", [](Setup& s) { s.world.UnloadScene(s.world.FindScene("Shop")); }, true, {}},
    };
    for (const Way& way : ways) {
        g_log.clear();  // the previous world's shutdown reported its exits
        World local;
        local.CreateScene("Shop");
        BoxCollider* box = AddBox(local, "Area", {}, true, {2, 2, 2});
        // Takes the area out of Shop, so unloading that scene removes the visitor and leaves the
        // area to hear about it.
        local.DontDestroyOnLoad(&box->GetSceneObject());
        Watcher* area = Watch(box);
        SceneObject* parent = local.CreateObject("Parent");
        SphereCollider* collider = AddSphere(local, "Visitor", {}, 0.5f, false, parent);
        Watch(collider);
        Setup setup{local, parent, &collider->GetSceneObject(), collider, &box->GetSceneObject()};
        Frame(local);
        ASSERT_EQ(TakeLog(), (Log{"Area>Enter:Visitor", "Visitor>Enter:Area"})) << way.what;

        way.leave(setup);
        if (!way.atOnce) {
            EXPECT_TRUE(g_log.empty()) << way.what << ": destruction waits for the end of the frame";
            Frame(local);
        }
        // The leaving side hears its own exit too, though its object may be off or about to be
        // destroyed.
        EXPECT_EQ(TakeLog(), (Log{"Area>Exit:Visitor", "Visitor>Exit:Area"})) << way.what;
        EXPECT_TRUE(area->inside.empty()) << way.what;
        Frame(local);
        EXPECT_TRUE(TakeLog().empty()) << way.what << ": no second exit";
        if (way.comeBack) {
            way.comeBack(setup);
            Frame(local);
            Log back = TakeLog();
            std::sort(back.begin(), back.end());  // a collider that returns registers anew, so the order may turn
            EXPECT_EQ(back, (Log{"Area>Enter:Visitor", "Visitor>Enter:Area"})) << way.what << ": back inside";
        }
    }
}

TEST_F(PhysicsTest, HooksThatDeactivateOrUnloadOthersDuringReportsAreSafe) {
    // The area picks up whatever enters: the rest of the pair never hears of it.
    Watcher* area = Watch(AddBox(world, "Area", {}, true, {2, 2, 2}));
    // Deactivating reports the exit from within the enter hook, hence an exit line after each
    // enter. The visitor hasn't been told of the enter yet, so it hears neither.
    area->onEnter = [](Collider& other) { other.GetSceneObject().SetActive(false); };
    for (const char* name : {"V1", "V2", "V3"}) Watch(AddSphere(world, name, {}, 0.5f, false));
    Frame(world);
    EXPECT_EQ(TakeLog(),
              (Log{"Area>Enter:V1", "Area>Exit:V1", "Area>Enter:V2", "Area>Exit:V2", "Area>Enter:V3", "Area>Exit:V3"}));
    EXPECT_TRUE(area->inside.empty());

    // Unloading destroys at once: the reports still waiting for the dead are dropped.
    World other;
    other.CreateScene("Shop");
    BoxCollider* box = AddBox(other, "Area", {}, true, {2, 2, 2});
    other.DontDestroyOnLoad(&box->GetSceneObject());
    Watcher* keeper = Watch(box);
    keeper->onEnter = [&other](Collider&) {
        if (engine::Scene* shop = other.FindScene("Shop")) other.UnloadScene(shop);
    };
    for (const char* name : {"V1", "V2", "V3"}) Watch(AddSphere(other, name, {}, 0.5f, false));
    Frame(other);
    // The first report unloads Shop with all three visitors in it. V1 was announced, so its exit
    // follows; V2 and V3 were never announced, so the area hears neither an enter nor an exit for
    // them.
    EXPECT_EQ(TakeLog(), (Log{"Area>Enter:V1", "Area>Exit:V1"}));
    EXPECT_TRUE(keeper->inside.empty());
    EXPECT_EQ(other.Physics().ColliderCount(), 1u);
    Frame(other);
    EXPECT_TRUE(TakeLog().empty());
}

TEST_F(PhysicsTest, UnloadingACrowdedSceneReportsEveryExitInOrder) {
    world.CreateScene("Shop");
    std::vector<std::string> names;
    for (int i = 1; i <= 14; ++i) names.push_back(std::to_string(i).insert(0, 1, 'V'));
    for (std::size_t i = 0; i < 10; ++i) AddSphere(world, names[i].c_str(), {}, 0.5f, false);
    BoxCollider* box = AddBox(world, "Area", {}, true, {2, 2, 2});  // older than some visitors, newer than others
    world.DontDestroyOnLoad(&box->GetSceneObject());
    Watcher* area = Watch(box);
    for (std::size_t i = 10; i < 14; ++i) AddSphere(world, names[i].c_str(), {}, 0.5f, false);
    Frame(world);
    ASSERT_EQ(area->inside.size(), 14u);
    g_log.clear();

    world.UnloadScene(world.FindScene("Shop"));
    Log expected;
    // Exits follow the visitors' registration order, so V2 comes before V10, unlike a sort by
    // name.
    for (const std::string& name : names) expected.push_back(std::string("Area>Exit:").append(name));
    EXPECT_EQ(TakeLog(), expected);
    EXPECT_TRUE(area->inside.empty());
    EXPECT_EQ(world.Physics().ColliderCount(), 1u);
}

class Thrower : public engine::Component {
protected:
    void OnTriggerEnter(Collider&) override { throw std::runtime_error("boom"); }
};

TEST_F(PhysicsTest, AnExceptionInATriggerHookIsLoggedAndTheOthersStillHear) {
    testsupport::ExpectLoggedErrors();
    engine::LogCapture log;
    BoxCollider* area = AddBox(world, "Area", {}, true);
    // Added before the Watcher on the same object, so the throw comes with a listener still
    // waiting behind it.
    area->GetSceneObject().AddComponent<Thrower>();
    Watch(area);
    Watch(AddSphere(world, "Ball", {}, 0.5f, false));
    Frame(world);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Exception in OnTriggerEnter of Thrower on \"Area\": boom"), 1);
    EXPECT_EQ(TakeLog(), (Log{"Area>Enter:Ball", "Ball>Enter:Area"}));
}

TEST_F(PhysicsTest, SceneFilesDescribeColliders) {
    testsupport::TempDir dir;
    std::filesystem::create_directories(dir / "scenes");
    // The temporary stream closes at the end of this statement, so the file is complete on disk
    // before the scene is loaded.
    std::ofstream(dir / "scenes/Shop.json") << R"({"objects": [
        {"name": "Area", "position": [0, 0, 0],
         "components": [{"type": "BoxCollider", "isTrigger": true, "size": [4, 1, 1], "center": [1, 0, 0]}]},
        {"name": "Ball", "position": [3.2, 0, 0], "components": [{"type": "SphereCollider", "radius": 0.3}]}
    ]})";
    engine::ComponentRegistry registry;
    engine::RegisterEngineComponents(registry);
    engine::AssetDatabase assets(dir.Path(), registry);
    engine::SceneManager scenes(world, assets);
    engine::Scene& scene = scenes.LoadScene("Shop");
    Watcher* area = scene.Find("Area")->AddComponent<Watcher>();
    Frame(world);
    // Size 4 around a centre of 1 gives -1 to 3; with the centre ignored the box would stop at 2
    // and miss the ball.
    ASSERT_EQ(area->inside.size(), 1u) << "the box reaches x = 3 and the ball x = 2.9";
    auto* ball = dynamic_cast<SphereCollider*>(area->inside[0]);
    ASSERT_NE(ball, nullptr);
    EXPECT_FLOAT_EQ(ball->radius, 0.3f);
    EXPECT_FALSE(ball->isTrigger);
}

}  // namespace
