/*
 * Drives one boost button from video to expiry. A tap or the offer event leads to Activate(),
 * which triggers the effect by Id and starts the countdown; Resume() enters the same countdown
 * part way through. Update() then advances the timer, saves at intervals and finally announces the
 * end. The mask's active state doubles as the running flag, so showing or hiding it changes what
 * InUse() reports.
 */
#include "meta/boosts/Prop.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

#include "engine/scene/SceneObject.h"
#include "infrastructure/debug/Debuger.h"
#include "infrastructure/events/EventManager.h"
#include "infrastructure/saveload/ISaveLoadService.h"
#include "infrastructure/services/AllServices.h"
#include "meta/boosts/EarnRateBoost.h"
#include "meta/sdk/SDKManager.h"

namespace shopfloor {

// Values in range pass unchanged, and a missing key gives 0 without a warning. With `most` at 120,
// a stored 500 becomes 120 and -3 becomes 0; the corrected value is written back, so the next load
// finds it in range.
float Prop::LoadLeft(ISaveLoadService& store, const std::string& key, float most) {
    float stored = 0;
    if (!store.TryLoadFloat(key, stored)) return 0;
    if (stored >= 0 && stored <= most) return stored;
    // NaN fails both range comparisons above and needs its own test, or it would be taken for a
    // full boost.
    const float left = std::isnan(stored) || stored < 0 ? 0.0f : most;
    engine::Log::Warning(fmt::format("Save value \"{}\" is {}, outside 0..{}: using {}.", key, stored, most, left));
    store.SaveFloat(key, left);
    return left;
}

void Prop::Awake() {
    _store = AllServices::Container().Single<ISaveLoadService>();
    EventManager::Instance().RegisterClientEventListener(ClientEventType::OnClickTryProp, this);
    _registered = true;
    Btn->onClick.Add(this, &Prop::OnClick);
}

void Prop::OnDestroy() {
    if (!_registered) return;
    // Saves the exact rest, as the last interval save may be almost five seconds old.
    if (InUse()) SaveLeft(Duration - timer);
    EventManager::Instance().UnRegisterClientEventListener(ClientEventType::OnClickTryProp, this);
    if (Btn) Btn->onClick.Remove(this, &Prop::OnClick);
    _registered = false;
}

void Prop::OnEnable() {
    // Hiding the mask also marks the boost as idle, so Resume() has to come after enabling, or its
    // countdown would be dropped here.
    ImgMask->GetSceneObject().SetActive(false);
    ImgMask->SetFillAmount(1);
    ObjAd->SetActive(true);
}

void Prop::OnClick() {
    if (InUse()) {
        Debuger::Log("道具使用中");
        return;
    }
    // An Id without a boost must not cost the player a video.
    if (Id < EarnId || Id > HolderId) return;
    // The answer comes through a callback that may outlive this button, so it holds a Ref and
    // tests it before use.
    engine::Ref<Prop> self(this);
    SDKManager::Instance().ShowReward(
        [self] {
            if (self) self->Activate();
        },
        nullptr);
}

void Prop::OnClientEventHandler(ClientEventType type, const std::vector<std::any>& param) {
    // The offer panel's video was for one prop: only that one reacts (an
    // unused offer of another prop stays on offer). A prop already running
    // starts its countdown again: the video was watched for it.
    if (type != ClientEventType::OnClickTryProp || param.empty()) return;
    // The first argument must hold an int, or any_cast throws. A button hidden in the hierarchy
    // ignores the offer.
    if (std::any_cast<int>(param.front()) != Id || !GetSceneObject().ActiveInHierarchy()) return;
    Activate();
}

void Prop::Activate() {
    switch (Id) {
        case EarnId:
            EarnRateBoost::Start();
            ++Started().earn;
            break;
        case MoveId:
            EventManager::Instance().DispatchClientEvent(ClientEventType::UseSpeedProp);
            ++Started().move;
            break;
        case HolderId:
            EventManager::Instance().DispatchClientEvent(ClientEventType::UseHolderProp);
            ++Started().holder;
            break;
        // Leaves before the countdown, so an unknown Id neither shows the mask nor writes a save.
        default: return;
    }
    StartCountdown(0);
}

// Repeats the effect's event without counting a new start. The earn boost gets no call here
// because EarnRateBoost restores its own rest. With 45 s left the countdown starts at 75 elapsed
// and the mask at 45 / 120 = 0.375.
void Prop::Resume(float secondsLeft) {
    const float left = std::clamp(secondsLeft, 0.0f, Duration);
    if (left <= 0) return;
    if (Id == MoveId) EventManager::Instance().DispatchClientEvent(ClientEventType::UseSpeedProp);
    if (Id == HolderId) EventManager::Instance().DispatchClientEvent(ClientEventType::UseHolderProp);
    StartCountdown(Duration - left);
}

void Prop::StartCountdown(float elapsed) {
    timer = elapsed;
    ImgMask->GetSceneObject().SetActive(true);
    ImgMask->SetFillAmount((Duration - timer) / Duration);
    ObjAd->SetActive(false);
    _sinceSave = 0;
    // Saved at once, so a run that ends before the first interval still leaves a boost to resume.
    SaveLeft(Duration - timer);
}

void Prop::SaveLeft(float left) {
    // The last frame can carry the timer past the duration; a negative rest is stored as 0.
    if (_store) _store->SaveFloat(SaveKey(Id), std::max(0.0f, left));
}

void Prop::Update() {
    if (!InUse()) return;
    const float delta = GetTime().deltaTime;
    timer += delta;
    ImgMask->SetFillAmount((Duration - timer) / Duration);
    if (timer >= Duration) {
        Debuger::Log("道具效果结束");
        // Over: nothing left to save when the run ends.
        ImgMask->GetSceneObject().SetActive(false);
        SaveLeft(0);
        EventManager::Instance().DispatchClientEvent(ClientEventType::RemoveProp, {Id});
        GetSceneObject().SetActive(false);
        // Move and holder effects need an event to stop, whereas the earn rate ends by its own
        // expiry.
        if (Id == MoveId) EventManager::Instance().DispatchClientEvent(ClientEventType::EndSpeedProp);
        if (Id == HolderId) EventManager::Instance().DispatchClientEvent(ClientEventType::EndHolderProp);
        return;
    }
    // Adds up frame time and writes when it reaches the interval, which spares the store a write
    // per frame.
    _sinceSave += delta;
    if (_sinceSave >= SaveInterval) {
        _sinceSave = 0;
        SaveLeft(Duration - timer);
    }
}

}  // namespace shopfloor
