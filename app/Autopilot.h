#pragma once
// A test tool and demo: plays the shop the way a person would, through the
// on-screen joystick only. Every frame it looks at the shop (coins, stocks,
// queues, purchase spots), keeps or picks one errand, and tilts the stick
// towards the next corner of the walking path to the errand's spot.
//
// Errands, most urgent first: pick up the start money; buy an upgrade it
// judges worth more than the next machine (see Upgrade below); pay for a
// purchase spot whose price the coins cover; take boxes to a station that has
// room; fetch boxes from a pile while a station needs them; work the till,
// which also collects its money (with two tills, the one whose pile is
// fullest, the one in hand while it has work). The till comes first when half its money
// pile is full (a full pile stops it, starving stations or not) or its queue
// is long (unless a station starves); it is left for a starving station at
// once when the cashier runs it and its money is taken. Before that it takes the
// boosts and rewards the HUD and its panels offer (AutopilotPanels). It decides
// from what it sees alone, so a run is as repeatable as the game under it.
//
// It never taps a tap-to-upgrade target in the world: the one in the shop (the
// cashier's, on the till) sells the level of the staff table's cashier row,
// which it buys there by the rule below, and it plays by the joystick.
//
// Upgrades are bought in their popups: it walks onto the upgrade zone, waits
// for the popup and taps the row's button. An upgrade is worth buying when the
// coins cover it and, with N the price still to pay for the cheapest open
// purchase spot (every machine built: the price of the cheapest staff still
// to hire; nothing left to hire either: every upgrade is worth it):
//   staff (assistants, their speed, the cashier) price <= N / 2 (every machine
//                                                built: price <= N, so the
//                                                cheapest staff comes next)
//   the player's speed and carrying, a station's
//   stack size and processing time, the till's
//   money pile                                   price <= N / 2
//   a station's look                             price <= N / 3
// (every purchase spot bought and no staff left: all of them).
// Among those it takes the cheapest, staff first.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneObject.h"

namespace engine {
class World;
}  // namespace engine

namespace shopfloor {

class Player;
class AutopilotPanels;
class Popup;
class VariableUpgradePanel;

class Autopilot {
public:
    enum class Errand { None, StartMoney, Buy, Upgrade, Deliver, Fetch, Till };

    Autopilot();
    ~Autopilot();
    Autopilot(Autopilot&&) noexcept;
    Autopilot& operator=(Autopilot&&) noexcept;

    // Looks, decides, and sets the joystick for the next frame.
    void Drive(engine::World& world);

    Errand CurrentErrand() const { return _errand; }
    static const char* ErrandName(Errand errand);

    // The longest stretch of game time spent with nothing useful to do
    // (waiting at the till with no client in the shop and no money on the
    // till), ended or still running.
    double LongestIdleSeconds() const;
    int UpgradesBought() const { return _upgradesBought; }
    // Its purchases: machines, tables and rooms paid for in full, and
    // upgrade levels bought.
    int Purchases() const { return _purchases; }
    // The longest stretch of game time without a purchase: from the start to
    // the first, between two, and, when `somethingLeft` (the shop still
    // sells something), from the last one to now.
    double LongestPurchaseGapSeconds(bool somethingLeft) const;

private:
    struct Goal {
        Errand errand = Errand::None;
        engine::Vector3 spot;
        float reach = 0.5f;  // close enough to stand still
        engine::SceneObject* target = nullptr;  // what the errand is about, to tell errands apart
    };

    // One frame's decision: the errands below in the order above, the first
    // that has something to do wins (Autopilot.cpp).
    Goal Decide(engine::World& world, const Player& player);
    struct Look;  // what the player sees this frame
    struct Spots;  // the purchase spots still open
    struct Needs;  // what the stations and the till need
    std::optional<Goal> PickUpStartMoney(Look& look) const;
    Spots SurveySpots(Look& look) const;
    struct Budget {  // what the coins are saved for
        int nextMachine = 0;  // the price of the next purchase (or staff)
        bool noSpot = false;  // nothing left to save for
        bool allBuilt = true;
    };
    Budget SavingFor(Look& look, const Spots& spots);
    bool Worth(const Look& look, const Budget& budget, const VariableUpgradePanel& panel) const;
    VariableUpgradePanel* BestRow(const Look& look, const Budget& budget, Popup& popup,
                                  std::vector<VariableUpgradePanel*>& panels) const;
    std::optional<Goal> BuyUpgrade(Look& look, const Spots& spots);
    std::optional<Goal> PayForSpot(const Spots& spots) const;
    Needs SurveyNeeds(Look& look) const;
    engine::SceneObject* PickPile(Look& look) const;
    std::optional<Goal> FetchFromPile(Look& look) const;
    // Boxes and the till: the errand in hand goes on while it makes sense,
    // else the first rule of the table that finds something to do.
    std::optional<Goal> KeepDelivering(Look& look, const Needs& needs) const;
    std::optional<Goal> KeepFetching(Look& look, const Needs& needs) const;
    std::optional<Goal> KeepWorkingTill(Look& look, const Needs& needs) const;
    std::optional<Goal> TillFirst(Look& look, const Needs& needs) const;
    std::optional<Goal> Deliver(Look& look, const Needs& needs) const;
    std::optional<Goal> FetchForStation(Look& look, const Needs& needs) const;
    std::optional<Goal> TillBusy(Look& look, const Needs& needs) const;
    std::optional<Goal> FetchAhead(Look& look, const Needs& needs) const;
    std::optional<Goal> WaitAtTill(Look& look, const Needs& needs) const;
    Goal BoxesAndTill(Look& look, const Needs& needs) const;
    engine::Vector2 StickTowards(engine::World& world, engine::Vector3 from, const Goal& goal);

    // The shop's fixtures (stations, piles, spots, ...), looked up a few times
    // a second: the search walks every object of the world.
    struct Fixtures;
    void LookAround(engine::World& world);

    std::unique_ptr<Fixtures> _fixtures;
    std::unique_ptr<AutopilotPanels> _panels;  // boosts, rewards and panels (AutopilotPanels.h)
    std::uint64_t _lookedAtFrame = 0;
    Errand _errand = Errand::None;
    engine::Ref<engine::SceneObject> _target;
    // Idle stretches: logged when one of 5 s or more ends.
    bool _idle = false;
    double _idleSince = 0;
    double _now = 0;
    double _longestIdle = 0;
    int _upgradesBought = 0;
    int _purchases = 0;
    double _lastPurchase = 0;
    double _longestPurchaseGap = 0;
    engine::Ref<engine::SceneObject> _lastSpotBought;
    void CountPurchase(double now);
    bool _tillBusy = false;
    int _machinesBuilt = -1;
    bool _clientsInShop = false;  // any client on its way in, queueing or being served
    void TrackIdle(bool idle, double now);
};

}  // namespace shopfloor
