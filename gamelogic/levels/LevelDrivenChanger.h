#pragma once
// A component that follows a station's saveable level: from Start on it
// applies the current level and then every change, until it is destroyed
// (the level may outlive the station's object).
#include "engine/scene/Component.h"
#include "gamelogic/levels/SaveableVariable.h"

namespace shopfloor {

class LevelDrivenChanger : public engine::Component {
protected:
    // `loadsLevel`: Start loads the level's stored value before applying it;
    // otherwise the level's own loading announces it again later.
    explicit LevelDrivenChanger(bool loadsLevel) : _loadsLevel(loadsLevel) {}

    void Start() override;
    void OnDestroy() override;

    // The level followed (a field of the component); nothing happens without one.
    virtual SaveableVariable* Level() const = 0;
    virtual void Apply(int level) = 0;

private:
    void OnLevelChanged(int level) { Apply(level); }

    bool _loadsLevel;
    bool _subscribed = false;
};

}  // namespace shopfloor
