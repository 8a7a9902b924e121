/*
 * Hands out the current run's callback object, made on first use.
 */
#include "meta/SdkCallback.h"

namespace shopfloor {

SdkCallback& SdkCallback::InitCallback() { return RunState<SdkCallback>("SdkCallback"); }

}  // namespace shopfloor
