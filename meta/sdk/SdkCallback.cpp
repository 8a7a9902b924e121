/*
 * Ties the receiver to the run state under a fixed key.
 */
#include "meta/sdk/SdkCallback.h"

namespace shopfloor {

SdkCallback& SdkCallback::InitCallback() { return RunState<SdkCallback>("SdkCallback"); }

}  // namespace shopfloor
