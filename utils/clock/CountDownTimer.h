#pragma once
// A countdown that advances only when asked for its state (CurrentTime,
// IsTimeUp, GetPercent, Pause), at most once a frame, in game time. It calls
// its callback once when a running countdown is found expired, and can be
// paused, continued, restarted and ended:
//
//     CountDownTimer cooldown(30, [] { ShowOffer(); }, false, true);
//     cooldown.Start();
//     ... every frame: if (cooldown.IsTimeUp()) ...
#include <cstdint>
#include <functional>

#include "utils/clock/IGameClock.h"

namespace shopfloor {

class CountDownTimer {
public:
    using CallBack = std::function<void()>;

    // Created stopped with no time left; Start() runs it.
    CountDownTimer(float duration, CallBack callBack, bool autocycle, bool IsStart,
                   const IGameClock& clock = IGameClock::Game());

    // Update, then the time left (negative once overrun).
    float CurrentTime();
    // Update, then whether no time is left.
    bool IsTimeUp();
    float Duration() const { return static_cast<float>(_duration); }
    bool IsStart() const { return _isStart; }
    bool IsStoped() const { return _isStoped; }
    bool IsAutoCycle() const { return _isAutoCycle; }

    void Start();
    void Reset(float duration, bool isStoped);
    void Pause();
    void Continue();
    void End();
    // Update, then the share of the countdown that has passed (1 when done).
    float GetPercent();

    CallBack TimerCallBack;

private:
    double Update();

    const IGameClock* _clock;
    bool _isAutoCycle;
    bool _isStoped = true;
    bool _isStart;
    // Kept in double precision, so a countdown polled every frame ends on the
    // frame its game time runs out, not a frame late.
    double _duration;
    double currentTime = 0;
    double lastTime = 0;
    std::uint64_t lastUpdateFrame = 0;
};

}  // namespace shopfloor
