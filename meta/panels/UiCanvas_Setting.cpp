/*
 * Runs the settings panel and stops the world's time while it is shown. Open leads through
 * MetaPanel::Show to OnShown, which refreshes the switches, saves the time scale and sets it to 0;
 * closing leads through Hide to OnHidden, which puts the scale back. The frame numbers of the last
 * show and hide keep one Escape press from acting twice. Each switch handler changes the buttons
 * and the saved preference together.
 */
#include "meta/panels/UiCanvas_Setting.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/render/Graphics.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "infrastructure/events/EventManager.h"
#include "infrastructure/saveload/RavoTool.h"
#include "meta/localization/LocalizationManager.h"
#include "meta/panels/MessageBox_Panel.h"

namespace shopfloor {

void UiCanvas_Setting::Awake() {
    Bind(BtnMusicOn, &UiCanvas_Setting::OnClickMusicOn);
    Bind(BtnMusicOff, &UiCanvas_Setting::OnClickMusicOff);
    Bind(BtnVertialOn, &UiCanvas_Setting::OnClickVertialOn);
    Bind(BtnVertialOff, &UiCanvas_Setting::OnClickVertialOff);
    Bind(BtnQuit, &UiCanvas_Setting::OnClickQuit);
    Bind(BtnLanguage, &UiCanvas_Setting::OnClickLanguage);
    // The three graphics buttons share one handler, since the next preset follows from the current
    // choice and not from the button pressed.
    Bind(BtnGraphicsAuto, &UiCanvas_Setting::OnClickGraphics);
    Bind(BtnGraphicsLow, &UiCanvas_Setting::OnClickGraphics);
    Bind(BtnGraphicsHigh, &UiCanvas_Setting::OnClickGraphics);
    MetaPanel::Awake();
}

void UiCanvas_Setting::OnDestroy() {
    Unbind(BtnMusicOn, &UiCanvas_Setting::OnClickMusicOn);
    Unbind(BtnMusicOff, &UiCanvas_Setting::OnClickMusicOff);
    Unbind(BtnVertialOn, &UiCanvas_Setting::OnClickVertialOn);
    Unbind(BtnVertialOff, &UiCanvas_Setting::OnClickVertialOff);
    Unbind(BtnQuit, &UiCanvas_Setting::OnClickQuit);
    Unbind(BtnLanguage, &UiCanvas_Setting::OnClickLanguage);
    Unbind(BtnGraphicsAuto, &UiCanvas_Setting::OnClickGraphics);
    Unbind(BtnGraphicsLow, &UiCanvas_Setting::OnClickGraphics);
    Unbind(BtnGraphicsHigh, &UiCanvas_Setting::OnClickGraphics);
    // Destroyed while open, the panel has not gone through OnHidden, so the time scale is restored
    // here; otherwise the world would stay at 0.
    if (_paused) GetWorld().GetTime().timeScale = _timeScaleBefore;
    MetaPanel::OnDestroy();
}

void UiCanvas_Setting::Open(const std::vector<std::any>& param) {
    (void)param;
    // Escape both opens (through the HUD) and closes the panel: one press, one change.
    const std::uint64_t frame = GetWorld().GetTime().frameCount;
    // If Update closed the panel in frame 120, an opening event later in frame 120 is ignored, and
    // one in frame 121 opens it. An event while the panel is shown is ignored too, so the ads are
    // not asked for again.
    if (Shown() || frame == _hiddenFrame) return;
    _shownFrame = frame;
    Show();
}

void UiCanvas_Setting::Update() {
    // The other half of the guard: the Escape press that opened the panel in this frame must not
    // close it as well.
    if (!GetWorld().GetInput().GetKeyDown(engine::Key::Escape) || GetWorld().GetTime().frameCount == _shownFrame)
        return;
    // Escape over the quit question answers it with "cancel" and leaves the settings open.
    if (MessageBox_Panel* box = MessageBox_Panel::Share(); box && box->IsOpen()) {
        box->EndShow();
        return;
    }
    Close();
}

void UiCanvas_Setting::OnShown() {
    ShowSwitches();
    engine::Time& time = GetWorld().GetTime();
    // Saved only on the change from running to paused. Saving again while paused would store 0,
    // and closing would then leave the game standing still.
    if (!_paused) _timeScaleBefore = time.timeScale;
    time.timeScale = 0;
    _paused = true;
}

void UiCanvas_Setting::OnHidden() {
    // Noted before the early return, so that Open sees every hide, paused or not.
    _hiddenFrame = GetWorld().GetTime().frameCount;
    if (!_paused) return;
    GetWorld().GetTime().timeScale = _timeScaleBefore;
    _paused = false;
}

void UiCanvas_Setting::ShowSwitches() {
    const bool music = RavoTool::IsSound();
    BtnMusicOn->GetSceneObject().SetActive(music);
    BtnMusicOff->GetSceneObject().SetActive(!music);
    const bool vibration = RavoTool::IsVertial();
    BtnVertialOn->GetSceneObject().SetActive(vibration);
    BtnVertialOff->GetSceneObject().SetActive(!vibration);
    ShowGraphics();
}

// The graphics buttons are optional fields, so each is tested before use, unlike the music and
// vibration buttons, which are required.
void UiCanvas_Setting::ShowGraphics() {
    const engine::GraphicsPreset choice = engine::Graphics::Choice();
    auto show = [](engine::Ref<engine::UiButton>& button, bool shown) {
        if (button) button->GetSceneObject().SetActive(shown);
    };
    show(BtnGraphicsAuto, choice == engine::GraphicsPreset::Auto);
    show(BtnGraphicsLow, choice == engine::GraphicsPreset::Low);
    show(BtnGraphicsHigh, choice == engine::GraphicsPreset::High);
}

void UiCanvas_Setting::OnClickGraphics() {
    // auto, low, high, auto, ...
    engine::GraphicsPreset next = engine::GraphicsPreset::Auto;
    switch (engine::Graphics::Choice()) {
        case engine::GraphicsPreset::Auto: next = engine::GraphicsPreset::Low; break;
        case engine::GraphicsPreset::Low: next = engine::GraphicsPreset::High; break;
        case engine::GraphicsPreset::High: next = engine::GraphicsPreset::Auto; break;
    }
    // Must come before ShowGraphics, which reads the choice back to pick the button to show.
    engine::Graphics::SetChoice(next);
    RavoTool::SetGraphics(next);
    ShowGraphics();
}

// This button is visible while music is on, so pressing it turns music off; OnClickMusicOff is the
// reverse.
void UiCanvas_Setting::OnClickMusicOn() {
    BtnMusicOff->GetSceneObject().SetActive(true);
    BtnMusicOn->GetSceneObject().SetActive(false);
    RavoTool::SetSound(false);
    EventManager::Instance().DispatchClientEvent(ClientEventType::TurnOffMusic);
}

void UiCanvas_Setting::OnClickMusicOff() {
    BtnMusicOff->GetSceneObject().SetActive(false);
    BtnMusicOn->GetSceneObject().SetActive(true);
    RavoTool::SetSound(true);
    EventManager::Instance().DispatchClientEvent(ClientEventType::TurnOnMusic);
}

// Also named for the state shown, not the one chosen: a press here turns vibration off. Unlike the
// music switch, it sends no event.
void UiCanvas_Setting::OnClickVertialOn() {
    BtnVertialOn->GetSceneObject().SetActive(false);
    BtnVertialOff->GetSceneObject().SetActive(true);
    RavoTool::SetVertial(false);
}

void UiCanvas_Setting::OnClickVertialOff() {
    BtnVertialOn->GetSceneObject().SetActive(true);
    BtnVertialOff->GetSceneObject().SetActive(false);
    RavoTool::SetVertial(true);
}

void UiCanvas_Setting::OnClickQuit() {
    MessageBox_Panel* box = MessageBox_Panel::Share();
    if (!box) {
        engine::Log::Warning(GetSceneObject().Path() + ": no MessageBox_Panel to confirm quitting; quitting at once");
        engine::Platform::RequestQuit();
        return;
    }
    // Only the confirming action is given; the cancel button has none, so it just closes the box
    // and the settings stay open.
    box->Show(MessageBoxType::OKCancel, LocalizationManager::Text(Texts::QuitQuestion),
              [] { engine::Platform::RequestQuit(); });
}

}  // namespace shopfloor

namespace shopfloor {

void UiCanvas_Setting::OnClickLanguage() {
    LocalizationManager* manager = LocalizationManager::Instance();
    if (!manager) {
        engine::Log::Warning(GetSceneObject().Path() + ": no LocalizationManager to switch the language");
        return;
    }
    // Flips the current language: Chinese becomes English, and English becomes Chinese.
    manager->SetChinese(!manager->isChinese);
}

}  // namespace shopfloor
