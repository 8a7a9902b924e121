#pragma once
// The receiver of the SDK's native messages. The game reads only whether the
// account is logged in and whether the log-in step was started in this run.
namespace shopfloor {

class SdkCallback {
public:
    // Creates the receiver on the first call and returns it.
    static SdkCallback& InitCallback();

    static inline bool IsLogin = false;
    static inline bool IsShowLogin = false;

    // Back to a fresh run: logged out, no log-in started.
    static void Reset();
};

}  // namespace shopfloor
