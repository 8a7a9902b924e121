#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "core/items/ItemFilter.h"
#include "core/items/ItemGiver.h"
#include "core/items/ItemProperty.h"
#include "core/items/ItemTaker.h"
#include "core/items/ItemsCollection.h"
#include "core/items/TakeItemArea.h"
#include "core/items/TriggerObserver.h"
#include "engine/physics/Collider.h"
#include "engine/scene/World.h"
#include "engine/store/Prefs.h"
#include "infrastructure/debug/Debuger.h"
#include "infrastructure/events/GlobalObjectManager.h"

namespace {

using namespace shopfloor;

constexpr int kGivers = 50;
constexpr int kItemsPerGiver = 10;
constexpr float kFrame = 1.0f / 60.0f;

// Hands every item the taker received back to the last giver at the end of
// the frame, so a take can happen in every frame for as long as the benchmark runs.
class Recycler final : public engine::Component {
public:
    ItemsCollection* from = nullptr;
    ItemsCollection* to = nullptr;

protected:
    void LateUpdate() override {
        while (Item* item = FirstItem()) {
            from->RemoveItem(item);
            to->TryRegisterItem(item, true);
            to->TryAddItem(item);
        }
    }

private:
    Item* FirstItem() const {
        for (const auto& item : from->GetEnumerator(false)) return item.Get();
        return nullptr;
    }
};

enum class Scenario { NothingAcceptable, WaitingOnCoolDown, TakingEveryFrame, AreaSwitchedOff };

// A take area with 50 givers in range, built the way a scene would hold it.
struct Shop {
    explicit Shop(Scenario scenario) {
        engine::Prefs::Use(engine::KeyValueStore::OpenInMemory());
        Debuger::EnableLog = false;
        engine::SceneObject* object = world.CreateObject("Player");
        object->SetActive(false);
        auto* observer = object->AddComponent<TriggerObserver>();
        taken = object->AddComponent<ItemsCollection>();
        taken->SetSize(1000);
        auto* filter = object->AddComponent<ItemFilter>();
        auto* money = object->AddComponent<MoneyProperty>();
        if (scenario == Scenario::NothingAcceptable) {
            filter->_containingProps = {money};
        } else {
            filter->_excludingProps = {money};
        }
        auto* taker = object->AddComponent<ItemTaker>();
        taker->_itemCollection = taken;
        taker->_filter = filter;
        taker->SetTakeItemCoolDown(scenario == Scenario::WaitingOnCoolDown ? 1e6f : 0);
        area = object->AddComponent<TakeItemArea>();
        area->_triggerObserver = observer;
        area->_itemTaker = taker;
        object->SetActive(true);

        for (int g = 0; g < kGivers; ++g) {
            engine::SceneObject* pile = world.CreateObject("Pile" + std::to_string(g));
            pile->SetActive(false);
            auto* collection = pile->AddComponent<ItemsCollection>();
            collection->SetSize(1000);
            pile->AddComponent<ItemGiver>()->_itemsCollection = collection;
            auto* collider = pile->AddComponent<engine::BoxCollider>();
            pile->SetActive(true);
            // While taking, only the last giver to enter holds boxes and the others
            // money the taker refuses: every take re-walks 490 items first.
            const bool boxes = scenario != Scenario::TakingEveryFrame || g == kGivers - 1;
            for (int i = 0; i < kItemsPerGiver; ++i) {
                engine::SceneObject* box = world.CreateObject(boxes ? "Box" : "Money");
                if (boxes) {
                    box->AddComponent<ResourceTypeProperty>();
                } else {
                    box->AddComponent<MoneyProperty>();
                }
                Item* item = box->AddComponent<Item>();
                collection->TryRegisterItem(item, true);
                collection->TryAddItem(item);
            }
            observer->TriggerEnterEvent.Raise(*collider);
            last = collection;
        }
        if (scenario == Scenario::TakingEveryFrame) {
            auto* recycler = world.CreateObject("Recycler")->AddComponent<Recycler>();
            recycler->from = taken;
            recycler->to = last;
        }
        if (scenario == Scenario::AreaSwitchedOff) area->SetEnabled(false);
        world.Step(kFrame);
    }
    ~Shop() {
        Debuger::EnableLog = true;
        engine::Prefs::Close();
    }

    engine::World world;
    TakeItemArea* area = nullptr;
    ItemsCollection* taken = nullptr;
    ItemsCollection* last = nullptr;
};

void RunFrames(benchmark::State& state, Scenario scenario) {
    {
        Shop shop(scenario);
        for (auto _ : state) shop.world.Step(kFrame);
        state.counters["collecting"] = shop.area->IsCollecting() ? 1 : 0;
    }
    GlobalObjectManager::Release();
}

// The taker accepts none of the 500 items: every frame asks all 50 givers.
void BM_TakeAreaFrame50GiversNothingAcceptable(benchmark::State& state) {
    RunFrames(state, Scenario::NothingAcceptable);
}
BENCHMARK(BM_TakeAreaFrame50GiversNothingAcceptable)->Unit(benchmark::kMicrosecond);

// A giver is chosen and the cool-down runs: the frame checks the desired item.
void BM_TakeAreaFrame50GiversWaiting(benchmark::State& state) { RunFrames(state, Scenario::WaitingOnCoolDown); }
BENCHMARK(BM_TakeAreaFrame50GiversWaiting)->Unit(benchmark::kMicrosecond);

// One take every frame, the giver chosen anew each time behind 49 with nothing acceptable.
void BM_TakeAreaFrame50GiversTaking(benchmark::State& state) { RunFrames(state, Scenario::TakingEveryFrame); }
BENCHMARK(BM_TakeAreaFrame50GiversTaking)->Unit(benchmark::kMicrosecond);

// The same shop with the area switched off: what the rest of the frame costs.
void BM_TakeAreaFrame50GiversBaseline(benchmark::State& state) { RunFrames(state, Scenario::AreaSwitchedOff); }
BENCHMARK(BM_TakeAreaFrame50GiversBaseline)->Unit(benchmark::kMicrosecond);

}  // namespace
