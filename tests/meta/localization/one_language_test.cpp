// One language at a time: every text the main scene shows (HUD, panels,
// world labels, the simulated ads) is in the script of the current language,
// except the few words the localization table lets through.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/platform/Screen.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/UiText.h"
#include "infrastructure/events/EventManager.h"
#include "meta/localization/LocalizationCompent.h"
#include "meta/localization/LocalizationManager.h"
#include "meta/localization/LocalizedTexts.h"
#include "meta/panels/MessageBox_Panel.h"
#include "tests/support/MainSceneFixture.h"

namespace shopfloor::testing {
namespace {

// Code points of a UTF-8 text (the texts are the game's own, well formed).
std::vector<char32_t> CodePoints(const std::string& text) {
    std::vector<char32_t> out;
    for (size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        // The lead byte gives the sequence length, and 0x7f shifted right by that length keeps
        // just its payload bits. For "确" (e7 a1 ae) the length is 3 and the mask 0x0f, so c runs
        // 0x7, 0x1e1, 0x786e as each following byte adds six bits.
        const size_t length = byte < 0x80 ? 1 : byte < 0xe0 ? 2 : byte < 0xf0 ? 3 : 4;
        char32_t c = length == 1 ? byte : byte & (0x7fu >> length);
        for (size_t k = 1; k < length && i + k < text.size(); ++k)
            c = (c << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3fu);
        out.push_back(c);
        i += length;
    }
    return out;
}

// Besides ideographs this takes in CJK punctuation and the full-width forms, so a full-width "？"
// (0xff1f) in an English text counts as Chinese. Signs such as "×" and "▶" fall outside the ranges
// and are neutral in both languages.
bool IsChineseScript(char32_t c) {
    return (c >= 0x3000 && c <= 0x303f) || (c >= 0x3400 && c <= 0x9fff) || (c >= 0xf900 && c <= 0xfaff) ||
           (c >= 0xff00 && c <= 0xffef);
}
// Only the 52 ASCII letters count; digits, spaces and ASCII punctuation belong to neither script.
bool IsLatinLetter(char32_t c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// Turns a run back into bytes so it can be compared with the tables and printed. Three bytes are
// enough because a run holds only ASCII letters or points up to 0xffef, the top of
// IsChineseScript; a range beyond 0xffff there would need a four-byte branch here.
std::string Utf8(const std::vector<char32_t>& run) {
    std::string out;
    for (char32_t c : run) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xc0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3f));
        } else {
            out += static_cast<char>(0xe0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3f));
            out += static_cast<char>(0x80 | (c & 0x3f));
        }
    }
    return out;
}

// The first word of `text` in the other language's script, if any: a run of
// Latin letters in Chinese, a run of Chinese characters in English.
std::optional<std::string> ForeignWord(const std::string& text, bool chinese) {
    const std::vector<char32_t> points = CodePoints(text);
    for (size_t i = 0; i < points.size();) {
        const bool foreign = chinese ? IsLatinLetter(points[i]) : IsChineseScript(points[i]);
        if (!foreign) {
            ++i;
            continue;
        }
        // The run ends at the first point outside the script, so "simulated banner" is looked up
        // as "simulated" first, not as a phrase.
        size_t end = i;
        while (end < points.size() && (chinese ? IsLatinLetter(points[end]) : IsChineseScript(points[end]))) ++end;
        const std::string word = Utf8(std::vector<char32_t>(points.data() + i, points.data() + end));
        // A number suffix passes only straight after a digit: in "1.5k" the k follows 5 and can be
        // let through, while in "k5" it opens the text and is reported. The size test works in
        // bytes, which equal letters here because a Latin run is ASCII.
        const bool afterDigit = i > 0 && points[i - 1] >= '0' && points[i - 1] <= '9';
        bool allowed = false;
        if (chinese) {
            allowed =
                std::find(LatinWordsInChinese.begin(), LatinWordsInChinese.end(), word) != LatinWordsInChinese.end() ||
                (afterDigit && word.size() == 1 &&
                 std::find(NumberSuffixes.begin(), NumberSuffixes.end(), word[0]) != NumberSuffixes.end());
        } else {
            // The whole run must equal a table entry; an allowed word inside a longer run does not
            // excuse the rest.
            allowed = std::find(ChineseWordsInEnglish.begin(), ChineseWordsInEnglish.end(), word) !=
                      ChineseWordsInEnglish.end();
        }
        if (!allowed) return word;
        // An allowed word only moves the scan on, so a foreign word later in the same text is
        // still found.
        i = end;
    }
    return std::nullopt;
}

TEST(ForeignWord, FindsTheOtherScriptAndLetsTheTablesWordsThrough) {
    struct Case {
        const char* text;
        bool chinese;
        std::optional<std::string> found;
    };
    // "X 37" and "English" can pass only through the word table, since no digit stands before
    // them. The full-width question mark shows that punctuation alone is enough to fail an English
    // text.
    const Case cases[] = {{"等级 3", true, std::nullopt},
                          {"LEVEL 3", true, "LEVEL"},
                          {"1.5k", true, std::nullopt},
                          {"k5", true, "k"},
                          {"X 37", true, std::nullopt},
                          {"English", true, std::nullopt},
                          {"模拟横幅广告 · simulated banner", true, "simulated"},
                          {"最高", false, "最高"},
                          {"Quit the game？", false, "？"},
                          {"中文", false, std::nullopt},
                          {"▶ Claim ×2 ¥ 100~150", false, std::nullopt}};
    for (const Case& c : cases) EXPECT_EQ(ForeignWord(c.text, c.chinese), c.found) << c.text;
}

// Sets LC_ALL for one test and puts the test runner's locale back after it.
class ScopedLocale {
public:
    explicit ScopedLocale(const char* locale) {
        // The old value is copied before setenv runs, because the pointer from getenv may no
        // longer be valid afterwards.
        if (const char* old = std::getenv("LC_ALL")) _old = old;
        setenv("LC_ALL", locale, 1);
    }
    ~ScopedLocale() {
        // Unset and set-to-empty are different states, so an empty optional leads to unsetenv
        // rather than to an empty LC_ALL.
        if (_old) {
            setenv("LC_ALL", _old->c_str(), 1);
        } else {
            unsetenv("LC_ALL");
        }
    }

private:
    std::optional<std::string> _old;
};

class OneLanguageTest : public MainSceneFixture {
protected:
    // Two frames run after the dispatch so that the scene has reacted before a caller looks at its
    // texts.
    void Raise(ClientEventType type, const std::vector<std::any>& param = {}) {
        EventManager::Instance().DispatchClientEvent(type, param);
        Frames(2);
    }
    // Every text drawn now that breaks the language, with its object's path.
    std::vector<std::string> Breaches(bool chinese, int& looked) {
        // The layout is built afresh on each call, from the world as it stands now, so a caller
        // must have run its frames first.
        engine::UiLayout layout;
        layout.Build(session->World(), engine::Camera::Main(), engine::Screen::Width(), engine::Screen::Height());
        std::vector<std::string> found;
        for (const engine::UiDrawItem& item : layout.Items()) {
            // Fully transparent and empty texts are skipped, and they do not count in `looked`
            // either.
            if (item.kind != engine::UiDrawItem::Kind::Text || item.color.a <= 0 || item.text->text.empty()) continue;
            ++looked;
            if (auto word = ForeignWord(item.text->text, chinese)) {
                found.push_back(item.text->GetSceneObject().Path() + ": \"" + item.text->text + "\" (" + *word + ")");
            }
        }
        return found;
    }
    // ADD_FAILURE does not stop the test, so one run lists each offending text. `looked` adds up
    // over the calls for the caller's final check.
    void ExpectOneLanguage(bool chinese, const char* when, int& looked) {
        for (const std::string& breach : Breaches(chinese, looked)) ADD_FAILURE() << when << ": " << breach;
    }
};

TEST_F(OneLanguageTest, EveryShownTextIsInTheLanguageTheLocalePicked) {
    struct Case {
        const char* locale;
        bool chinese;
        const char* code;
        bool walk;  // look at every text, or only at the language picked
    };
    // The first two locales walk through the panels; the other two only check that a different
    // region or a missing encoding suffix still picks the right language.
    for (const Case c : {Case{"zh_CN.UTF-8", true, "zh", true}, Case{"C.UTF-8", false, "en", true},
                         Case{"zh_TW", true, "zh", false}, Case{"en_US", false, "en", false}}) {
        SCOPED_TRACE(c.locale);
        // The locale has to be in place before Boot, as the language is expected to follow it. The
        // object lives for one pass of the loop, so LC_ALL is restored on `continue` too.
        ScopedLocale locale(c.locale);
        Boot();
        Frames(120);  // the curtain is gone
        EXPECT_EQ(LocalizationManager::IsChinese(), c.chinese);
        EXPECT_EQ(session->Summary()["language"], c.code);
        if (!c.walk) continue;
        int looked = 0;
        ExpectOneLanguage(c.chinese, "the shop at start", looked);
        // The settings panel is raised last because the quit button pressed next sits in its
        // window.
        for (ClientEventType panel : {ClientEventType::OpenDailyRewardPanel, ClientEventType::OpenAddMoneyPanel,
                                      ClientEventType::OpenSettingPanel}) {
            Raise(panel);
            ExpectOneLanguage(c.chinese, "a panel and its ads", looked);
        }
        // The settings' quit question over the settings.
        Get<engine::UiButton>("SettingPanel/Window/BtnQuit").Click();
        Frames(1);
        ExpectOneLanguage(c.chinese, "the quit question", looked);
        // EndShow answers with the default button, which for an OK/Cancel box is cancel, so the
        // question goes away without a quit.
        MessageBox_Panel::Share()->EndShow();
        Raise(ClientEventType::OpenMoneyPanel, {37});
        Raise(ClientEventType::OpenTryPropPanel, {1});
        Raise(ClientEventType::OpenRewardVideo);
        ExpectOneLanguage(c.chinese, "the money, offer and video panels", looked);
        // Without a lower bound, a walk over an empty layout would find no breach and pass.
        EXPECT_GT(looked, 60) << "the walk saw the texts";

        // Texts not on screen now: every pair of the scene's tables says the
        // same thing in the two scripts.
        for (const LocalizationCompent* text : session->World().FindObjectsOfType<LocalizationCompent>(true)) {
            const ChinesizeStringGroup& group = text->_chinesizeStringGroup;
            // A pair with both halves empty carries no text to check. With only one half empty,
            // ForeignWord finds nothing wrong in it, so the last expectation of the loop is what
            // catches that pair.
            if (group.chinesizeStr.empty() && group.englishStr.empty()) continue;
            const std::string path = text->GetSceneObject().Path();
            EXPECT_EQ(ForeignWord(group.chinesizeStr, true), std::nullopt) << path << ": " << group.chinesizeStr;
            EXPECT_EQ(ForeignWord(group.englishStr, false), std::nullopt) << path << ": " << group.englishStr;
            EXPECT_FALSE(group.chinesizeStr.empty() || group.englishStr.empty()) << path << ": a half-filled pair";
        }
    }
}

TEST(LocalizedTexts, EachPairOfTheCodesTableIsInItsOwnScript) {
    using namespace Texts;
    // The list is written out by hand: a pair added to the table is checked only once it is named
    // here.
    for (const LocalizedText& text : {LevelPrefix, MaxLevel, QuitQuestion, ButtonConfirm, ButtonYes, ButtonCancel,
                                      ButtonLeft, ButtonMiddle, ButtonRight, NoConnection, NoAd, RewardCountdown,
                                      RewardCountdownEnd, RewardEarned, AwayFor, AwayHours, AwayMinutes}) {
        EXPECT_EQ(ForeignWord(text.zh, true), std::nullopt) << text.zh;
        EXPECT_EQ(ForeignWord(text.en, false), std::nullopt) << text.en;
    }
}

}  // namespace
}  // namespace shopfloor::testing
