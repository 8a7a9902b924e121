/*
 * Reports button clicks to analytics, choosing the event by the object's name. Awake hooks OnClick
 * to the UiButton on the same object, OnClick passes what EventFor finds to SDKManager, and
 * OnDestroy unhooks it.
 */
#include "meta/hud/GameButtons.h"

#include "engine/scene/SceneObject.h"
#include "meta/sdk/CustomeEventName.h"
#include "meta/sdk/SDKManager.h"

namespace shopfloor {

const char* GameButtons::EventFor(std::string_view objectName) {
    static constexpr std::pair<std::string_view, const char*> Markers[] = {
        {"HomeReturn_Bt", CustomeEventName::MainUI_show},
        {"StartGame_Bt", CustomeEventName::MainUI_Start_Click},
        {"SelectLv_Bt", CustomeEventName::MainUI_GameSel_Click},
        {"TiShi_Bt", CustomeEventName::promote_Vclick},
        {"GetAnswerTip_Bt", CustomeEventName::video_promote_Vclick},
    };
    for (const auto& [marker, event] : Markers) {
        // A substring match in table order: the first marker found wins, so "TiShi_Bt_2" gives
        // promote_Vclick.
        if (objectName.find(marker) != std::string_view::npos) return event;
    }
    return nullptr;
}

void GameButtons::Awake() {
    _button = GetComponent<engine::UiButton>();
    if (_button) _button->onClick.Add(this, &GameButtons::OnClick);
}

void GameButtons::OnDestroy() {
    if (_button) _button->onClick.Remove(this, &GameButtons::OnClick);
}

void GameButtons::OnClick() {
    // The name is read at each click; a null event sends nothing.
    if (const char* event = EventFor(GetSceneObject().Name())) SDKManager::Instance().UmCustomeEvent(event);
}

}  // namespace shopfloor
