#pragma once
// The music: muted at first, it comes in after 5 s of real time if the
// player has not switched it off; the settings' music switch mutes and
// unmutes it at once.
#include "engine/audio/AudioSource.h"
#include "engine/assets/Fields.h"
#include "engine/scene/Component.h"
#include "infrastructure/events/IClientEventListener.h"

namespace shopfloor {

class AudioManaer : public engine::Component, public IClientEventListener {
public:
    static constexpr float FadeInDelay = 5;

    engine::Ref<engine::AudioSource> audio;

    void OnClientEventHandler(ClientEventType type, const std::vector<std::any>& param) override;

    static void Describe(engine::Fields<AudioManaer>&) {}

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    bool _registered = false;
};

}  // namespace shopfloor
