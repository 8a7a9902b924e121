/*
 * Holds the choice between Chinese and English, restores it on waking and saves each change if a
 * save service is registered. The setters pick one half of a pair for a widget and skip a null
 * one. They apply once, so a widget already shown has to be set again after a change.
 */
#include "meta/LocalizationManager.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "infrastructure/saveload/ISaveLoadService.h"
#include "infrastructure/services/AllServices.h"

namespace shopfloor {

void LocalizationManager::Awake() {
    // A second instance destroys its own object and returns before it can take over the pointer or
    // read the store.
    if (_instance && _instance.Get() != this) {
        GetWorld().Destroy(&GetSceneObject());
        return;
    }
    _instance = this;
    GetWorld().DontDestroyOnLoad(&GetSceneObject());
    if (auto* store = AllServices::Container().Single<ISaveLoadService>()) {
        int stored = 0;
        // The stored number is 0 for Chinese and 1 for English, and anything but 1 reads as
        // Chinese. Without a stored value the field keeps its setting.
        if (store->TryLoadInt(LanguageKey, stored)) isChinese = stored != 1;
    }
}

void LocalizationManager::OnDestroy() {
    // A duplicate turned away in Awake must not clear the first instance's pointer.
    if (_instance.Get() == this) _instance = nullptr;
}

void LocalizationManager::SetChinese(bool chinese) {
    isChinese = chinese;
    if (auto* store = AllServices::Container().Single<ISaveLoadService>()) store->SaveInt(LanguageKey, chinese ? 0 : 1);
    // Raised last, so handlers run with the new choice already set and saved.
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
