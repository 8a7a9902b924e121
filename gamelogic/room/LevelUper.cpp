/*
 * Listens to one machine and, on its build event, advances the level while it is still under the
 * configured limit.
 */
#include "gamelogic/room/LevelUper.h"

#include <stdexcept>

#include "infrastructure/saveload/IGameVariables.h"
#include "infrastructure/services/AllServices.h"

namespace shopfloor {

void LevelUper::Awake() {
    _gameVariables = AllServices::Container().Single<IGameVariables>();
    if (!_gameVariables) throw std::logic_error("LevelUper needs the game variables service");
    _machine->CreateMachineEvent.Add(this, &LevelUper::OnCreateMachine);
}

void LevelUper::OnDestroy() {
    if (_machine) _machine->CreateMachineEvent.Remove(this, &LevelUper::OnCreateMachine);
}

void LevelUper::OnCreateMachine(Machine&) {
    // With _toLevel at 3, a build at level 2 advances the level, while one at level 3 or above
    // does nothing.
    if (_gameVariables->LevelNumber() < _toLevel) _gameVariables->IterateLevelNumber();
}

}  // namespace shopfloor
