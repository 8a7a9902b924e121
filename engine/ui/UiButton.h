#pragma once
// A clickable button. A pointer click, a replay script and a test all end in
// Click(), which raises onClick while the button can be used.
#include "engine/assets/Fields.h"
#include "engine/core/Event.h"
#include "engine/core/Runtime.h"
#include "engine/scene/Component.h"
#include "engine/scene/World.h"

namespace engine {

class UiButton : public Component {
public:
    Event<> onClick;
    // Raised after every taken click of any button of `world`'s runtime (the
    // click sound listens).
    static Event<>& AnyClickEvent(const World& world) { return world.GetRuntime().Get<AnyClick>().event; }
    bool interactable = true;

    // Returns whether the click was taken.
    bool Click() {
        if (!interactable || !IsActiveAndEnabled()) return false;
        onClick.Raise();
        AnyClickEvent(GetWorld()).Raise();
        return true;
    }

    static void Describe(Fields<UiButton>& f) { f.Field("interactable", &UiButton::interactable); }

private:
    struct AnyClick {
        Event<> event;
    };
};

}  // namespace engine
