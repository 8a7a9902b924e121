/*
 * Estimates the shop's steady income per second from what stands in the scene, without simulating
 * it. Everything is turned into rates: first what the automatic tills can take, then the boxes
 * assistants bring, then the clients spawners send. A station serves at the lowest of its own
 * pace, its clients and its stock, and the tills cap the sum. With no working automatic till the
 * estimate ends early, with no stations listed.
 */
#include "gamelogic/shop/ShopIncome.h"

#include <algorithm>
#include <limits>
#include <map>

#include "core/items/ItemsCollection.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "gamelogic/characters/AgentMover.h"
#include "gamelogic/staff/ProductionAssistant.h"
#include "gamelogic/shop/ShopClientSpawner.h"
#include "gamelogic/machines/stations/CashClientService.h"
#include "gamelogic/machines/stations/CustomClientService.h"

namespace shopfloor {

namespace {

bool Built(const engine::Component& c) { return c.GetSceneObject().ActiveInHierarchy(); }

double Pace(const CustomClientService& station) {
    const double cycle = station.CycleSeconds();
    // A cycle of zero or less becomes a pace of 0, which drops the station from the estimate
    // instead of making it infinite.
    return cycle > 0 ? 1.0 / cycle : 0.0;
}

engine::Vector3 DeliveryPoint(const CustomClientService& station) {
    const engine::SceneObject* point = station.AssistantConnectionPoint();
    return point ? point->Position() : station.GetSceneObject().Position();
}

// Boxes a second one assistant brings to `station`, if it served it alone.
double BoxesPerSecond(const ProductionAssistant& assistant, const CustomClientService& station) {
    const ItemsCollection* stack = assistant.Stack();
    const AgentMover* mover = assistant.Mover();
    if (!stack || !mover || mover->MaxSpeed() <= 0 || stack->Size() <= 0) return 0;
    double nearest = std::numeric_limits<double>::infinity();
    for (const auto& point : assistant.TakeResourcesPoints()) {
        if (point) nearest = std::min<double>(nearest, (point->Position() - DeliveryPoint(station)).Magnitude());
    }
    // Still infinite means that no pickup point was set, so nothing can be brought.
    if (nearest == std::numeric_limits<double>::infinity()) return 0;
    // A straight line there and back, with one wait at each end. For 6 units at speed 3 and a wait
    // of 1 that is 4 + 2 = 6 seconds, so a stack of 12 brings 2 boxes a second.
    const double trip = 2 * nearest / mover->MaxSpeed() + 2 * assistant.WaitTime();
    return trip > 0 ? stack->Size() / trip : 0;
}

}  // namespace

ShopIncome ShopIncome::Estimate(engine::World& world) {
    ShopIncome income;
    for (const CashClientService* till : world.FindObjectsOfType<CashClientService>()) {
        if (!till->IsAutomate() || !Built(*till)) continue;
        const double cycle = till->ProcessingDuration() + till->NextClientPause();
        if (cycle > 0) income.tillClients += 1.0 / cycle;
    }
    if (income.tillClients <= 0) return income;

    // What each assistant brings, shared by the built stations it stocks.
    std::map<const CustomClientService*, double> stocked;
    std::vector<const CustomClientService*> order;  // as the scene lists them
    for (const ProductionAssistant* assistant : world.FindObjectsOfType<ProductionAssistant>()) {
        std::vector<const CustomClientService*> built;
        for (const auto& station : assistant->ClientServices()) {
            if (station && Built(*station)) built.push_back(station.Get());
        }
        for (const CustomClientService* station : built) {
            // The map is sorted by address, which can differ between runs, so this list fixes the
            // order of the results. The test has to come before the next line, which inserts the
            // key.
            if (!stocked.contains(station)) order.push_back(station);
            // An assistant with two built stations brings each half of what it would bring it
            // alone; several assistants add up.
            stocked[station] += BoxesPerSecond(*assistant, *station) / static_cast<double>(built.size());
        }
    }
    // What each service's spawner sends, shared by its built stations by pace.
    std::map<const CustomClientService*, double> sent;
    for (const ShopClientSpawner* spawner : world.FindObjectsOfType<ShopClientSpawner>()) {
        const std::optional<float> interval = spawner->IntervalNow();
        if (!spawner->AutoSpawnActive() || !interval || *interval <= 0) continue;
        std::vector<const CustomClientService*> built;
        double pace = 0;
        for (const auto& service : spawner->ClientServices()) {
            const auto* station = dynamic_cast<const CustomClientService*>(service.Get());
            if (station && Built(*station)) {
                built.push_back(station);
                pace += Pace(*station);
            }
        }
        for (const CustomClientService* station : built) {
            // An interval of 4 seconds sends 0.25 clients a second; paces of 0.3 and 0.1 split
            // that into 0.1875 and 0.0625.
            if (pace > 0) sent[station] += (1.0 / *interval) * Pace(*station) / pace;
        }
    }

    double stations = 0;
    double coins = 0;
    for (const CustomClientService* station : order) {
        // A station that no spawner feeds reads as 0 here and is skipped, and one that no
        // assistant stocks is not in the list at all.
        const double served = std::min({Pace(*station), sent[station], stocked[station]});
        if (served <= 0) continue;
        const int payment = CashClientService::PaymentFor(station->Cost());
        income.stations.push_back({station->GetSceneObject().Name(), served, payment});
        stations += served;
        coins += served * payment;
    }
    income.clientsPerSecond = std::min(stations, income.tillClients);
    // Coins shrink with the clients the tills can take: stations serving 0.5 clients for 10 coins
    // a second, with tills at 0.2, earn 4. The entries per station keep their uncapped rates.
    income.coinsPerSecond = stations > 0 ? coins * income.clientsPerSecond / stations : 0;
    return income;
}

}  // namespace shopfloor
