#include "app/Autopilot.h"

#include <cmath>
#include <cstdio>
#include <limits>
#include <optional>
#include <utility>
#include <tuple>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "app/AutopilotPanels.h"
#include "core/items/ItemsCollection.h"
#include "core/items/ResourceCreator.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/nav/NavigationSystem.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "gamelogic/clients/Client.h"
#include "gamelogic/characters/Player.h"
#include "gamelogic/machines/stations/CashClientService.h"
#include "gamelogic/clients/ClientsQueue.h"
#include "gamelogic/machines/stations/CustomClientService.h"
#include "gamelogic/machines/stations/DetectCashWorkerArea.h"
#include "gamelogic/machines/unlocking/Machine.h"
#include "gamelogic/machines/unlocking/MachineActivator.h"
#include "gamelogic/machines/tables/OpenPopupZone.h"
#include "gamelogic/machines/upgrades/VariableUpgradePanel.h"
#include "gamelogic/ui/Popup.h"
#include "gamelogic/machines/unlocking/SpendMoneyArea.h"
#include "gamelogic/machines/unlocking/StartMoney.h"
#include "infrastructure/saveload/IGameVariables.h"
#include "infrastructure/services/AllServices.h"
#include "meta/progress/GoalBoard.h"

namespace shopfloor {

// What the autopilot sees of a station and the till.
namespace autopilot {

struct StationView {
    CustomClientService* station;
    ItemsCollection* stock;
    engine::SceneObject* feed;
    int waiting;
    bool NeedsBoxes() const { return stock->Count() < stock->Size(); }
    bool Starving() const { return stock->IsEmpty() && waiting > 0; }
};

struct TillView {
    CashClientService* till = nullptr;
    engine::SceneObject* workerArea = nullptr;
    int waiting = 0;
    int money = 0;
    int moneyRoom = 0;
    bool automated = false;  // the cashier serves without the player
};

}  // namespace autopilot

namespace {

using autopilot::StationView;
using autopilot::TillView;

using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;

// A till with this many waiting (an unattended till: its queue nearly full),
// or a money pile this full, comes first: a full pile stops the till.
constexpr int kTillQueueUrgent = 3;
constexpr int kAutomatedTillQueueUrgent = 4;
constexpr float kTillMoneyUrgentShare = 0.5f;

float Flat(Vector3 a, Vector3 b) {
    const float dx = a.x - b.x;
    const float dz = a.z - b.z;
    return std::sqrt(dx * dx + dz * dz);
}

int WaitingAt(const std::vector<ClientsQueue*>& queues, const ClientService& service) {
    int waiting = service.CurrentClient() ? 1 : 0;
    for (const ClientsQueue* queue : queues) {
        if (queue->Service() == &service) waiting += queue->ClientsCount();
    }
    return waiting;
}

// The live, active ones of a remembered list.
template <class T>
std::vector<T*> Live(const std::vector<engine::Ref<T>>& refs) {
    std::vector<T*> live;
    for (const auto& ref : refs) {
        T* t = ref.Get();
        if (t && t->Enabled() && t->GetSceneObject().ActiveInHierarchy()) live.push_back(t);
    }
    return live;
}

// What an upgrade row sells, told by the name of its level's object.
enum class UpgradeKind { Staff, Work, Look };
UpgradeKind KindOf(const VariableUpgradePanel& panel) {
    const SaveableVariable* variable = panel.Variable();
    const std::string& name = variable ? variable->GetSceneObject().Name() : std::string();
    if (name == "FormLevel") return UpgradeKind::Look;
    const engine::SceneObject* parent = variable ? variable->GetSceneObject().Parent() : nullptr;
    if (name == "Count" || name == "Automation" || (parent && parent->Name() == "Staff")) return UpgradeKind::Staff;
    return UpgradeKind::Work;
}

// A row the popup shows when open: nothing between it and the popup's body is
// switched off (rows of rooms not yet open are).
bool RowShown(const VariableUpgradePanel& panel, const SceneObject& popup) {
    for (const SceneObject* o = &panel.GetSceneObject(); o && o != &popup; o = o->Parent()) {
        if (!o->ActiveSelf() && o->Parent() != &popup) return false;
    }
    return true;
}

// An upgrade that makes the shop work better (speed, carrying, stack,
// time, the till's pile) is worth it at half the next machine's price or
// less; a look at a third.
constexpr int kWorkShare = 2;
constexpr int kLookShare = 3;

// How often the fixtures are looked up again, in frames.
constexpr std::uint64_t kLookAroundFrames = 20;

}  // namespace

struct Autopilot::Fixtures {
    std::vector<engine::Ref<Player>> players;
    std::vector<engine::Ref<StartMoney>> startMoney;
    std::vector<engine::Ref<SpendMoneyArea>> spots;
    std::vector<engine::Ref<ClientsQueue>> queues;
    std::vector<engine::Ref<CustomClientService>> stations;
    std::vector<engine::Ref<CashClientService>> tills;
    std::vector<engine::Ref<ResourceCreator>> piles;
    std::vector<engine::Ref<OpenPopupZone>> zones;
    std::vector<engine::Ref<Machine>> machines;
    bool anyClient = false;

    // The cash worker's spot of a till and the upgrade rows of a popup: found
    // in the fixture's subtree (a till's holds its money pile) when first
    // asked after a walk, then kept until the next walk.
    DetectCashWorkerArea* WorkerArea(CashClientService& till) const {
        for (const auto& [kept, area] : _areas) {
            if (kept.Get() != &till) continue;
            // Kept while it still counts: alive and active, as the search asks.
            if (area && area->GetSceneObject().ActiveInHierarchy()) return area.Get();
            break;
        }
        auto* area = till.GetSceneObject().GetComponentInChildren<DetectCashWorkerArea>();
        std::erase_if(_areas, [&till](const auto& entry) { return entry.first.Get() == &till || !entry.first; });
        _areas.emplace_back(&till, area);
        return area;
    }
    // Every row of the popup, shown or not, in the popup's order.
    void Rows(Popup& popup, std::vector<VariableUpgradePanel*>& rows) const {
        rows.clear();
        for (const auto& [kept, keptRows] : _rows) {
            if (kept.Get() != &popup) continue;
            for (const auto& row : keptRows) {
                if (row) rows.push_back(row.Get());
            }
            return;
        }
        popup.GetSceneObject().GetComponentsInChildren(rows, true);
        _rows.emplace_back(&popup, std::vector<engine::Ref<VariableUpgradePanel>>(rows.begin(), rows.end()));
    }

    // One walk over the world's active objects fills every list, each in the
    // world's order. Which lists a component belongs in depends on its type
    // alone: told once per type, then kept (a dynamic_cast that fails costs
    // a walk up the class tree, and nearly every component fails all ten).
    void Gather(const engine::World& world) {
        Clear();
        for (size_t s = 0; s < world.SceneCount(); ++s) {
            const engine::Scene& scene = *world.SceneAt(s);
            for (size_t r = 0; r < scene.RootCount(); ++r) Visit(*scene.Root(r));
        }
    }

private:
    enum Kind : std::uint16_t {
        kPlayer = 1 << 0,
        kStartMoney = 1 << 1,
        kSpot = 1 << 2,
        kQueue = 1 << 3,
        kStation = 1 << 4,
        kTill = 1 << 5,
        kPile = 1 << 6,
        kZone = 1 << 7,
        kMachine = 1 << 8,
        kClient = 1 << 9,
    };
    std::unordered_map<const std::type_info*, std::uint16_t> _kinds;

    mutable std::vector<std::pair<engine::Ref<CashClientService>, engine::Ref<DetectCashWorkerArea>>> _areas;
    mutable std::vector<std::pair<engine::Ref<Popup>, std::vector<engine::Ref<VariableUpgradePanel>>>> _rows;

    void Clear() {
        _areas.clear();
        _rows.clear();
        players.clear();
        startMoney.clear();
        spots.clear();
        queues.clear();
        stations.clear();
        tills.clear();
        piles.clear();
        zones.clear();
        machines.clear();
        anyClient = false;
    }

    static std::uint16_t KindsOf(engine::Component* c) {
        std::uint16_t kinds = 0;
        const auto is = [&kinds, c]<class T>(Kind kind, T*) {
            if (dynamic_cast<T*>(c)) kinds |= kind;
        };
        is(kPlayer, static_cast<Player*>(nullptr));
        is(kStartMoney, static_cast<StartMoney*>(nullptr));
        is(kSpot, static_cast<SpendMoneyArea*>(nullptr));
        is(kQueue, static_cast<ClientsQueue*>(nullptr));
        is(kStation, static_cast<CustomClientService*>(nullptr));
        is(kTill, static_cast<CashClientService*>(nullptr));
        is(kPile, static_cast<ResourceCreator*>(nullptr));
        is(kZone, static_cast<OpenPopupZone*>(nullptr));
        is(kMachine, static_cast<Machine*>(nullptr));
        is(kClient, static_cast<Client*>(nullptr));
        return kinds;
    }

    template <class T>
    static void Keep(engine::Component* c, std::uint16_t kinds, Kind kind, std::vector<engine::Ref<T>>& list) {
        if (kinds & kind) list.emplace_back(dynamic_cast<T*>(c));
    }

    void Visit(const SceneObject& object) {
        if (!object.ActiveInHierarchy()) return;
        object.ForEachComponent<engine::Component>([this](engine::Component* c) {
            const std::type_info* type = &typeid(*c);
            auto found = _kinds.find(type);
            if (found == _kinds.end()) found = _kinds.emplace(type, KindsOf(c)).first;
            const std::uint16_t kinds = found->second;
            if (kinds == 0) return;
            Keep(c, kinds, kPlayer, players);
            Keep(c, kinds, kStartMoney, startMoney);
            Keep(c, kinds, kSpot, spots);
            Keep(c, kinds, kQueue, queues);
            Keep(c, kinds, kStation, stations);
            Keep(c, kinds, kTill, tills);
            Keep(c, kinds, kPile, piles);
            Keep(c, kinds, kZone, zones);
            Keep(c, kinds, kMachine, machines);
            anyClient = anyClient || (kinds & kClient) != 0;
        });
        for (size_t i = 0; i < object.ChildCount(); ++i) Visit(*object.Child(i));
    }
};

Autopilot::Autopilot() : _fixtures(std::make_unique<Fixtures>()), _panels(std::make_unique<AutopilotPanels>()) {}
Autopilot::~Autopilot() = default;
Autopilot::Autopilot(Autopilot&&) noexcept = default;
Autopilot& Autopilot::operator=(Autopilot&&) noexcept = default;

void Autopilot::LookAround(engine::World& world) {
    const std::uint64_t frame = world.GetTime().frameCount;
    if (_lookedAtFrame != 0 && frame < _lookedAtFrame + kLookAroundFrames) return;
    _lookedAtFrame = frame;
    _fixtures->Gather(world);
    _clientsInShop = _fixtures->anyClient;
}

const char* Autopilot::ErrandName(Errand errand) {
    switch (errand) {
        case Errand::None: return "None";
        case Errand::StartMoney: return "StartMoney";
        case Errand::Buy: return "Buy";
        case Errand::Upgrade: return "Upgrade";
        case Errand::Deliver: return "Deliver";
        case Errand::Fetch: return "Fetch";
        case Errand::Till: return "Till";
    }
    return "?";
}

void Autopilot::Drive(engine::World& world) {
    _panels->Tap(world);
    LookAround(world);
    _now = world.GetTime().time;
    // The spot it was paying for is paid in full: a purchase.
    if (_errand == Errand::Buy && _target && _target.Get() != _lastSpotBought.Get()) {
        const auto* area = _target->GetComponent<SpendMoneyArea>();
        if (area && area->Activator() && area->Activator()->IsTargetSumReached()) {
            _lastSpotBought = _target;
            CountPurchase(_now);
            char at[32];
            std::snprintf(at, sizeof at, " at %.1f s", _now);
            const Machine* machine = area->Activator()->GetMachine();
            engine::Log::Info("autopilot: bought " + (machine ? machine->GetSceneObject().Name() : _target->Path()) +
                              at);
        }
    }
    const std::vector<Player*> players = Live(_fixtures->players);
    Goal goal;
    Vector2 stick;
    if (!players.empty()) {
        const Vector3 at = players.front()->GetSceneObject().Position();
        goal = Decide(world, *players.front());
        if (goal.errand != Errand::None) stick = StickTowards(world, at, goal);
    }
    if (goal.errand != _errand || goal.target != _target.Get()) {
        char when[32];
        std::snprintf(when, sizeof when, "%.1f s ", static_cast<double>(world.GetTime().time));
        std::string line = std::string("autopilot: ") + when + ErrandName(goal.errand);
        if (goal.target) line.append(" ").append(goal.target->Path());
        engine::Log::Info(line);
    }
    _errand = goal.errand;
    _target = goal.target;
    world.GetInput().SetJoystick(stick);
    TrackIdle(goal.errand == Errand::None || (goal.errand == Errand::Till && !_tillBusy && !_clientsInShop),
              world.GetTime().time);
}

void Autopilot::TrackIdle(bool idle, double now) {
    _now = now;
    if (idle && !_idle) _idleSince = now;
    if (!idle && _idle) {
        const double stretch = now - _idleSince;
        _longestIdle = std::max(_longestIdle, stretch);
        if (stretch >= 5) {
            char line[96];
            std::snprintf(line, sizeof line, "autopilot: idle %.1f s from %.1f s", stretch, _idleSince);
            engine::Log::Info(line);
        }
    }
    _idle = idle;
}

void Autopilot::CountPurchase(double now) {
    ++_purchases;
    _longestPurchaseGap = std::max(_longestPurchaseGap, now - _lastPurchase);
    _lastPurchase = now;
}

double Autopilot::LongestPurchaseGapSeconds(bool somethingLeft) const {
    return std::max(_longestPurchaseGap, somethingLeft ? _now - _lastPurchase : 0.0);
}

double Autopilot::LongestIdleSeconds() const { return std::max(_longestIdle, _idle ? _now - _idleSince : 0.0); }

struct Autopilot::Look {
    const Fixtures& fixtures;
    const engine::NavigationSystem& nav;
    Vector3 at;
    const ItemsCollection& carried;
    IGameVariables& variables;
    int coins;
    Errand errand;  // the errand in hand
    SceneObject* target;  // and what it is about
    engine::NavPath path;  // of the last Reachable

    // Paths run to the floor point nearest the spot: the spot is reachable
    // when that point lies within `slack` of it.
    bool Reachable(Vector3 spot, float slack) {
        return nav.CalculatePath(at, spot, path) && !path.corners.empty() && Flat(path.corners.back(), spot) <= slack;
    }
};

struct Autopilot::Spots {
    std::optional<Goal> paying;  // the spot being paid, while coins last
    SpendMoneyArea* cheapest = nullptr;  // the cheapest one the coins cover
    int nextMachine = std::numeric_limits<int>::max();  // the cheapest open spot, affordable or not
};

struct Autopilot::Needs {
    std::vector<StationView> stations;
    TillView till;
    bool anyStarving = false;
    bool anyNeeds = false;
    bool tillMoneyUrgent = false;
    bool tillFirst = false;
    bool tillBusy = false;
    Goal atTill;
};

Autopilot::Goal Autopilot::Decide(engine::World& world, const Player& player) {
    const SceneObject& me = player.GetSceneObject();
    const ItemsCollection* carried = me.GetComponent<ItemsCollection>();
    auto* variables = AllServices::Container().Single<IGameVariables>();
    if (!carried || !variables) return {};
    Look look{*_fixtures, world.Navigation(), me.Position(),
              *carried,   *variables,         variables->CoinsCount(),
              _errand,    _target.Get(),      {}};

    if (auto goal = PickUpStartMoney(look)) return *goal;
    const Spots spots = SurveySpots(look);
    if (spots.paying) return *spots.paying;
    if (auto goal = BuyUpgrade(look, spots)) return *goal;
    if (auto goal = PayForSpot(spots)) return *goal;
    const Needs needs = SurveyNeeds(look);
    _tillBusy = needs.tillBusy;
    return BoxesAndTill(look, needs);
}

// The start money, while it lies there.
std::optional<Autopilot::Goal> Autopilot::PickUpStartMoney(Look& look) const {
    for (StartMoney* money : Live(look.fixtures.startMoney)) {
        const auto* pile = money->GetSceneObject().GetComponentInChildren<ItemsCollection>();
        if (pile && !pile->IsEmpty())
            return Goal{Errand::StartMoney, pile->GetSceneObject().Position(), 0.3f, &money->GetSceneObject()};
    }
    return {};
}

// The open purchase spots: the one being paid stays in hand while coins last.
Autopilot::Spots Autopilot::SurveySpots(Look& look) const {
    Spots spots;
    int cheapestRemaining = std::numeric_limits<int>::max();
    for (SpendMoneyArea* spot : Live(look.fixtures.spots)) {
        const MachineActivator* activator = spot->Activator();
        if (!activator || activator->IsTargetSumReached()) continue;
        const int remaining = activator->Cost() - activator->CurrentSum();
        SceneObject& object = spot->GetSceneObject();
        if (look.errand == Errand::Buy && look.target == &object && look.coins > 0) {
            spots.paying = Goal{Errand::Buy, object.Position(), 0.3f, &object};
            return spots;
        }
        if (!look.Reachable(object.Position(), 1.3f)) continue;
        spots.nextMachine = std::min(spots.nextMachine, remaining);
        if (remaining <= look.coins && remaining < cheapestRemaining) {
            spots.cheapest = spot;
            cheapestRemaining = remaining;
        }
    }
    return spots;
}

// What the coins are saved for: the next machine, or, every machine built,
// the staff still to hire.
Autopilot::Budget Autopilot::SavingFor(Look& look, const Spots& spots) {
    // Every machine built: nothing left to save for. (A moment without an open
    // spot while the next one is still opening does not count.)
    Budget budget;
    int built = 0;
    for (const auto& machine : look.fixtures.machines) {
        if (machine && !machine->IsCreated()) budget.allBuilt = false;
        if (machine && machine->IsCreated()) ++built;
    }
    _machinesBuilt = built;
    budget.nextMachine = spots.nextMachine;
    budget.noSpot = budget.nextMachine == std::numeric_limits<int>::max() && budget.allBuilt;
    if (!budget.noSpot) return budget;
    // Every machine built: the staff still to hire is what it saves for next.
    for (OpenPopupZone* zone : Live(look.fixtures.zones)) {
        if (!zone->GetPopup()) continue;
        std::vector<VariableUpgradePanel*> rows;
        look.fixtures.Rows(*zone->GetPopup(), rows);
        for (const VariableUpgradePanel* row : rows) {
            if (KindOf(*row) == UpgradeKind::Staff && row->NextPrice() >= 0 &&
                RowShown(*row, zone->GetPopup()->GetSceneObject())) {
                budget.nextMachine = std::min(budget.nextMachine, row->NextPrice());
                budget.noSpot = false;
            }
        }
    }
    return budget;
}

// The rule in Autopilot.h.
bool Autopilot::Worth(const Look& look, const Budget& budget, const VariableUpgradePanel& panel) const {
    const int price = panel.NextPrice();
    if (price < 0 || price > look.coins) return false;
    // The goal the HUD shows, when it is an upgrade level: worth its price.
    const GoalEntry* goal = GoalBoard::Instance() ? GoalBoard::Instance()->Current() : nullptr;
    if (goal && (goal->kind == "upgrade" || goal->kind == "max") && panel.Variable() &&
        panel.Variable()->SaveKey() == goal->target)
        return true;
    switch (KindOf(panel)) {
        case UpgradeKind::Staff:
            return budget.noSpot || price * 2 <= budget.nextMachine || (budget.allBuilt && price <= budget.nextMachine);
        case UpgradeKind::Work: return budget.noSpot || price * kWorkShare <= budget.nextMachine;
        case UpgradeKind::Look: return budget.noSpot || price * kLookShare <= budget.nextMachine;
    }
    return false;
}

namespace {

// Staff first, then the cheapest.
std::tuple<bool, int> UpgradeKey(const VariableUpgradePanel& panel) {
    return std::make_tuple(KindOf(panel) != UpgradeKind::Staff, panel.NextPrice());
}

}  // namespace

// The row of a popup most worth buying, if any.
VariableUpgradePanel* Autopilot::BestRow(const Look& look, const Budget& budget, Popup& popup,
                                         std::vector<VariableUpgradePanel*>& panels) const {
    look.fixtures.Rows(popup, panels);
    VariableUpgradePanel* pick = nullptr;
    for (VariableUpgradePanel* panel : panels) {
        if (!RowShown(*panel, popup.GetSceneObject()) || !Worth(look, budget, *panel)) continue;
        if (!pick || UpgradeKey(*panel) < UpgradeKey(*pick)) pick = panel;
    }
    return pick;
}

// An upgrade worth more than the next machine, bought by tapping its row's
// button in the open popup.
std::optional<Autopilot::Goal> Autopilot::BuyUpgrade(Look& look, const Spots& spots) {
    const Budget budget = SavingFor(look, spots);
    // The zone in hand keeps its turn while it has something worth buying.
    OpenPopupZone* bestZone = nullptr;
    VariableUpgradePanel* bestPanel = nullptr;
    bool bestIsCurrent = false;
    std::vector<VariableUpgradePanel*> panels;
    for (OpenPopupZone* zone : Live(look.fixtures.zones)) {
        Popup* popup = zone->GetPopup();
        if (!popup) continue;
        const bool current = look.errand == Errand::Upgrade && look.target == &zone->GetSceneObject();
        if (bestIsCurrent && !current) continue;
        VariableUpgradePanel* pick = BestRow(look, budget, *popup, panels);
        if (!pick) continue;
        if (!(current || !bestPanel || UpgradeKey(*pick) < UpgradeKey(*bestPanel))) continue;
        if (!look.Reachable(zone->GetSceneObject().Position(), 1.0f)) continue;
        bestZone = zone;
        bestPanel = pick;
        bestIsCurrent = current;
    }
    if (!bestZone) return {};
    SceneObject& spot = bestZone->GetSceneObject();
    // Standing in the zone with the popup open: tap the row's button, as a finger would.
    engine::UiButton* button = bestPanel->Button();
    const int before = bestPanel->Variable()->Value();
    if (bestZone->IsPopupOpen() && button && button->IsActiveAndEnabled() && button->interactable &&
        Flat(look.at, spot.Position()) <= 0.6f && button->Click() && bestPanel->Variable()->Value() > before) {
        ++_upgradesBought;
        CountPurchase(_now);
        char at[32];
        std::snprintf(at, sizeof at, " at %.1f s", _now);
        engine::Log::Info("autopilot: bought " + bestPanel->GetSceneObject().Path() + " level " +
                          std::to_string(bestPanel->Variable()->Value()) + at);
    }
    return Goal{Errand::Upgrade, spot.Position(), 0.25f, &spot};
}

// The cheapest purchase spot the coins cover.
std::optional<Autopilot::Goal> Autopilot::PayForSpot(const Spots& spots) const {
    if (!spots.cheapest) return {};
    return Goal{Errand::Buy, spots.cheapest->GetSceneObject().Position(), 0.3f, &spots.cheapest->GetSceneObject()};
}

// What the stations and the till need.
Autopilot::Needs Autopilot::SurveyNeeds(Look& look) const {
    Needs needs;
    const std::vector<ClientsQueue*> queues = Live(look.fixtures.queues);
    for (CustomClientService* station : Live(look.fixtures.stations)) {
        ItemsCollection* stock = station->InStack();
        SceneObject* feed = station->AssistantConnectionPoint();
        if (!stock || !feed) continue;
        needs.stations.push_back({station, stock, feed, WaitingAt(queues, *station)});
    }
    // With more than one till, the one that needs the player most: the one
    // in hand while its pile has money or, without a cashier, it has
    // clients (it walks on to it and empties it: picking the other one
    // whenever its pile grew fuller had it walk to and fro between the two
    // while both filled), else a pile that is filling (the fullest first),
    // else the fullest pile (by share), then the longest queue, then the
    // nearest.
    TillView& till = needs.till;
    const auto share = [](const TillView& t) {
        return t.moneyRoom > 0 ? static_cast<float>(t.money) / static_cast<float>(t.moneyRoom) : 0.0f;
    };
    const auto tillKey = [&](const TillView& t) {
        const bool worked = look.errand == Errand::Till && look.target == t.workerArea &&
                            (t.money > 0 || (!t.automated && t.waiting > 0));
        const bool filling = share(t) >= kTillMoneyUrgentShare;
        return std::make_tuple(!worked, !filling, -share(t), -t.waiting, Flat(t.workerArea->Position(), look.at));
    };
    for (CashClientService* desk : Live(look.fixtures.tills)) {
        auto* area = look.fixtures.WorkerArea(*desk);
        if (!area) continue;
        TillView seen;
        seen.till = desk;
        seen.workerArea = &area->GetSceneObject();
        seen.waiting = WaitingAt(queues, *desk);
        seen.money = desk->OutStack() ? desk->OutStack()->Count() : 0;
        seen.moneyRoom = desk->OutStack() ? desk->OutStack()->Size() : 0;
        seen.automated = desk->IsAutomate();
        if (!till.till || tillKey(seen) < tillKey(till)) till = seen;
    }
    for (const StationView& s : needs.stations) {
        needs.anyStarving = needs.anyStarving || s.Starving();
        needs.anyNeeds = needs.anyNeeds || s.NeedsBoxes();
    }
    needs.tillMoneyUrgent =
        till.till && static_cast<float>(till.money) >= kTillMoneyUrgentShare * static_cast<float>(till.moneyRoom);
    const bool tillUrgent =
        till.till &&
        (till.waiting >= (till.automated ? kAutomatedTillQueueUrgent : kTillQueueUrgent) || needs.tillMoneyUrgent);
    // A long queue at the till waits for a starving station; its money does
    // not: a full pile stops the till, and then every client of the shop
    // walks out there.
    needs.tillFirst = needs.tillMoneyUrgent || (tillUrgent && !needs.anyStarving);
    // A till with a cashier needs the player for its money only (a long
    // queue there is the rule above).
    needs.tillBusy = till.till && (till.money > 0 || (!till.automated && till.waiting > 0));
    if (till.till) needs.atTill = Goal{Errand::Till, till.workerArea->Position(), 0.15f, till.workerArea};
    return needs;
}

namespace {

// The station to take boxes to: a starving one first, then the one with the
// most clients waiting, then the emptiest, then the nearest.
const StationView* PickStation(const std::vector<StationView>& stations, Vector3 at) {
    // Most wanted first: the lowest key.
    const auto key = [&](const StationView& s) {
        return std::make_tuple(!s.Starving(), -s.waiting, s.stock->Count(), Flat(s.feed->Position(), at));
    };
    const StationView* best = nullptr;
    for (const StationView& s : stations) {
        if (s.NeedsBoxes() && (!best || key(s) < key(*best))) best = &s;
    }
    return best;
}

}  // namespace

// The nearest pile with boxes, by the walking path.
SceneObject* Autopilot::PickPile(Look& look) const {
    SceneObject* best = nullptr;
    float bestLength = std::numeric_limits<float>::infinity();
    for (ResourceCreator* creator : Live(look.fixtures.piles)) {
        SceneObject& pile = creator->GetSceneObject();
        const ItemsCollection* boxes = pile.GetComponent<ItemsCollection>();
        if (!boxes || boxes->IsEmpty()) continue;
        if (look.Reachable(pile.Position(), 1.5f) && look.path.Length() < bestLength) {
            best = &pile;
            bestLength = look.path.Length();
        }
    }
    return best;
}

std::optional<Autopilot::Goal> Autopilot::KeepDelivering(Look& look, const Needs& needs) const {
    if (look.carried.IsEmpty() || needs.tillFirst) return {};
    for (const StationView& s : needs.stations) {
        if (s.feed == look.target && s.NeedsBoxes()) return Goal{Errand::Deliver, s.feed->Position(), 0.3f, s.feed};
    }
    return {};
}

std::optional<Autopilot::Goal> Autopilot::KeepFetching(Look& look, const Needs& needs) const {
    if (look.carried.IsFool() || needs.tillFirst || !look.target) return {};
    const ItemsCollection* boxes = look.target->GetComponent<ItemsCollection>();
    if (!boxes || boxes->IsEmpty()) return {};
    return Goal{Errand::Fetch, look.target->Position(), 1.2f, look.target};
}

// A starving station pulls it away once the till can do without it (the
// cashier serves alone) or nearly so, and its money is taken.
std::optional<Autopilot::Goal> Autopilot::KeepWorkingTill(Look&, const Needs& needs) const {
    const TillView& till = needs.till;
    if (needs.tillMoneyUrgent || (needs.tillBusy && !(needs.anyStarving && (till.automated || till.waiting <= 1))))
        return needs.atTill;
    return {};
}

std::optional<Autopilot::Goal> Autopilot::TillFirst(Look&, const Needs& needs) const {
    if (!needs.tillFirst) return {};
    return needs.atTill;
}

std::optional<Autopilot::Goal> Autopilot::Deliver(Look& look, const Needs& needs) const {
    if (look.carried.IsEmpty()) return {};
    const StationView* s = PickStation(needs.stations, look.at);
    if (!s) return {};
    return Goal{Errand::Deliver, s->feed->Position(), 0.3f, s->feed};
}

std::optional<Autopilot::Goal> Autopilot::FetchForStation(Look& look, const Needs& needs) const {
    if (look.carried.IsFool() || !needs.anyNeeds) return {};
    return FetchFromPile(look);
}

std::optional<Autopilot::Goal> Autopilot::TillBusy(Look&, const Needs& needs) const {
    if (!needs.tillBusy) return {};
    return needs.atTill;
}

// Nothing pressing: carry a full stack ahead.
std::optional<Autopilot::Goal> Autopilot::FetchAhead(Look& look, const Needs& needs) const {
    if (look.carried.IsFool() || needs.stations.empty()) return {};
    return FetchFromPile(look);
}

std::optional<Autopilot::Goal> Autopilot::WaitAtTill(Look&, const Needs& needs) const { return needs.atTill; }

std::optional<Autopilot::Goal> Autopilot::FetchFromPile(Look& look) const {
    SceneObject* pile = PickPile(look);
    if (!pile) return {};
    return Goal{Errand::Fetch, pile->Position(), 1.2f, pile};
}

Autopilot::Goal Autopilot::BoxesAndTill(Look& look, const Needs& needs) const {
    using Rule = std::optional<Goal> (Autopilot::*)(Look&, const Needs&) const;
    // The errand in hand goes on while it still makes sense.
    static constexpr std::pair<Errand, Rule> kKeep[] = {
        {Errand::Deliver, &Autopilot::KeepDelivering},
        {Errand::Fetch, &Autopilot::KeepFetching},
        {Errand::Till, &Autopilot::KeepWorkingTill},
    };
    // Otherwise the first of these that finds something to do.
    static constexpr Rule kChoose[] = {
        &Autopilot::TillFirst,  // half its money pile full, or a long queue and no station starving
        &Autopilot::Deliver,  // the boxes carried, to the station that wants them most
        &Autopilot::FetchForStation,  // a station needs boxes: from the nearest pile
        &Autopilot::TillBusy,  // clients waiting at the till or money on it
        &Autopilot::FetchAhead,  // a full stack ahead of need
        &Autopilot::WaitAtTill,
    };
    for (const auto& [errand, keep] : kKeep) {
        if (errand != look.errand) continue;
        if (auto goal = (this->*keep)(look, needs)) return *goal;
        break;
    }
    for (Rule rule : kChoose) {
        if (auto goal = (this->*rule)(look, needs)) return *goal;
    }
    return needs.atTill;
}

Vector2 Autopilot::StickTowards(engine::World& world, Vector3 from, const Goal& goal) {
    if (Flat(from, goal.spot) <= goal.reach) return {};
    Vector3 towards = goal.spot;
    engine::NavPath path;
    if (world.Navigation().CalculatePath(from, goal.spot, path) && !path.corners.empty()) {
        // Standing at the end of the path (a spot inside an obstacle is
        // reached as near as the floor goes): arrived.
        if (Flat(from, path.corners.back()) <= 0.15f) return {};
        towards = path.corners.back();
        for (const Vector3& corner : path.corners) {
            if (Flat(from, corner) > 0.15f) {
                towards = corner;
                break;
            }
        }
    }
    const float dx = towards.x - from.x;
    const float dz = towards.z - from.z;
    const float length = std::sqrt(dx * dx + dz * dz);
    if (length <= 1e-4f) return {};

    // The player walks where the stick points as seen by the camera: solve
    // stick.x * right + stick.y * up = direction on the floor.
    float a = dx / length;
    float b = dz / length;
    if (const engine::Camera* camera = engine::Camera::Main()) {
        // The player steers by the camera's own (follow) pose, not by a preview view.
        const Vector3 right = camera->GetSceneObject().Rotation() * Vector3{1, 0, 0};
        const Vector3 up = camera->GetSceneObject().Rotation() * Vector3{0, 1, 0};
        const float det = right.x * up.z - up.x * right.z;
        if (std::fabs(det) > 1e-4f) {
            a = (dx * up.z - up.x * dz) / det;
            b = (right.x * dz - dx * right.z) / det;
        }
    }
    const float norm = std::sqrt(a * a + b * b);
    if (norm <= 1e-6f) return {};
    return {a / norm, b / norm};
}

}  // namespace shopfloor
