#pragma once
// Localization: the language, the components that follow it and the code's
// table of texts.
//
// The game's language, Chinese or English, and the fonts of each. One
// instance, kept across scene loads; a second one removes itself. The choice
// of the settings panel is kept in the preferences under "SetLanguage"
// (0 Chinese, 1 English); until one is made, the system's locale decides
// (Chinese for a "zh" locale, English otherwise).
#include <string>

#include "engine/assets/Fields.h"
#include "engine/core/Event.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "infrastructure/services/GameLanguage.h"
#include "meta/localization/LocalizedTexts.h"

namespace shopfloor {

struct ChinesizeStringGroup {
    std::string chinesizeStr;
    std::string englishStr;
    static void Describe(engine::Fields<ChinesizeStringGroup>& f) {
        f.Field("chinesizeStr", &ChinesizeStringGroup::chinesizeStr)
            .Field("englishStr", &ChinesizeStringGroup::englishStr);
    }
};

struct ChinesizeSpriteGroup {
    std::string chinesizeSprite;
    std::string englishSprite;
    static void Describe(engine::Fields<ChinesizeSpriteGroup>& f) {
        f.Field("chinesizeSprite", &ChinesizeSpriteGroup::chinesizeSprite);
        f.Field("englishSprite", &ChinesizeSpriteGroup::englishSprite);
    }
};

struct ChinesizeColorGroup {
    engine::Color chinesizeColor;
    engine::Color englishColor;
    static void Describe(engine::Fields<ChinesizeColorGroup>& f) {
        f.Field("chinesizeColor", &ChinesizeColorGroup::chinesizeColor)
            .Field("englishColor", &ChinesizeColorGroup::englishColor);
    }
};

class LocalizationManager : public GameLanguage {
public:
    static constexpr const char* LanguageKey = "SetLanguage";

    // The instance; null before one is made (then texts stay Chinese).
    // IsChinese() and Text() are the language's (GameLanguage).
    static LocalizationManager* Instance() { return dynamic_cast<LocalizationManager*>(Current()); }
    // "zh" or "en".
    static const char* LanguageCode() { return IsChinese() ? "zh" : "en"; }
    // Whether a locale name ("zh_CN.UTF-8", "en_US", "C") is Chinese.
    static bool IsChineseLocale(std::string_view locale);

    bool isChinese = true;
    // Font names; the renderer's one font covers both languages, so these are
    // only handed on where a text has a font to set.
    std::string FontChinese;
    std::string FontEnglish;
    // Switches the language, keeps it in the preferences and tells every text.
    void SetChinese(bool chinese);

    static void SetTextSrcByLanguageType(engine::UiText* text, const ChinesizeStringGroup& group);
    static void SetTextSrcByLanguageType(engine::UiText* text, const std::string& chinStr,
                                         const std::string& englishStr);
    static void SetTextColorByLanguageType(engine::UiText* text, const ChinesizeColorGroup& group);
    static void SetImgSrcByLanguageType(engine::UiImage* image, const ChinesizeSpriteGroup& group);

    static void Describe(engine::Fields<LocalizationManager>& f) {
        f.Field("isChinese", &LocalizationManager::isChinese);
        f.Field("FontChinese", &LocalizationManager::FontChinese)
            .Field("FontEnglish", &LocalizationManager::FontEnglish);
    }

protected:
    void Awake() override;
    bool Chinese() const override { return isChinese; }
};

}  // namespace shopfloor
