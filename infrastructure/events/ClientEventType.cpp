/*
 * Turns an event value into text. A listed value returns a string literal straight from the
 * switch; anything else drops out of it and is written as a number into a per-thread buffer. The
 * caller owns neither result and must not free it. Their lifetimes differ: a literal lasts for the
 * whole program, the buffer's text only until the next unlisted value on the same thread, or until
 * that thread ends.
 */
#include "infrastructure/events/ClientEventType.h"

#include <string>

namespace shopfloor {

const char* ToString(ClientEventType type) {
    // With no default case, a compiler that checks switches over enums can point out an enumerator
    // added to the list but not here. The strings repeat the enumerators letter for letter,
    // unusual spellings included.
    switch (type) {
        case ClientEventType::OpenBigNative: return "OpenBigNative";
        case ClientEventType::OpenBanner: return "OpenBanner";
        case ClientEventType::HidenBigNative: return "HidenBigNative";
        case ClientEventType::OpenIcon: return "OpenIcon";
        case ClientEventType::HiddenIcon: return "HiddenIcon";
        case ClientEventType::HiddenBanner: return "HiddenBanner";
        case ClientEventType::OpenEmailPanel: return "OpenEmailPanel";
        case ClientEventType::Skip: return "Skip";
        case ClientEventType::ShowHelperPanel: return "ShowHelperPanel";
        case ClientEventType::OpenUserAgreementPanel: return "OpenUserAgreementPanel";
        case ClientEventType::ShowTip: return "ShowTip";
        case ClientEventType::OpenPrivacyPolicyPanel: return "OpenPrivacyPolicyPanel";
        case ClientEventType::ShowNotEnoughMoneyPanel: return "ShowNotEnoughMoneyPanel";
        case ClientEventType::OpenSettingPanel: return "OpenSettingPanel";
        case ClientEventType::ShowSettingBtn: return "ShowSettingBtn";
        case ClientEventType::OpenRewardVideo: return "OpenRewardVideo";
        case ClientEventType::HidenSetingBtn: return "HidenSetingBtn";
        case ClientEventType::OpenInters: return "OpenInters";
        case ClientEventType::ReturnGame: return "ReturnGame";
        case ClientEventType::SetTimer: return "SetTimer";
        case ClientEventType::PauseGame: return "PauseGame";
        case ClientEventType::StopShowBanner: return "StopShowBanner";
        case ClientEventType::SelectNoVideo: return "SelectNoVideo";
        case ClientEventType::SelectVideo: return "SelectVideo";
        case ClientEventType::RewardTimer: return "RewardTimer";
        case ClientEventType::OpenTryPropPanel: return "OpenTryPropPanel";
        case ClientEventType::OpenDailyRewardPanel: return "OpenDailyRewardPanel";
        case ClientEventType::OpenMoneyPanel: return "OpenMoneyPanel";
        case ClientEventType::OpenAddMoneyPanel: return "OpenAddMoneyPanel";
        case ClientEventType::RemoveProp: return "RemoveProp";
        case ClientEventType::TurnOnMusic: return "TurnOnMusic";
        case ClientEventType::TurnOffMusic: return "TurnOffMusic";
        case ClientEventType::OnClickTryProp: return "OnClickTryProp";
        case ClientEventType::PropEnd: return "PropEnd";
        case ClientEventType::UseHolderProp: return "UseHolderProp";
        case ClientEventType::EndHolderProp: return "EndHolderProp";
        case ClientEventType::UseSpeedProp: return "UseSpeedProp";
        case ClientEventType::EndSpeedProp: return "EndSpeedProp";
        case ClientEventType::OpenWelcomeBackPanel: return "OpenWelcomeBackPanel";
    }
    // Out of the list: a number cast from outside. Kept per thread so the pointer stays valid.
    thread_local std::string number;
    // A scoped enum does not convert to a number by itself, hence the cast: 99 gives "99" and -1
    // gives "-1". The assignment replaces the text behind a pointer returned earlier on this
    // thread, so copy that text before converting a second unlisted value.
    number = std::to_string(static_cast<int32_t>(type));
    return number.c_str();
}

}  // namespace shopfloor
