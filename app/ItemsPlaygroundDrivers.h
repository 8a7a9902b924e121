#pragma once
// Stand-ins used only by the items playground scene, so that the item chain
// runs on its own without characters, stations or a cash desk: a carrier that
// shuttles between two points, a till that drops money onto a pile, and a
// consumer that uses up one box at a time.
#include "core/items/IItemsFactory.h"
#include "core/items/ItemsCollection.h"
#include "engine/assets/Fields.h"
#include "engine/scene/Component.h"
#include "gamelogic/characters/ItemMoverAnimationController.h"

namespace shopfloor {

// Walks its object back and forth between `_from` and `_to` at `_speed`,
// resting `_rest` seconds at each end, starting with a rest where it stands.
// Tells its object's carrying animation how fast it goes.
class PlaygroundShuttle : public engine::Component {
public:
    static void Describe(engine::Fields<PlaygroundShuttle>& f) {
        f.Field("_from", &PlaygroundShuttle::_from).Field("_to", &PlaygroundShuttle::_to);
        f.Field("_speed", &PlaygroundShuttle::_speed).Field("_rest", &PlaygroundShuttle::_rest);
    }

protected:
    void Start() override;
    void Update() override;

private:
    ItemMoverAnimationController* _animation = nullptr;
    engine::Vector3 _from;
    engine::Vector3 _to;
    float _speed = 1;
    float _rest = 1;
    float _restTimer = 0;
    bool _towardsTo = true;
};

// Every `_interval` seconds puts a money item worth `_cost` at the tail of
// `_pile` while it has room, created `_height` above the dropper.
class PlaygroundMoneyDrop : public engine::Component {
public:
    static void Describe(engine::Fields<PlaygroundMoneyDrop>& f) {
        f.Field("_pile", &PlaygroundMoneyDrop::_pile).Required();
        f.Field("_interval", &PlaygroundMoneyDrop::_interval).Field("_cost", &PlaygroundMoneyDrop::_cost);
        f.Field("_height", &PlaygroundMoneyDrop::_height);
    }

protected:
    void Awake() override;
    void Update() override;

private:
    engine::Ref<ItemsCollection> _pile;
    float _interval = 1;
    int _cost = 2;
    float _height = 2;
    float _timer = 0;
    IItemsFactory* _itemsFactory = nullptr;
};

// Every `_interval` seconds removes the first arrived item of `_itemsCollection`
// and disposes of it, as a station spends a box.
class PlaygroundConsumer : public engine::Component {
public:
    static void Describe(engine::Fields<PlaygroundConsumer>& f) {
        f.Field("_itemsCollection", &PlaygroundConsumer::_itemsCollection).Required();
        f.Field("_interval", &PlaygroundConsumer::_interval);
    }

protected:
    void Update() override;

private:
    engine::Ref<ItemsCollection> _itemsCollection;
    float _interval = 2;
    float _timer = 0;
};

}  // namespace shopfloor
