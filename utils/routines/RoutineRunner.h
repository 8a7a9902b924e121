#pragma once
// The run's one component that runs routines for code without a component of its
// own. It lives on "[RoutineRunner]", which survives scene loads, so scene
// changes do not stop its routines.
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace shopfloor {

class RoutineRunner final : public engine::Component {
public:
    // The runner, made on first use while a world exists; nullptr without a world.
    static RoutineRunner* Instance();
    // The runner if one was made and still exists; never makes one.
    static RoutineRunner* ExistingInstance();

private:
    friend class RoutineHelper;
    static void ForgetInstance();
    // The run's runner, kept in the current runtime.
    static engine::Ref<RoutineRunner>& Held();
};

}  // namespace shopfloor
