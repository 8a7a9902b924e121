#pragma once
// Whether today's daily rewards were taken: one flag each, under today's day
// stamp (RavoToolRun::todayTimeStr) followed by the reward's suffix, so the
// next day offers them again.
#include <string_view>

namespace shopfloor {

class DailyRewardFlags {
public:
    static constexpr std::string_view DailyGiftKeySuffix = "DayReward1";
    static constexpr std::string_view DailyMoneyKeySuffix = "DayReward2";

    static void SetGetDailyGift();
    static bool CanShowDailyGift();
    static void SetGetDailyMoney();
    static bool CanShowDailyMoney();
};

}  // namespace shopfloor
