#pragma once
// Boosts: the HUD's boost buttons and the earn rate boost.
//
// A boost button of the HUD: earn (Id 1, coin gains doubled), move (2, the
// player walks twice as fast) or holder (3, collections hold twice as much).
// A rewarded video, from a tap on the button or from the offer panel, starts
// its 120 s countdown, drawn by the draining mask; when it ends the button
// disappears and the effect ends (the earn rate has its own 180 s expiry, see
// EarnRateBoost). A running countdown is saved every few seconds under
// "Prop_<Id>_Left" and resumed by the HUD on the next start.
#include <string>

#include "engine/assets/Fields.h"
#include "engine/scene/Component.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "infrastructure/events/IClientEventListener.h"
#include "infrastructure/services/RunState.h"

namespace shopfloor {

class ISaveLoadService;

class Prop : public engine::Component, public IClientEventListener {
public:
    static constexpr int EarnId = 1;
    static constexpr int MoveId = 2;
    static constexpr int HolderId = 3;
    static constexpr float Duration = 120;
    // Seconds of countdown between two saves of what is left.
    static constexpr float SaveInterval = 5;

    // Boosts started this run, by kind (resumed ones are not new).
    struct Counters {
        int earn = 0;
        int move = 0;
        int holder = 0;
    };
    static Counters& Started() { return RunState<Counters>("Prop"); }
    static std::string SaveKey(int id) { return "Prop_" + std::to_string(id) + "_Left"; }
    // The seconds left of a boost saved under `key`, 0 when none; a value
    // outside 0 to `most` is brought into it, said once and saved so.
    static float LoadLeft(ISaveLoadService& store, const std::string& key, float most);

    int Id = 0;
    engine::Ref<engine::UiButton> Btn;
    engine::Ref<engine::UiImage> ImgMask;
    engine::Ref<engine::SceneObject> ObjAd;
    float timer = 0;

    // The countdown runs while the mask shows.
    bool InUse() const { return ImgMask && ImgMask->GetSceneObject().ActiveSelf(); }
    // The tap: a rewarded video, then the boost. Refused while in use.
    void OnClick();
    // The boost, once its video was watched.
    void Activate();
    // A boost saved with `secondsLeft` of its countdown, taken up again.
    void Resume(float secondsLeft);

    void OnClientEventHandler(ClientEventType type, const std::vector<std::any>& param) override;

    static void Describe(engine::Fields<Prop>& f) {
        f.Field("Id", &Prop::Id);
        f.Field("Btn", &Prop::Btn).Required();
        f.Field("ImgMask", &Prop::ImgMask).Required();
        f.Field("ObjAd", &Prop::ObjAd).Required();
    }

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

private:
    void StartCountdown(float elapsed);
    void SaveLeft(float left);

    ISaveLoadService* _store = nullptr;
    float _sinceSave = 0;
    bool _registered = false;
};

}  // namespace shopfloor
