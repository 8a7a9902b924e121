/*
 * Remembers the handle of every routine started through the group, so that they can be stopped
 * together. The start methods let RoutineHelper do the work and pass its handle through Add. A
 * routine that ends by itself stays in the list, so RoutineCount tells how many handles are held,
 * not how many routines still run.
 */
#include "utils/routines/RoutineGroup.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "utils/routines/RoutineHelper.h"

namespace shopfloor {

RoutineGroup::RoutineGroup(int capacity) {
    // Checked before the cast, which would turn -1 into a huge size. Capacity is just a
    // reservation; the list may outgrow it.
    if (capacity < 0) throw std::invalid_argument("RoutineGroup: negative capacity");
    mRoutineList.reserve(static_cast<size_t>(capacity));
}

engine::RoutineHandle RoutineGroup::Add(engine::RoutineHandle handle) {
    mRoutineList.push_back(handle);
    return handle;
}

engine::RoutineHandle RoutineGroup::StartRoutine(engine::Routine routine) {
    return Add(RoutineHelper::StartRoutine(std::move(routine)));
}

engine::RoutineHandle RoutineGroup::DelayNextFrameInvoke(std::function<void()> action) {
    return Add(RoutineHelper::DelayNextFrameInvoke(std::move(action)));
}

engine::RoutineHandle RoutineGroup::DelayInvoke(std::function<void()> action, float seconds, bool ignoreTimeScale) {
    return Add(RoutineHelper::DelayInvoke(std::move(action), seconds, ignoreTimeScale));
}

engine::RoutineHandle RoutineGroup::WaitUntil(std::function<bool()> condition, std::function<void()> action) {
    return Add(RoutineHelper::WaitUntil(std::move(condition), std::move(action)));
}

engine::RoutineHandle RoutineGroup::WaitWhile(std::function<bool()> condition, std::function<void()> action) {
    return Add(RoutineHelper::WaitWhile(std::move(condition), std::move(action)));
}

// The stop is passed on even when the handle is not in this group.
void RoutineGroup::StopRoutine(engine::RoutineHandle handle) {
    auto it = std::find(mRoutineList.begin(), mRoutineList.end(), handle);
    if (it != mRoutineList.end()) mRoutineList.erase(it);
    RoutineHelper::StopRoutine(handle);
}

void RoutineGroup::StopAllRoutines() {
    // By index: a stopped routine's cleanup may start another one in this group.
    for (size_t i = 0; i < mRoutineList.size(); ++i) RoutineHelper::StopRoutine(mRoutineList[i]);
    // Cleared after the loop, which rereads the size and so also stops routines added meanwhile.
    mRoutineList.clear();
}

}  // namespace shopfloor
