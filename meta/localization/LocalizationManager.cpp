/*
 * Decides the game's language at startup, stores a change of it, and writes the matching string,
 * colour or sprite into UI parts. Awake settles isChinese from the preferences or the system
 * locale; SetChinese changes it later and raises LanguageChangedEvent. The static setters read the
 * language when called, so a part follows a change only if its owner calls them again.
 */
#include "meta/localization/LocalizationManager.h"

#include <optional>

#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/platform/Platform.h"
#include "engine/store/Prefs.h"

namespace shopfloor {

void LocalizationManager::Awake() {
    // A duplicate leaves before it is kept across scenes or reads the preferences.
    if (!BecomeCurrent()) {
        GetWorld().Destroy(&GetSceneObject());
        return;
    }
    GetWorld().DontDestroyOnLoad(&GetSceneObject());
    // Made in the boot scene before the services: the preferences are read directly.
    if (const std::optional<int> stored = engine::Prefs::Store().GetInt(LanguageKey)) {
        // Any stored value other than 1 counts as Chinese.
        isChinese = *stored != 1;
    } else {
        isChinese = IsChineseLocale(engine::Platform::SystemLocale());
    }
}

bool LocalizationManager::IsChineseLocale(std::string_view locale) {
    if (locale.substr(0, 2) != "zh") return false;
    // "zh" must be the whole language part: "zh_CN" passes, "zha" does not. The size test comes
    // first so that locale[2] exists.
    return locale.size() == 2 || locale[2] == '_' || locale[2] == '.' || locale[2] == '@' || locale[2] == '-';
}

void LocalizationManager::SetChinese(bool chinese) {
    isChinese = chinese;
    engine::Prefs::Store().SetInt(LanguageKey, chinese ? 0 : 1);
    engine::Prefs::Store().Flush();
    // Raised last, because listeners read the new language while they handle the event.
    LanguageChangedEvent.Raise();
}

void LocalizationManager::SetTextSrcByLanguageType(engine::UiText* text, const ChinesizeStringGroup& group) {
    // Texts carry no font of their own here, so only the string changes.
    SetTextSrcByLanguageType(text, group.chinesizeStr, group.englishStr);
}

void LocalizationManager::SetTextSrcByLanguageType(engine::UiText* text, const std::string& chinStr,
                                                   const std::string& englishStr) {
    if (text) text->text = IsChinese() ? chinStr : englishStr;
}

void LocalizationManager::SetTextColorByLanguageType(engine::UiText* text, const ChinesizeColorGroup& group) {
    if (text) text->color = IsChinese() ? group.chinesizeColor : group.englishColor;
}

void LocalizationManager::SetImgSrcByLanguageType(engine::UiImage* image, const ChinesizeSpriteGroup& group) {
    if (image) image->sprite = IsChinese() ? group.chinesizeSprite : group.englishSprite;
}

}  // namespace shopfloor
