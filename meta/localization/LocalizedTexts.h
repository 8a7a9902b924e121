#pragma once
// The texts the code itself shows, in both languages. Texts of the scenes and
// templates carry their two strings in their LocalizationCompent; these are
// the ones no scene holds (labels filled in by code, message box buttons,
// toasts). Each pair says the same thing in both languages.
#include <array>
#include <string_view>

#include "infrastructure/services/GameLanguage.h"

namespace shopfloor {

namespace Texts {
// The level prefix and the last level's label are with the language itself
// (infrastructure/services/GameLanguage.h), as the game logic shows them.
inline constexpr LocalizedText QuitQuestion{"确定要退出游戏吗？", "Quit the game?"};
inline constexpr LocalizedText ButtonConfirm{"确定", "OK"};
inline constexpr LocalizedText ButtonYes{"好的", "OK"};
inline constexpr LocalizedText ButtonCancel{"取消", "Cancel"};
inline constexpr LocalizedText ButtonLeft{"左边", "Left"};
inline constexpr LocalizedText ButtonMiddle{"中间", "Middle"};
inline constexpr LocalizedText ButtonRight{"右边", "Right"};
inline constexpr LocalizedText NoConnection{"请连接网络！", "Please connect to the network!"};
inline constexpr LocalizedText NoAd{"暂时没有广告！", "No ad available right now!"};
// Followed by the seconds left, then RewardCountdownEnd.
inline constexpr LocalizedText RewardCountdown{"奖励 ", "Reward in "};
inline constexpr LocalizedText RewardCountdownEnd{" 秒", " s"};
inline constexpr LocalizedText RewardEarned{"奖励已获得", "Reward earned"};
// The welcome-back panel: "Away for 2 h 05 min".
inline constexpr LocalizedText AwayFor{"离开了 ", "Away for "};
inline constexpr LocalizedText AwayHours{"小时", " h "};
inline constexpr LocalizedText AwayMinutes{"分钟", " min"};
}  // namespace Texts

// Words a text of one language may hold in the other script, because they
// mean the same in both: the language switch names the language it switches
// to in that language's own script, "X" stands for "times" before an amount
// ("X 37"), and "k", "m" and "b" shorten numbers ("1.5k"). Digits and
// punctuation belong to both.
inline constexpr std::array<std::string_view, 2> LatinWordsInChinese{"English", "X"};
inline constexpr std::array<std::string_view, 1> ChineseWordsInEnglish{"中文"};
inline constexpr std::array<char, 3> NumberSuffixes{'k', 'm', 'b'};

}  // namespace shopfloor
