#include "engine/ui/DebugOverlay.h"

#include <algorithm>
#include <utility>

#include "engine/core/Runtime.h"
#include "engine/scene/Component.h"
#include "engine/scene/World.h"

namespace engine {

namespace {
struct DrawerList {
    std::vector<std::pair<DebugOverlayDrawer*, const Component*>> drawers;
};
std::vector<std::pair<DebugOverlayDrawer*, const Component*>>& Drawers(const World& world) {
    return world.GetRuntime().Get<DrawerList>().drawers;
}
}  // namespace

void DebugOverlay::Add(DebugOverlayDrawer* drawer, const Component* component) {
    Remove(drawer, component);
    Drawers(component->GetWorld()).emplace_back(drawer, component);
}

void DebugOverlay::Remove(DebugOverlayDrawer* drawer, const Component* component) {
    std::erase_if(Drawers(component->GetWorld()), [drawer](const auto& entry) { return entry.first == drawer; });
}

void DebugOverlay::Pass(const World& world) {
    _boxes.clear();
    // A copy: a drawer may add or remove drawers while it draws.
    const auto drawers = Drawers(world);
    for (const auto& [drawer, component] : drawers) {
        if (&component->GetWorld() == &world) drawer->OnGUI(*this);
    }
}

}  // namespace engine
