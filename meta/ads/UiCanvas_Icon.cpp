/*
 * Positions the icon from the event's two floats, then shows the panel; a missing argument counts
 * as 0, and one of another type makes any_cast throw.
 */
#include "meta/ads/UiCanvas_Icon.h"

#include "engine/scene/SceneObject.h"

namespace shopfloor {

void UiCanvas_Icon::Open(const std::vector<std::any>& param) {
    const float x = param.size() > 0 ? std::any_cast<float>(param[0]) : 0.0f;
    const float y = param.size() > 1 ? std::any_cast<float>(param[1]) : 0.0f;
    if (IconRectTransform) IconRectTransform->offset = {x * 2560.0f, y * -4600.0f};
    Show();
}

}  // namespace shopfloor
