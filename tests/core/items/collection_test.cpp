/*
 * Checks ItemsCollection, ItemFilter and DoublyLinkedList through direct calls, without scene
 * files or services. An item joins a collection in two steps, registered while on its way and
 * added on arrival, and the tests fix what each step counts, offers and announces. The world is
 * stepped only where a destruction has to take effect. The holder boost is driven by client events
 * through the shared EventManager and reaches collections that exist already as well as ones built
 * while it runs.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/items/DoublyLinkedList.h"
#include "core/items/Item.h"
#include "core/items/ItemFilter.h"
#include "core/items/ItemProperty.h"
#include "core/items/ItemsCollection.h"
#include "engine/scene/World.h"
#include "infrastructure/events/EventManager.h"
#include "infrastructure/events/GlobalObjectManager.h"

namespace shopfloor {
namespace {

class ItemsTest : public ::testing::Test {
protected:
    // This body runs before the members are destroyed, so the global object manager is released
    // while the world and its objects still exist.
    ~ItemsTest() override { GlobalObjectManager::Release(); }

    ItemsCollection* MakeCollection(int size) {
        // The size is scene data, read before the creation hook runs.
        engine::SceneObject* object = world.CreateObject("Collection");
        // CreateObject returns an active object, so it is switched off before the component is
        // added; otherwise the creation hook could run before SetSize.
        object->SetActive(false);
        auto* collection = object->AddComponent<ItemsCollection>();
        collection->SetSize(size);
        object->SetActive(true);
        return collection;
    }
    Item* MakeItem(const std::string& name, int cost = -1) {
        engine::SceneObject* object = world.CreateObject(name);
        object->SetActive(false);
        // A negative cost leaves the item with no property at all, which is what the filter test
        // relies on for its box.
        if (cost >= 0) object->AddComponent<MoneyProperty>()->Cost = cost;
        auto* item = object->AddComponent<Item>();
        object->SetActive(true);
        return item;
    }

    engine::World world;
};

// Uses three places: a and b leave one free, c takes it and d is refused. IsEmpty and IsFool look
// at registered items too, while ContainedCount and GetItem see only those that have arrived.
TEST_F(ItemsTest, RegisteredItemsCountTowardsCapacityButCannotBeTaken) {
    ItemsCollection* c = MakeCollection(3);
    Item* a = MakeItem("a");
    Item* b = MakeItem("b");
    EXPECT_TRUE(c->TryRegisterItem(a, true));
    EXPECT_TRUE(c->TryRegisterItem(b, true));
    EXPECT_FALSE(c->IsFool());
    EXPECT_EQ(c->ContainedCount(), 0);
    EXPECT_FALSE(c->IsEmpty());
    EXPECT_EQ(c->GetItem(false), nullptr) << "items on their way are not offered";
    EXPECT_TRUE(c->TryRegisterItem(MakeItem("c"), true));
    EXPECT_FALSE(c->TryRegisterItem(MakeItem("d"), true));
    EXPECT_TRUE(c->IsFool());

    EXPECT_FALSE(c->TryAddItem(MakeItem("stranger")));
    // Works although the collection is full, because b already holds a place: it moves from
    // registered to contained and the total stays 3.
    EXPECT_TRUE(c->TryAddItem(b));
    EXPECT_FALSE(c->TryAddItem(b)) << "added once";
    EXPECT_EQ(c->GetItem(false), b);
    c->SetSize(1);
    // One contained and two registered items make 3, above the new size of 1. The size limits new
    // registrations and evicts nothing.
    EXPECT_EQ(c->Count(), 3) << "a smaller size keeps every item";
}

// The flag picks the end: true is the tail, false the head. The place is fixed at registration,
// not on arrival, so front is added last and still comes first: [first, last] becomes [front,
// first, last].
TEST_F(ItemsTest, HeadAndTailEnds) {
    ItemsCollection* c = MakeCollection(5);
    Item* first = MakeItem("first");
    Item* last = MakeItem("last");
    Item* front = MakeItem("front");
    for (Item* i : {first, last}) c->TryRegisterItem(i, true);
    c->TryRegisterItem(front, false);
    for (Item* i : {first, last, front}) c->TryAddItem(i);
    EXPECT_EQ(c->GetItem(false), front);
    EXPECT_EQ(c->GetItem(true), last);
    std::vector<Item*> order;
    for (const auto& item : c->GetEnumerator(false)) order.push_back(item.Get());
    EXPECT_EQ(order, (std::vector<Item*>{front, first, last}));
}

TEST_F(ItemsTest, EventsComeInTheirOrder) {
    ItemsCollection* c = MakeCollection(2);
    std::vector<std::string> events;
    c->ItemRegisteredEvent.Add([&](Item*) { events.push_back("registered"); });
    c->ItemAddedEvent.Add([&](Item*) { events.push_back("added"); });
    c->ItemRemoveEvent.Add([&](Item*) { events.push_back("removed"); });
    c->ChangeItemsCountEvent.Add([&] { events.push_back("count"); });
    c->ChangeSizeEvent.Add([&](int size) { events.push_back("size " + std::to_string(size)); });
    Item* item = MakeItem("box");
    c->TryRegisterItem(item, true);
    c->TryAddItem(item);
    c->RemoveItem(item);
    c->RemoveItem(item);  // not in the collection any more: no event
    c->SetSize(2);  // unchanged, raised anyway
    // Each change raises its own event first and the count event after it. Arrival raises the
    // count event too, although the total stays at 1, so listeners must not take that event as
    // proof of a new number.
    EXPECT_EQ(events,
              (std::vector<std::string>{"registered", "count", "added", "count", "removed", "count", "size 2"}));

    // An item still on its way can be removed directly.
    Item* flying = MakeItem("flying");
    c->TryRegisterItem(flying, true);
    c->RemoveItem(flying);
    EXPECT_FALSE(c->Contains(flying));
    EXPECT_FALSE(c->TryAddItem(flying));
}

TEST_F(ItemsTest, ADestroyedItemLeavesTheCollectionAndFreesItsPlace) {
    ItemsCollection* c = MakeCollection(2);
    Item* arrived = MakeItem("arrived");
    Item* flying = MakeItem("flying");
    c->TryRegisterItem(arrived, true);
    c->TryAddItem(arrived);
    c->TryRegisterItem(flying, true);
    ASSERT_TRUE(c->IsFool());
    int counts = 0, removes = 0;
    c->ChangeItemsCountEvent.Add([&] { ++counts; });
    c->ItemRemoveEvent.Add([&](Item*) { ++removes; });

    arrived->Dispose();
    flying->Dispose();
    // The step lets the destruction of both items be carried out before the counts are read.
    world.Step(1.0f / 60);
    EXPECT_EQ(c->Count(), 0);
    EXPECT_EQ(c->RegisteredCount(), 0);
    // One count change for each destroyed item, the arrived and the flying one. ItemRemoveEvent is
    // kept for RemoveItem, so listeners to it do not receive an item that is being destroyed.
    EXPECT_EQ(counts, 2);
    EXPECT_EQ(removes, 0) << "nobody took them out";

    // New items (perhaps at the freed addresses) are strangers until registered.
    std::vector<Item*> fresh;
    fresh.reserve(4);
    for (int i = 0; i < 4; ++i) fresh.push_back(MakeItem("fresh"));
    // A collection that kept the bare address of a dead item could take a new item at the same
    // address for the old one; the refusals show that no such entry is left.
    for (Item* item : fresh) EXPECT_FALSE(c->TryAddItem(item));
    EXPECT_TRUE(c->TryRegisterItem(fresh[0], true));
    EXPECT_TRUE(c->TryRegisterItem(fresh[1], true));

    // A collection that goes first is not called back by its items.
    world.Destroy(&c->GetSceneObject());
    // fresh[0] and fresh[1] are still registered when the collection goes. Disposing of one
    // afterwards would call into a destroyed collection if the item still held its subscription.
    world.Step(1.0f / 60);
    fresh[0]->Dispose();
    world.Step(1.0f / 60);
}

// The boost doubles the size the collection has now, upgrades included, and
// its end gives back that size, whatever was bought meanwhile.
TEST_F(ItemsTest, HolderBoostDoublesTheCurrentSizeAndItsEndGivesItBack) {
    ItemsCollection* c = MakeCollection(4);
    std::vector<int> announced;
    c->ChangeSizeEvent.Add([&announced](int size) { announced.push_back(size); });
    c->SetSize(6);  // an upgrade
    EventManager::Instance().DispatchClientEvent(ClientEventType::UseHolderProp);
    EXPECT_EQ(c->Size(), 12);
    EventManager::Instance().DispatchClientEvent(ClientEventType::UseHolderProp);
    EXPECT_EQ(c->Size(), 12) << "a second start doubles nothing more";
    c->SetSize(8);  // an upgrade bought during the boost
    // SetSize takes the unboosted size even during the boost: 8 is kept in OldSize and 16 is put
    // in force.
    EXPECT_EQ(c->Size(), 16);
    EXPECT_EQ(c->OldSize, 8);
    ItemsCollection* late = MakeCollection(3);  // a station built during the boost
    EXPECT_EQ(late->Size(), 6);
    EventManager::Instance().DispatchClientEvent(ClientEventType::EndHolderProp);
    EXPECT_EQ(c->Size(), 8) << "the size bought, not the one made";
    EXPECT_EQ(late->Size(), 3);
    EventManager::Instance().DispatchClientEvent(ClientEventType::EndHolderProp);
    EXPECT_EQ(c->Size(), 8);
    // The listener joined after the size of 4 was set, so the list starts with the upgrade to 6.
    // Then come the boost (12), its repeat (12), the upgrade to 8 (16), the end (8) and the
    // repeated end (8): repeats change nothing but are announced.
    EXPECT_EQ(announced, (std::vector<int>{6, 12, 12, 16, 8, 8}));
    world.Destroy(&c->GetSceneObject());
    world.Destroy(&late->GetSceneObject());
    world.Step(1.0f / 60);
    EventManager::Instance().DispatchClientEvent(ClientEventType::UseHolderProp);  // nobody left to call
    // The running flag is shared by all collections, so a boost left on would double the sizes in
    // later tests.
    EXPECT_FALSE(ItemsCollection::HolderBoostRunning()) << "the boost ends with the last collection";
}

TEST_F(ItemsTest, FiltersTestPresenceValuesAndAbsence) {
    Item* money5 = MakeItem("money", 5);
    Item* box = MakeItem("box");
    engine::SceneObject* holder = world.CreateObject("FilterProps");
    auto* cost3 = holder->AddComponent<MoneyProperty>();
    cost3->Cost = 3;
    // Sits on an object of its own, because the holder already carries a MoneyProperty.
    auto* cost5 = world.CreateObject("Five")->AddComponent<MoneyProperty>();
    cost5->Cost = 5;
    auto* filter = holder->AddComponent<ItemFilter>();

    EXPECT_TRUE(filter->IsPass(*box)) << "empty lists pass everything";
    // The compare list needs the item to have the same kind of property with a different value:
    // cost 5 passes against 3 and fails against 5, and a box without a cost fails either way.
    filter->_compareProps = {cost3};
    EXPECT_TRUE(filter->IsPass(*money5)) << "compare passes another cost";
    filter->_compareProps = {cost5};
    EXPECT_FALSE(filter->IsPass(*money5)) << "and fails the same cost";
    EXPECT_FALSE(filter->IsPass(*box)) << "compare needs the property";
    filter->_compareProps.clear();
    filter->_containingProps = {cost3};
    EXPECT_FALSE(filter->IsPass(*box));
    filter->_containingProps.clear();
    // Here only the kind of property counts: money worth 5 is kept out by a sample worth 3. The
    // containing list above likewise turns the box away for lacking the kind.
    filter->_excludingProps = {cost3};
    EXPECT_TRUE(filter->IsPass(*box));
    EXPECT_FALSE(filter->IsPass(*money5));

    EXPECT_EQ(box->GetProperty<MoneyProperty>(), nullptr);
    EXPECT_FALSE(money5->HasProperty(typeid(ItemProperty))) << "keys are concrete types";
}

TEST(DoublyLinkedList, RemovesTheFirstMatchAndSurvivesRemovalWhileEnumerating) {
    DoublyLinkedList<int> list;
    for (int v : {1, 2, 3, 2, 4}) list.Add(v);
    EXPECT_TRUE(list.Remove(2));
    std::vector<int> seen;
    for (int v : list.Forward()) seen.push_back(v);
    EXPECT_EQ(seen, (std::vector<int>{1, 3, 2, 4}));
    EXPECT_FALSE(list.Remove(7));

    seen.clear();
    for (int v : list.BackEnumerator()) {
        seen.push_back(v);
        // Remove takes the first match from the head, but by now each value occurs once, so it is
        // the very node being visited that goes. The walk must therefore be able to move on from
        // an unlinked node.
        list.Remove(v);  // the walk goes on from the removed node's own links
    }
    EXPECT_EQ(seen, (std::vector<int>{4, 2, 3, 1}));
    EXPECT_TRUE(list.IsEmpty());
    EXPECT_THROW(list.Head(), std::logic_error);
}

}  // namespace
}  // namespace shopfloor
