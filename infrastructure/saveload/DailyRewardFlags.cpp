/*
 * Marks a daily reward as taken by storing 1 under a key made from the run's day stamp, and offers
 * it while that key counts as zero.
 */
#include "infrastructure/saveload/DailyRewardFlags.h"

#include <string>

#include "infrastructure/saveload/RavoToolRun.h"
#include "infrastructure/saveload/StoreFlags.h"
#include "infrastructure/services/RunState.h"

namespace shopfloor {

namespace {

// With the stamp 2024_3_7 the gift's key is 2024_3_7DayReward1. The stamp is read at each call, so
// replacing it during a run changes the keys at once.
std::string TodayKey(std::string_view suffix) {
    return RunState<RavoToolRun>("DailyRewardFlags").todayTimeStr + std::string(suffix);
}

}  // namespace

void DailyRewardFlags::SetGetDailyGift() { storeflags::Set(TodayKey(DailyGiftKeySuffix), 1); }
bool DailyRewardFlags::CanShowDailyGift() { return storeflags::IsZero(TodayKey(DailyGiftKeySuffix)); }
void DailyRewardFlags::SetGetDailyMoney() { storeflags::Set(TodayKey(DailyMoneyKeySuffix), 1); }
bool DailyRewardFlags::CanShowDailyMoney() { return storeflags::IsZero(TodayKey(DailyMoneyKeySuffix)); }

}  // namespace shopfloor
