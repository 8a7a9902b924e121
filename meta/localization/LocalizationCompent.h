#pragma once
// On a UI text or image: the Chinese or English string, picture and colour,
// or the object hidden in one language and shown again in the other. It
// refreshes on its first frame, whenever it is shown, when the language
// changes and, with `update`, every `intervalSeconds`.
#include "engine/assets/Fields.h"
#include "engine/scene/Component.h"
#include "meta/localization/LocalizationManager.h"

namespace shopfloor {

class LocalizationCompent : public engine::Component {
public:
    enum class MyType { Text = 0, Image = 1 };
    enum class FuncType { Disable = 0, Switch = 1 };

    MyType mytype = MyType::Text;
    FuncType selectType = FuncType::Disable;
    ChinesizeStringGroup _chinesizeStringGroup;
    ChinesizeSpriteGroup _chinesizeSpriteGroup;
    bool disableSelfInEnglish = false;
    bool disableSelfInChinese = false;
    bool useSwitchLine = false;
    std::string switchChar;
    bool switchTextColor = false;
    ChinesizeColorGroup chinesizeColorGroup;
    bool update = false;
    float intervalSeconds = 1;
    float counter = 0;

    void UpdateChinesize();

    static void Describe(engine::Fields<LocalizationCompent>& f);

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnLanguageChanged() { UpdateChinesize(); }
    void HideByLanguage();

    engine::Ref<LocalizationManager> _manager;
    // The object was hidden for the language: shown again when the other returns.
    bool _hiddenByLanguage = false;
};

}  // namespace shopfloor

template <>
struct engine::EnumNames<shopfloor::LocalizationCompent::MyType> {
    static constexpr std::pair<shopfloor::LocalizationCompent::MyType, const char*> Table[] = {
        {shopfloor::LocalizationCompent::MyType::Text, "Text"},
        {shopfloor::LocalizationCompent::MyType::Image, "Image"}};
};
template <>
struct engine::EnumNames<shopfloor::LocalizationCompent::FuncType> {
    static constexpr std::pair<shopfloor::LocalizationCompent::FuncType, const char*> Table[] = {
        {shopfloor::LocalizationCompent::FuncType::Disable, "Disable"},
        {shopfloor::LocalizationCompent::FuncType::Switch, "Switch"}};
};
