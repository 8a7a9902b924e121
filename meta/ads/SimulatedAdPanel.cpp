/*
 * Carries the life cycle common to the ad panels: Awake() registers the events and hides the
 * object, an event reaches Open() or OnCloseEvent(), and Show() and Close() switch the object on
 * and off. The registration lasts until OnDestroy(), not until the panel hides, because the
 * opening event has to reach a hidden panel.
 */
#include "meta/ads/SimulatedAdPanel.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"
#include "infrastructure/events/EventManager.h"
#include "infrastructure/saveload/RavoTool.h"

namespace shopfloor {

template <class T>
T* SimulatedAdPanel::FindPart(const char* path) const {
    engine::SceneObject* part = GetSceneObject().Find(path);
    T* found = part ? part->GetComponent<T>() : nullptr;
    if (!found) {
        engine::Log::Error(GetSceneObject().Path() + ": the simulated ad panel has no " + path + " with a " +
                           engine::ShortTypeName(typeid(T)));
    }
    return found;
}

// The template's body is in this source file, so another source file can link only against the
// instantiations listed here. Looking up a further component type from a subclass elsewhere needs
// its own line.
template engine::UiButton* SimulatedAdPanel::FindPart<engine::UiButton>(const char*) const;
template engine::UiText* SimulatedAdPanel::FindPart<engine::UiText>(const char*) const;

void SimulatedAdPanel::Awake() {
    for (ClientEventType type : _events) EventManager::Instance().RegisterClientEventListener(type, this);
    _registered = true;
    // A button already assigned by the scene is kept; the path lookup is the fallback.
    if (!BtnClose) BtnClose = FindPart<engine::UiButton>(CloseButtonPath);
    if (auto* group = GetComponent<engine::UiGroup>()) group->SetAlpha(1);
    if (RavoTool::IsFirstIntoGame) GetWorld().DontDestroyOnLoad(&GetSceneObject());
    GetSceneObject().SetActive(false);
}

void SimulatedAdPanel::OnDestroy() {
    // An object destroyed before Awake() ran has nothing to unregister.
    if (!_registered) return;
    for (ClientEventType type : _events) EventManager::Instance().UnRegisterClientEventListener(type, this);
    _registered = false;
}

void SimulatedAdPanel::OnClientEventHandler(ClientEventType type, const std::vector<std::any>& param) {
    if (_events.empty()) return;
    // The order of the constructor's list matters: its first event opens, and the others close.
    if (type == _events.front()) {
        Open(param);
    } else {
        OnCloseEvent();
    }
}

void SimulatedAdPanel::Open(const std::vector<std::any>& param) {
    (void)param;
    Show();
}

void SimulatedAdPanel::Show(bool quiet) {
    if (BtnClose) BtnClose->onClick.Add([this] { Close(); });
    if (!quiet) engine::Log::Info("show");
    // Counted before activation, so opening a panel that is already showing does not count again.
    if (!GetSceneObject().ActiveSelf()) ++_shownCount;
    GetSceneObject().SetActive(true);
}

// Adds the part of the height above the pivot to the offset, then converts to screen pixels:
// offset 100, height 200, pivot 0.5 and scale 2 give (100 + 100) * 2 = 400. The sum holds only
// with both vertical anchors at 0.
float SimulatedAdPanel::TopOnScreen() const {
    const engine::SceneObject* panel = GetSceneObject().Find("Panel");
    const auto* rect = panel ? panel->GetComponent<engine::UiRect>() : nullptr;
    const auto* canvas = GetComponent<engine::UiCanvas>();
    if (!rect || !canvas || rect->anchorMin.y != 0 || rect->anchorMax.y != 0) return 0;
    return (rect->offset.y + (1 - rect->pivot.y) * rect->size.y) * canvas->ScaleFactor();
}

void SimulatedAdPanel::Close() {
    if (BtnClose) BtnClose->onClick.Clear();
    GetSceneObject().SetActive(false);
}

}  // namespace shopfloor
