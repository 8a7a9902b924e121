/*
 * Keeps one list of enabled views, shared by all worlds, and finds a world's winner by scanning
 * it. OnEnable and OnDisable maintain the list, so Choose needs no enabled check.
 */
#include "engine/render/VirtualCamera.h"

#include <algorithm>

#include "engine/scene/World.h"

namespace engine {

namespace {
std::vector<VirtualCamera*>& ActiveViews() {
    static std::vector<VirtualCamera*> views;
    return views;
}
std::uint64_t g_activations = 0;
}  // namespace

Vector3 VirtualCamera::ViewPosition() const {
    const SceneObject* anchor = follow ? follow.Get() : &GetSceneObject();
    return anchor->Position() + offset;
}

VirtualCamera* VirtualCamera::Choose(const World& world) {
    VirtualCamera* best = nullptr;
    for (VirtualCamera* view : ActiveViews()) {
        if (&view->GetWorld() != &world) continue;
        if (!best || view->priority > best->priority ||
            (view->priority == best->priority && view->_activatedAt > best->_activatedAt)) {
            best = view;
        }
    }
    return best;
}

void VirtualCamera::OnEnable() {
    // The counter is shared by all views, so re-enabling a view moves it ahead of others with
    // equal priority.
    _activatedAt = ++g_activations;
    ActiveViews().push_back(this);
}

void VirtualCamera::OnDisable() { std::erase(ActiveViews(), this); }

}  // namespace engine
