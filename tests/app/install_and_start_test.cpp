#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "app/BuildVersion.h"
#include "app/CommandLine.h"
#include "app/RunSetup.h"
#include "tests/support/TestSupport.h"

namespace shopfloor {
namespace {

namespace fs = std::filesystem;

TEST(Install, TheAssetsFolderFollowsTheBinary) {
    testsupport::TempDir dir;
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
    EXPECT_EQ(VersionText().rfind(GameVersion(), 0), 0u);
    if (BuildCommit()[0] != '\0') {
        EXPECT_EQ(VersionText(), std::string(GameVersion()) + " (commit " + BuildCommit() + ")");
    }
}

}  // namespace
}  // namespace shopfloor
