// Mutated scenes, templates and replays, seeded so that every run tries the
// same cases. Whatever a modder's file holds, the game either accepts it or
// refuses it with one escaped line per error; it never crashes.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/GameComponents.h"
#include "app/HeadlessRunner.h"
#include "app/ReplayScript.h"
#include "core/items/Item.h"
#include "core/items/ItemProperty.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/SafeText.h"
#include "gamelogic/machines/unlocking/ArrowsContainer.h"
#include "gamelogic/machines/unlocking/BorderArrow.h"
#include "gamelogic/machines/unlocking/BorderArrowFactory.h"
#include "infrastructure/services/AssetPath.h"
#include "infrastructure/states/BootstrapState.h"
#include "tests/support/TestSupport.h"

namespace shopfloor {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

// Binary mode keeps each byte as it is, which matters once a file holds cut UTF-8 or stray control
// characters. A file that can't be opened reads as an empty string rather than an error.
std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The temporary stream closes at the end of the statement, so the text is on disk before the next
// step reads it. Opening truncates, so a shorter text leaves no tail of the longer one.
void WriteText(const fs::path& file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; }

// Seeded mutations of text and of JSON trees.
class Mutator {
public:
    // Every draw advances this one generator, so adding, removing or reordering a draw changes all
    // later cases of a test, and with them the counts its thresholds check.
    explicit Mutator(std::uint32_t seed) : _random(seed) {}

    // Gives 0 to n - 1. A plain remainder is used because the standard fixes the output of mt19937
    // but not that of its distributions, which would differ between libraries. The zero case
    // avoids a division by zero; it still returns 0, so a caller that indexes with the result
    // needs a container that isn't empty.
    size_t Below(size_t n) { return n == 0 ? 0 : static_cast<size_t>(_random() % n); }

    // Bytes flipped, cut, doubled or inserted.
    std::string MutateBytes(std::string text) {
        const int edits = 1 + static_cast<int>(Below(4));
        // An edit can empty the text, for instance a cut at position 0, and then the remaining
        // edits are dropped because there is no position left to pick.
        for (int i = 0; i < edits && !text.empty(); ++i) {
            const size_t at = Below(text.size());
            switch (Below(5)) {
                case 0: text[at] = static_cast<char>(_random()); break;
                case 1: text.erase(at, 1 + Below(40)); break;
                case 2: text.insert(at, text.substr(at, 1 + Below(200))); break;
                // One control character below 32, then two bytes that are not valid UTF-8 in this
                // order: 0xFF never occurs in it, and 0xC3 needs a continuation byte straight
                // after.
                case 3: text.insert(at, std::string(1, static_cast<char>(Below(32))) + "\xff\xc3"); break;
                default: text.resize(at); break;
            }
        }
        return text;
    }

    // One value somewhere in the tree replaced by something a file should not hold.
    std::string MutateJson(const std::string& text) {
        // Throws on text that isn't JSON, so callers must pass the unmutated file.
        Json tree = Json::parse(text);
        const int edits = 1 + static_cast<int>(Below(3));
        for (int i = 0; i < edits; ++i) {
            // Collected again for every edit: an edit destroys what it replaces.
            std::vector<Json*> values;
            // The walk keeps its own stack, so a deeply nested value from an earlier edit costs no
            // call depth here. The tree isn't changed while pointers are gathered, which keeps
            // them valid.
            std::vector<Json*> open{&tree};
            while (!open.empty()) {
                Json* v = open.back();
                open.pop_back();
                values.push_back(v);
                if (v->is_structured()) {
                    for (Json& child : *v) open.push_back(&child);
                }
            }
            // The root is among the values, so the whole document can be replaced. The replacement
            // is built completely before it is assigned, so it may be derived from a node inside
            // the target or from the target itself.
            Json* target = values[Below(values.size())];
            *target = Hostile(*values[Below(values.size())]);
        }
        // Compact or indented by two spaces, at equal odds.
        std::string out = tree.dump(Below(2) == 0 ? -1 : 2);
        // Numbers the JSON library cannot write: beyond double range, or too long.
        const std::string raw[] = {"1e999", "-1e999", "123456789012345678901234567890", "1e-999"};
        // The marker is 7 characters long with its quotes, and these go too, so the file ends up
        // with a bare number instead of a string. No replacement contains the marker, so the loop
        // ends.
        for (size_t at; (at = out.find("\"@raw@\"")) != std::string::npos;) out.replace(at, 7, raw[Below(4)]);
        return out;
    }

private:
    // Picks one of 16 replacements; 15 falls to the default. Only the duplicating case uses the
    // existing node passed in.
    Json Hostile(const Json& near) {
        switch (Below(16)) {
            case 0: return -1;
            case 1: return 0;
            // One more than the largest 32-bit signed integer.
            case 2: return 2147483648LL;
            case 3: return std::numeric_limits<std::uint64_t>::max();
            // Fits a double but is far beyond the range of a float.
            case 4: return 1e308;
            // Placeholder that MutateJson swaps for a raw number after writing the tree.
            case 5: return "@raw@";
            case 6: return std::string(300 + Below(2000), 'x');
            // The explicit length 7 covers the escape sequence and the three control characters
            // after it. Written as JSON they are escaped, so the file stays well formed and the
            // loader meets them in the parsed string.
            case 7: return std::string("\x1b[2J\x01\t\n", 7);
            case 8: return nullptr;
            case 9: return Json::array();
            case 10: return Json::object();
            case 11: {
                Json deep = Json::array();
                for (size_t i = 0; i < 40 + Below(3000); ++i) {
                    Json outer = Json::array();
                    // Moved both ways, so a level is wrapped without copying everything nested
                    // below it.
                    outer.push_back(std::move(deep));
                    deep = std::move(outer);
                }
                return deep;
            }
            // The same valid value twice side by side, which tests duplicates and an array where a
            // single value stood.
            case 12: return Json::array({near, near});
            case 13: return "Items/MoneyItem";
            case 14: return true;
            default: {
                // A node nested into itself: deep objects.
                Json node = {{"name", "N"}};
                for (size_t i = 0; i < 60 + Below(20); ++i) node = {{"name", "N"}, {"children", Json::array({node})}};
                return node;
            }
        }
    }

    // Declared state shared by all the mutations of one test.
    std::mt19937 _random;
};

// A refusal that a player can read: one escaped line per error, not too many.
void ExpectClearRefusal(const std::vector<std::string>& lines, const std::string& what) {
    ASSERT_FALSE(lines.empty()) << what;
    // One line above the reporting limit is allowed.
    EXPECT_LE(lines.size(), engine::AssetDatabase::kMaxReportedErrors + 1) << what;
    for (const std::string& line : lines) {
        EXPECT_FALSE(line.empty()) << what;
        // Text that is already escaped passes through SafeText unchanged, so equality shows that
        // the line was escaped before it got here.
        EXPECT_EQ(engine::SafeText(line), line)
            << what << ": raw control bytes or invalid UTF-8 in " << line.substr(0, 300);
        EXPECT_LT(line.size(), 4000u) << what << ": " << line.substr(0, 300);
    }
}

// Templates handed to ValidateRun along with the scene names. The HUD entry names no carried type;
// the others do.
std::vector<engine::TemplateUse> CodeTemplates() {
    return {engine::TemplateUse{AssetPath::HudPath, {}, {}},
            engine::TemplateUse::Carrying<Item>(AssetPath::ResourceItemPath),
            engine::TemplateUse::Carrying<MoneyProperty>(AssetPath::MoneyItemPath),
            engine::TemplateUse::Carrying<BorderArrow>(BorderArrowFactory::BorderArrowPath),
            engine::TemplateUse::Carrying<ArrowsContainer>(BorderArrowFactory::ArrowsContainerPath)};
}

class InputFuzz : public ::testing::Test {
protected:
    // Works on a private copy of the assets, so the tests can overwrite files without touching the
    // source tree.
    InputFuzz() {
        fs::copy(SHOPFLOOR_DEFAULT_ASSETS, assets, fs::copy_options::recursive);
        RegisterGameComponents(registry);
        for (const auto& entry : fs::recursive_directory_iterator(assets)) {
            if (entry.path().extension() != ".json") continue;
            const std::string relative = fs::relative(entry.path(), assets).string();
            if (relative == "scenes/BootScene.json") continue;
            files.push_back(relative);
        }
        std::sort(files.begin(), files.end());  // the same order on every machine
    }

    // Validates as the game does before a run; "" when accepted.
    std::vector<std::string> Refusal(const std::string& mainScene) {
        engine::AssetDatabase database(assets, registry);
        try {
            database.ValidateRun({BootstrapState::BootSceneName, mainScene}, CodeTemplates());
        } catch (const engine::AssetError& e) {
            return e.Lines();
        }
        return {};
    }

    // Must stay above assets, whose initialiser uses it.
    testsupport::TempDir dir;
    fs::path assets = dir / "assets";
    engine::ComponentRegistry registry;
    std::vector<std::string> files;
};

TEST_F(InputFuzz, MutatedScenesAndTemplatesAreAcceptedOrRefusedClearly) {
    Mutator mutate(20261224);
    int refused = 0, accepted = 0, played = 0;
    for (int i = 0; i < 240; ++i) {
        const std::string file = files[mutate.Below(files.size())];
        const std::string original = ReadText(assets / file);
        // About one case in three damages bytes, mostly hitting the parser; the others stay close
        // to valid JSON and reach the checks behind it.
        const std::string text = mutate.Below(3) == 0 ? mutate.MutateBytes(original) : mutate.MutateJson(original);
        WriteText(assets / file, text);
        // A mutated scene is loaded as the main scene; a mutated template with the shop, which uses them all.
        const std::string scene = file.starts_with("scenes/") ? fs::path(file).stem().string() : "MainGameScene";
        const std::vector<std::string> lines = Refusal(scene);
        const std::string what = "case " + std::to_string(i) + " (" + file + ")";
        if (!lines.empty()) {
            ++refused;
            ExpectClearRefusal(lines, what);
        } else {
            ++accepted;
            // Every fourth accepted file is played for a moment: odd values that
            // load must not crash the game either.
            if (accepted % 4 == 1) {
                ++played;
                testsupport::ExpectLoggedErrors();
                CommandLine options;
                options.headless = true;
                options.seconds = 3;
                options.scene = scene;
                options.assets = assets.string();
                // A save file per case, so no run starts from what another one left.
                options.save = (dir / ("save" + std::to_string(i) + ".db")).string();
                std::ostringstream out, err;
                const int code = RunHeadless(options, out, err);
                EXPECT_TRUE(code == 0 || code == 2) << what << ": exit " << code << "\n" << err.str();
            }
        }
        // Restored before the break and before the next case, so each case has exactly one damaged
        // file and MutateJson gets text that parses.
        WriteText(assets / file, original);
        if (HasFailure()) break;  // one broken case says enough
    }
    RecordProperty("refused", refused);
    RecordProperty("accepted", accepted);
    RecordProperty("played", played);
    // These bounds keep the test meaningful: a mutator that is too weak or too destructive would
    // otherwise pass without testing much.
    EXPECT_GT(refused, 100) << "the mutations reach the checks";
    EXPECT_GT(accepted, 5) << "some mutations leave a file that loads";
    EXPECT_GT(played, 1);
}

TEST_F(InputFuzz, MutatedReplaysAreAcceptedOrRefusedOnOneLine) {
    const std::string base =
        "# walk and press\n1.0 key_down M\n1.1 key_up M\n2.0 axis 0.5 1\n4.0 axis 0 0\n5.0 pointer_down 640 360\n"
        "5.2 pointer_up 640 360\n6.0 click Hud/SafeArea/SomeButton\n";
    Mutator mutate(7);
    int refused = 0;
    for (int i = 0; i < 300; ++i) {
        std::string text = mutate.MutateBytes(base);
        // A UTF-8 byte order mark, in about one case in four.
        if (mutate.Below(4) == 0) text.insert(0, "\xEF\xBB\xBF");
        // An overlong key name. The 300-character limit below holds for it too, so a message can't
        // repeat the name in full.
        if (mutate.Below(8) == 0) text += "9 key_down " + std::string(5000, 'Q') + "\n";
        try {
            // The parsed script is dropped; returning without an exception is all that acceptance
            // means here.
            ReplayScript::Parse(text, "fuzz.replay");
        } catch (const std::runtime_error& e) {
            ++refused;
            const std::string line = e.what();
            EXPECT_EQ(line.find('\n'), std::string::npos) << line;
            EXPECT_EQ(engine::SafeText(line), line) << line;
            EXPECT_LT(line.size(), 300u) << line.substr(0, 300);
            EXPECT_TRUE(line.starts_with("fuzz.replay:")) << line;
        }
    }
    EXPECT_GT(refused, 50);
    // At least one mutated script has to be accepted.
    EXPECT_LT(refused, 300);
}

// The real executable, a few times: exit codes and what reaches stderr.
TEST_F(InputFuzz, TheGameExitsWithZeroOrTwoAndOneLinePerError) {
    Mutator mutate(99);
    const fs::path replay = dir / "fuzz.replay";
    for (int i = 0; i < 6; ++i) {
        const std::string file = i % 2 == 0 ? "scenes/ShopfloorPlayground.json" : files[mutate.Below(files.size())];
        const std::string original = ReadText(assets / file);
        // The first run keeps its scene intact, so only the replay is mutated there.
        WriteText(assets / file, i == 0 ? original : mutate.MutateJson(original));
        WriteText(replay, mutate.MutateBytes("1.1 axis 0 1\n3 axis 0 0\n3.5 key_down M\n"));
        const fs::path out = dir / "out.txt", err = dir / "err.txt";
        // The quotes keep paths with spaces whole for the shell. A hang ends after 120 seconds
        // with exit code 124, which the check below rejects.
        const std::string command = "timeout 120 '" + std::string(SHOPFLOOR_BINARY) +
                                    "' --headless --dev --seconds 3 --scene ShopfloorPlayground --assets '" +
                                    assets.string() + "' --save '" + (dir / "exe.db").string() + "' --replay '" +
                                    replay.string() + "' >'" + out.string() + "' 2>'" + err.string() + "'";
        const int status = std::system(command.c_str());
        // system returns a wait status, not an exit code. A crash shows up either here or as a
        // code other than 0 and 2.
        ASSERT_TRUE(WIFEXITED(status)) << command;
        const int code = WEXITSTATUS(status);
        const std::string errors = ReadText(err);
        EXPECT_TRUE(code == 0 || code == 2) << file << ": exit " << code << "\n" << errors;
        // On a refusal stderr holds nothing but prefixed error lines, at least one, and stdout
        // stays empty.
        if (code == 2) {
            std::istringstream lines(errors);
            int count = 0;
            for (std::string line; std::getline(lines, line); ++count) {
                EXPECT_TRUE(line.starts_with("shopfloor: ")) << line;
                EXPECT_EQ(engine::SafeText(line), line);
            }
            EXPECT_GE(count, 1);
            EXPECT_TRUE(ReadText(out).empty());
        } else if (code == 0) {
            const std::string summary = ReadText(out);
            // The whole of stdout must be one JSON value; accept also rejects extra text after it.
            EXPECT_TRUE(Json::accept(summary)) << summary;
        }
        WriteText(assets / file, original);
    }
}

}  // namespace
}  // namespace shopfloor
