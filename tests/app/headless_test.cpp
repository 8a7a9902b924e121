/*
 * Plays the game in process, through ParseCommandLine and RunHeadless, and checks the exit code,
 * the JSON summary and the error text. RunGame is the common way in for the Headless tests: 0 is a
 * finished run, 2 refused input and 3 a strict run stopped by an error in play. Tests that need
 * broken data spoil a copy of the assets, and tests about saving start several runs on one save
 * file, so the order of the runs in them matters. The ReplayScript and CommandLine tests at the
 * end call the parsers directly.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/BuildVersion.h"
#include "app/CommandLine.h"
#include "app/HeadlessRunner.h"
#include "app/ReplayScript.h"
#include "engine/core/Log.h"
#include "engine/store/KeyValueStore.h"
#include "tests/support/TestSupport.h"

namespace shopfloor {
namespace {

struct RunResult {
    int code;
    // Stays null unless the run returned 0. Reading a number from it with get would then throw,
    // which is why tests that do so assert the code first.
    nlohmann::json summary;
    std::string err;
};

// Runs are strict unless told otherwise: an error logged during play stops them.
RunResult RunGame(std::vector<std::string> args, bool strict = true) {
    if (strict) args.push_back("--strict");
    // From here on args must not change: argv holds pointers into its strings, and adding one
    // could move them. The first entry stands in for the program name.
    std::vector<const char*> argv{"shopfloor"};
    for (const auto& a : args) argv.push_back(a.c_str());
    CommandLine options;
    std::ostringstream out, err;
    // The parser gives a code only when there is no game to play, 2 for a refusal or 0 for --help;
    // an empty result means go on.
    if (auto code = ParseCommandLine(static_cast<int>(argv.size()), argv.data(), options, out, err)) {
        return {*code, {}, err.str()};
    }
    const int code = RunHeadless(options, out, err);
    RunResult result{code, {}, err.str()};
    if (code == 0) {
        result.summary = nlohmann::json::parse(out.str());
        // A lenient run may count errors and still end with 0, so the count is checked for strict
        // runs alone.
        if (strict) {
            EXPECT_EQ(result.summary["errors"], 0);
        }
    } else {
        EXPECT_EQ(out.str(), "") << "no summary after a refusal or a strict stop";
    }
    return result;
}

// The stream is a temporary, closed at the end of the statement, so the text is on file before the
// next line reads it. Parent folders are not created and must exist.
void WriteFile(const std::filesystem::path& path, const std::string& text) { std::ofstream(path) << text; }

TEST(Headless, PrintsTheSummaryOfTheBootedGame) {
    testsupport::TempDir dir;
    RunResult r = RunGame({"--headless", "--seconds", "2", "--save", (dir / "save.db").string()});
    ASSERT_EQ(r.code, 0) << r.err;
    // The run advances 60 frames for each second of game time, so 2 seconds make 120.
    EXPECT_EQ(r.summary["frames"], 120);
    // A step of 1/60 s has no exact binary form, so the total is compared with a tolerance.
    EXPECT_NEAR(r.summary["game_seconds"].get<double>(), 2.0, 1e-4);
    EXPECT_EQ(r.summary["state"], "GameLoopState");
    EXPECT_EQ(r.summary["scene"], "MainGameScene");
    EXPECT_EQ(r.summary["coins"], 0);
    EXPECT_EQ(r.summary["level"], 1);
    EXPECT_GT(r.summary["objects"].get<int>(), 0);
    EXPECT_TRUE(r.summary.contains("wall_ms_per_frame"));
    EXPECT_EQ(r.summary["version"], GameVersion());
    EXPECT_EQ(r.summary["commit"], BuildCommit());
    // Starting writes only the upgrade levels that start-up stores as they
    // load; nothing the player could have changed.
    auto store = engine::KeyValueStore::Open(dir / "save.db");
    for (const char* key :
         {"CoinsCount", "LevelNumber", "IsStartMoneyCollected", "Machine_WashAIsOpen", "WashASpotCurrentSum"}) {
        EXPECT_FALSE(store->HasKey(key)) << key;
    }
    // The key must be present with the value 0: GetInt gives an empty optional for a missing key,
    // and that does not equal 0.
    EXPECT_EQ(store->GetInt("Player_Power"), 0);
}

// A run draws the preset of --graphics, else the one chosen in the settings;
// a headless run has no rasteriser to resolve auto by and reports it as auto.
TEST(Headless, TheGraphicsPresetComesFromTheFlagOrTheSavedChoice) {
    testsupport::TempDir dir;
    const std::string save = (dir / "save.db").string();
    struct Case {
        int stored;  // -1: nothing stored
        const char* flag;  // nullptr: none
        const char* reported;
    };
    // The rows without a flag show the stored numbers at work, 1 for low and 2 for high. In the
    // last two rows the flag and the stored choice disagree, so they prove that the flag wins.
    const Case cases[] = {{-1, nullptr, "auto"}, {-1, "low", "low"},  {2, nullptr, "high"},
                          {1, nullptr, "low"},   {2, "auto", "auto"}, {1, "high", "high"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.stored) + " " + (c.flag ? c.flag : "-"));
        // Each row starts without a save, or the choice stored for the row before would still be
        // there for a row that wants none.
        std::filesystem::remove(save);
        // The store is a temporary that is let go at the end of the statement, before the run
        // opens the same file.
        if (c.stored >= 0) engine::KeyValueStore::Open(save)->SetInt("SetGraphics", c.stored);
        std::vector<std::string> args{"--headless", "--seconds", "1", "--save", save};
        if (c.flag) args.insert(args.end(), {"--graphics", c.flag});
        RunResult r = RunGame(args);
        ASSERT_EQ(r.code, 0) << r.err;
        EXPECT_EQ(r.summary["graphics"], c.reported);
        // The flag is for the run: the saved choice stays.
        auto store = engine::KeyValueStore::Open(save);
        // A missing key reads as -1 here, the table's own mark for it, so a run that stored its
        // preset would fail the rows that start with no choice.
        EXPECT_EQ(store->GetInt("SetGraphics").value_or(-1), c.stored);
    }
}

TEST(Headless, DeveloperKeysFromAReplayAreSavedForTheNextRun) {
    testsupport::TempDir dir;
    const std::string save = (dir / "save.db").string();
    // L has no key_up, so it stays down for the last second of the run, yet the level rises by
    // just one, from 1 to 2. The replay also covers a comment on a line of its own and one after
    // an event.
    WriteFile(dir / "keys.replay", "# coins at one second\n1 key_down M\n1.1 key_up M\n2.0 key_down L  # level up\n");
    RunResult first =
        RunGame({"--headless", "--seconds", "3", "--dev", "--save", save, "--replay", (dir / "keys.replay").string()});
    ASSERT_EQ(first.code, 0) << first.err;
    EXPECT_EQ(first.summary["coins"], 10000);
    EXPECT_EQ(first.summary["level"], 2);

    // With neither --dev nor a replay, the coins and the level can come only from the save.
    RunResult second = RunGame({"--headless", "--seconds", "1", "--save", save});
    EXPECT_EQ(second.summary["coins"], 10000);
    EXPECT_EQ(second.summary["level"], 2);

    // Without developer mode the keys do nothing.
    RunResult third =
        RunGame({"--headless", "--seconds", "3", "--save", save, "--replay", (dir / "keys.replay").string()});
    // The save already held 10000, so an M that still worked would show up as a larger sum.
    EXPECT_EQ(third.summary["coins"], 10000);
}

TEST(Headless, TheSummaryTellsWhatWasBuiltAndKeepsItForTheNextRun) {
    testsupport::TempDir dir;
    const std::string save = (dir / "save.db").string();
    // The stick walks the player over the start money and onto the washer's spot.
    WriteFile(dir / "walk.replay", "1.1 axis 0 1\n3 axis 0 0\n");
    // The stick is pushed for 1.9 seconds, from 1.1 to 3, and is at rest for the other 9, so the
    // run also covers what goes on once the player has stopped.
    RunResult first = RunGame({"--headless", "--scene", "ShopfloorPlayground", "--seconds", "12", "--save", save,
                               "--replay", (dir / "walk.replay").string()});
    ASSERT_EQ(first.code, 0) << first.err;
    EXPECT_EQ(first.summary["machines_created"], nlohmann::json::array({"Wash"}));
    EXPECT_EQ(first.summary["start_money_collected"], true);

    // This run has no replay, so the player does not walk: the washer and the collected start
    // money must be restored from the save.
    RunResult second = RunGame({"--headless", "--scene", "ShopfloorPlayground", "--seconds", "2", "--save", save});
    ASSERT_EQ(second.code, 0) << second.err;
    EXPECT_EQ(second.summary["machines_created"], nlohmann::json::array({"Wash"}));
    EXPECT_EQ(second.summary["start_money_collected"], true);
    // Compared with the first run and not with a fixed number, so a changed price does not break
    // the test.
    EXPECT_EQ(second.summary["coins"], first.summary["coins"]);
}

// The long sessions run in the playthrough check (tests/playthrough); this is
// the short one among the unit tests.
TEST(Headless, TheAutopilotBuildsTheFirstWasherAndServesClients) {
    testsupport::TempDir dir;
    RunResult r = RunGame({"--headless", "--autopilot", "--seconds", "90", "--save", (dir / "save.db").string()});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.summary["start_money_collected"], true);
    EXPECT_EQ(r.summary["tutorial_complete"], true);
    // The daily gift it takes at the start buys more than the first washer.
    const auto& built = r.summary["machines_created"];
    EXPECT_NE(std::find(built.begin(), built.end(), "WashA"), built.end()) << built.dump();
    EXPECT_EQ(r.summary["daily_reward"], true);
    EXPECT_GE(r.summary["clients_served"].get<int>(), 3);

    // Every purchase it made is one fewer left of what a fresh shop offers,
    // and no stretch without one is longer than the run.
    testsupport::TempDir fresh;
    // A save in a folder of its own and no autopilot give the number of purchases on offer before
    // one is made. The autopilot's own save would already lack those it bought.
    RunResult quiet = RunGame({"--headless", "--seconds", "3", "--save", (fresh / "save.db").string()});
    ASSERT_EQ(quiet.code, 0) << quiet.err;
    const int offered = quiet.summary["purchases_left"].get<int>();
    EXPECT_GE(offered, 200) << "six rooms of machines and upgrade levels";
    const auto& autopilot = r.summary["autopilot"];
    const int purchases = autopilot["purchases"].get<int>();
    EXPECT_GE(purchases, 2) << autopilot.dump();
    // With 210 on offer and 6 bought, 204 must be left. A purchase that the autopilot counts but
    // the shop does not, or the reverse, breaks the sum.
    EXPECT_EQ(purchases + r.summary["purchases_left"].get<int>(), offered);
    const double gap = autopilot["longest_purchase_gap_s"].get<double>();
    EXPECT_GT(gap, 0);
    // The margin allows for rounding in the summed game time.
    EXPECT_LE(gap, 90.0 + 1e-6);
}

TEST(Headless, BadInputIsOneLineAndExitCodeTwo) {
    testsupport::TempDir dir;
    std::filesystem::create_directories(dir / "assets/scenes");
    // The real templates and boot scene are copied, so the unknown component in the main scene
    // written below is the one mistake in these assets.
    std::filesystem::copy(std::filesystem::path(SHOPFLOOR_DEFAULT_ASSETS) / "templates", dir / "assets/templates",
                          std::filesystem::copy_options::recursive);
    std::filesystem::copy(std::filesystem::path(SHOPFLOOR_DEFAULT_ASSETS) / "scenes/BootScene.json",
                          dir / "assets/scenes");
    WriteFile(dir / "assets/scenes/MainGameScene.json",
              R"({"objects": [{"name": "Shop", "components": [{"type": "Nope"}]}]})");
    WriteFile(dir / "bad.replay", "0.5 axis 0 1\n1 jump\n");
    // An escape sequence and a byte that is not valid UTF-8. The message must spell them out as
    // \x1b and \xff and not send them raw to the terminal.
    WriteFile(dir / "escapes.replay", "1 \x1b[2J\xff\n");
    WriteFile(dir / "long.replay", "1 key_down " + std::string(5000, 'k') + "\n");
    WriteFile(dir / "huge.replay", "");
    // Resizing stretches the empty file to 17 MB, one more than the limit, without the test having
    // to write the bytes.
    std::filesystem::resize_file(dir / "huge.replay", std::uintmax_t{17} * 1024 * 1024);
    // Shared by the rows that get as far as loading a scene; the check after the loop wants the
    // file never to have been made.
    const std::string save = (dir / "save.db").string();

    struct Case {
        std::vector<std::string> args;
        std::string fragment;
    };
    // Each fragment needs to appear somewhere in the error text, not to be all of it. The seed
    // 4294967296 is 2^32, one more than 32 unsigned bits can hold. Quoted input is cut after 80
    // characters, counted before escaping: in the long seed the escape byte and "[31m" take 5,
    // which leaves 75 of the 500 nines, while the long key shows 80 of its 5000 letters.
    const Case cases[] = {
        {{"--headless", "--sconds", "3"}, "--sconds"},
        {{"--headless", "--seconds", "-1"}, "--seconds"},
        {{"--headless", "--seed", "abc"}, "--seed"},
        {{"--headless", "--assets", (dir / "missing").string()}, "does not exist"},
        {{"--headless", "--assets", (dir / "assets").string(), "--save", save}, "unknown component type \"Nope\""},
        {{"--headless", "--replay", (dir / "bad.replay").string()}, "bad.replay:2: unknown event \"jump\""},
        {{"--headless", "--scene", "NoSuchScene", "--save", save}, "no scene \"NoSuchScene\""},
        {{"--headless", "--screenshot", (dir / "shot.png").string()}, "--screenshot"},
        {{"--msaa", "3"}, "--msaa"},
        {{"--width", "10"}, "--width"},
        {{"--headless", "--seconds", "1e300"}, "--seconds: \"1e300\" is not in range"},
        {{"--headless", "--seconds", "1e17"}, "at most 10000000 seconds"},
        {{"--headless", "--seed", "4294967296"}, "--seed"},
        {{"--headless", "--seed", "-1"}, "--seed"},
        {{"--headless", "--seed", "\x1b[31m" + std::string(500, '9')}, "\\x1b[31m" + std::string(75, '9') + "..."},
        {{"--headless", "--save", ""}, "--save needs a file name"},
        {{"--headless", "--assets", ""}, "--assets needs a folder name"},
        {{"--headless", "--replay", ""}, "--replay needs a file name"},
        {{"--headless", "--replay", dir.Path().string()}, "is a folder"},
        {{"--headless", "--replay", (dir / "huge.replay").string()}, "huge.replay: larger than 16 MB"},
        {{"--headless", "--scene", "BootScene", "--save", save}, "the boot scene is not a main scene"},
        {{"--headless", "--scene", std::string(300, 's'), "--save", save}, "File name too long"},
        {{"--headless", "--assets", std::string(300, 'a')}, "does not exist (File name too long)"},
        {{"--headless", "--replay", (dir / "escapes.replay").string()}, "unknown event \"\\x1b[2J\\xff\""},
        {{"--headless", "--replay", (dir / "long.replay").string()}, "unknown key \"" + std::string(80, 'k') + "...\""},
        {{"--headless", "--ads", "always"}, "--ads"},
        {{"--headless", "--graphics", "ultra"}, "--graphics"},
    };
    for (const Case& c : cases) {
        RunResult r = RunGame(c.args);
        EXPECT_EQ(r.code, 2) << c.fragment;
        EXPECT_NE(r.err.find(c.fragment), std::string::npos) << r.err;
        // Exactly one line break, so a usage text or a second error printed along with the message
        // fails the row.
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    }
    EXPECT_FALSE(std::filesystem::exists(save)) << "nothing is written to the save before the scene has loaded";
}

// A copy of the game's assets to break one file of.
struct AssetsCopy {
    testsupport::TempDir dir;
    // dir is constructed before this body runs, so its path can be used. A failed copy throws,
    // which fails the test at once and does not leave it to run on half a tree.
    AssetsCopy() {
        std::filesystem::copy(SHOPFLOOR_DEFAULT_ASSETS, dir / "assets", std::filesystem::copy_options::recursive);
    }
    std::string Path() const { return (dir / "assets").string(); }
    // The save lies beside the assets folder and not in it, and each copy has its own, so its
    // absence after a refused run can be checked row by row.
    std::string Save() const { return (dir / "save.db").string(); }
};

TEST(Headless, BrokenTemplatesTheRunWouldInstantiateAreRefusedBeforeItStarts) {
    struct Case {
        const char* file;
        // Replaces the whole file; when empty, the real file is kept and gets one unknown field.
        const char* text;
        const char* fragment;
    };
    // The fragments hold the file, the path of the object within it and, where there is one, the
    // component and the field. "Hud/X" is the child X under the root Hud.
    const Case cases[] = {
        // Templates the code instantiates by its own paths.
        {"templates/Items/ResourceItem.json",
         R"({"name": "ResourceItem", "components": [{"type": "Item", "nope": 1}]})",
         "ResourceItem.json: object \"ResourceItem\", component Item: unknown field \"nope\""},
        {"templates/UI/Hud.json", R"({"name": "Hud", "children": [{"name": "X", "components": [{"type": "Nope"}]}]})",
         "Hud.json: object \"Hud/X\": unknown component type \"Nope\""},
        {"templates/Items/MoneyItem.json", R"({"name": "MoneyItem", "components": [{"type": "Item"}]})",
         "MoneyItem.json: object \"MoneyItem\": the root of this template needs the component MoneyProperty"},
        {"templates/BorderArrow.json", R"({"name": "BorderArrow"})", "needs the component BorderArrow"},
        {"templates/ArrowsContainer.json",
         R"({"name": "ArrowsContainer", "components": [{"type": "ArrowsContainer"}, {"type": "UiCanvas", "sortingOrder": "top"}]})",
         "ArrowsContainer.json: object \"ArrowsContainer\", component UiCanvas, field \"sortingOrder\""},
        // A template that a scene field names (the spawners' clients).
        // A template that a scene field names (the spawners' clients): one field of the real one spoilt.
        {"templates/Clients/SmallClient.json", "",
         "SmallClient.json: object \"SmallClient\", component Client: unknown field \"_walkSpeed\""},
    };
    for (const Case& c : cases) {
        // A new copy for each row, so a file spoilt by an earlier row cannot be what causes the
        // refusal.
        AssetsCopy assets;
        std::string text = c.text;
        if (text.empty()) {
            std::ifstream in(assets.dir / "assets" / c.file);
            text.assign(std::istreambuf_iterator<char>(in), {});
            // The new field goes right before the component's type key, where the text stays valid
            // JSON: "_walkSpeed": 1, "type": "Client", and so on. The search depends on the file's
            // exact spacing; if the file is formatted anew, the assert below stops the test before
            // it inserts at a position that was not found.
            const size_t at = text.find("\"type\": \"Client\",");
            ASSERT_NE(at, std::string::npos);
            text.insert(at, "\"_walkSpeed\": 1, ");
        }
        WriteFile(assets.dir / "assets" / c.file, text);
        RunResult r = RunGame({"--headless", "--seconds", "2", "--assets", assets.Path(), "--save", assets.Save()});
        EXPECT_EQ(r.code, 2) << c.file;
        EXPECT_NE(r.err.find(c.fragment), std::string::npos) << r.err;
        // One line per error: the money template's is also met where the scene places it.
        std::istringstream lines(r.err);
        // With no output this loop would check nothing; the search for the fragment above rules
        // that out.
        for (std::string line; std::getline(lines, line);) EXPECT_TRUE(line.starts_with("shopfloor: ")) << line;
        EXPECT_FALSE(std::filesystem::exists(assets.Save())) << c.file;
    }
}

// Each mistake is named for what it is: the real range, a file that is not a
// regular one, a setting given twice, a part a template lacks, a long path cut.
TEST(Headless, AMistakeIsNamedForWhatItIs) {
    testsupport::ExpectLoggedErrors();  // the unwritable save is one, and is said so
    struct Case {
        std::vector<std::string> args;  // with --seconds 2 and a save of its own unless they are given
        // Runs on the row's copied assets before the game starts; empty where the arguments alone
        // are the mistake.
        std::function<void(const std::filesystem::path& assets)> spoil;
        std::string fragment;
        // A refusal unless the row says otherwise. The row with the save that cannot be written
        // expects 0, as the game plays on.
        int code = 2;
    };
    auto edit = [](const std::filesystem::path& file, const std::function<void(nlohmann::json&)>& change) {
        // The input stream is a temporary and closed by the end of this statement, so the same
        // file can be opened for writing below.
        nlohmann::json json = nlohmann::json::parse(std::ifstream(file));
        change(json);
        WriteFile(file, json.dump());
    };
    const std::string seconds = "is not in range: more than 0 and at most 10000000 seconds";
    // Far longer than a file name may be on common file systems, so a save under it cannot be
    // opened. The message has to shorten this part and still end the path with the file's name.
    const std::string longFolder(3000, 'd');
    const Case cases[] = {
        {{"--seconds", "0"}, {}, "--seconds: \"0\" " + seconds},
        {{"--seconds", "inf"}, {}, "--seconds: \"inf\" " + seconds},
        {{"--seconds", "nan"}, {}, "--seconds: \"nan\" " + seconds},
        {{"--seconds", "abc"}, {}, "--seconds: \"abc\" is not a number"},
        {{"--seed", "1x"}, {}, "--seed: \"1x\" is not a number"},
        {{"--msaa", "x"}, {}, "--msaa: \"x\" is not 0, 2, 4 or 8"},
        {{"--scene", "Folder"},
         [](const auto& assets) { std::filesystem::create_directory(assets / "scenes/Folder.json"); },
         "Folder.json) is not a regular file"},
        {{"--scene", "Pipe"},
         [](const auto& assets) { ASSERT_EQ(mkfifo((assets / "scenes/Pipe.json").c_str(), 0600), 0); },
         "Pipe.json) is not a regular file"},
        {{"--scene", "Device"},
         [](const auto& assets) { std::filesystem::create_symlink("/dev/null", assets / "scenes/Device.json"); },
         "Device.json) is not a regular file"},
        {{"--scene", "Placed"},
         [](const auto& assets) {
             // A folder with the name of a template file: the path exists but cannot be read as
             // one. The error must name the scene and the object that places the template.
             std::filesystem::create_directory(assets / "templates/Stations/Folder.json");
             WriteFile(assets / "scenes/Placed.json", R"({"objects": [{"template": "Stations/Folder", "name": "X"}]})");
         },
         "Placed.json: object \"X\": template \"Stations/Folder\" ("},
        {{},
         [&](const auto& assets) {
             edit(assets / "scenes/BootScene.json", [](nlohmann::json& scene) {
                 // The boot scene already has a GameSetting on FirstIn, so one more object with
                 // that component makes two, and the message must name both.
                 scene["objects"].push_back(
                     {{"name", "Second"}, {"components", {{{"type", "GameSetting"}, {"appChannelType", "Oppo"}}}}});
             });
         },
         "BootScene.json: objects \"FirstIn\" and \"Second\" both carry a GameSetting"},
        {{},
         [&](const auto& assets) {
             // Without its children the template is still valid JSON with known components; what
             // fails is the panel's need for a button at a certain path.
             edit(assets / "templates/UI/Panels/MessageBox.json", [](nlohmann::json& box) { box.erase("children"); });
         },
         "object \"MessageBox\", component MessageBox_Panel: needs the children \"BackGround/Left_Button\" with a "
         "UiButton"},
        // Played on (without saving), and said in one short line.
        {{"--save", "dir/" + longFolder + "/save.db"}, {}, std::string(80, 'd') + ".../save.db: File name too long", 0},
    };
    for (const Case& c : cases) {
        AssetsCopy assets;
        // Comes before the run, since the spoilt file has to be in place when the game reads it.
        if (c.spoil) c.spoil(assets.dir / "assets");
        std::vector<std::string> args{"--headless", "--assets", assets.Path()};
        // The table cannot know the row's temporary folder, so "dir/" stands for it: the four
        // characters are cut off and the rest is joined to the folder, making "dir/x/save.db" the
        // file x/save.db in it.
        for (const std::string& arg : c.args)  // a save's folder beside the assets
            args.push_back(arg.starts_with("dir/") ? (assets.dir / arg.substr(4)).string() : arg);
        // Looks through args as they are at the time of the call, the row's own arguments
        // included, so a row about --seconds or --save keeps its value and gets no second one.
        auto given = [&](const char* flag) { return std::find(args.begin(), args.end(), flag) != args.end(); };
        if (!given("--seconds")) args.insert(args.end(), {"--seconds", "2"});
        if (!given("--save")) args.insert(args.end(), {"--save", assets.Save()});
        engine::LogCapture log;  // the game's log lines, which the console would show
        // Not strict, because the save that cannot be written is logged as an error, and a strict
        // run would stop at it and not end with 0.
        RunResult r = RunGame(args, false);
        // A message may come by the log and not by the error stream, as the one about the save
        // does. Joining the two lets the checks below hold for both, and a mistake reported in
        // both places would count as two lines.
        for (const engine::LogLine& line : log.Lines()) {
            if (line.level != engine::LogLevel::Info) r.err += line.text + "\n";
        }
        EXPECT_EQ(r.code, c.code) << c.fragment << "\n" << r.err;
        EXPECT_NE(r.err.find(c.fragment), std::string::npos) << r.err;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
        // The folder name of 3000 characters would break this limit by itself, so the last row
        // passes only if the path was cut.
        EXPECT_LT(r.err.size(), 400u) << r.err;
    }
}

TEST(Headless, EveryErrorOfTheScenesIsPrintedOnItsOwnLine) {
    AssetsCopy assets;
    // Five mistakes in one file: A's unknown field and its unknown component type, the word among
    // B's coordinates, the template that does not exist, and the primitive of D under C. The
    // loader has to go on after each one to report them all.
    WriteFile(assets.dir / "assets/scenes/MainGameScene.json", R"({"objects": [
        {"name": "A", "colour": 1, "components": [{"type": "Nope"}]},
        {"name": "B", "position": [0, "up", 0]},
        {"template": "Stations/Nowhere"},
        {"name": "C", "children": [{"name": "D", "components": [{"type": "MeshRenderer", "primitive": "Star"}]}]}
    ]})");
    RunResult r = RunGame({"--headless", "--assets", assets.Path(), "--save", assets.Save()});
    EXPECT_EQ(r.code, 2);
    std::istringstream lines(r.err);
    std::vector<std::string> printed;
    for (std::string line; std::getline(lines, line);) printed.push_back(line);
    // Fewer than five means that loading stopped early, more that a mistake was reported twice.
    ASSERT_EQ(printed.size(), 5u) << r.err;
    for (const std::string& line : printed)
        EXPECT_TRUE(line.starts_with("shopfloor: ") && line.find("MainGameScene.json: ") != std::string::npos) << line;
    EXPECT_FALSE(std::filesystem::exists(assets.Save()));
}

TEST(Headless, PlaygroundScenesLoadAndRun) {
    testsupport::TempDir dir;
    for (const char* scene : {"RenderPlayground", "ItemsPlayground", "ServicePlayground", "CharactersPlayground",
                              "NavPlayground", "ShopProgressPlayground", "ShopfloorPlayground"}) {
        // The scenes share one save, so each after the first starts with whatever the ones before
        // it stored.
        RunResult r = RunGame({"--headless", "--seconds", "2", "--scene", scene, "--save", (dir / "save.db").string()});
        ASSERT_EQ(r.code, 0) << scene << ": " << r.err;
        EXPECT_EQ(r.summary["state"], "GameLoopState") << scene;
        EXPECT_EQ(r.summary["scene"], scene);
    }
}

// A component that fails while the game plays: the frame loop goes on, but the
// run is no success. The summary counts the errors; --strict stops at the first.
TEST(Headless, ErrorsDuringPlayAreCountedAndStopAStrictRun) {
    testsupport::ExpectLoggedErrors();
    testsupport::TempDir dir;
    std::filesystem::create_directories(dir / "assets/scenes");
    std::filesystem::copy(std::filesystem::path(SHOPFLOOR_DEFAULT_ASSETS) / "scenes/BootScene.json",
                          dir / "assets/scenes");
    std::filesystem::copy(std::filesystem::path(SHOPFLOOR_DEFAULT_ASSETS) / "templates", dir / "assets/templates",
                          std::filesystem::copy_options::recursive);
    // Two doors without their animation controller: one error line each when they wake.
    WriteFile(dir / "assets/scenes/MainGameScene.json",
              R"({"objects": [{"name": "DoorA", "components": [{"type": "Door"}]},
                              {"name": "DoorB", "components": [{"type": "Door"}]}]})");
    const std::vector<std::string> args{
        "--headless", "--seconds", "3", "--assets", (dir / "assets").string(), "--save", (dir / "save.db").string()};

    RunResult lenient = RunGame(args, false);
    ASSERT_EQ(lenient.code, 0) << lenient.err;
    // One error for each door. DoorB's is counted as well, so the first failure did not keep the
    // other object from waking.
    EXPECT_EQ(lenient.summary["errors"], 2);
    // Three seconds at 60 frames each, the full length asked for.
    EXPECT_EQ(lenient.summary["frames"], 180) << "the game played on";

    // RunGame takes its arguments by value, so the list is the same as for the first run, and the
    // default adds --strict to the copy.
    RunResult strict = RunGame(args);
    // A code other than the refusals' 2: the input was accepted, and the error came up during
    // play.
    EXPECT_EQ(strict.code, 3);
    EXPECT_NE(strict.err.find("--strict"), std::string::npos) << strict.err;
    EXPECT_NE(strict.err.find("\"DoorA\" has no Animator"), std::string::npos) << strict.err;
    EXPECT_EQ(std::count(strict.err.begin(), strict.err.end(), '\n'), 1) << "stopped at the first: " << strict.err;
}

TEST(ReplayScript, MalformedLinesAreRefusedWithTheirLineNumber) {
    // The "x" is the source name handed to Parse, and the number after it counts from 1 with
    // comments and blank lines included: after two empty lines the pointer event is reported as
    // x:3.
    const std::pair<const char*, const char*> cases[] = {
        {"1 key_down", "x:1: expected \"T key_down KEY\""},
        {"# fine\n2 key_down Nope", "x:2: unknown key \"Nope\""},
        {"abc key_up M", "x:1: \"abc\" is not a time"},
        {"1 axis 2 0", "x:1: axis values lie between -1 and 1"},
        {"\n\n1 pointer_down 10", "x:3: expected \"T pointer_down X Y\""},
        {"1 click", "x:1: expected \"T click PATH\""},
        {"-1 key_down M", "x:1: \"-1\" is not a time"},
    };
    for (const auto& [text, expected] : cases) {
        try {
            ReplayScript::Parse(text, "x");
            // Reached only if Parse did not throw; without it, a bad line that was accepted would
            // pass unnoticed.
            ADD_FAILURE() << "accepted: " << text;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(expected), std::string::npos) << e.what();
        }
    }
    // Quoted input is escaped and cut short.
    try {
        ReplayScript::Parse("1 key_down \x01" + std::string(300, 'K') + "\n", "x");
        ADD_FAILURE() << "accepted";
    } catch (const std::runtime_error& e) {
        // The cut comes after 80 characters of input. The byte \x01 is one of them although it is
        // printed as four, so 79 of the 300 letters remain.
        EXPECT_EQ(std::string(e.what()), "x:1: unknown key \"\\x01" + std::string(79, 'K') + "...\"");
    }
    // A file that an editor started with a byte-order mark.
    EXPECT_EQ(ReplayScript::Parse("\xEF\xBB\xBF"
                                  "1 key_down M\n",
                                  "x")
                  .Events()
                  .size(),
              1u);
    // Written in the order 2, 1, 1.5 and expected back as 1, 1.5, 2, which puts the click in the
    // middle. The remark after the first event must not be taken for an argument.
    const auto script = ReplayScript::Parse("2 key_up M # late\n1 key_down M\n1.5 click Hud/Button\n", "x");
    ASSERT_EQ(script.Events().size(), 3u);
    EXPECT_EQ(script.Events()[0].kind, ReplayEvent::Kind::KeyDown) << "sorted by time";
    EXPECT_EQ(script.Events()[1].path, "Hud/Button");
}

TEST(CommandLine, HelpListsEveryFlag) {
    CommandLine options;
    std::ostringstream out, err;
    const char* argv[] = {"shopfloor", "--help"};
    // Asking for help is no mistake, so the code is 0, and the text goes to the output stream and
    // not to the error stream.
    EXPECT_EQ(ParseCommandLine(2, argv, options, out, err), 0);
    // The list is kept by hand, so a new flag is checked only once it is added here.
    for (const char* flag : {"--headless", "--seconds", "--seed", "--save", "--assets", "--scene", "--dev", "--replay",
                             "--verbose", "--screenshot", "--stats", "--fixed-step", "--width", "--height", "--msaa",
                             "--graphics", "--offline", "--time-server"}) {
        EXPECT_NE(out.str().find(flag), std::string::npos) << flag;
    }
}

}  // namespace
}  // namespace shopfloor
