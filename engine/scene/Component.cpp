/*
 * Passes a component's requests on to the world reached through its owning object: enable changes
 * to the world's own steps, routines to its scheduler with this component as owner. The component
 * must be attached to an object before these are used.
 */
#include "engine/scene/Component.h"

#include <typeinfo>

#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace engine {

World& Component::GetWorld() const { return _owner->GetWorld(); }

const Time& Component::GetTime() const { return _owner->GetWorld().GetTime(); }

bool Component::IsActiveAndEnabled() const { return _enabled && _owner->ActiveInHierarchy() && !_destroyed; }

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    World& world = GetWorld();
    // Before Awake, or while the object is inactive, only the flag changes and the world isn't
    // told.
    if (!_owner->ActiveInHierarchy() || !_awoken) return;
    if (enabled) {
        world.EnableComponent(this);
    } else {
        world.DisableComponent(this);
    }
}

RoutineHandle Component::StartRoutine(Routine routine) {
    // The enabled flag isn't checked, so a disabled component can still start routines.
    if (!_owner->ActiveInHierarchy() || _destroyed) {
        Log::Error("Routine couldn't be started because the object \"" + _owner->Path() + "\" is inactive (" +
                   ComponentTypeName(*this) + ")");
        return {};
    }
    return GetWorld().Routines().Start(this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle handle) { GetWorld().Routines().Stop(handle); }

void Component::StopAllRoutines() { GetWorld().Routines().StopOwnedBy(this); }

std::string ComponentTypeName(const Component& component) { return ShortTypeName(typeid(component)); }

}  // namespace engine
