#include "engine/EngineComponents.h"

#include "engine/ui/UiButton.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"

namespace engine {

void RegisterEngineComponents(ComponentRegistry& registry) {
    registry.Register<UiGroup>("UiGroup");
    registry.Register<UiText>("UiText");
    registry.Register<UiImage>("UiImage");
    registry.Register<UiButton>("UiButton");
}

}  // namespace engine
