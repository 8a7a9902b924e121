#pragma once
// A floor zone that opens an upgrade popup once the player has stood on it
// for more than _openPopupDelay seconds, and closes it when the player walks
// off. Every visit waits the delay again.
#include "engine/assets/Fields.h"
#include "engine/scene/Component.h"
#include "gamelogic/characters/Player.h"
#include "gamelogic/machines/unlocking/ActivatableZone.h"
#include "gamelogic/ui/Popup.h"

namespace shopfloor {

class OpenPopupZone : public engine::Component {
public:
    bool IsPopupOpen() const { return _isPopupOpen; }
    Popup* GetPopup() const { return _popup.Get(); }

    static void Describe(engine::Fields<OpenPopupZone>& f) {
        f.Field("_popup", &OpenPopupZone::_popup).Required();
        f.Field("_openPopupDelay", &OpenPopupZone::_openPopupDelay);
        f.Field("_zone", &OpenPopupZone::_zone).Required();
    }

protected:
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void OnDisable() override;

private:
    void Leave();

    engine::Ref<Popup> _popup;
    float _openPopupDelay = 1.0f;
    engine::Ref<ActivatableZone> _zone;
    engine::Ref<Player> _player;
    bool _isPopupOpen = false;
    float _delayTimer = 0;
};

}  // namespace shopfloor
