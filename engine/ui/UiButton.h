#pragma once
// A clickable button. A pointer click, a replay script and a test all end in
// Click(), which raises onClick while the button can be used.
#include "engine/assets/Fields.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace engine {

class UiButton : public Component {
public:
    Event<> onClick;
    // Raised after every taken click of any button (the click sound listens).
    static inline Event<> AnyClickEvent;
    bool interactable = true;

    // Returns whether the click was taken.
    bool Click() {
        if (!interactable || !IsActiveAndEnabled()) return false;
        onClick.Raise();
        AnyClickEvent.Raise();
        return true;
    }

    static void Describe(Fields<UiButton>& f) { f.Field("interactable", &UiButton::interactable); }
};

}  // namespace engine
