/*
 * Ties a changer to its level by applying the present value once and then listening for changes.
 */
#include "gamelogic/levels/LevelDrivenChanger.h"

namespace shopfloor {

void LevelDrivenChanger::Start() {
    SaveableVariable* level = Level();
    if (!level) return;
    // Loading raises ValueChangedEvent, so it comes before subscribing; otherwise the loaded level
    // would be applied twice.
    if (_loadsLevel) level->Initialize();
    level->ValueChangedEvent.Add(this, &LevelDrivenChanger::OnLevelChanged);
    _subscribed = true;
    Apply(level->Value());
}

void LevelDrivenChanger::OnDestroy() {
    SaveableVariable* level = Level();
    if (_subscribed && level) level->ValueChangedEvent.Remove(this, &LevelDrivenChanger::OnLevelChanged);
}

}  // namespace shopfloor
