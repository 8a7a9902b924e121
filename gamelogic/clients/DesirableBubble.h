#pragma once
// A client's speech bubble: one icon per EmotionType value, shown and hidden
// by the bubble's animation ("IsActive").
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/assets/Fields.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "gamelogic/clients/EmotionType.h"

namespace shopfloor {

class DesirableBubble : public engine::Component {
public:
    // Shows the icon of `type` alone and opens the bubble. A type without an
    // icon opens an empty bubble.
    void View(EmotionType type);
    void ViewHappyBubble();
    void ViewSadBubble();
    // Closes the bubble; the icons stay as they are.
    void Hide();

    static void Describe(engine::Fields<DesirableBubble>& f) {
        f.Field("_icons", &DesirableBubble::_icons).Required();
        f.Field("_animator", &DesirableBubble::_animator).Required();
    }

private:
    engine::RecycledVector<engine::Ref<engine::SceneObject>> _icons;  // indexed by EmotionType value
    engine::Ref<engine::Animator> _animator;
};

}  // namespace shopfloor
