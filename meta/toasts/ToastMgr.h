#pragma once
// Toasts: short messages to the player and what hides them.
//
// Short messages to the player ("请连接网络！"). Show may be called from any
// thread: it posts the display step to the main thread, which runs it at the
// start of the next frame. Hiding belongs to the toast's own object (ToastHider).
#include <functional>
#include <string>

#include "engine/assets/Fields.h"
#include "engine/ui/UiText.h"
#include "infrastructure/events/SingletonComponent.h"

namespace shopfloor {

class ToastMgr : public SingletonComponent<ToastMgr> {
public:
    engine::Ref<engine::UiText> toastText;
    engine::Ref<engine::SceneObject> panel;
    // Never set or read by the game.
    std::function<void(bool)> callBackSponsor;

    // Shows `mess` on the toast panel from the next frame on. The callback is not used.
    static void Show(const std::string& mess, const std::function<void(bool)>& callback = {});

    static void Describe(engine::Fields<ToastMgr>& f) {
        f.Field("toastText", &ToastMgr::toastText).Required();
        f.Field("panel", &ToastMgr::panel).Required();
    }

private:
    void Display(const std::string& mess);
};

}  // namespace shopfloor
