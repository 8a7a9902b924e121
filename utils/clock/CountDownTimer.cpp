/*
 * Counts down by subtracting, at each update, the game time passed since the one before. Reset and
 * Continue take a new starting time, so time spent stopped is not subtracted.
 */
#include "utils/clock/CountDownTimer.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"

namespace shopfloor {

CountDownTimer::CountDownTimer(float duration, CallBack callBack, bool autocycle, bool IsStart, const IGameClock& clock)
    : TimerCallBack(std::move(callBack)),
      _clock(&clock),
      _isAutoCycle(autocycle),
      _isStart(IsStart),
      _duration(std::max(0.0f, duration)) {}

double CountDownTimer::Update() {
    if (_isStoped) return currentTime;
    const std::uint64_t frame = _clock->FrameCount();
    if (lastUpdateFrame == frame) return currentTime;
    if (currentTime <= 0) {
        if (_isAutoCycle) Reset(static_cast<float>(_duration), false);
        return currentTime;
    }
    const double now = _clock->GameTime();
    // With 5 seconds left and 0.5 passed since the last update, 4.5 remain.
    currentTime -= now - lastTime;
    lastTime = now;
    lastUpdateFrame = frame;
    if (currentTime <= 0 && _isStart) {
        // Both flags change before the callback runs, so a callback that calls Start leaves the
        // timer running.
        _isStart = false;
        _isStoped = true;
        engine::Log::Info("计时结束");
        if (TimerCallBack) TimerCallBack();
    }
    return currentTime;
}

float CountDownTimer::CurrentTime() { return static_cast<float>(Update()); }

bool CountDownTimer::IsTimeUp() { return Update() <= 0; }

void CountDownTimer::Start() { Reset(static_cast<float>(_duration), false); }

void CountDownTimer::Reset(float duration, bool isStoped) {
    lastTime = _clock->GameTime();
    lastUpdateFrame = _clock->FrameCount();
    // The new length replaces the old one, so a later Start uses it too. A negative length counts
    // as 0.
    _duration = currentTime = std::max(0.0f, duration);
    _isStoped = isStoped;
    _isStart = true;
    engine::Log::Info("开始计时");
}

void CountDownTimer::Pause() {
    // Takes in the time since the last update, which Continue would otherwise lose. This can
    // itself end the countdown and call the callback.
    Update();
    _isStart = false;
    _isStoped = true;
    engine::Log::Info("暂停计时");
}

void CountDownTimer::Continue() {
    lastTime = _clock->GameTime();
    lastUpdateFrame = _clock->FrameCount();
    _isStoped = false;
    _isStart = true;
    engine::Log::Info("继续计时");
}

void CountDownTimer::End() {
    _isStart = false;
    currentTime = 0;
    _isStoped = true;
    engine::Log::Info("终止计时");
}

float CountDownTimer::GetPercent() {
    Update();
    // The test on _duration also keeps the division below from dividing by zero.
    if (currentTime <= 0 || _duration <= 0) return 1.0f;
    // Of 30 seconds with 12 left, 1 - 12 / 30 = 0.6 has passed.
    return static_cast<float>(1.0 - currentTime / _duration);
}

}  // namespace shopfloor
