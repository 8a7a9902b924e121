#pragma once
#include "infrastructure/services/input/IInputService.h"

namespace engine {
class Input;
}

namespace shopfloor {

// Shared by both input services: the on-screen joystick and its button.
class InputService : public IInputService {
public:
    static constexpr const char* Horizontal = "Horizontal";
    static constexpr const char* Vertical = "Vertical";
    static constexpr const char* FireButton = "Fire";

    bool IsAttackButtonUp() const override;

protected:
    // The on-screen joystick's axes.
    static engine::Vector2 SimpleInputAxis();
    // The current world's input.
    static const engine::Input* CurrentInput();
};

// On a device: the on-screen joystick only.
class MobileInputService final : public InputService {
public:
    engine::Vector2 Axis() const override { return SimpleInputAxis(); }
};

// On a desktop or in the editor: the on-screen joystick, or the keyboard's
// standard axes while the joystick is centred.
class StandaloneInputService final : public InputService {
public:
    engine::Vector2 Axis() const override;
};

}  // namespace shopfloor
