/*
 * Keeps the enabled views of a runtime in one list and picks the winner by scanning it. OnEnable
 * and OnDisable maintain the list; Choose only reads it, so a changed priority counts at the next
 * call.
 */
#include "engine/render/VirtualCamera.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/scene/World.h"

namespace engine {

namespace {
struct ActiveViewList {
    std::vector<VirtualCamera*> views;
    std::uint64_t activations = 0;
};
ActiveViewList& ActiveViews(const World& world) { return world.GetRuntime().Get<ActiveViewList>(); }
}  // namespace

Vector3 VirtualCamera::ViewPosition() const {
    const SceneObject* anchor = follow ? follow.Get() : &GetSceneObject();
    return anchor->Position() + offset;
}

VirtualCamera* VirtualCamera::Choose(const World& world) {
    VirtualCamera* best = nullptr;
    for (VirtualCamera* view : ActiveViews(world).views) {
        if (&view->GetWorld() != &world) continue;
        // The activation number settles ties whatever the list's order: of two views at priority
        // 10 with numbers 3 and 5, the second wins.
        if (!best || view->priority > best->priority ||
            (view->priority == best->priority && view->_activatedAt > best->_activatedAt)) {
            best = view;
        }
    }
    return best;
}

void VirtualCamera::OnEnable() {
    ActiveViewList& list = ActiveViews(GetWorld());
    // Enabling again takes a new number, which makes the view the latest.
    _activatedAt = ++list.activations;
    list.views.push_back(this);
}

void VirtualCamera::OnDisable() { std::erase(ActiveViews(GetWorld()).views, this); }

}  // namespace engine
