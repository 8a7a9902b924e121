#pragma once
// The game's UI pieces: HUD counters, followers, fade, popups and the animated
// activator. The machines use them; nothing here knows a machine.
//
// An animated activator that brings ads with it: once open, a big native ad
// and an interstitial; once closed, a banner. Its own close button, when set,
// closes it. The upgrade popups are popups.
#include "engine/ui/UiButton.h"
#include "gamelogic/ui/SceneObjectAnimatedActivator.h"

namespace shopfloor {

class Popup : public SceneObjectAnimatedActivator {
public:
    void OpenPopup() { Activate(); }
    void ClosePopup() { Deactivate(); }

    static void Describe(engine::Fields<Popup>& f) {
        DescribeFields(f);
        f.Field("_closePopupButton", &Popup::_closePopupButton);
    }

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnOpened() override;
    void OnClosed() override;

private:
    engine::Ref<engine::UiButton> _closePopupButton;
};

}  // namespace shopfloor
