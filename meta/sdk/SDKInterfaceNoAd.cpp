/*
 * Answers the floating icon calls of the no-ad SDK with a log warning, so a request without
 * visible effect leaves a trace.
 */
#include "meta/sdk/SDKInterfaceNoAd.h"

#include <fmt/format.h>

#include "engine/core/Log.h"

namespace shopfloor {

void SDKInterfaceNoAd::ShowFloatIcon(float posx, float posy) {
    engine::Log::Warning(fmt::format("ShowFloatIcon({}, {}): the no-ad SDK has no floating icon", posx, posy));
}

void SDKInterfaceNoAd::HideFloatIcon() { engine::Log::Warning("HideFloatIcon: the no-ad SDK has no floating icon"); }

}  // namespace shopfloor
