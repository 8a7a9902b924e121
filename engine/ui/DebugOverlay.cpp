/*
 * Keeps one process-wide list of drawers with their components; Pass picks those whose component
 * is in the given world and lets each refill the boxes.
 */
#include "engine/ui/DebugOverlay.h"

#include <algorithm>
#include <utility>

#include "engine/scene/Component.h"

namespace engine {

namespace {
std::vector<std::pair<DebugOverlayDrawer*, const Component*>>& Drawers() {
    static std::vector<std::pair<DebugOverlayDrawer*, const Component*>> drawers;
    return drawers;
}
}  // namespace

void DebugOverlay::Add(DebugOverlayDrawer* drawer, const Component* component) {
    // Removing first keeps a drawer listed once: adding it again replaces its component and moves
    // it to the end.
    Remove(drawer);
    Drawers().emplace_back(drawer, component);
}

void DebugOverlay::Remove(DebugOverlayDrawer* drawer) {
    std::erase_if(Drawers(), [drawer](const auto& entry) { return entry.first == drawer; });
}

void DebugOverlay::Pass(const World& world) {
    _boxes.clear();
    // A copy: a drawer may add or remove drawers while it draws.
    const auto drawers = Drawers();
    for (const auto& [drawer, component] : drawers) {
        if (&component->GetWorld() == &world) drawer->OnGUI(*this);
    }
}

}  // namespace engine
