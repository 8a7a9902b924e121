#pragma once
// Music and vibration switches, kept in the preferences ("SetSound",
// "SetVertial": 0 on, 1 off). The game stands still while the panel is open
// (time scale 0); Escape opens and closes it. The quit button ends the game;
// the language button switches between Chinese and English.
#include "engine/assets/Fields.h"
#include "meta/MetaPanel.h"

namespace shopfloor {

class UiCanvas_Setting : public MetaPanel {
public:
    engine::Ref<engine::UiButton> BtnMusicOn;
    engine::Ref<engine::UiButton> BtnMusicOff;
    engine::Ref<engine::UiButton> BtnVertialOn;
    engine::Ref<engine::UiButton> BtnVertialOff;
    engine::Ref<engine::UiButton> BtnQuit;
    // Switches between Chinese and English.
    engine::Ref<engine::UiButton> BtnLanguage;

    UiCanvas_Setting() : MetaPanel(ClientEventType::OpenSettingPanel) {}

    void OnClickMusicOn();
    void OnClickMusicOff();
    void OnClickVertialOn();
    void OnClickVertialOff();
    void OnClickQuit();
    void OnClickLanguage();

    static void Describe(engine::Fields<UiCanvas_Setting>& f) {
        f.Field("BtnClose", &UiCanvas_Setting::BtnClose).Required();
        f.Field("BtnMusicOn", &UiCanvas_Setting::BtnMusicOn).Required();
        f.Field("BtnMusicOff", &UiCanvas_Setting::BtnMusicOff).Required();
        f.Field("BtnVertialOn", &UiCanvas_Setting::BtnVertialOn).Required();
        f.Field("BtnVertialOff", &UiCanvas_Setting::BtnVertialOff).Required();
        f.Field("BtnQuit", &UiCanvas_Setting::BtnQuit);
        f.Field("BtnLanguage", &UiCanvas_Setting::BtnLanguage);
    }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void Open(const std::vector<std::any>& param) override;
    void OnShown() override;
    void OnHidden() override;

private:
    void ShowSwitches();

    std::uint64_t _shownFrame = 0;
    std::uint64_t _hiddenFrame = 0;
    float _timeScaleBefore = 1;
    bool _paused = false;
};

}  // namespace shopfloor
