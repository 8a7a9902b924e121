#pragma once
// The start component of the first scene: hooks the SDK's log-in and
// initialisation answers, asks for the run's first splash ad and switches the
// debug log off (it stays on under --verbose and --dev). One per run: a
// second one removes its object at once.
#include "engine/scene/Component.h"
#include "infrastructure/events/IClientEventListener.h"
#include "infrastructure/services/RunState.h"

namespace shopfloor {

class FirstIn : public engine::Component, public IClientEventListener {
public:
    struct Run {
        bool keepDebugLog = false;
        engine::Ref<FirstIn> instance;
    };
    static FirstIn* Instance() { return _instance->Get(); }
    // Set by the session: keep the debug log on (--verbose, --dev).
    static constexpr RunField<Run, &Run::keepDebugLog> KeepDebugLog{};

    void OnClientEventHandler(ClientEventType type, const std::vector<std::any>& param) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static constexpr RunField<Run, &Run::instance> _instance{};
    engine::RoutineHandle _routine;  // never started
    bool _registeredStopShowBanner = false;
    bool _registeredSkip = false;
};

}  // namespace shopfloor
