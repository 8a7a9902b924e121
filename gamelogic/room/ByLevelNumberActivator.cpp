/*
 * Works out the state from the current level in Awake, then listens for level changes until the
 * threshold is reached. The state is not saved, so a new instance decides again from the level it
 * finds.
 */
#include "gamelogic/room/ByLevelNumberActivator.h"

#include <stdexcept>

#include "engine/scene/SceneObject.h"
#include "infrastructure/saveload/IGameVariables.h"
#include "infrastructure/services/AllServices.h"

namespace shopfloor {

void ByLevelNumberActivator::Awake() {
    _gameVariables = AllServices::Container().Single<IGameVariables>();
    if (!_gameVariables) throw std::logic_error("ByLevelNumberActivator needs the game variables service");
    // The threshold itself counts: with 3, level 2 shows the inactive object and level 3 the
    // active one.
    _isActive = _gameVariables->LevelNumber() >= _activateLevelNumber;
    _gameVariables->ChangeLevelNumberEvent.Add(this, &ByLevelNumberActivator::OnLevelNumberChanged);
    ShowState();
}

void ByLevelNumberActivator::OnDestroy() {
    if (_gameVariables) {
        _gameVariables->ChangeLevelNumberEvent.Remove(this, &ByLevelNumberActivator::OnLevelNumberChanged);
    }
}

void ByLevelNumberActivator::OnLevelNumberChanged(int level) {
    // Once active, later changes are ignored, even one to a lower level.
    if (_isActive || level < _activateLevelNumber) return;
    _isActive = true;
    ShowState();
}

void ByLevelNumberActivator::ShowState() {
    _activeState->SetActive(_isActive);
    _deactiveState->SetActive(!_isActive);
}

}  // namespace shopfloor
