#include "meta/sdk/SdkCallback.h"

namespace shopfloor {

SdkCallback& SdkCallback::InitCallback() {
    static SdkCallback receiver;
    return receiver;
}

void SdkCallback::Reset() {
    IsLogin = false;
    IsShowLogin = false;
}

}  // namespace shopfloor
