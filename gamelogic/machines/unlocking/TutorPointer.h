#pragma once
// The first run's pointer in the world: an arrow that bobs above what the
// player should go to next, drawn in the scene like any model, so it never
// covers its target and anything nearer the camera stands in front of it.
// It points, in this order, at the target of the tutorial's arrow while that
// arrow shows; at the start money while money lies there; at the first
// machine's purchase spot while the tutorial waits for that machine. With
// none of them it hides (its model, the first child, is switched off).
#include "core/items/ItemsCollection.h"
#include "engine/assets/Fields.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "gamelogic/machines/unlocking/Tutor.h"

namespace shopfloor {

class TutorPointer : public engine::Component {
public:
    // What it points at now (nullptr: hidden).
    const engine::SceneObject* Target() const { return _shown.Get(); }
    // The top of the active models under `object` (its own height without any).
    static float TopOf(const engine::SceneObject& object);

    static void Describe(engine::Fields<TutorPointer>& f) {
        f.Field("_tutor", &TutorPointer::_tutor);
        f.Field("_startMoney", &TutorPointer::_startMoney);
        f.Field("_firstSpot", &TutorPointer::_firstSpot);
        f.Field("_model", &TutorPointer::_model).Required();
        f.Field("_gap", &TutorPointer::_gap).Field("_bobHeight", &TutorPointer::_bobHeight);
        f.Field("_bobRate", &TutorPointer::_bobRate);
    }

protected:
    void LateUpdate() override;

private:
    engine::SceneObject* PickTarget() const;

    engine::Ref<Tutor> _tutor;
    engine::Ref<ItemsCollection> _startMoney;
    engine::Ref<engine::SceneObject> _firstSpot;
    engine::Ref<engine::SceneObject> _model;
    float _gap = 0.6f;  // metres between the target's top and the arrow's tip
    float _bobHeight = 0.25f;
    float _bobRate = 1.6f;  // bobs a second
    engine::Ref<engine::SceneObject> _shown;
};

}  // namespace shopfloor
