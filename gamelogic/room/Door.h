/*
 * The state changes through SetIsOpen, first from Start with the configured default and later from
 * callers, and is read back through IsOpen.
 */
#pragma once
// A door whose animation controller's "IsOpen" bool follows IsOpen.
#include "engine/anim/Animator.h"
#include "engine/assets/Fields.h"
#include "engine/scene/Component.h"

namespace shopfloor {

class Door : public engine::Component {
public:
    static constexpr const char* IsOpenParameter = "IsOpen";

    bool IsOpen() const { return _isOpen; }
    void SetIsOpen(bool open);

    static void Describe(engine::Fields<Door>& f) { f.Field("_defaultOpenState", &Door::_defaultOpenState); }

protected:
    void Awake() override;
    // Awake has already looked up the animator by now, so the default state reaches the animation
    // as well as the flag.
    void Start() override { SetIsOpen(_defaultOpenState); }

private:
    static const int IsOpenHash;

    bool _defaultOpenState = false;
    engine::Animator* _animator = nullptr;
    bool _isOpen = false;
};

}  // namespace shopfloor
