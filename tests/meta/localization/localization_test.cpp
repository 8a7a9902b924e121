/*
 * Checks that texts, colours and visibility follow the chosen language, and how the system locale
 * is read. The scene tests build small JSON scenes or load real panels, switch the language
 * through LocalizationManager or the settings button, and read the UiText and the active flags
 * back. The choice is kept in the preferences, so it survives a restart. The locale tests need no
 * scene, but one of them changes the environment of the whole process and has to put it back.
 */
#include <gtest/gtest.h>

#include "meta/localization/LocalizationCompent.h"
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/Platform.h"
#include "engine/store/Prefs.h"
#include "meta/localization/LocalizationManager.h"
#include "tests/meta/BoostsFixture.h"

namespace shopfloor::testing {
namespace {

// The language manager as a scene object, to be joined with the other objects by commas.
const char* Manager = R"({"name": "Localization", "components": [{"type": "LocalizationManager"}]})";

// Builds one JSON object with a text and its localization component. The arguments go in
// unescaped, so a quote in the name or text would break the JSON. The last one is a list of fields
// without outer braces, and it must not be empty, as it follows a comma.
std::string Text(const std::string& name, const std::string& text, const std::string& localization) {
    return R"({"name": ")" + name + R"(", "components": [{"type": "UiText", "text": ")" + text +
           R"("}, {"type": "LocalizationCompent", )" + localization + "}]}";
}

class LocalizationTest : public BoostsFixture {
protected:
    std::string Shown(const std::string& path) { return Get<engine::UiText>(path).text; }
};

TEST_F(LocalizationTest, TextsFollowTheLanguageAndItsSwitch) {
    LoadAds(
        "XiaoMi",
        std::string(Manager) + ", " +
            Text("Title", "",
                 R"("selectType": "Switch", "_chinesizeStringGroup": {"chinesizeStr": "设置", "englishStr": "Settings"},
                                "switchTextColor": true, "chinesizeColorGroup": {"chinesizeColor": "#ff0000", "englishColor": "#0000ff"})") +
            ", " + Text("Lines", "", R"("selectType": "Switch", "useSwitchLine": true, "switchChar": "|",
                                "_chinesizeStringGroup": {"chinesizeStr": "一|二|三", "englishStr": "one two"})") +
            ", " + Text("ChineseOnly", "中", R"("disableSelfInEnglish": true)"));
    Frames(1);
    EXPECT_EQ(Shown("Title"), "设置") << "a fresh install plays in Chinese";
    EXPECT_EQ(Get<engine::UiText>("Title").color, (engine::Color{1, 0, 0, 1}));
    // Each switch character becomes a line break, so two markers give three lines.
    EXPECT_EQ(Shown("Lines"), "一\n二\n三");
    EXPECT_TRUE(Object("ChineseOnly").ActiveSelf());

    // No frame runs between the switch and the checks, so the manager itself must update the
    // texts.
    LocalizationManager::Instance()->SetChinese(false);
    EXPECT_EQ(Shown("Title"), "Settings") << "at once, not at the next refresh";
    EXPECT_EQ(Get<engine::UiText>("Title").color, (engine::Color{0, 0, 1, 1}));
    EXPECT_EQ(Shown("Lines"), "one two") << "no marker, no change";
    EXPECT_FALSE(Object("ChineseOnly").ActiveSelf());
    // English is stored as 1.
    EXPECT_EQ(engine::Prefs::Store().GetInt(LocalizationManager::LanguageKey), 1);

    // The choice is kept, and read before any service exists (the manager lives in the boot scene).
    AllServices::Container().Reset();
    // With the services gone, the language can only come from the preferences.
    Restart();
    Frames(1);
    EXPECT_FALSE(LocalizationManager::IsChinese());
    EXPECT_EQ(Shown("Title"), "Settings");
}

// Hiding by language works both ways round: an object hidden in one language
// is shown again when the other returns, and an object the game hid itself
// stays hidden.
TEST_F(LocalizationTest, AnObjectHiddenByLanguageIsShownAgainWhenTheOtherLanguageReturns) {
    // Covers a text for each language, an image, and a text that the game itself will hide.
    LoadAds("XiaoMi", std::string(Manager) + ", " + Text("ChineseOnly", "中", R"("disableSelfInEnglish": true)") +
                          ", " + Text("EnglishOnly", "A", R"("disableSelfInChinese": true)") + R"(,
            {"name": "ChineseBadge", "components": [{"type": "UiImage", "sprite": "coin"},
              {"type": "LocalizationCompent", "mytype": "Image", "disableSelfInEnglish": true}]}, )" +
                          Text("ClosedByTheGame", "中", R"("disableSelfInEnglish": true)"));
    Frames(1);
    // Hidden while Chinese is on, when its own language rule would leave it visible. The later
    // return to Chinese must therefore not bring it back.
    Object("ClosedByTheGame").SetActive(false);
    // One digit per object in the order of the names: "1010" means that ChineseOnly and
    // ChineseBadge are shown, EnglishOnly and ClosedByTheGame hidden.
    auto shown = [&] {
        std::string flags;
        for (const char* name : {"ChineseOnly", "EnglishOnly", "ChineseBadge", "ClosedByTheGame"})
            flags += Object(name).ActiveSelf() ? '1' : '0';
        return flags;
    };
    EXPECT_EQ(shown(), "1010");
    // Goes round twice, since an object that forgot why it was hidden could pass the first round
    // and fail the second.
    const std::pair<bool, const char*> steps[] = {{false, "0100"}, {true, "1010"}, {false, "0100"}, {true, "1010"}};
    for (const auto& [chinese, expected] : steps) {
        LocalizationManager::Instance()->SetChinese(chinese);
        Frames(1);
        EXPECT_EQ(shown(), expected) << (chinese ? "back to Chinese" : "to English");
    }
}

TEST_F(LocalizationTest, ASecondManagerRemovesItselfAndTheFirstOutlivesTheScene) {
    LoadAds("XiaoMi",
            std::string(Manager) + R"(, {"name": "Second", "components": [{"type": "LocalizationManager"}]})");
    // The second manager is gone once a frame has run.
    Frames(1);
    EXPECT_EQ(world->FindObjectsOfType<LocalizationManager>().size(), 1u);
    // Compares addresses, so it is the first object that stays, not merely one of the two.
    EXPECT_EQ(&LocalizationManager::Instance()->GetSceneObject(), &Object("Localization"));
    // Living in the persistent scene is what lets the manager outlast the scene that made it.
    EXPECT_EQ(LocalizationManager::Instance()->GetSceneObject().GetScene(), &world->PersistentScene());
}

TEST_F(LocalizationTest, TheSettingsPanelSwitchesEveryPanelText) {
    LoadWith({"UI/Panels/Setting", "UI/Panels/DailyReward", "UI/HudBoosts"}, Manager);
    EventManager::Instance().DispatchClientEvent(ClientEventType::OpenSettingPanel);
    EXPECT_EQ(Shown("Setting/Window/Title"), "设置");
    // The button names the language it switches to, not the current one, so it reads "English"
    // while Chinese is on.
    EXPECT_EQ(Shown("Setting/Window/Language/Switch/Text"), "English");
    EXPECT_EQ(Shown("Boosts/BtnSetting/Text"), "设置");
    Get<engine::UiButton>("Setting/Window/Language/Switch").Click();
    EXPECT_EQ(Shown("Setting/Window/Title"), "Settings");
    EXPECT_EQ(Shown("Setting/Window/Music/Label"), "Music");
    EXPECT_EQ(Shown("Setting/Window/Language/Switch/Text"), "中文");
    EXPECT_EQ(Shown("Boosts/BtnSetting/Text"), "Settings");
    // This panel was still closed at the switch, so its texts must be right the first time it
    // opens.
    EventManager::Instance().DispatchClientEvent(ClientEventType::OpenDailyRewardPanel);
    EXPECT_EQ(Shown("DailyReward/Window/Title"), "Daily Gift") << "a panel never shown before";
    // The same for an object that was inactive at the switch and is activated directly.
    Object("Boosts/Props/PropEarn").SetActive(true);
    EXPECT_EQ(Shown("Boosts/Props/PropEarn/Label"), "2x Coins") << "a prop button hidden at the switch";
}

// The name must be exactly "zh", either alone or followed by a separator such as "_" or "@"; "zhx"
// is a different name although it begins the same way.
TEST(LocalizationLocale, AChineseLocaleIsOneNamedZh) {
    struct Case {
        const char* locale;
        bool chinese;
    };
    for (const Case c : {Case{"zh_CN.UTF-8", true}, Case{"zh", true}, Case{"zh_TW.Big5", true}, Case{"zh@x", true},
                         Case{"zhx", false}, Case{"", false}, Case{"C", false}, Case{"C.UTF-8", false},
                         Case{"en_US.UTF-8", false}, Case{"de_CH", false}}) {
        EXPECT_EQ(LocalizationManager::IsChineseLocale(c.locale), c.chinese) << c.locale;
    }
}

// The checks are all EXPECT and not ASSERT: a failed ASSERT would leave the function before the
// variables are restored, and later tests in the process would see the changed locale.
TEST(LocalizationLocale, LcAllComesBeforeLcMessagesBeforeLang) {
    struct Saved {
        const char* name;
        // Empty optional for a variable that was not set, which is not the same as one set to an
        // empty text.
        std::optional<std::string> value;
    };
    std::vector<Saved> saved;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        // Copied into a string, because the pointer from getenv may become invalid once setenv
        // changes the variable.
        saved.push_back({name, value ? std::optional<std::string>(value) : std::nullopt});
    }
    // The last argument of 1 overwrites a value that is already there.
    setenv("LC_ALL", "", 1);
    setenv("LC_MESSAGES", "zh_CN.UTF-8", 1);
    setenv("LANG", "en_GB.UTF-8", 1);
    EXPECT_EQ(engine::Platform::SystemLocale(), "zh_CN.UTF-8") << "an empty LC_ALL does not count";
    setenv("LC_ALL", "en_US", 1);
    EXPECT_EQ(engine::Platform::SystemLocale(), "en_US");
    // With both stronger variables removed, LANG decides.
    unsetenv("LC_ALL");
    unsetenv("LC_MESSAGES");
    EXPECT_EQ(engine::Platform::SystemLocale(), "en_GB.UTF-8");
    unsetenv("LANG");
    EXPECT_EQ(engine::Platform::SystemLocale(), "");
    for (const Saved& s : saved) {
        if (s.value) {
            setenv(s.name, s.value->c_str(), 1);
        } else {
            // A variable that was not set before is removed again rather than left empty.
            unsetenv(s.name);
        }
    }
}

}  // namespace
}  // namespace shopfloor::testing
