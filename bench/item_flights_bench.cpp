/*
 * Measures the cost of moving items: a frame with 10,000 flights run by the mover, the same
 * flights as a bare loop, and one register, add and remove round on a nearly full collection.
 * AddConfigured and SceneRefs fill component fields by name from JSON, so an object named in a
 * reference has to exist before the component that refers to it. Each benchmark keeps its world in
 * an inner block, so the world is gone before GlobalObjectManager::Release() runs.
 */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/items/BallisticLerpItemMover.h"
#include "core/items/Item.h"
#include "core/items/ItemMover.h"
#include "core/items/ItemSlot.h"
#include "core/items/ItemsCollection.h"
#include "core/items/StackItemCollectionViewer.h"
#include "engine/assets/FieldCodecs.h"
#include "engine/anim/AnimationCurve.h"
#include "engine/scene/World.h"
#include "infrastructure/debug/Debuger.h"
#include "infrastructure/events/GlobalObjectManager.h"

namespace {

using namespace shopfloor;

constexpr float kFrame = 1.0f / 60.0f;

// Sets fields the way a scene file does; references are object paths in the active scene.
class SceneRefs : public engine::ReadContext {
public:
    explicit SceneRefs(engine::World& world) : _world(world) {}
    // Binds at once despite the name, so the path is looked up in the scene as it stands at this
    // moment.
    void DeferBinding(std::string path, void* value, Binder bind) override {
        bind(value, _world.ActiveScene()->Find(path));
    }

private:
    engine::World& _world;
};

// The object is switched off while the fields are filled in and on again afterwards, so the
// component first becomes active with its settings in place. Every key in `fields` has to be a
// name that T::Describe registers, because what Find returns is dereferenced directly.
template <class T>
T* AddConfigured(engine::World& world, engine::SceneObject* object, const engine::Json& fields) {
    object->SetActive(false);
    T* component = object->AddComponent<T>();
    engine::Fields<T> described;
    T::Describe(described);
    SceneRefs refs(world);
    for (const auto& [name, value] : fields.items()) described.Find(name)->read(*component, value, refs);
    object->SetActive(true);
    return component;
}

Item* MakeItem(engine::World& world, int i) {
    return world.CreateObject(std::string("Box ").append(std::to_string(i)))->AddComponent<Item>();
}

// One frame while 10,000 items fly towards slots on a walking carrier.
// Goal: at most 1 ms a frame in release.
void BM_FrameWith10000ItemsInFlight(benchmark::State& state) {
    constexpr int kItems = 10000;
    {
        engine::World world;
        world.CreateObject("Pile");
        auto* pile = AddConfigured<ItemsCollection>(world, world.ActiveScene()->Find("Pile"), {{"_size", kItems}});
        // A duration of 1e6 s is 60 million frames at 60 a second, so no flight lands while the
        // benchmark measures.
        auto* mover = AddConfigured<BallisticLerpItemMover>(
            world, world.CreateObject("Mover"),
            {{"_itemsCollection", "Pile"},
             {"_moveDuration", 1e6},
             {"_moveCurve", "easeInOut"},
             {"_high", 1.5},
             {"_hightCurve", engine::Json::parse("[[0, 0, 4, 4], [1, 0, -4, -4]]")}});
        engine::SceneObject* carrier = world.CreateObject("Carrier");
        std::vector<ItemSlot*> slots;
        // The slots hang under the carrier, 0.3 apart up to a height of 4.5, so moving the carrier
        // changes the world pose of all 16.
        for (int i = 0; i < 16; ++i) {
            engine::SceneObject* slot = world.CreateObject(std::string("Slot ").append(std::to_string(i)), carrier);
            slot->SetLocalPosition({0, 0.3f * static_cast<float>(i), 0});
            slots.push_back(slot->AddComponent<ItemSlot>());
        }
        world.Step(kFrame);
        for (int i = 0; i < kItems; ++i) {
            Item* item = MakeItem(world, i);
            // The items start on a grid of 100 by 100 and share the slots in turn: item 1234
            // starts at x 34, z 12 and flies to slot 2.
            const int row = i / 100;
            item->Transform().SetPosition({static_cast<float>(i % 100), 0, static_cast<float>(row)});
            pile->TryRegisterItem(item, true);
            mover->Move(item, slots[static_cast<size_t>(i) % slots.size()]);
        }
        float x = 0;
        for (auto _ : state) {
            // The carrier moves on every frame, so a slot pose from the frame before cannot be
            // used again.
            carrier->SetPosition({x += 0.01f, 0, 0});
            world.Step(kFrame);
        }
        state.counters["flights"] = mover->RunningRoutineCount();
    }
    GlobalObjectManager::Release();
}
BENCHMARK(BM_FrameWith10000ItemsInFlight)->Unit(benchmark::kMicrosecond);

// The same 10,000 flights as a plain loop over an array, with the same math
// per flight and frame: the slot's world pose read, both curves evaluated, the
// item posed. What the frame above is measured against; goal: that frame at
// most 1.5 times this loop in the same world.
void BM_PlainLoopOf10000Flights(benchmark::State& state) {
    constexpr int kItems = 10000;
    {
        engine::World world;
        // Curves, height and duration repeat the mover's settings from the benchmark above; a
        // change on one side only would make the two results incomparable.
        const auto move = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
        const auto height = engine::AnimationCurve({{0, 0, 4, 4}, {1, 0, -4, -4}});
        const float high = 1.5f;
        const float duration = 1e6f;
        engine::SceneObject* carrier = world.CreateObject("Carrier");
        std::vector<ItemSlot*> slots;
        for (int i = 0; i < 16; ++i) {
            engine::SceneObject* slot = world.CreateObject(std::string("Slot ").append(std::to_string(i)), carrier);
            slot->SetLocalPosition({0, 0.3f * static_cast<float>(i), 0});
            slots.push_back(slot->AddComponent<ItemSlot>());
        }
        struct PlainFlight {
            Item* item;
            ItemSlot* slot;
            engine::Vector3 startPosition;
            engine::Quaternion startRotation;
            float elapsed;
        };
        std::vector<PlainFlight> flights;
        for (int i = 0; i < kItems; ++i) {
            Item* item = MakeItem(world, i);
            const int row = i / 100;
            item->Transform().SetPosition({static_cast<float>(i % 100), 0, static_cast<float>(row)});
            flights.push_back({item, slots[static_cast<size_t>(i) % slots.size()], item->Transform().Position(),
                               item->Transform().Rotation(), 0});
        }
        // The only step of this world: the timed loop calls none, so it measures just the flights
        // and the poses they read and write.
        world.Step(kFrame);
        float x = 0;
        for (auto _ : state) {
            carrier->SetPosition({x += 0.01f, 0, 0});
            for (PlainFlight& f : flights) {
                f.elapsed += kFrame;
                const float t = f.elapsed / duration;
                const engine::SceneObject& target = f.slot->Transform();
                const engine::Vector3 slotPosition = target.Position();
                const engine::Quaternion slotRotation = target.Rotation();
                const float m = move.Evaluate(t);
                // Clamped by hand, so a curve value of 1.1 would place the item at the slot and
                // not beyond it. The arc is added to y afterwards and so rides on the straight
                // path.
                engine::Vector3 position =
                    f.startPosition + (slotPosition - f.startPosition) * std::clamp(m, 0.0f, 1.0f);
                position.y += high * height.Evaluate(t);
                engine::SceneObject& object = f.item->Transform();
                object.SetPosition(position);
                object.SetRotation(engine::Quaternion::Lerp(f.startRotation, slotRotation, m));
            }
            // Makes the compiler treat the written poses as read, so it cannot drop the work.
            benchmark::ClobberMemory();
        }
        state.counters["flights"] = static_cast<double>(flights.size());
    }
    GlobalObjectManager::Release();
}
BENCHMARK(BM_PlainLoopOf10000Flights)->Unit(benchmark::kMicrosecond);

// Register, add and remove one item on a collection holding 99; with a stack
// viewer the register starts the mover and both changes re-stack 100 slots.
void BM_RegisterAddRemoveOn100Items(benchmark::State& state) {
    const bool withViewer = state.range(0) != 0;
    // EnableLog is shared by the whole process, so the old value is kept and put back at the end
    // for the benchmarks that follow.
    const bool logWas = Debuger::EnableLog;
    Debuger::EnableLog = false;  // the shipped game switches the debug log off at start
    {
        engine::World world;
        // Room for the 99 items that stay and the one that comes and goes.
        auto* pile = AddConfigured<ItemsCollection>(world, world.CreateObject("Pile"), {{"_size", 100}});
        AddConfigured<ItemMover>(world, world.CreateObject("Mover"), {{"_itemsCollection", "Pile"}});
        if (withViewer) {
            engine::SceneObject* stack = world.CreateObject("Stack");
            engine::Json slots = engine::Json::array();
            for (int i = 0; i < 100; ++i) {
                const std::string name = std::string("S").append(std::to_string(i));
                world.CreateObject(name, stack)->AddComponent<ItemSlot>();
                slots.push_back(std::string("Stack/").append(name));
            }
            // Comes after the slots are made, since paths such as Stack/S0 are resolved while the
            // fields are filled in.
            AddConfigured<StackItemCollectionViewer>(world, stack,
                                                     {{"_itemsCollection", "Pile"},
                                                      {"_itemMover", "Mover"},
                                                      {"_slots", slots},
                                                      {"_refreshPositionsDuration", 0.1}});
        }
        world.Step(kFrame);
        for (int i = 0; i < 99; ++i) {
            Item* item = MakeItem(world, i);
            pile->TryRegisterItem(item, true);
            pile->TryAddItem(item);
        }
        // Made outside the loop so that its creation is not timed.
        Item* item = MakeItem(world, 99);
        for (auto _ : state) {
            // Each round ends with the removal, which takes the collection back to its 99 items,
            // so every round starts from the same contents.
            pile->TryRegisterItem(item, true);
            pile->TryAddItem(item);
            pile->RemoveItem(item);
        }
        state.counters["items"] = pile->Count();
    }
    GlobalObjectManager::Release();
    Debuger::EnableLog = logWas;
}
BENCHMARK(BM_RegisterAddRemoveOn100Items)->Arg(0)->Arg(1)->ArgNames({"viewer"})->Unit(benchmark::kMicrosecond);

}  // namespace
