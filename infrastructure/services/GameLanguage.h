#pragma once
// The game's language, Chinese or English, as every layer reads it. The meta
// layer's LocalizationManager is the one kind of it (it chooses the language,
// keeps the choice and holds the fonts); the game logic reads the language and
// hears of a change here, without including meta/. One instance per run: the
// first made; none before it is made, and then texts stay Chinese.
#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace shopfloor {

// A text in both languages; each pair says the same thing.
struct LocalizedText {
    const char* zh;
    const char* en;
};

namespace Texts {
// The texts of the code's own table that the game logic shows; the rest are
// in meta/localization/LocalizedTexts.h.
// Followed by the level number.
inline constexpr LocalizedText LevelPrefix{"等级 ", "LEVEL "};
// An upgrade row at its last level.
inline constexpr LocalizedText MaxLevel{"最高", "MAX"};
}  // namespace Texts

class GameLanguage : public engine::Component {
public:
    // The run's language, or null before one is made.
    static GameLanguage* Current();
    // The current language, Chinese without an instance.
    static bool IsChinese() {
        const GameLanguage* current = Current();
        return !current || current->Chinese();
    }
    // A text of the code's table in the current language.
    static std::string Text(const LocalizedText& text) { return IsChinese() ? text.zh : text.en; }

    // Raised after every change of the language.
    engine::Event<> LanguageChangedEvent;

protected:
    virtual bool Chinese() const = 0;
    // Makes this the run's language unless another one is; false if another is.
    bool BecomeCurrent();
    void OnDestroy() override;
};

}  // namespace shopfloor
