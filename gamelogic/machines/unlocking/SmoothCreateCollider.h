/*
 * Waits for the machine's CreateMachineEvent from Awake until OnDestroy and then activates the
 * collider object, which it never switches off again, so a repeated event changes nothing.
 */
#pragma once
// Switches on a collider object once its machine is built.
#include "engine/assets/Fields.h"
#include "engine/scene/Component.h"
#include "gamelogic/machines/unlocking/Machine.h"

namespace shopfloor {

class SmoothCreateCollider : public engine::Component {
public:
    static void Describe(engine::Fields<SmoothCreateCollider>& f) {
        f.Field("_machine", &SmoothCreateCollider::_machine).Required();
        f.Field("_colliderObject", &SmoothCreateCollider::_colliderObject).Required();
    }

protected:
    void Awake() override { _machine->CreateMachineEvent.Add(this, &SmoothCreateCollider::OnCreateMachine); }
    void OnDestroy() override {
        // The machine may be gone before this component, so the reference is tested before its
        // event is touched.
        if (_machine) _machine->CreateMachineEvent.Remove(this, &SmoothCreateCollider::OnCreateMachine);
    }

private:
    void OnCreateMachine(Machine&) { _colliderObject->SetActive(true); }

    engine::Ref<Machine> _machine;
    engine::Ref<engine::SceneObject> _colliderObject;
};

}  // namespace shopfloor
