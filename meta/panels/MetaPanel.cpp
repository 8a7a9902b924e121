/*
 * Carries the shared life of a panel: the opening event reaches Open, which a derived panel
 * overrides to fill itself before calling Show, and the close button reaches the virtual Close,
 * which ends in Hide.
 */
#include "meta/panels/MetaPanel.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/UiGroup.h"
#include "infrastructure/events/EventManager.h"
#include "meta/sdk/SDKManager.h"

namespace shopfloor {

void MetaPanel::Awake() {
    EventManager::Instance().RegisterClientEventListener(_openEvent, this);
    _registered = true;
    Bind(BtnClose, &MetaPanel::OnCloseClick);
    if (auto* group = GetComponent<engine::UiGroup>()) group->SetAlpha(1);
    // Hiding leaves the listener registered, so the opening event can still reach the panel.
    GetSceneObject().SetActive(false);
}

void MetaPanel::OnDestroy() {
    // Without a completed registration there is nothing to undo.
    if (!_registered) return;
    EventManager::Instance().UnRegisterClientEventListener(_openEvent, this);
    Unbind(BtnClose, &MetaPanel::OnCloseClick);
    _registered = false;
}

void MetaPanel::OnClientEventHandler(ClientEventType type, const std::vector<std::any>& param) {
    if (type == _openEvent) Open(param);
}

void MetaPanel::Open(const std::vector<std::any>& param) {
    (void)param;
    Show();
}

void MetaPanel::Show() {
    GetSceneObject().SetActive(true);
    SDKManager::Instance().ShowBigNative();
    SDKManager::Instance().ShowInters(nullptr, nullptr);
    OnShown();
}

void MetaPanel::Close() {
    // A second close while hidden asks for no second banner.
    if (!Shown()) return;
    SDKManager::Instance().ShowBanner("0");
    Hide();
}

void MetaPanel::Hide() {
    GetSceneObject().SetActive(false);
    OnHidden();
}

}  // namespace shopfloor
