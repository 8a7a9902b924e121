#pragma once
// Sounds: the shop's sound effects, above the machines whose building they
// hear.
//
// The shop's sound effects, played through one audio source as one-shots:
// a box picked up or handed over by the player, coins gained or paid, a
// machine built, a new level, a UI click and a boost taken. Effects follow
// the vibration switch of the settings ("SetVertial": feedback by touch and
// by ear); the music source, when set, is muted at start while the music
// switch ("SetSound") is off, and follows the switch's events
// (`TurnOffMusic`, `TurnOnMusic`) from then on. The create events every built machine raises
// again as the scene starts are not a purchase: they make no sound.
#include <string>
#include <vector>

#include "core/items/ItemsCollection.h"
#include "engine/assets/Fields.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Component.h"
#include "infrastructure/events/IClientEventListener.h"

namespace shopfloor {

class IGameVariables;
class Item;
class Machine;

class GameSounds : public engine::Component, public IClientEventListener {
public:
    // Plays an effect now unless the same one played less than kMinGap ago
    // (a stream of coins ticks, it does not roar) or effects are switched off.
    void Play(const std::string& clip);
    static constexpr float kMinGap = 0.06f;

    void OnClientEventHandler(ClientEventType type, const std::vector<std::any>& param) override;

    static void Describe(engine::Fields<GameSounds>& f) {
        f.Field("_audio", &GameSounds::_audio).Required();
        f.Field("_music", &GameSounds::_music);
        f.Field("_playerStack", &GameSounds::_playerStack);
        f.Field("_settleTime", &GameSounds::_settleTime);
    }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnCoins(int coins);
    void OnLevel(int level);
    void OnMachineCreated(Machine& machine);
    void OnItemAdded(Item* item);
    void OnItemRemoved(Item* item);
    void OnClick();

    engine::Ref<engine::AudioSource> _audio;
    engine::Ref<engine::AudioSource> _music;
    engine::Ref<ItemsCollection> _playerStack;
    float _settleTime = 1.5f;

    IGameVariables* _gameVariables = nullptr;
    std::vector<engine::Ref<Machine>> _machines;
    std::vector<std::pair<std::string, double>> _lastPlayed;  // clip, unscaled time
    int _coins = 0;
    double _startedAt = 0;
    bool _started = false;
};

}  // namespace shopfloor
