#pragma once
#include <string>

#include "engine/assets/Fields.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace engine {

// A line of text on a canvas or in the world.
class UiText : public Component {
public:
    std::string text;
    float fontSize = 24;
    Color color;

    static void Describe(Fields<UiText>& f) {
        f.Field("text", &UiText::text).Field("fontSize", &UiText::fontSize).Field("color", &UiText::color);
    }
};

}  // namespace engine
