#pragma once
// Ads: how a session's SDK behaves, the simulated ad panels and the screen
// area they take.
//
// How the SDK behaves in a session, as the command line's --ads chooses:
//   sim      the simulated SDK with every ad ready (the default)
//   noad     the no-advertising channel: rewarded videos succeed at once
//   offline  the simulated SDK without a connection
//   empty    the simulated SDK with no ad ready
// The SDK layer's state is the run's (it lives in the session's runtime), so
// a new session starts fresh; Begin() only sets the chosen behaviour. The
// connection itself is the session's to set (engine::Network), as other flags
// take it away too.
#include <optional>
#include <string_view>

namespace shopfloor {

enum class AdsMode { Sim, NoAd, Offline, Empty };

class AdsSession {
public:
    static std::optional<AdsMode> ParseMode(std::string_view name);
    static const char* ModeName(AdsMode mode);

    // `scriptedViewer`: a viewer watches every video and closes every
    // interstitial after a second of game time (headless runs). Call it
    // before the run's first ad request: the SDK is made once a run.
    static void Begin(AdsMode mode, bool scriptedViewer);
};

}  // namespace shopfloor
