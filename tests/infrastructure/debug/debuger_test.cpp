/*
 * Checks the exact text that Debuger writes to the engine log and to its mirror file, and the tags
 * that DebugerExtension derives from an object. The settings, the open writer and the file name
 * are static and shared by the whole process, so the fixture resets them around each test. It also
 * pins the clock, which makes time stamps and file names predictable, and captures log lines for
 * comparison.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <fstream>
#include <sstream>
#include <string>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "infrastructure/debug/Debuger.h"
#include "infrastructure/debug/DebugerExtension.h"
#include "tests/support/TestSupport.h"

using engine::LogLevel;
using shopfloor::Debuger;
using shopfloor::DebugerExtension;

namespace {

std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Gives the stamp 14:05:09.123 in log lines; the file name is built from the same moment but
// without the milliseconds.
const engine::DateTime At140509 = {2024, 3, 7, 14, 5, 9, 123};

}  // namespace

class DebugerTest : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }
    // Runs before and after each test. Dropping the writer and the name matters because a chosen
    // file is kept for the run, and the next test would otherwise go on writing into it.
    // LogFileDir is not covered here; savedDir takes care of it.
    static void Reset() {
        Debuger::EnableLog = true;
        Debuger::EnableTime = true;
        Debuger::EnableSave = false;
        Debuger::EnableStack = true;
        Debuger::Prefix = "-> ";
        Debuger::LogFileWriter->reset();
        Debuger::LogFileName->clear();
    }
    // Mirrors into a fresh folder from now on.
    void SaveInto(const testsupport::TempDir& dir) {
        Debuger::EnableSave = true;
        // The directory is kept with a trailing slash, as in the default value.
        Debuger::LogFileDir = dir.Path().string() + "/";
    }
    const std::string& OnlyLine() {
        EXPECT_EQ(log.Lines().size(), 1u);
        // Gives the returned reference something lasting to point to when nothing was logged, so
        // the test fails on its expectation instead of reading an empty list.
        static const std::string none;
        return log.Lines().empty() ? none : log.Lines().back().text;
    }

    engine::ScopedClockPin pin{At140509};
    engine::LogCapture log;
    // Taken while the fixture is constructed, before a test can call SaveInto, and put back in the
    // destructor, which runs after TearDown.
    std::string savedDir = Debuger::LogFileDir;
    ~DebugerTest() override { Debuger::LogFileDir = savedDir; }
};

TEST_F(DebugerTest, DefaultLineHasPrefixTimeAndGreenMessageAndNoFile) {
    // "/DebugerLog/" has 12 characters, so this compares the end of the default directory and
    // ignores the part that differs between machines. It relies on earlier tests having restored
    // the directory.
    EXPECT_EQ(Debuger::LogFileDir->substr(Debuger::LogFileDir->size() - 12), "/DebugerLog/");
    Debuger::Log("x");
    EXPECT_EQ(log.Lines().at(0).level, LogLevel::Info);
    EXPECT_EQ(OnlyLine(), "-> 14:05:09.123 <color=#00ff00>x</color>");
    EXPECT_EQ(Debuger::LogFileWriter, nullptr);
    EXPECT_TRUE(Debuger::LogFileName->empty());
}

TEST_F(DebugerTest, WithoutTimeTheLineHasNoStampAndNoSpace) {
    Debuger::EnableTime = false;
    Debuger::Log("x");
    // The one space left belongs to the prefix; the space after the stamp disappears together with
    // the stamp.
    EXPECT_EQ(OnlyLine(), "-> <color=#00ff00>x</color>");
}

TEST_F(DebugerTest, AnyFormattableValueAndANullText) {
    Debuger::EnableTime = false;
    Debuger::Log(42);
    Debuger::Log(2.5);
    Debuger::Log(std::string("s"));
    Debuger::Log(static_cast<const char*>(nullptr));
    ASSERT_EQ(log.Lines().size(), 4u);
    EXPECT_EQ(log.Lines()[0].text, "-> <color=#00ff00>42</color>");
    EXPECT_EQ(log.Lines()[1].text, "-> <color=#00ff00>2.5</color>");
    EXPECT_EQ(log.Lines()[2].text, "-> <color=#00ff00>s</color>");
    // A null text is logged as an empty message, and the line still appears.
    EXPECT_EQ(log.Lines()[3].text, "-> <color=#00ff00></color>");
}

TEST_F(DebugerTest, TaggedLineFormatsPositionalArguments) {
    Debuger::Log("Shop", "{0} has {1} coins, {0}", "Ann", 30);
    EXPECT_EQ(OnlyLine(),
              "-> 14:05:09.123 <color=#800080ff>Shop</color>::<color=#00ff00>Ann has 30 coins, Ann</color>");
}

TEST_F(DebugerTest, SwitchedOffSilencesInfoButNotWarningsErrorsOrBadFormats) {
    testsupport::ExpectLoggedErrors();
    Debuger::EnableLog = false;
    Debuger::Log("quiet");
    Debuger::Log("Tag", "quiet {0}", 1);
    EXPECT_TRUE(log.Lines().empty());
    // Arguments are formatted before the switch is consulted, so a malformed text or an index
    // without an argument throws even when nothing would be logged.
    EXPECT_THROW(Debuger::Log("Tag", "broken {0", 1), fmt::format_error);
    EXPECT_THROW(Debuger::Log("Tag", "{1}", 1), fmt::format_error);

    Debuger::LogWarning("w");
    Debuger::LogError("e");
    ASSERT_EQ(log.Lines().size(), 2u);
    EXPECT_EQ(log.Lines()[0].level, LogLevel::Warning);
    EXPECT_EQ(log.Lines()[0].text, "-> 14:05:09.123 <color=#ffff00ff>w</color>");
    EXPECT_EQ(log.Lines()[1].level, LogLevel::Error);
    EXPECT_EQ(log.Lines()[1].text, "-> 14:05:09.123 <color=#ff0000ff>e</color>");
}

TEST_F(DebugerTest, ErrorsGoToTheFileWithAStackEvenWhenStacksAreOff) {
    testsupport::ExpectLoggedErrors();
    testsupport::TempDir dir;
    SaveInto(dir);
    // With stacks off, the information and warning lines must follow each other directly in the
    // file; a trace between them would break the comparison with head.
    Debuger::EnableStack = false;
    Debuger::Log("i");
    Debuger::LogWarning("w");
    Debuger::LogError("e");

    EXPECT_EQ(Debuger::LogFileName, "2024_03_07T14_05_09.log");
    const std::string text = ReadAll(dir / "2024_03_07T14_05_09.log");
    const std::string head =
        "[I]14:05:09.123 <color=#00ff00>i</color>\n"
        "[W]14:05:09.123 <color=#ffff00ff>w</color>\n"
        "[E]14:05:09.123 <color=#ff0000ff>e</color>\n";
    // Has to stop the test on a mismatch: with a text shorter than head, the substr below would
    // throw.
    ASSERT_EQ(text.substr(0, head.size()), head);
    EXPECT_EQ(text.substr(head.size(), 5), "  at ") << "a stack trace follows the error";
}

TEST_F(DebugerTest, WithStacksOnEveryMirroredLineGetsOneAndTheFileStaysForTheRun) {
    testsupport::TempDir dir;
    SaveInto(dir);
    Debuger::Log("first");
    {
        // Moves the clock on for the second line only. Its stamp becomes 14:06:00.000, yet it must
        // land in the file named after the first line.
        engine::ScopedClockPin later({2024, 3, 7, 14, 6, 0, 0});
        Debuger::Log("Tag", "second");
    }
    // Read while the writer is still open, so the lines must already have been flushed when Log
    // returns.
    const std::string text = ReadAll(dir / "2024_03_07T14_05_09.log");
    // Searching backwards from position 0 can only match at the very start, so this is a test for
    // how the text begins.
    EXPECT_EQ(text.rfind("[I]14:05:09.123 <color=#00ff00>first</color>\n  at ", 0), 0u) << text;
    EXPECT_NE(text.find("\n[I]14:06:00.000 <color=#800080ff>Tag</color>::<color=#00ff00>second</color>\n  at "),
              std::string::npos)
        << text;
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 1);
}

TEST_F(DebugerTest, AFileThatCannotBeOpenedCostsOneErrorLinePerAttempt) {
    testsupport::ExpectLoggedErrors();
    testsupport::TempDir dir;
    // The temporary stream closes at the end of this statement, leaving an ordinary file where a
    // parent folder is needed, so the log path beneath it cannot be created.
    std::ofstream(dir / "blocker") << "a file where the folder should be";
    Debuger::EnableSave = true;
    Debuger::LogFileDir = (dir / "blocker" / "DebugerLog").string() + "/";
    Debuger::Log("one");
    Debuger::Log("two");
    EXPECT_EQ(log.Count(LogLevel::Error, "LogToCache() "), 2);
    EXPECT_EQ(log.Count(LogLevel::Error, (dir / "blocker").string()), 2);
    EXPECT_EQ(Debuger::LogFileWriter, nullptr);

    Debuger::LogFileDir = dir.Path().string() + "/";
    // A failed attempt is not remembered: once the directory is usable, the next line opens the
    // file and is mirrored.
    Debuger::Log("three");
    EXPECT_NE(ReadAll(dir / "2024_03_07T14_05_09.log").find("three"), std::string::npos);
}

namespace shoplog {
struct Shop {
    std::string NAME = "Shop";
};
// A field that is not text, to show that its value is formatted into the tag.
struct Counter {
    int NAME = 7;
};
// The field is private and so out of reach for the tag, which falls back to the class name.
class Hidden {
    [[maybe_unused]] std::string NAME = "secret";
};
struct CashDesk {};
template <class T>
struct Box {};
}  // namespace shoplog

TEST_F(DebugerTest, ExtensionTagsWithThePublicNameFieldOrTheClassName) {
    EXPECT_EQ(DebugerExtension::Tag(shoplog::Shop{}), "Shop");
    EXPECT_EQ(DebugerExtension::Tag(shoplog::Counter{}), "7");
    EXPECT_EQ(DebugerExtension::Tag(shoplog::Hidden{}), "Hidden");
    EXPECT_EQ(DebugerExtension::Tag(shoplog::CashDesk{}), "CashDesk");
    // Only the namespace in front of the class itself is removed; the one inside the template
    // argument stays.
    EXPECT_EQ(DebugerExtension::Tag(shoplog::Box<shoplog::CashDesk>{}), "Box<shoplog::CashDesk>");

    Debuger::EnableTime = false;
    DebugerExtension::Log(shoplog::Shop{}, "opened");
    EXPECT_EQ(OnlyLine(), "-> <color=#800080ff>Shop</color>::<color=#00ff00>opened</color>");
}
