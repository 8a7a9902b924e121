#pragma once
// The developer hot keys: above the log, the saves and the services they
// drive, so the log stays below everything.
#include "engine/scene/Component.h"

namespace shopfloor {

class ISaveLoadService;
class IGameVariables;

// Developer hot keys (developer mode only): N wipes the save, M adds 10000
// coins, L advances the level. Several may fire in one frame, in that order.
class DebugHotKeysController : public engine::Component {
protected:
    void Awake() override { Construct(); }
    void Update() override;

private:
    void Construct();

    ISaveLoadService* _saveLoadService = nullptr;
    IGameVariables* _gameVariables = nullptr;
};

}  // namespace shopfloor
