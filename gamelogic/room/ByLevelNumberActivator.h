/*
 * Holds a one-way switch between two scene objects, driven by the game's level number. Exactly one
 * of them is meant to show at a time, and ShowState sets both from the same flag.
 */
#pragma once
// Swaps two objects once the level reaches _activateLevelNumber, and never
// swaps back.
#include "engine/assets/Fields.h"
#include "engine/scene/Component.h"

namespace shopfloor {

class IGameVariables;

class ByLevelNumberActivator : public engine::Component {
public:
    bool IsActive() const { return _isActive; }

    static void Describe(engine::Fields<ByLevelNumberActivator>& f) {
        f.Field("_activateLevelNumber", &ByLevelNumberActivator::_activateLevelNumber);
        f.Field("_activeState", &ByLevelNumberActivator::_activeState).Required();
        f.Field("_deactiveState", &ByLevelNumberActivator::_deactiveState).Required();
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnLevelNumberChanged(int level);
    void ShowState();

    // Left at 0, any level from 0 up counts as reached.
    int _activateLevelNumber = 0;
    // Both objects are used without a null check, hence Required in Describe.
    engine::Ref<engine::SceneObject> _activeState;
    engine::Ref<engine::SceneObject> _deactiveState;
    bool _isActive = false;
    IGameVariables* _gameVariables = nullptr;
};

}  // namespace shopfloor
