/*
 * Checks how scene and template files become wired objects, and how bad files are refused. Small
 * test components describe their fields to the engine, and a fixture registers them, writes JSON
 * files into a temporary folder and passes them to an asset database. Some tests load scenes or
 * build templates and inspect the objects; others validate files and compare the error text. A
 * global count of Awake calls and the world's object count show whether a refused file had an
 * effect. Files must be written through the fixture, which also clears the asset cache.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "engine/EngineComponents.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/FieldCodecs.h"
#include "engine/assets/SceneManager.h"
#include "engine/scene/World.h"
#include "tests/support/TestSupport.h"

namespace {

using engine::AssetError;
using engine::Ref;
using engine::SceneObject;

// Counts Awake calls of Station. It outlives a single test, so the fixture sets it back to 0.
int g_awakes = 0;

// Read from files by name through the EnumNames table below; a name outside the table, such as
// "Angry", is refused.
enum class Mood { Happy, Sad };

// A plain record without a component, used as a list element. Its own Describe lets errors name
// the element and the field inside it.
struct Level {
    int count = 0;
    float speed = 0;
    static void Describe(engine::Fields<Level>& f) { f.Field("count", &Level::count).Field("speed", &Level::speed); }
};

// Carries one field of many kinds, from numbers and an enum to lists and references, so that one
// component exercises the codecs for them all. The initial values are what a file that omits the
// field leaves in place.
class Station : public engine::Component {
public:
    int size = 1;
    float duration = 0;
    std::string label;
    bool open = false;
    Mood mood = Mood::Happy;
    engine::Vector3 offset;
    std::vector<Level> levels;
    Ref<SceneObject> point;
    Ref<Station> next;
    std::vector<Ref<SceneObject>> waypoints;

    // The strings are the keys a file may use for this component. A key that is not listed here,
    // such as "sise", is an error and is not skipped.
    static void Describe(engine::Fields<Station>& f) {
        f.Field("size", &Station::size).Field("duration", &Station::duration).Field("label", &Station::label);
        f.Field("open", &Station::open).Field("mood", &Station::mood).Field("offset", &Station::offset);
        f.Field("levels", &Station::levels).Field("point", &Station::point).Field("next", &Station::next);
        f.Field("waypoints", &Station::waypoints);
    }

protected:
    // Tells the tests that an instance came to life in the world; validating a file must leave the
    // count alone.
    void Awake() override { ++g_awakes; }
};

class Needy : public engine::Component {
public:
    // Required, so a file that leaves it out is refused, unless an override in the placing scene
    // fills it in.
    Ref<Station> station;
    static void Describe(engine::Fields<Needy>& f) { f.Field("station", &Needy::station).Required(); }
};

// Instantiates a station from a template while the game runs.
class StationSpawner : public engine::Component {
public:
    // Holds a template's path as plain text. Describing it as a TemplatePath for Station lets
    // validation follow it to the file and demand that component there.
    std::string prefab;
    static void Describe(engine::Fields<StationSpawner>& f) {
        f.Field("prefab", &StationSpawner::prefab).TemplatePath<Station>();
    }
};

}  // namespace

// A specialization has to stand in a namespace that encloses the template, so the unnamed
// namespace is closed before it and opened again after it.
template <>
struct engine::EnumNames<Mood> {
    static constexpr std::pair<Mood, const char*> Table[] = {{Mood::Happy, "Happy"}, {Mood::Sad, "Sad"}};
};

namespace {

class SceneFileTest : public ::testing::Test {
protected:
    // The folders are made here because an output stream does not create missing directories.
    // Registration comes after the database is built, which works because the files are read
    // later, inside the tests.
    SceneFileTest() {
        engine::RegisterEngineComponents(registry);
        registry.Register<Station>("Station");
        registry.Register<Needy>("Needy");
        registry.Register<StationSpawner>("StationSpawner");
        std::filesystem::create_directories(dir / "scenes");
        std::filesystem::create_directories(dir / "templates/Stations");
        g_awakes = 0;
    }
    // The stream is a temporary, so the file is closed and complete at the end of its statement.
    // The cache is cleared next because tests write the same name again with other text and would
    // otherwise risk reading the old content.
    void Write(const std::string& relative, const std::string& text) {
        std::ofstream(dir.Path() / relative) << text;
        assets.ClearCache();
    }
    // Returns the message of a refusal, or an empty string if the scene is accepted. Other
    // exception types are not caught and fail the test.
    std::string ErrorOf(const std::string& scene) {
        try {
            assets.ValidateScene(scene);
        } catch (const AssetError& e) {
            return e.what();
        }
        return "";
    }

    // Members are built in the order they are declared: the database takes the folder's path and
    // the registry, so both must stand before it.
    testsupport::TempDir dir;
    engine::ComponentRegistry registry;
    engine::AssetDatabase assets{dir.Path(), registry};
    engine::World world;
};

TEST_F(SceneFileTest, TemplatesWithOverridesAndReferencesAreBuiltAndWired) {
    // The paths in "point" and "waypoints" start below the template's root, which is why they do
    // not begin with "Wash".
    Write("templates/Stations/Wash.json", R"({
        "name": "Wash",
        "components": [{"type": "Station", "size": 3, "point": "Queue/Point", "waypoints": ["Queue", "Queue/Point"]}],
        "children": [{"name": "Queue", "position": [0, 0, 2], "children": [{"name": "Point"}]}]
    })");
    // In an override key the part before "#" is a path inside the instance and the part after it a
    // component. "#Station" is thus the Station on the root, while "Queue" addresses the child
    // object itself. "next" names Wash2, which stands later in the file, so references must be
    // resolved after the objects exist.
    Write("scenes/Shop.json", R"({"objects": [
        {"template": "Stations/Wash", "name": "Wash1", "position": [5, 0, 0],
         "overrides": {"#Station": {"size": 5, "mood": "Sad", "next": "Wash2", "levels": [{"count": 2, "speed": 1.5}]},
                       "Queue": {"active": false}, "Queue/Point": {"name": "Wash1Point"}}},
        {"template": "Stations/Wash", "name": "Wash2"}
    ]})");
    engine::SceneManager scenes(world, assets);
    engine::Scene& scene = scenes.LoadScene("Shop");
    SceneObject* wash1 = scene.Find("Wash1");
    SceneObject* wash2 = scene.Find("Wash2");
    ASSERT_TRUE(wash1 && wash2);
    auto* station1 = wash1->GetComponent<Station>();
    auto* station2 = wash2->GetComponent<Station>();
    EXPECT_EQ(station1->size, 5);
    EXPECT_EQ(station2->size, 3) << "overrides change one instance only";
    EXPECT_EQ(station1->mood, Mood::Sad);
    ASSERT_EQ(station1->levels.size(), 1u);
    EXPECT_FLOAT_EQ(station1->levels[0].speed, 1.5f);
    EXPECT_EQ(station1->next.Get(), station2);
    EXPECT_EQ(wash1->Find("Queue/Point"), nullptr) << "renamed by its override";
    // The template's "Queue/Point" still binds to the object that the override calls Wash1Point,
    // so renaming a part does not break the template's own references.
    EXPECT_EQ(station1->point.Get(), wash1->Find("Queue/Wash1Point")) << "template paths resolve inside the instance";
    EXPECT_EQ(station2->point.Get(), wash2->Find("Queue/Point"));
    ASSERT_EQ(station1->waypoints.size(), 2u);
    EXPECT_EQ(station1->waypoints[0].Get(), wash1->Find("Queue"));
    EXPECT_FALSE(wash1->Find("Queue")->ActiveSelf());
    // x is the 5 of the placement and z the 2 of Queue, added down the hierarchy. Queue being
    // inactive does not change this.
    EXPECT_NEAR(wash1->Find("Queue/Wash1Point")->Position().x, 5, 1e-5);
    EXPECT_NEAR(wash1->Find("Queue/Wash1Point")->Position().z, 2, 1e-5);
    // Two placements give two calls: reading the template itself wakes no extra Station.
    EXPECT_EQ(g_awakes, 2);
}

// A file is read once; every object made from it is wired to its own parts,
// and a placement's overrides replace what the template bound.
TEST_F(SceneFileTest, EachInstanceIsWiredToItsOwnPartsAndOverridesReplaceTemplateReferences) {
    Write("templates/Stations/Wash.json", R"({
        "name": "Wash",
        "components": [{"type": "Station", "label": "a label longer than a short string", "point": "Queue/Point",
                        "waypoints": ["Queue", "Queue/Point"], "levels": [{"count": 1}, {"count": 2}]}],
        "children": [{"name": "Queue", "children": [{"name": "Point"}]}]
    })");
    // The caller owns what BuildTemplate returns, and both objects come from the same file without
    // a cache clear in between.
    std::unique_ptr<SceneObject> first = assets.BuildTemplate(world, "Stations/Wash");
    std::unique_ptr<SceneObject> second = assets.BuildTemplate(world, "Stations/Wash");
    auto* a = first->GetComponent<Station>();
    auto* b = second->GetComponent<Station>();
    ASSERT_TRUE(a && b && a != b);
    EXPECT_EQ(a->point.Get(), first->Find("Queue/Point"));
    EXPECT_EQ(b->point.Get(), second->Find("Queue/Point"));
    ASSERT_EQ(b->waypoints.size(), 2u);
    EXPECT_EQ(b->waypoints[0].Get(), second->Find("Queue"));
    // Changing the first instance must not reach the second, nor the one built afterwards. The
    // label is long so that a string library has to keep it outside the string object, where
    // shared storage would show.
    a->label += "!";
    a->levels.clear();
    EXPECT_EQ(b->label, "a label longer than a short string");
    EXPECT_EQ(b->levels.size(), 2u);
    EXPECT_EQ(assets.BuildTemplate(world, "Stations/Wash")->GetComponent<Station>()->levels.size(), 2u);

    // An override written in a scene resolves its paths from the scene's roots, hence
    // "Cleared/Queue/Point", unlike the template's "Queue/Point". The one-element list replaces
    // the template's two waypoints and is not added to them.
    Write("scenes/Shop.json", R"({"objects": [
        {"template": "Stations/Wash", "name": "Cleared",
         "overrides": {"#Station": {"point": null, "waypoints": ["Cleared/Queue/Point"], "levels": []}}},
        {"template": "Stations/Wash", "name": "Kept"}
    ]})");
    engine::SceneManager scenes(world, assets);
    // The second pass loads the scene again with the cache left alone, so it shows that the first
    // load did not alter what was read. The step at the end runs a frame on the loaded objects.
    for (int load = 0; load < 2; ++load) {
        engine::Scene& scene = scenes.LoadScene("Shop");
        SceneObject* cleared = scene.Find("Cleared");
        SceneObject* kept = scene.Find("Kept");
        ASSERT_TRUE(cleared && kept);
        const auto* station = cleared->GetComponent<Station>();
        EXPECT_EQ(station->point.Get(), nullptr) << "the override's null wins over the template's path";
        ASSERT_EQ(station->waypoints.size(), 1u);
        EXPECT_EQ(station->waypoints[0].Get(), cleared->Find("Queue/Point"));
        EXPECT_TRUE(station->levels.empty());
        EXPECT_EQ(kept->GetComponent<Station>()->point.Get(), kept->Find("Queue/Point"));
        EXPECT_EQ(kept->GetComponent<Station>()->waypoints.size(), 2u);
        world.Step(1.0f / 60);
    }
}

TEST_F(SceneFileTest, BrokenFilesAreRefusedWithOneLineNamingWhereAndNothingRuns) {
    Write("templates/Stations/Wash.json", R"({"name": "Wash", "components": [{"type": "Station"}]})");
    // Places itself as its own child; reading it must end with an error and not go round forever.
    Write("templates/Stations/Loop.json", R"({"name": "Loop", "children": [{"template": "Stations/Loop"}]})");
    Write("templates/Stations/Spot.json", R"({"name": "Spot", "components": [{"type": "Needy"}]})");
    // The template lacks the required station, but the placement supplies "W", so the requirement
    // is judged after the overrides are applied. The same template placed without an override is
    // refused below.
    Write("scenes/Filled.json", R"({"objects": [{"name": "W", "components": [{"type": "Station"}]},
        {"template": "Stations/Spot", "overrides": {"#Needy": {"station": "W"}}}]})");
    EXPECT_EQ(ErrorOf("Filled"), "") << "a scene's override may fill a template's required field";
    struct Case {
        const char* scene;
        std::vector<std::string> expected;  // fragments of the message
    };
    // The fragments check where the error lies as well as what it is. For example, B inside A must
    // be reported as "A/B", and a bad list entry by its index, counted from 0.
    const Case cases[] = {
        {R"({"objects": [{"name": "A", "components": [{"type": "Station", "size": 1}]}, )",
         {"Broken.json", "not valid JSON", "line 1"}},
        {R"({"objects": [{"name": "A", "components": [{"type": "Stattion"}]}]})",
         {"Broken.json", "object \"A\"", "unknown component type \"Stattion\""}},
        {R"({"objects": [{"name": "A", "children": [{"name": "B", "components": [{"type": "Station", "sise": 1}]}]}]})",
         {"object \"A/B\"", "component Station", "unknown field \"sise\""}},
        {R"({"objects": [{"name": "A", "components": [{"type": "Station", "size": "big"}]}]})",
         {"object \"A\"", "component Station", "field \"size\"", "expected an integer"}},
        {R"({"objects": [{"name": "A", "components": [{"type": "Station", "mood": "Angry"}]}]})",
         {"field \"mood\"", "unknown value \"Angry\""}},
        {R"({"objects": [{"name": "A", "components": [{"type": "Station", "levels": [{"count": 1, "sped": 2}]}]}]})",
         {"field \"levels\"", "element 0", "unknown field \"sped\""}},
        {R"({"objects": [{"name": "A", "components": [{"type": "Station", "next": "Nowhere"}]}]})",
         {"object \"A\"", "component Station", "field \"next\"", "no object at path \"Nowhere\""}},
        {R"({"objects": [{"name": "A", "components": [{"type": "Station", "next": "B"}]}, {"name": "B"}]})",
         {"field \"next\"", "has no Station"}},
        {R"({"objects": [{"name": "A", "components": [{"type": "Needy"}]}]})",
         {"component Needy", "field \"station\"", "required"}},
        {R"({"objects": [{"template": "Stations/Missing", "name": "M"}]})",
         {"object \"M\"", "no template \"Stations/Missing\""}},
        {R"({"objects": [{"template": "Stations/Wash", "overrides": {"Nope#Station": {"size": 2}}}]})",
         {"override \"Nope#Station\"", "no object \"Nope\""}},
        {R"({"objects": [{"template": "Stations/Wash", "overrides": {"": {"name": "A/B"}}}]})",
         {"override \"\"", "without \"/\""}},
        {R"({"objects": [{"template": "Stations/Spot"}]})",
         {"Broken.json", "component Needy", "field \"station\"", "required"}},
        {R"({"objects": [{"template": "Stations/Loop"}]})", {"contains itself"}},
        {R"({"objects": [{"name": "A", "colour": 1}]})", {"object \"A\"", "unknown key \"colour\""}},
        {R"({"objects": [{"name": "A"}, {"name": "A"}]})", {"object \"A\"", "two root objects"}},
    };
    // Broken.json is written anew for each case, so the cases depend on the cache clear in Write.
    for (const Case& c : cases) {
        Write("scenes/Broken.json", c.scene);
        const std::string message = ErrorOf("Broken");
        for (const std::string& fragment : c.expected) {
            EXPECT_NE(message.find(fragment), std::string::npos) << c.scene << "\n  gave: " << message;
        }
        EXPECT_EQ(message.find('\n'), std::string::npos) << message;
    }
    // The accepted scene was only validated too, so even that check must leave no object in the
    // world and call no Awake.
    EXPECT_EQ(g_awakes, 0) << "no hook of a refused file runs";
    EXPECT_EQ(world.ObjectCount(), 0u);
}

// Objects nested `levels` deep: {"name": "L1", "children": [{"name": "L2", ...}]}.
std::string NestedObjects(int levels) {
    std::string text;
    // Opens the objects from the outside in, and the next loop closes them. For 2 levels the
    // result is {"name": "L1", "children": [{"name": "L2", "children": []}]}.
    for (int i = 1; i <= levels; ++i) text += R"({"name": "L)" + std::to_string(i) + R"(", "children": [)";
    for (int i = 1; i <= levels; ++i) text += "]}";
    return text;
}

// For 3 levels this gives [[[]]]. The casts avoid a signed to unsigned conversion in the string
// constructor.
std::string NestedLists(int levels) {
    return std::string(static_cast<size_t>(levels), '[') + std::string(static_cast<size_t>(levels), ']');
}

TEST_F(SceneFileTest, HostileFilesAreRefusedWithOneLineAndNeverCrash) {
    Write("templates/Stations/Wash.json", R"({"name": "Wash", "components": [{"type": "Station"}]})");
    // Templates that each place the next one as their child, 70 deep.
    for (int i = 0; i < 70; ++i) {
        // Chain0 places Chain1 and so on up to Chain70, so no single file is deep and the depth
        // arises through the templates. None contains itself, which leaves the depth limit as the
        // reason to refuse.
        Write("templates/Stations/Chain" + std::to_string(i) + ".json",
              R"({"name": "C", "children": [{"template": "Stations/Chain)" + std::to_string(i + 1) + R"("}]})");
    }
    Write("templates/Stations/Chain70.json", R"({"name": "End"})");
    // Longer than the 255 bytes that common file systems allow for a name, so the system's own
    // error must turn up in the message.
    const std::string longName(300, 'x');
    struct Case {
        std::string scene;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {R"({"objects": [{"name": "A", "components": [{"type": "Station", "duration": 1e999}]}]})",
         {"Broken.json", "not valid JSON", "number overflow"}},
        {R"({"objects": [{"template": "Stations/)" + longName + R"("}]})",
         {"no template", "File name too long", "xxx..."}},
        {R"({"objects": [{"template": "Stations/Wash\u0000"}]})", {"template path", "control characters"}},
        {R"({"objects": [)" + NestedObjects(65) + "]}", {"object \"L1/L2/", "nested deeper than 64 levels"}},
        {R"({"objects": [)" + NestedObjects(20000) + "]}", {"nested deeper than 64 levels"}},
        {R"({"objects": [{"template": "Stations/Chain0"}]})", {"nested deeper than 64 levels"}},
        {R"({"objects": [{"name": "A", "components": [{"type": "Station", "levels": )" + NestedLists(33) + "}]}]}",
         {"field \"levels\"", "nested deeper than 32 levels"}},
        {R"({"objects": [{"name": "A", "components": [{"type": "Station", "levels": )" + NestedLists(200000) + "}]}]}",
         {"field \"levels\"", "nested deeper than 32 levels"}},
        {R"({"objects": [{"name": "A", "position": )" + NestedLists(200000) + "}]}", {"\"position\"", "nested deeper"}},
        {R"({"objects": [{"name": "A", "components": [{"type": "Station", "size": 18446744073709551615}]}]})",
         {"field \"size\"", "out of range"}},
        {R"({"objects": [{"name": "A", "position": [1e300, 0, 0]}]})", {"\"position\"", "finite"}},
        {R"({"objects": [{"name": "A", "components": [{"type": "Station", "size": ")" + std::string(5000, 'y') +
             R"("}]}]})",
         {"expected an integer", "yyy..."}},
        {R"({"objects": [{"name": "A\u001b[31m", "bad": 1}]})", {"object \"A\\x1b[31m\"", "unknown key \"bad\""}},
    };
    for (const Case& c : cases) {
        Write("scenes/Broken.json", c.scene);
        const std::string message = ErrorOf("Broken");
        for (const std::string& fragment : c.expected) {
            // The scene and the message are cut for the output, since some cases are hundreds of
            // thousands of characters long.
            EXPECT_NE(message.find(fragment), std::string::npos)
                << c.scene.substr(0, 200) << "\n  gave: " << message.substr(0, 400);
        }
        EXPECT_EQ(message.find('\n'), std::string::npos) << message.substr(0, 400);
        EXPECT_LT(message.size(), 600u) << "a message quotes long input cut short";
    }
    // The limits themselves are fine.
    Write("scenes/Deep.json", R"({"objects": [)" + NestedObjects(64) + "]}");
    EXPECT_EQ(ErrorOf("Deep"), "");
    // prefab is a string, so a list is still refused for its type. The check is therefore that the
    // message does not speak of nesting, and not that it is empty.
    Write("scenes/Deep.json", R"({"objects": [{"name": "A", "components": [{"type": "StationSpawner", "prefab": )" +
                                  NestedLists(32) + "}]}]}");
    EXPECT_EQ(ErrorOf("Deep").find("nested deeper"), std::string::npos);
    EXPECT_EQ(g_awakes, 0);
}

// A file may describe up to kMaxFileObjects objects, however they hang; one
// more is refused in one line naming the file and the count, before any is made.
TEST_F(SceneFileTest, AFileWithMoreObjectsThanTheLimitIsRefused) {
    constexpr size_t Limit = engine::AssetDatabase::kMaxFileObjects;
    // Builds a comma-separated list of objects named E0, E1 and so on, without the brackets around
    // it. An entry takes 14 characters plus its digits, so reserving 20 for each covers numbers of
    // up to six digits.
    auto emptyObjects = [](size_t count) {
        std::string list;
        list.reserve(count * 20);
        for (size_t i = 0; i < count; ++i)
            list.append(i == 0 ? "" : ",").append(R"({"name": "E)").append(std::to_string(i)).append(R"("})");
        return list;
    };
    struct Case {
        const char* file;
        std::string text;
        std::string error;  // empty: loads
    };
    // Two parents with half the limit below each make limit + 2 objects, which shows that nested
    // objects count as much as roots. The sum holds for an even limit.
    const std::string half = emptyObjects(Limit / 2);
    const Case cases[] = {
        {"scenes/Big.json", R"({"objects": [)" + emptyObjects(Limit) + "]}", ""},
        {"scenes/Big.json", R"({"objects": [)" + emptyObjects(Limit + 1) + "]}",
         "Big.json: " + std::to_string(Limit + 1) + " objects, more than the " + std::to_string(Limit)},
        {"scenes/Big.json",
         R"({"objects": [{"name": "A", "children": [)" + half + R"(]}, {"name": "B", "children": [)" + half + "]}]}",
         "Big.json: " + std::to_string(Limit + 2) + " objects"},
        {"templates/Stations/Big.json", R"({"name": "Root", "children": [)" + emptyObjects(Limit) + "]}",
         "Big.json: " + std::to_string(Limit + 1) + " objects"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file + std::string(" expecting ") + c.error);
        Write("scenes/Big.json", R"({"objects": [{"name": "Empty"}]})");
        Write(c.file, c.text);
        // Validation starts from a scene, so a template under test needs one that places it. That
        // scene has a single entry, so the excess lies in the template: its root plus a full limit
        // of children gives limit + 1.
        if (std::string(c.file).starts_with("templates/")) {
            Write("scenes/Big.json", R"({"objects": [{"template": "Stations/Big"}]})");
        }
        const std::string message = ErrorOf("Big");
        if (c.error.empty()) {
            EXPECT_EQ(message, "");
            continue;
        }
        EXPECT_NE(message.find(c.error), std::string::npos) << message;
        EXPECT_EQ(message.find('\n'), std::string::npos) << message;
    }
    EXPECT_EQ(world.ObjectCount(), 0u);
}

TEST_F(SceneFileTest, EveryErrorOfAFileIsReportedOnItsOwnLineUpToTheLimit) {
    // Both placements below use this broken template, yet its error must be listed once.
    Write("templates/Stations/Wash.json", R"({"name": "Wash", "components": [{"type": "Station", "sise": 2}]})");
    Write("scenes/Broken.json", R"({"objects": [
        {"name": "A", "components": [{"type": "Station", "size": "big", "mood": "Angry", "next": "Nowhere"}]},
        {"name": "B", "colour": 1, "components": [{"type": "Stattion"}, {"type": "Needy"}]},
        {"template": "Stations/Wash", "name": "W1"}, {"template": "Stations/Wash", "name": "W2"}
    ]})");
    // Seven errors from three kinds of places: fields of A, B's own key and components, and the
    // template's file. The unresolved path "Nowhere" stands beside A's field errors, so a bad
    // field does not stop the references from being checked.
    const std::vector<std::string> expected = {"object \"A\", component Station, field \"size\"",
                                               "field \"mood\"",
                                               "no object at path \"Nowhere\"",
                                               "object \"B\": unknown key \"colour\"",
                                               "unknown component type \"Stattion\"",
                                               "field \"station\": required",
                                               "Wash.json: object \"Wash\", component Station: unknown field \"sise\""};
    std::vector<std::string> lines;
    // If the scene were accepted, lines would stay empty and the size check below would fail, so
    // no explicit failure is needed here.
    try {
        assets.ValidateScene("Broken");
    } catch (const AssetError& e) {
        lines = e.Lines();
        const std::string what = e.what();
        // The text of the exception is its lines joined by line breaks, so it holds one break
        // fewer than there are lines.
        EXPECT_EQ(std::count(what.begin(), what.end(), '\n'), static_cast<std::ptrdiff_t>(lines.size()) - 1);
    }
    EXPECT_EQ(lines.size(), expected.size()) << "one line per error; the template placed twice is broken once";
    for (const std::string& fragment : expected) {
        // Exactly one match is demanded: 0 would mean a lost error and 2 a repeated one.
        EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                                [&](const std::string& l) { return l.find(fragment) != std::string::npos; }),
                  1)
            << fragment;
    }

    // Thirty objects with one error each, ten more than the limit of 20.
    std::string many = R"({"objects": [)";
    for (int i = 0; i < 30; ++i)
        many += std::string(i ? "," : "") + R"({"name": "N)" + std::to_string(i) + R"(", "bad": 1})";
    Write("scenes/Many.json", many + "]}");
    try {
        assets.ValidateScene("Many");
        ADD_FAILURE() << "accepted";
    } catch (const AssetError& e) {
        // The extra line is the closing notice. Names count from 0, so the twentieth error, at
        // index 19, belongs to N19. The size is asserted first because the next check indexes into
        // the list.
        ASSERT_EQ(e.Lines().size(), engine::AssetDatabase::kMaxReportedErrors + 1);
        EXPECT_NE(e.Lines()[19].find("object \"N19\""), std::string::npos);
        EXPECT_NE(e.Lines().back().find("stopped after 20 errors"), std::string::npos);
    }
    EXPECT_EQ(world.ObjectCount(), 0u);
}

TEST_F(SceneFileTest, TemplatesThatTheRunCanInstantiateAreCheckedBeforeItStarts) {
    Write("templates/Stations/Wash.json", R"({"name": "Wash", "components": [{"type": "Station"}]})");
    Write("templates/Stations/Broken.json",
          R"({"name": "Broken", "components": [{"type": "Station", "size": "big"}]})");
    Write("templates/Stations/Bare.json", R"({"name": "Bare"})");
    // Has a Station of its own, so it satisfies the spawner that names it, and the fault is found
    // just by following its own prefab to Broken.
    Write(
        "templates/Stations/Spawns.json",
        R"({"name": "Spawns", "components": [{"type": "Station"}, {"type": "StationSpawner", "prefab": "Stations/Broken"}]})");
    Write("scenes/Fine.json",
          R"({"objects": [{"name": "S", "components": [{"type": "StationSpawner", "prefab": "Stations/Wash"}]}]})");
    // Like ErrorOf, but for a whole run: the scenes plus the templates that code will instantiate.
    // An empty string means the run is accepted.
    const auto refusal = [&](const std::vector<std::string>& scenes,
                             const std::vector<engine::TemplateUse>& templates) {
        try {
            assets.ValidateRun(scenes, templates);
        } catch (const AssetError& e) {
            return std::string(e.what());
        }
        return std::string();
    };
    EXPECT_EQ(refusal({"Fine"}, {engine::TemplateUse::Carrying<Station>("Stations/Wash")}), "");
    struct Case {
        std::string scene;
        std::vector<engine::TemplateUse> templates;
        std::vector<std::string> expected;
    };
    // In the first three cases the template is reached through a field of the scene. In the last
    // two the scene is empty and the path comes from the list handed to the check, which must work
    // without a scene's help.
    const Case cases[] = {
        // A field names a broken template, directly or through another template's field.
        {R"({"objects": [{"name": "S", "components": [{"type": "StationSpawner", "prefab": "Stations/Broken"}]}]})",
         {},
         {"Broken.json: object \"Broken\", component Station, field \"size\""}},
        {R"({"objects": [{"name": "S", "components": [{"type": "StationSpawner", "prefab": "Stations/Spawns"}]}]})",
         {},
         {"Broken.json", "field \"size\""}},
        // The field's template lacks what the code takes from it.
        {R"({"objects": [{"name": "S", "components": [{"type": "StationSpawner", "prefab": "Stations/Bare"}]}]})",
         {},
         {"Bare.json", "needs the component Station"}},
        // Templates the code instantiates by its own paths.
        {R"({"objects": []})", {engine::TemplateUse{"Stations/Broken", {}, {}}}, {"Broken.json", "field \"size\""}},
        {R"({"objects": []})", {engine::TemplateUse{"Stations/Gone", {}, {}}}, {"no template \"Stations/Gone\""}},
    };
    for (const Case& c : cases) {
        Write("scenes/Run.json", c.scene);
        const std::string message = refusal({"Run"}, c.templates);
        for (const std::string& fragment : c.expected) {
            EXPECT_NE(message.find(fragment), std::string::npos) << c.scene << "\n  gave: " << message;
        }
        EXPECT_EQ(message.find('\n'), std::string::npos) << message;
    }
}

TEST_F(SceneFileTest, AsyncLoadWaitsForActivationAndReplacesTheOldScene) {
    Write("scenes/First.json",
          R"({"objects": [{"name": "Old", "components": [{"type": "Station"}]}, {"name": "Keep"}]})");
    Write("scenes/Second.json", R"({"objects": [{"name": "New", "components": [{"type": "Station"}]}]})");
    engine::SceneManager scenes(world, assets);
    scenes.LoadScene("First");
    // Moves Keep to the persistent scene before the switch, so it outlives the scene it was loaded
    // with.
    world.DontDestroyOnLoad(world.ActiveScene()->Find("Keep"));
    // A Ref can still be tested after its object is gone, where a raw pointer would dangle; the
    // check after the switch depends on this.
    Ref<SceneObject> old = world.ActiveScene()->Find("Old");

    auto load = scenes.LoadSceneAsync("Second");
    // Set before the first step, because a step may complete the load and switch scenes. While it
    // is false, progress waits at 0.9 and First stays active, even after five steps.
    load->allowSceneActivation = false;
    for (int i = 0; i < 5; ++i) world.Step(1.0f / 60);
    EXPECT_FALSE(load->IsDone());
    EXPECT_FLOAT_EQ(load->Progress(), 0.9f);
    EXPECT_EQ(scenes.ActiveSceneName(), "First");
    load->allowSceneActivation = true;
    // Allowing activation does not switch by itself here; the step that follows does the work, and
    // one is enough.
    world.Step(1.0f / 60);
    EXPECT_TRUE(load->IsDone());
    EXPECT_EQ(scenes.ActiveSceneName(), "Second");
    EXPECT_FALSE(old) << "objects of the old scene are destroyed";
    EXPECT_NE(world.PersistentScene().Find("Keep"), nullptr);
}

}  // namespace
