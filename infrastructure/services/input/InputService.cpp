/*
 * Reads the player's movement axis and fire button from the current world's input, fetched anew on
 * each call. Without a world, the axis is zero and the button counts as not released.
 */
#include "infrastructure/services/input/InputService.h"

#include "engine/input/Input.h"
#include "engine/scene/World.h"

namespace shopfloor {

const engine::Input* InputService::CurrentInput() {
    engine::World* world = engine::World::Current();
    return world ? &world->GetInput() : nullptr;
}

engine::Vector2 InputService::SimpleInputAxis() {
    const engine::Input* input = CurrentInput();
    if (!input) return {};
    return {input->GetJoystickAxis(Horizontal), input->GetJoystickAxis(Vertical)};
}

bool InputService::IsAttackButtonUp() const {
    const engine::Input* input = CurrentInput();
    return input && input->GetButtonUp(FireButton);
}

engine::Vector2 StandaloneInputService::Axis() const {
    const engine::Vector2 joystick = SimpleInputAxis();
    // Compares the squared length, so the joystick wins from a length of about 0.00001: (0.1, 0)
    // gives 0.01 and is returned without reading the keyboard.
    if (joystick.SqrMagnitude() >= 1e-10f) return joystick;
    const engine::Input* input = CurrentInput();
    if (!input) return {};
    return {input->GetAxis(Horizontal), input->GetAxis(Vertical)};
}

}  // namespace shopfloor
