#pragma once
// The first production loop, shown with a border arrow once the initial
// machine is built: fetch resources, feed the washer, collect the cash
// desk's money. A stage whose goal already holds is skipped. The end is
// stored under the start money's key, so a run that has picked up the start
// money never shows the tutorial again.
#include "core/items/ItemsCollection.h"
#include "engine/assets/Fields.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "gamelogic/machines/unlocking/BorderArrow.h"
#include "gamelogic/machines/unlocking/Machine.h"

namespace shopfloor {

class IBorderArrowFactory;
class ISaveLoadService;

class Tutor : public engine::Component {
public:
    static constexpr const char* IsTutorEndSaveKey = "IsStartMoneyCollected";

    bool TutorComplete() const { return _tutorComplete; }
    BorderArrow* Arrow() const { return _arrow.Get(); }

    static void Describe(engine::Fields<Tutor>& f) {
        f.Field("_initMachine", &Tutor::_initMachine).Required();
        f.Field("_washerItemsCollection", &Tutor::_washerItemsCollection).Required();
        f.Field("_playerItemsCollection", &Tutor::_playerItemsCollection).Required();
        f.Field("_moneyCollection", &Tutor::_moneyCollection).Required();
        f.Field("_resourcesPoint", &Tutor::_resourcesPoint).Required();
        f.Field("_washerPoint", &Tutor::_washerPoint).Required();
        f.Field("_cashPoint", &Tutor::_cashPoint).Required();
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // One stage of the tour: where the arrow points, and the collection that
    // ends the stage once it holds something.
    struct Goal {
        engine::SceneObject* target;
        ItemsCollection* collection;
    };

    void OnInitMachineCreated(Machine& machine);
    void SelectStage();
    // Stages `first`..3 in turn: each shows the arrow on its target until its
    // collection holds something (checked at once, then every frame).
    engine::Routine Stages(int first);
    void Finish();
    engine::Routine DestroyLater();

    engine::Ref<Machine> _initMachine;
    engine::Ref<ItemsCollection> _washerItemsCollection;
    engine::Ref<ItemsCollection> _playerItemsCollection;
    engine::Ref<ItemsCollection> _moneyCollection;
    engine::Ref<engine::SceneObject> _resourcesPoint;
    engine::Ref<engine::SceneObject> _washerPoint;
    engine::Ref<engine::SceneObject> _cashPoint;
    ISaveLoadService* _saveLoadService = nullptr;
    IBorderArrowFactory* _arrowFactory = nullptr;
    engine::Ref<BorderArrow> _arrow;
    engine::RoutineHandle _stage;
    bool _tutorComplete = false;
};

}  // namespace shopfloor
