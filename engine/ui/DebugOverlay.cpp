/*
 * Drawers register in a list held by the runtime rather than by a world, so a pass picks out those
 * whose component lives in the world it is given. The boxes gathered stay readable until the next
 * pass clears them.
 */
#include "engine/ui/DebugOverlay.h"

#include <algorithm>
#include <utility>

#include "engine/core/Runtime.h"
#include "engine/scene/Component.h"
#include "engine/scene/World.h"
#include "engine/ui/UiLayout.h"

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
    // Dropping an earlier entry first keeps each drawer listed once; adding it again moves it to
    // the end.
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

float DebugOverlay::ColumnTop(const UiLayout& layout, int screenWidth, int screenHeight) {
    const auto width = static_cast<float>(screenWidth);
    const auto height = static_cast<float>(screenHeight);
    float top = Margin;
    for (const UiHitTarget& target : layout.HitTargets()) {
        // A corner button: reaching into the right quarter, wholly in the top 40%.
        const UiScreenRect& rect = target.rect;
        if (rect.max.x < width * 0.75f || rect.min.y < height * 0.6f) continue;
        // Layout y points up, so the rect's lower edge is its min.y: on a 720-pixel-high screen a
        // button with min.y 640 gives 720 - 640 + 12 = 92.
        top = std::max(top, height - rect.min.y + Margin);
    }
    return top;
}

}  // namespace engine
