#pragma once
// The shop as a whole: the spawner that sends clients in, and what the shop
// earns a second.
//
// What the shop earns with nobody playing: the stations that have an
// assistant stocking them, and a till whose cashier takes the payments.
// Everything is read from the live scene, so new rooms, stations, assistants
// and prices count as soon as they are there.
//
// For each built resource station S that an active assistant stocks:
//   served(S) = min(1 / cycle(S),              cycle: processing + jump back + pause
//                   sent(S),                   its service's spawner: 1 / spawn
//                                              interval, shared by its built stations
//                                              in proportion to their pace
//                   stocked(S))                the assistants' boxes a second, each
//                                              assistant's shared by its built stations:
//                                              stack size / (walk there and back + wait)
//   clients(shop) = min(sum of served(S), sum over automated tills of 1 / cycle(till))
//   income        = clients(shop) × the till's payment (the mean over those stations
//                   of CashClientService::PaymentFor(S's cost), weighted by served(S))
// No automated till, or no stocked station: 0.
#include <string>
#include <vector>

namespace engine {
class World;
}  // namespace engine

namespace shopfloor {

struct ShopIncome {
    struct Station {
        std::string name;
        double served = 0;  // clients a second
        int payment = 0;  // coins a client pays at the till
    };
    std::vector<Station> stations;
    double tillClients = 0;  // clients a second the automated tills serve
    double clientsPerSecond = 0;
    double coinsPerSecond = 0;

    static ShopIncome Estimate(engine::World& world);
};

}  // namespace shopfloor
