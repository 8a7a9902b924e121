#pragma once
#include <functional>
#include <string>

#include "engine/routines/Routine.h"

namespace shopfloor {

class IRoutineRunner;

// Loads scenes by name on a routine: a scene that is already active calls back
// at once; any other is loaded with activation held back for one second.
class SceneLoader {
public:
    explicit SceneLoader(IRoutineRunner& coroutineRunner) : _coroutineRunner(coroutineRunner) {}

    void LoadScene(const std::string& name, std::function<void()> onLoaded = {});

private:
    static engine::Routine Load(std::string name, std::function<void()> onLoaded);

    IRoutineRunner& _coroutineRunner;
};

}  // namespace shopfloor
