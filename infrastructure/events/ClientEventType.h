#pragma once
#include <cstdint>

namespace shopfloor {

// Events of the client event bus. The numbers are fixed.
enum class ClientEventType : int32_t {
    OpenBigNative = 0,
    OpenBanner = 1,
    HidenBigNative = 2,
    OpenIcon = 3,
    HiddenIcon = 4,
    HiddenBanner = 5,
    OpenEmailPanel = 6,
    Skip = 7,
    ShowHelperPanel = 8,
    OpenUserAgreementPanel = 9,
    ShowTip = 10,
    OpenPrivacyPolicyPanel = 11,
    ShowNotEnoughMoneyPanel = 12,
    OpenSettingPanel = 13,
    ShowSettingBtn = 14,
    OpenRewardVideo = 15,
    HidenSetingBtn = 16,
    OpenInters = 17,
    ReturnGame = 18,
    SetTimer = 19,
    PauseGame = 20,
    StopShowBanner = 21,
    SelectNoVideo = 22,
    SelectVideo = 23,
    RewardTimer = 24,  // one std::string: the time left as "mm:ss"
    OpenTryPropPanel = 25,  // one int: the boost's id
    OpenDailyRewardPanel = 26,
    OpenMoneyPanel = 27,  // one int: the coins granted
    OpenAddMoneyPanel = 28,
    RemoveProp = 29,  // one int: the boost's id
    TurnOnMusic = 30,
    TurnOffMusic = 31,
    OnClickTryProp = 32,  // one int: the id of the boost the offer panel shows
    PropEnd = 33,
    UseHolderProp = 34,
    EndHolderProp = 35,
    UseSpeedProp = 36,
    EndSpeedProp = 37,
    OpenWelcomeBackPanel = 38,  // two ints: the seconds away paid for, the coins
};

// The value's name ("OpenSettingPanel"); the number as text for a value outside the list.
const char* ToString(ClientEventType type);

}  // namespace shopfloor
