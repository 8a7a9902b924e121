/*
 * Starts the music muted and lets two things change that: a delayed check of the player's sound
 * switch, and the TurnOffMusic and TurnOnMusic events. Awake subscribes and schedules the check,
 * OnClientEventHandler applies events as they arrive, and OnDestroy ends the subscription.
 */
#include "meta/hud/AudioManaer.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "infrastructure/events/EventManager.h"
#include "infrastructure/saveload/RavoTool.h"
#include "utils/routines/RoutineHelper.h"

namespace shopfloor {

void AudioManaer::Awake() {
    EventManager::Instance().RegisterClientEventListener(ClientEventType::TurnOffMusic, this);
    EventManager::Instance().RegisterClientEventListener(ClientEventType::TurnOnMusic, this);
    _registered = true;
    audio = GetComponent<engine::AudioSource>();
    if (!audio) {
        engine::Log::Error(GetSceneObject().Path() + ": AudioManaer needs an AudioSource on its object");
        return;
    }
    audio->mute = true;
    // The callback captures this Ref instead of `this`, so it reads no member of a component that
    // may be gone when the delay ends.
    engine::Ref<engine::AudioSource> source = audio;
    RoutineHelper::DelayInvoke(
        [source] {
            // The player's switch wins over the late start.
            if (source && RavoTool::IsSound()) source->mute = false;
        },
        FadeInDelay, true);
}

void AudioManaer::OnDestroy() {
    // Awake sets the flag before it looks for the AudioSource, so a component without one still
    // unsubscribes.
    if (!_registered) return;
    EventManager::Instance().UnRegisterClientEventListener(ClientEventType::TurnOffMusic, this);
    EventManager::Instance().UnRegisterClientEventListener(ClientEventType::TurnOnMusic, this);
    _registered = false;
}

void AudioManaer::OnClientEventHandler(ClientEventType type, const std::vector<std::any>& param) {
    (void)param;
    if (!audio) return;
    if (type == ClientEventType::TurnOffMusic) audio->mute = true;
    if (type == ClientEventType::TurnOnMusic) audio->mute = false;
}

}  // namespace shopfloor
