#pragma once
// An on-screen hand that follows the player's finger: it glides to where the
// pointer is pressed, follows it while held, looks lifted (10 % larger) until
// it has come to rest under the finger, tilts with its place on the screen,
// and after two idle seconds glides back off the bottom right corner.
// Positions are screen pixels: the hand's UI element is anchored at its
// canvas's bottom left corner, so its local position times the canvas's scale
// factor is its place on the screen. Times are unscaled, so the hand moves
// while the game is paused.
#include "engine/assets/Fields.h"
#include "engine/math/Vector.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"

namespace shopfloor {

class MarketingHand : public engine::Component {
public:
    // Where the hand is, in screen pixels.
    engine::Vector3 Position() const;
    void SetPosition(engine::Vector3 screen);

    engine::Vector3 Target() const { return _target; }
    engine::Vector3 DefaultPos() const { return _defaultPos; }
    float Speed() const { return _speed; }
    bool CanScale() const { return _canScale; }

    static void Describe(engine::Fields<MarketingHand>& f) {
        f.Field("_speed", &MarketingHand::_speed).Field("_delayMax", &MarketingHand::_delayMax);
    }

protected:
    void Start() override;
    void Update() override;

private:
    float ScaleFactor() const;
    engine::Routine Press();

    engine::Vector3 _defaultPos{5000, -5000, 0};
    engine::Vector3 _target;
    float _speed = 10;
    engine::Vector3 _defaultScale{1, 1, 1};
    float _delayMax = 2;
    float _currentDelay = 0;
    bool _canScale = false;
    engine::RoutineHandle _scaler;
    engine::Vector3 _lastPos;
    engine::Vector3 _p;
};

}  // namespace shopfloor
