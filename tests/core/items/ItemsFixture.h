/*
 * Gives item tests a world that moves only when Step is called. SetUp fills the service container
 * and hands the world its assets, then the builders create objects in that world and return raw
 * pointers to their components. Enter and Exit connect the two kinds of builder result by raising
 * an area's trigger events with a giver's collider. The builders need SetUp to have run, and their
 * pointers are of no use once TearDown has reset the world.
 */
#pragma once
// A world on the game's own assets with the services items need (asset
// provider, save, game variables, item factory), an in-memory store and a
// haptics recorder, plus builders for collections, items, givers and areas.
// Components are built on an inactive object and switched on once their
// fields are set, the way a scene file does it.
#include <memory>
#include <string>

#include "app/GameComponents.h"
#include "core/items/Item.h"
#include "core/items/ItemFilter.h"
#include "core/items/ItemGiver.h"
#include "core/items/ItemProperty.h"
#include "core/items/ItemTaker.h"
#include "core/items/ItemsCollection.h"
#include "core/items/ItemsFactory.h"
#include "core/items/TakeItemArea.h"
#include "core/items/TriggerObserver.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/scene/World.h"
#include "infrastructure/events/GlobalObjectManager.h"
#include "infrastructure/saveload/GameVariables.h"
#include "infrastructure/saveload/SaveLoadService.h"
#include "infrastructure/services/AssetProvider.h"
#include "tests/infrastructure/saveload/SaveLoadFixture.h"

namespace shopfloor {

class ItemsFixture : public SaveLoadFixture {
protected:
    // Plain pointers into one world object; copying a Giver copies no component and owns nothing.
    struct Giver {
        ItemsCollection* collection;
        ItemGiver* giver;
        engine::Collider* collider;
    };
    struct Area {
        TriggerObserver* observer;
        ItemsCollection* collection;  // the taker's
        ItemTaker* taker;
        ItemFilter* filter;
        TakeItemArea* area;
    };

    // Order matters here: component types are registered before the database gets the registry,
    // and GameVariables and ItemsFactory are built from references to services that must already
    // exist. The fixture keeps its own handle on the variables so that tests can read them without
    // going through the container.
    void SetUp() override {
        SaveLoadFixture::SetUp();
        RegisterGameComponents(registry);
        assets = std::make_unique<engine::AssetDatabase>(SHOPFLOOR_DEFAULT_ASSETS, registry);
        world = std::make_unique<engine::World>();
        world->SetAssets(assets.get());
        auto provider = std::make_shared<AssetProvider>();
        auto saveLoad = std::make_shared<SaveLoadService>();
        variables = std::make_shared<GameVariables>(*saveLoad);
        AllServices::Container().RegisterSingle<IAssetProvider>(provider);
        AllServices::Container().RegisterSingle<ISaveLoadService>(saveLoad);
        AllServices::Container().RegisterSingle<IGameVariables>(variables);
        AllServices::Container().RegisterSingle<IItemsFactory>(std::make_shared<ItemsFactory>(*provider));
    }
    // The world goes first, while the assets and services its components were set up with are
    // still there; the base fixture is taken down last.
    void TearDown() override {
        world.reset();
        GlobalObjectManager::Release();
        SaveLoadFixture::TearDown();
    }

    // Advances by dt * frames in separate steps, so Step(0.5f, 3) runs three updates of half a
    // second, not one of 1.5 s. With zero frames nothing happens.
    void Step(float dt = 1.0f / 60, int frames = 1) {
        for (int i = 0; i < frames; ++i) world->Step(dt);
    }

    engine::SceneObject* Inactive(const std::string& name, engine::SceneObject* parent = nullptr) {
        engine::SceneObject* object = world->CreateObject(name, parent);
        object->SetActive(false);
        return object;
    }

    ItemsCollection* MakeCollection(const std::string& name, int size) {
        engine::SceneObject* object = Inactive(name);
        auto* collection = object->AddComponent<ItemsCollection>();
        collection->SetSize(size);
        object->SetActive(true);
        return collection;
    }

    // A box, or money worth `cost` when cost >= 0.
    Item* MakeItem(const std::string& name, int cost = -1) {
        engine::SceneObject* object = Inactive(name);
        // Zero counts as money: a cost of 0 gives a MoneyProperty with Cost 0, and only a negative
        // cost makes a box.
        if (cost >= 0) {
            object->AddComponent<MoneyProperty>()->Cost = cost;
        } else {
            object->AddComponent<ResourceTypeProperty>();
        }
        auto* item = object->AddComponent<Item>();
        object->SetActive(true);
        return item;
    }

    // Registers and adds: the item has arrived.
    static Item* Put(ItemsCollection* collection, Item* item) {
        // Both results are dropped. A full collection refuses the registration and then the add as
        // well, since the item is a stranger to it, yet the item is still returned. Check the
        // count when a test fills a collection to its limit.
        collection->TryRegisterItem(item, true);
        collection->TryAddItem(item);
        return item;
    }

    // A giver on its own object, holding `boxes` arrived boxes.
    Giver MakeGiver(const std::string& name, int boxes, float coeff = 1) {
        engine::SceneObject* object = Inactive(name);
        auto* collection = object->AddComponent<ItemsCollection>();
        // Twenty places are the limit for `boxes`; any beyond that are created in the world but
        // not held by the giver.
        collection->SetSize(20);
        auto* giver = object->AddComponent<ItemGiver>();
        giver->_itemsCollection = collection;
        giver->_takeCoolDownCoeff = coeff;
        auto* collider = object->AddComponent<engine::BoxCollider>();
        object->SetActive(true);
        for (int i = 0; i < boxes; ++i) Put(collection, MakeItem(name + "Box" + std::to_string(i)));
        return {collection, giver, collider};
    }

    // An area whose taker holds up to `size` items and takes one per `coolDown`.
    Area MakeArea(int size, float coolDown) {
        engine::SceneObject* object = Inactive("Area");
        auto* observer = object->AddComponent<TriggerObserver>();
        auto* collection = object->AddComponent<ItemsCollection>();
        collection->SetSize(size);
        // Its lists stay empty, so it passes every item until a test fills them.
        auto* filter = object->AddComponent<ItemFilter>();
        auto* taker = object->AddComponent<ItemTaker>();
        taker->_itemCollection = collection;
        taker->_filter = filter;
        taker->_isTailAdd = true;
        taker->SetTakeItemCoolDown(coolDown);
        auto* area = object->AddComponent<TakeItemArea>();
        area->_triggerObserver = observer;
        area->_itemTaker = taker;
        object->SetActive(true);
        return {observer, collection, taker, filter, area};
    }

    // The event is raised by hand, so neither the positions of the two objects nor a physics step
    // plays a part. A test that enters twice without an exit raises two enter events.
    static void Enter(const Area& area, const Giver& giver) { area.observer->TriggerEnterEvent.Raise(*giver.collider); }
    static void Exit(const Area& area, const Giver& giver) { area.observer->TriggerExitEvent.Raise(*giver.collider); }

    engine::ComponentRegistry registry;
    // Declared before the world so that it is destroyed after it, even when TearDown has not reset
    // the world.
    std::unique_ptr<engine::AssetDatabase> assets;
    std::unique_ptr<engine::World> world;
    std::shared_ptr<GameVariables> variables;
};

}  // namespace shopfloor
