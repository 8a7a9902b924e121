#include "app/MetaPanelComponents.h"

#include "meta/GameUI.h"
#include "meta/Prop.h"
#include "meta/UiCanvas_TryProp.h"

namespace shopfloor {

void RegisterMetaPanelComponents(engine::ComponentRegistry& registry) {
    // Boosts
    registry.Register<Prop>("Prop");
    registry.Register<GameUI>("GameUI");
    registry.Register<UiCanvas_TryProp>("UiCanvas_TryProp");
}

}  // namespace shopfloor
