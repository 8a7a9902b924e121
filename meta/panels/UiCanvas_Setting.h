#pragma once
// Music and vibration switches, kept in the preferences ("SetSound",
// "SetVertial": 0 on, 1 off). The game stands still while the panel is open
// (time scale 0); Escape opens and closes it. The quit button ends the game;
// the language button switches between Chinese and English. The graphics row
// shows the preset chosen (auto, low or high; "SetGraphics": 0, 1, 2) on one
// of three buttons, and a tap moves on to the next one, saved and drawn at once.
#include "engine/assets/Fields.h"
#include "meta/panels/MetaPanel.h"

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
    // The graphics preset: the button of the current choice is shown.
    engine::Ref<engine::UiButton> BtnGraphicsAuto;
    engine::Ref<engine::UiButton> BtnGraphicsLow;
    engine::Ref<engine::UiButton> BtnGraphicsHigh;

    UiCanvas_Setting() : MetaPanel(ClientEventType::OpenSettingPanel) {}

    void OnClickMusicOn();
    void OnClickMusicOff();
    void OnClickVertialOn();
    void OnClickVertialOff();
    void OnClickQuit();
    void OnClickLanguage();
    void OnClickGraphics();

    static void Describe(engine::Fields<UiCanvas_Setting>& f) {
        f.Field("BtnClose", &UiCanvas_Setting::BtnClose).Required();
        f.Field("BtnMusicOn", &UiCanvas_Setting::BtnMusicOn).Required();
        f.Field("BtnMusicOff", &UiCanvas_Setting::BtnMusicOff).Required();
        f.Field("BtnVertialOn", &UiCanvas_Setting::BtnVertialOn).Required();
        f.Field("BtnVertialOff", &UiCanvas_Setting::BtnVertialOff).Required();
        f.Field("BtnQuit", &UiCanvas_Setting::BtnQuit);
        f.Field("BtnLanguage", &UiCanvas_Setting::BtnLanguage);
        f.Field("BtnGraphicsAuto", &UiCanvas_Setting::BtnGraphicsAuto);
        f.Field("BtnGraphicsLow", &UiCanvas_Setting::BtnGraphicsLow);
        f.Field("BtnGraphicsHigh", &UiCanvas_Setting::BtnGraphicsHigh);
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
    void ShowGraphics();

    std::uint64_t _shownFrame = 0;
    std::uint64_t _hiddenFrame = 0;
    float _timeScaleBefore = 1;
    bool _paused = false;
};

}  // namespace shopfloor
