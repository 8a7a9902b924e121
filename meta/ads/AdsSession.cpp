/*
 * Translates between ad mode names and values, and turns the chosen mode into the SDK options and
 * channel override that the SDK layer reads. Sim and Offline give the same options here.
 */
#include "meta/ads/AdsSession.h"

#include "meta/sdk/GameSetting.h"
#include "meta/sdk/SimulatedSdk.h"

namespace shopfloor {

std::optional<AdsMode> AdsSession::ParseMode(std::string_view name) {
    if (name == "sim") return AdsMode::Sim;
    if (name == "noad") return AdsMode::NoAd;
    if (name == "offline") return AdsMode::Offline;
    if (name == "empty") return AdsMode::Empty;
    // An unknown name yields no mode, which leaves the choice of a fallback to the caller.
    return std::nullopt;
}

const char* AdsSession::ModeName(AdsMode mode) {
    switch (mode) {
        case AdsMode::Sim: return "sim";
        case AdsMode::NoAd: return "noad";
        case AdsMode::Offline: return "offline";
        case AdsMode::Empty: return "empty";
    }
    return "sim";
}

void AdsSession::Begin(AdsMode mode, bool scriptedViewer) {
    SimulatedSdk::Options options;
    if (mode == AdsMode::Empty) {
        options.bannerReady = options.bigNativeReady = options.intersReady = false;
        options.videoReady = options.hiddenVideoReady = options.nativeIntersReady = false;
    }
    options.scriptedViewer = scriptedViewer;
    // Both settings are replaced whole, so nothing of an earlier mode carries over.
    SimulatedSdk::Settings = options;
    GameSetting::ChannelOverride = mode == AdsMode::NoAd ? std::optional(ChannelType::NoAd) : std::nullopt;
}

}  // namespace shopfloor
