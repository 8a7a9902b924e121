#pragma once
// The receiver of the SDK's native messages. The game reads only whether the
// account is logged in and whether the log-in step was started in this run.
#include "infrastructure/services/RunState.h"

namespace shopfloor {

class SdkCallback {
public:
    // Creates the run's receiver on the first call and returns it.
    static SdkCallback& InitCallback();

    struct Run {
        bool isLogin = false;
        bool isShowLogin = false;
    };
    static constexpr RunField<Run, &Run::isLogin> IsLogin{};
    static constexpr RunField<Run, &Run::isShowLogin> IsShowLogin{};
};

}  // namespace shopfloor
