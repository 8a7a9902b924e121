/*
 * Checks where saved data goes, first as the environment decides it and then under an explicit
 * override. ScopedEnv sets the variables a test needs and puts the old values back, so the
 * machine's own settings neither affect the results nor stay changed.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "engine/platform/Paths.h"

namespace {

// Sets or unsets an environment variable for the scope, restoring it after.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : _name(name) {
        // Copied into a string before the change, because the pointer from getenv may stop being
        // valid once the variable is set again.
        if (const char* old = std::getenv(name)) _old = old;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~ScopedEnv() {
        if (_old)
            setenv(_name, _old->c_str(), 1);
        else
            unsetenv(_name);
    }
    // A copy would restore the variable a second time.
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    const char* _name;
    std::optional<std::string> _old;
};

}  // namespace

TEST(Paths, PersistentDataPathFollowsXdgDataHomeOnlyWhenAbsolute) {
    struct Case {
        const char* xdg;
        const char* expected;
    };
    const Case cases[] = {
        {"/data/xdg", "/data/xdg/shopfloor"},
        {"relative/xdg", "/home/player/.local/share/shopfloor"},
        {"", "/home/player/.local/share/shopfloor"},
        {nullptr, "/home/player/.local/share/shopfloor"},
    };
    ScopedEnv home("HOME", "/home/player");
    for (const Case& c : cases) {
        ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
        EXPECT_EQ(engine::Paths::PersistentDataPath(), c.expected) << (c.xdg ? c.xdg : "(unset)");
    }
}

TEST(Paths, AnOverrideWinsUntilCleared) {
    ScopedEnv xdg("XDG_DATA_HOME", "/data/xdg");
    engine::Paths::SetPersistentDataPath("/tmp/here");
    // The override is used as given, with no shopfloor folder added.
    EXPECT_EQ(engine::Paths::PersistentDataPath(), "/tmp/here");
    EXPECT_EQ(engine::Paths::DefaultSavePath(), "/tmp/here/save.db");
    engine::Paths::SetPersistentDataPath({});
    EXPECT_EQ(engine::Paths::DefaultSavePath(), "/data/xdg/shopfloor/save.db");
}
