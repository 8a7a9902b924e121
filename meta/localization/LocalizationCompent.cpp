/*
 * Applies the current language to the text or image on the same object, or hides that object in
 * one language. Every trigger (enable, first frame, language change, timer) ends in
 * UpdateChinesize, which picks the component by mytype and then either calls HideByLanguage or has
 * LocalizationManager set the content. The language itself is not stored here but asked for at
 * each refresh.
 */
#include "meta/localization/LocalizationCompent.h"

#include <string>
#include <utility>

#include "engine/assets/FieldCodecs.h"
#include "engine/scene/SceneObject.h"

namespace shopfloor {

void LocalizationCompent::Describe(engine::Fields<LocalizationCompent>& f) {
    f.Field("mytype", &LocalizationCompent::mytype).Field("selectType", &LocalizationCompent::selectType);
    f.Field("_chinesizeStringGroup", &LocalizationCompent::_chinesizeStringGroup);
    f.Field("_chinesizeSpriteGroup", &LocalizationCompent::_chinesizeSpriteGroup);
    f.Field("disableSelfInEnglish", &LocalizationCompent::disableSelfInEnglish);
    f.Field("disableSelfInChinese", &LocalizationCompent::disableSelfInChinese);
    f.Field("useSwitchLine", &LocalizationCompent::useSwitchLine);
    f.Field("switchChar", &LocalizationCompent::switchChar);
    f.Field("switchTextColor", &LocalizationCompent::switchTextColor);
    f.Field("chinesizeColorGroup", &LocalizationCompent::chinesizeColorGroup);
    f.Field("update", &LocalizationCompent::update).Field("intervalSeconds", &LocalizationCompent::intervalSeconds);
}

void LocalizationCompent::Awake() {
    _manager = LocalizationManager::Instance();
    // Subscribed from Awake to OnDestroy and not just while enabled: a hidden object must still
    // hear the change that shows it again.
    if (_manager) _manager->LanguageChangedEvent.Add(this, &LocalizationCompent::OnLanguageChanged);
}

void LocalizationCompent::OnDestroy() {
    // Either object may be destroyed first, so the manager is tested again before unhooking.
    if (_manager) _manager->LanguageChangedEvent.Remove(this, &LocalizationCompent::OnLanguageChanged);
}

void LocalizationCompent::OnEnable() { UpdateChinesize(); }

void LocalizationCompent::Start() { UpdateChinesize(); }

void LocalizationCompent::Update() {
    if (!update) return;
    counter += GetTime().deltaTime;
    if (counter >= intervalSeconds) {
        counter = 0;
        UpdateChinesize();
    }
}

void LocalizationCompent::HideByLanguage() {
    const bool chinese = LocalizationManager::IsChinese();
    engine::SceneObject& self = GetSceneObject();
    // With both flags set, one side holds in either language and the object stays hidden.
    if ((disableSelfInChinese && chinese) || (disableSelfInEnglish && !chinese)) {
        // Only an object shown until now is ours to show again.
        if (self.ActiveSelf()) _hiddenByLanguage = true;
        self.SetActive(false);
    } else if (_hiddenByLanguage) {
        _hiddenByLanguage = false;
        self.SetActive(true);
    }
}

void LocalizationCompent::UpdateChinesize() {
    if (mytype == MyType::Text) {
        auto* text = GetComponent<engine::UiText>();
        if (!text) return;
        if (selectType == FuncType::Disable) {
            HideByLanguage();
            return;
        }
        LocalizationManager::SetTextSrcByLanguageType(text, _chinesizeStringGroup);
        // The marker must not be empty: an empty string is found at every position, so `from`
        // would never advance and the loop below would not end.
        if (useSwitchLine && !switchChar.empty() && text->text.find(switchChar) != std::string::npos) {
            // Split at the marker, joined again with line breaks.
            std::string lines;
            size_t from = 0;
            // With "##" as the marker, "One##Two##Three" is found at 3 and 8, `from` moves to 5
            // and then 10, and the rest, "Three", is appended after the loop without a trailing
            // break.
            for (size_t at = text->text.find(switchChar); at != std::string::npos;
                 at = text->text.find(switchChar, from)) {
                lines.append(text->text, from, at - from).push_back('\n');
                from = at + switchChar.size();
            }
            lines.append(text->text, from, std::string::npos);
            text->text = std::move(lines);
        }
        if (switchTextColor) LocalizationManager::SetTextColorByLanguageType(text, chinesizeColorGroup);
        return;
    }
    auto* image = GetComponent<engine::UiImage>();
    if (!image) return;
    if (selectType == FuncType::Disable) {
        HideByLanguage();
        return;
    }
    LocalizationManager::SetImgSrcByLanguageType(image, _chinesizeSpriteGroup);
}

}  // namespace shopfloor
