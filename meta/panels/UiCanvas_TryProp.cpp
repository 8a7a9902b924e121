/*
 * Offers the prop whose Id comes with the opening event. Open checks the Id, keeps it in Index and
 * sets the picture; a watched video sends Index on in OnClickTryProp and hides the panel. Closing
 * without it takes the other path, through the hidden video.
 */
#include "meta/panels/UiCanvas_TryProp.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "infrastructure/events/EventManager.h"
#include "infrastructure/saveload/RavoTool.h"
#include "meta/sdk/SDKManager.h"

namespace shopfloor {

void UiCanvas_TryProp::Awake() {
    Bind(BtnTryProp, &UiCanvas_TryProp::OnClickTryProp);
    MetaPanel::Awake();
}

void UiCanvas_TryProp::OnDestroy() {
    Unbind(BtnTryProp, &UiCanvas_TryProp::OnClickTryProp);
    MetaPanel::OnDestroy();
}

void UiCanvas_TryProp::Open(const std::vector<std::any>& param) {
    if (param.empty()) return;
    const int id = std::any_cast<int>(param.front());
    // Ids count from 1: with three pictures, 1 to 3 pass, while 0 and 4 are logged and leave the
    // panel unchanged.
    if (id < 1 || static_cast<size_t>(id) > SPList.size()) {
        engine::Log::Warning(GetSceneObject().Path() + ": no picture for prop " + std::to_string(id) + " in SPList");
        return;
    }
    Index = id;
    const size_t i = static_cast<size_t>(id - 1);
    Img->sprite = SPList[i];
    // Beyond the end of ColorList the image keeps the colour it has.
    if (i < ColorList.size()) Img->color = ColorList[i];
    Show();
}

void UiCanvas_TryProp::OnClickTryProp() {
    engine::Ref<UiCanvas_TryProp> self(this);
    SDKManager::Instance().ShowReward(
        [self] {
            if (!self) return;
            EventManager::Instance().DispatchClientEvent(ClientEventType::OnClickTryProp, {self->Index});
            SDKManager::Instance().ShowBanner("0");
            // Hide and not Close, because Close would also start the hidden video; that is why the
            // banner is asked for here.
            self->Hide();
        },
        nullptr);
}

void UiCanvas_TryProp::Close() {
    // MetaPanel::Close tests this too, but only after the hidden video would have been requested.
    if (!Shown()) return;
    SDKManager::Instance().ShowHidenVideo([] { RavoTool::AddCoin(HiddenVideoCoins); }, nullptr);
    MetaPanel::Close();
}

}  // namespace shopfloor
