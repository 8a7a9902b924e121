/*
 * Checks where the default assets folder is looked up, what the version option prints, how error
 * output is copied and which runs show an error box. The folder test works on a temporary tree.
 * The others feed string streams and argument lists straight to the functions, so no game or
 * window is started. The error tests take the three parts apart: the stream that keeps its text,
 * the text cut down for the box, and the choice by command line.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "app/BuildVersion.h"
#include "app/CommandLine.h"
#include "app/RunSetup.h"
#include "app/StartErrors.h"
#include "tests/support/TestSupport.h"

namespace shopfloor {
namespace {

namespace fs = std::filesystem;

TEST(Install, TheAssetsFolderFollowsTheBinary) {
    testsupport::TempDir dir;
    // Only these two folders are made. The "moved" and "no-such-build" paths below do not exist,
    // and the lookup must still give an answer for them.
    fs::create_directories(dir / "build");
    fs::create_directories(dir / "prefix/bin");
    // The build folder named through another path (a symbolic link) is still it.
    fs::create_directory_symlink(dir / "build", dir / "build-link");
    const fs::path source = dir / "src/assets";
    const fs::path installed = "../share/shopfloor";
    struct Case {
        fs::path executable;
        fs::path buildFolder;
        fs::path folder;
        bool installed;
    };
    const Case cases[] = {
        {dir / "build/shopfloor", dir / "build", source, false},
        {dir / "build/shopfloor_tests", dir / "build-link", source, false},
        {dir / "prefix/bin/shopfloor", dir / "build", dir / "prefix/share/shopfloor", true},
        // The prefix copied elsewhere, the build folder gone.
        {dir / "moved/bin/shopfloor", dir / "no-such-build", dir / "moved/share/shopfloor", true},
        {dir / "prefix/bin/shopfloor", {}, dir / "prefix/share/shopfloor", true},
    };
    for (const Case& c : cases) {
        const DefaultAssets found = DefaultAssetsFor(c.executable, c.buildFolder, source, installed);
        // Paths compare by their text, so "prefix/bin/../share/shopfloor" would not match: the
        // result has to come back already resolved.
        EXPECT_EQ(found.folder, c.folder) << c.executable;
        EXPECT_EQ(found.installed, c.installed) << c.executable;
    }
}

TEST(Install, VersionPrintsTheProjectVersionAndCommit) {
    const char* argv[] = {"shopfloor", "--version"};
    CommandLine options;
    std::ostringstream out, err;
    ASSERT_EQ(ParseCommandLine(2, argv, options, out, err), 0);
    EXPECT_EQ(err.str(), "");
    EXPECT_EQ(out.str(), "shopfloor " + VersionText() + "\n");
    // Searching backwards from position 0 can only match at the start, so this tests for a prefix.
    EXPECT_EQ(VersionText().rfind(GameVersion(), 0), 0u);
    if (BuildCommit()[0] != '\0') {
        EXPECT_EQ(VersionText(), std::string(GameVersion()) + " (commit " + BuildCommit() + ")");
    }
}

TEST(StartErrors, TheCopyPassesEverythingOnAndKeepsIt) {
    std::ostringstream terminal;
    CopiedStream errors(terminal);
    errors << "shopfloor: assets folder \"x\" does not exist\n";
    errors.put('!');
    // Text, a single character and a formatted number can reach the stream buffer by different
    // calls; each has to arrive in both places, in order.
    errors << 42 << std::flush;
    EXPECT_EQ(terminal.str(), "shopfloor: assets folder \"x\" does not exist\n!42");
    EXPECT_EQ(errors.Text(), terminal.str());
}

TEST(StartErrors, TheBoxShowsTheLinesAsWrittenAndCountsTheRest) {
    EXPECT_EQ(ErrorBoxText("shopfloor: one\n"), "shopfloor: one");
    EXPECT_EQ(ErrorBoxText("a\nb\nc\n", 3), "a\nb\nc");
    EXPECT_EQ(ErrorBoxText("a\nb\nc\nd\n", 2), "a\nb\n(2 more lines on stderr)");
    // The last line counts without a closing newline: three lines less the two shown leave one, in
    // the singular.
    EXPECT_EQ(ErrorBoxText("a\nb\nc", 2), "a\nb\n(1 more line on stderr)");
    EXPECT_EQ(ErrorBoxText(""), "");
}

TEST(StartErrors, OnlyAWindowRunAPlayerStartedShowsABox) {
    struct Case {
        std::vector<const char*> args;
        bool box;
    };
    const Case cases[] = {
        {{"shopfloor"}, true},
        {{"shopfloor", "--seconds", "5"}, true},
        {{"shopfloor", "--headless"}, false},
        {{"shopfloor", "--screenshot", "out.png"}, false},
    };
    for (const Case& c : cases) {
        CommandLine options;
        std::ostringstream out, err;
        // The list has no null at its end, so the parser must go by the count.
        ASSERT_FALSE(ParseCommandLine(static_cast<int>(c.args.size()), c.args.data(), options, out, err));
        EXPECT_EQ(ShowsErrorBox(options), c.box) << c.args.back();
    }
}

}  // namespace
}  // namespace shopfloor
