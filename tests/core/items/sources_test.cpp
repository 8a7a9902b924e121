/*
 * Builds piles, wallets and bins in code and checks how items are made, collected, destroyed and
 * pooled. The creator tests step frames and watch a pile being filled and refilled. The wallet and
 * bin tests put an item in, look at the arrival frame, then step once and look again, because
 * removal comes a frame after arrival. The pool test stands apart: it works on a plain struct and
 * steps no frames.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "core/items/ItemsDestroyer.h"
#include "core/items/MoneyCollector.h"
#include "core/items/ObjectPool.h"
#include "core/items/ResourceCreator.h"
#include "engine/fx/ParticleEffect.h"
#include "tests/core/items/ItemsFixture.h"

namespace shopfloor {
namespace {

class SourcesTest : public ItemsFixture {
protected:
    IItemsFactory& Factory() { return *AllServices::Container().Single<IItemsFactory>(); }

    // The object is built inactive and switched on last, so the creator has its pile and cool-down
    // before it becomes active; further fields belong above SetActive too. The position off the
    // origin lets a test see that items are made at the creator.
    ResourceCreator* MakeCreator(int stock, float coolDown) {
        engine::SceneObject* object = Inactive("Creator");
        object->SetLocalPosition({4, 0, -2});
        auto* pile = object->AddComponent<ItemsCollection>();
        pile->SetSize(stock);
        auto* creator = object->AddComponent<ResourceCreator>();
        creator->_itemsCollection = pile;
        creator->_createCoolDown = coolDown;
        object->SetActive(true);
        return creator;
    }

    // Keeps the order of MakeCreator: the collection and the effect are set while the object is
    // still inactive. Tests reach the collection through GetComponent on the returned collector.
    MoneyCollector* MakeCollector(const std::string& fx) {
        engine::SceneObject* object = Inactive("Wallet");
        auto* collection = object->AddComponent<ItemsCollection>();
        collection->SetSize(10);
        auto* collector = object->AddComponent<MoneyCollector>();
        collector->_itemsCollection = collection;
        collector->_fxPrefab = fx;
        object->SetActive(true);
        return collector;
    }
};

TEST_F(SourcesTest, TheFactoryMakesBoxesAndMoneyFromTheirTemplates) {
    Item* box = Factory().CreateResourceItem({1, 2, 3});
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->Transform().Position(), engine::Vector3(1, 2, 3));
    EXPECT_NE(box->GetProperty<ResourceTypeProperty>(), nullptr);
    EXPECT_FALSE(box->HasProperty(typeid(MoneyProperty)));
    EXPECT_GT(box->Size(), 0);
    EXPECT_NE(box->Transform().Find("Model"), nullptr);

    Item* money = Factory().CreateMoneyItem({0, 2, 0}, 7);
    ASSERT_NE(money->GetProperty<MoneyProperty>(), nullptr);
    EXPECT_EQ(money->GetProperty<MoneyProperty>()->Cost, 7);
    // The second item is made while the first is alive. If the factory wrote the cost into
    // something both share, the first would change from 7 to 2.
    EXPECT_EQ(Factory().CreateMoneyItem({}, 2)->GetProperty<MoneyProperty>()->Cost, 2) << "each item its own cost";
    EXPECT_EQ(money->GetProperty<MoneyProperty>()->Cost, 7);
    EXPECT_NE(money->Transform().Find("Model"), nullptr);
}

TEST_F(SourcesTest, ACreatorFillsItsPileOnItsFirstFrameNewestFirst) {
    ResourceCreator* creator = MakeCreator(5, 1);
    auto* pile = creator->GetComponent<ItemsCollection>();
    std::vector<Item*> created;
    // Subscribed before the first Step, which is when the pile fills. The list runs from oldest to
    // newest, so a walk of the pile from its head must equal it reversed.
    pile->ItemRegisteredEvent.Add([&](Item* item) { created.push_back(item); });
    EXPECT_EQ(pile->Count(), 0);
    Step();
    ASSERT_EQ(pile->Count(), 5);
    EXPECT_EQ(pile->ContainedCount(), 5) << "added at once";
    std::vector<Item*> order;
    for (const auto& item : pile->GetEnumerator(false)) order.push_back(item.Get());
    EXPECT_EQ(order, std::vector<Item*>(created.rbegin(), created.rend())) << "each new item goes to the head";
    EXPECT_EQ(order.front()->Transform().Position(), engine::Vector3(4, 0, -2)) << "made at the creator";
    // 120 steps of 1/60 s are 2 s, twice the cool-down, so a creator that ignored the full pile
    // would have made more by now.
    Step(1.0f / 60, 120);
    EXPECT_EQ(created.size(), 5u) << "a full pile makes nothing";
}

TEST_F(SourcesTest, APileIsRefilledOnTheNextFrameThenOncePerCoolDown) {
    ResourceCreator* creator = MakeCreator(5, 1);
    auto* pile = creator->GetComponent<ItemsCollection>();
    Step();
    auto takeOne = [&] {
        // The item leaves the collection before it is disposed of, so the count drops at once and
        // the pile holds no disposed item.
        Item* item = pile->GetItem(false);
        pile->RemoveItem(item);
        item->Dispose();
    };
    takeOne();
    Step();
    EXPECT_EQ(pile->Count(), 5) << "the held timer was at 0";

    for (int i = 0; i < 3; ++i) takeOne();
    const float dt = 1.0f / 60;
    // Frame numbers and expected counts, starting when the pile has dropped to 2. A 1 s cool-down
    // is 60 frames, so refills fall near frames 60, 120 and 180; the checks sit 6 frames to either
    // side, which leaves room for rounding and an extra frame per round. Frame 600 shows that
    // filling stops at 5.
    const std::vector<std::pair<int, int>> countAtFrame = {{54, 2},  {66, 3},  {114, 3}, {126, 4},
                                                           {174, 4}, {186, 5}, {600, 5}};
    int frame = 0;
    for (const auto& [at, count] : countAtFrame) {
        // `at` is an absolute frame while Step takes a number of frames to run, hence the
        // difference. The table has to stay in ascending order.
        Step(dt, at - frame);
        frame = at;
        EXPECT_EQ(pile->Count(), count) << "after " << frame << " frames";
    }
}

TEST_F(SourcesTest, MoneyIsCountedOnArrivalAndLeavesOneFrameLaterWithItsEffect) {
    MoneyCollector* collector = MakeCollector("Fx/MoneyCollect");
    auto* wallet = collector->GetComponent<ItemsCollection>();
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "物品名称：Wallet"), 1);
    struct Case {
        int cost;
        int earnRate;
        int coinsAfter;
    };
    // Cost times earn rate is added to a running total: 0 + 2 * 1 = 2, then 2 + 2 * 2 = 6, then 0
    // * 2 adds nothing. The total carries over, so the order of the cases matters.
    const Case cases[] = {{2, 1, 2}, {2, 2, 6}, {0, 2, 6}};
    int changes = 0;
    variables->ChangeCoinsCountEvent.Add([&](int) { ++changes; });
    for (const Case& c : cases) {
        RavoTool::EarnRate = c.earnRate;
        Item* money = Factory().CreateMoneyItem({1, 0, 1}, c.cost);
        money->Transform().SetRotation(engine::Quaternion::Euler(0, 90, 0));
        // This reference tests false once its object is destroyed, so the item's end can be
        // checked after the Step without reading through `money`.
        engine::Ref<engine::SceneObject> object = &money->Transform();
        Put(wallet, money);
        EXPECT_EQ(variables->CoinsCount(), c.coinsAfter) << "cost " << c.cost << ": counted in the arrival frame";
        EXPECT_TRUE(wallet->Contains(money));
        Step();
        EXPECT_FALSE(wallet->Contains(money)) << "cost " << c.cost;
        EXPECT_FALSE(object) << "cost " << c.cost << ": the item is destroyed";
    }
    EXPECT_EQ(changes, 2) << "money worth 0 changes no count";

    std::vector<engine::ParticleEffect*> effects;
    // The effects are expected as roots of the scene, which lets them outlast the money item whose
    // place and turn they take over.
    for (size_t i = 0; i < world->ActiveScene()->RootCount(); ++i) {
        if (auto* fx = world->ActiveScene()->Root(i)->GetComponent<engine::ParticleEffect>()) effects.push_back(fx);
    }
    ASSERT_EQ(effects.size(), 3u) << "one effect per money item, worth 0 included";
    EXPECT_EQ(effects[0]->GetSceneObject().Position(), engine::Vector3(1, 0, 1));
    EXPECT_NEAR(effects[0]->GetSceneObject().Rotation().y, engine::Quaternion::Euler(0, 90, 0).y, 1e-5);
    EXPECT_TRUE(effects[0]->IsPlaying());
}

// At the 32-bit maximum the wallet keeps taking money: the coins stay at the
// maximum, the items go, and one warning says so.
TEST_F(SourcesTest, MoneyPickedUpAtTheMaximumIsTakenAndDropped) {
    constexpr int Max = std::numeric_limits<int>::max();
    MoneyCollector* collector = MakeCollector("");
    auto* wallet = collector->GetComponent<ItemsCollection>();
    // From one below the maximum, an item worth 2 would overflow a plain int sum. The log is
    // cleared after AddCoins, so the single warning counted at the end comes from the three
    // pickups.
    variables->AddCoins(Max - 1);
    log.Clear();
    for (int i = 0; i < 3; ++i) {
        Item* money = Put(wallet, MakeItem("Money", 2));
        Step();
        EXPECT_FALSE(wallet->Contains(money)) << i;
        EXPECT_EQ(variables->CoinsCount(), Max) << i;
    }
    EXPECT_EQ(wallet->Count(), 0);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "\"CoinsCount\" is at its maximum"), 1);
}

TEST_F(SourcesTest, ItemsThatAreNotMoneyStayWithTheCollector) {
    MoneyCollector* collector = MakeCollector("");
    auto* wallet = collector->GetComponent<ItemsCollection>();
    Item* box = Put(wallet, MakeItem("Box"));
    Item* money = Put(wallet, MakeItem("Money", 3));
    // Money needs one frame to go. Three frames show that the box really stays and is not just
    // removed later.
    Step(1.0f / 60, 3);
    EXPECT_TRUE(wallet->Contains(box));
    EXPECT_FALSE(wallet->Contains(money));
    EXPECT_EQ(world->FindObjectOfType<engine::ParticleEffect>(true), nullptr) << "no effect configured, none played";
    EXPECT_EQ(variables->CoinsCount(), 3);
}

TEST_F(SourcesTest, ADestroyerRemovesAndDestroysArrivedItemsOneFrameLater) {
    engine::SceneObject* object = Inactive("Bin");
    auto* bin = object->AddComponent<ItemsCollection>();
    bin->SetSize(5);
    object->AddComponent<ItemsDestroyer>()->_itemsCollection = bin;
    object->SetActive(true);
    Item* flying = MakeItem("Flying");
    // Registered but not added, so still on its way. Contains is true for such an item as well,
    // and the last check shows that the bin acts on the add, not on the registration.
    bin->TryRegisterItem(flying, true);
    Item* box = Put(bin, MakeItem("Box"));
    engine::Ref<engine::SceneObject> boxObject = &box->Transform();
    EXPECT_TRUE(bin->Contains(box));
    Step();
    EXPECT_FALSE(bin->Contains(box));
    EXPECT_FALSE(boxObject);
    EXPECT_TRUE(bin->Contains(flying)) << "only arrived items go";
}

// A pooled type without a scene object: `active` and `parent` record what the pool sets, and
// `value` shows that the pooled objects are copies of the prototype.
struct Coin : IPoolingObject {
    bool active = true;
    engine::SceneObject* parent = nullptr;
    int value = 0;
    bool ActiveInHierarchy() const override { return active; }
    void SetActive(bool isActive) override { active = isActive; }
    void SetParent(engine::SceneObject* p) override { parent = p; }
};

TEST_F(SourcesTest, APoolHandsOutItsFirstIdleObjectAndGrowsWhenAllAreInUse) {
    Coin prototype;
    prototype.value = 5;
    ObjectPool<Coin> pool(prototype, 2);
    EXPECT_EQ(ObjectPool<Coin>::SharedInstance, &pool);
    ASSERT_NE(pool.Container(), nullptr);
    EXPECT_EQ(pool.Container()->Name(), "PooledCoinContainer");
    ASSERT_EQ(pool.pooledObjects.size(), 2u);
    for (const auto& coin : pool.pooledObjects) {
        EXPECT_FALSE(coin->active);
        EXPECT_EQ(coin->parent, pool.Container());
        EXPECT_EQ(coin->value, 5);
    }
    // Get has to mark what it hands out as active, or the second call would return `first` again.
    // The two idle objects go in order, and the third call adds a new one, 2 + 1 = 3.
    Coin& first = pool.Get();
    Coin& second = pool.Get();
    EXPECT_EQ(&first, pool.pooledObjects[0].get());
    EXPECT_EQ(&second, pool.pooledObjects[1].get());
    Coin& third = pool.Get();
    EXPECT_TRUE(third.active);
    EXPECT_EQ(third.parent, pool.Container());
    EXPECT_EQ(pool.pooledObjects.size(), 3u);
    // `first` lies within the 2 objects the pool searches and comes back. `third`, at index 2,
    // lies outside them, so the next Get adds a fourth although `third` is idle. The list holds
    // pointers, so these references stay valid while it grows.
    first.SetActive(false);
    EXPECT_EQ(&pool.Get(), &first);
    third.SetActive(false);
    pool.Get();
    EXPECT_EQ(pool.pooledObjects.size(), 4u) << "only the first amountToPool objects are reused";
}

}  // namespace
}  // namespace shopfloor
