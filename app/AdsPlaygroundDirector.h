#pragma once
// Stand-in of the ads playground: opens its popup `_openAfter` seconds after
// the scene starts and again whenever its reopen button is pressed, so the
// popup's ads (a big native and an interstitial on opening, a banner once
// closed) can be seen and played.
#include "engine/assets/Fields.h"
#include "engine/scene/Component.h"
#include "engine/ui/UiButton.h"
#include "gamelogic/ui/Popup.h"

namespace shopfloor {

class AdsPlaygroundDirector : public engine::Component {
public:
    static void Describe(engine::Fields<AdsPlaygroundDirector>& f) {
        f.Field("_popup", &AdsPlaygroundDirector::_popup).Required();
        f.Field("_openAfter", &AdsPlaygroundDirector::_openAfter);
        f.Field("_reopenButton", &AdsPlaygroundDirector::_reopenButton);
    }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine OpenLater();
    void Reopen();

    engine::Ref<Popup> _popup;
    engine::Ref<engine::UiButton> _reopenButton;
    float _openAfter = 0.5f;
};

}  // namespace shopfloor
