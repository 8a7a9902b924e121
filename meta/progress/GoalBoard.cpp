#include "meta/progress/GoalBoard.h"

#include <fmt/format.h>

#include <algorithm>
#include <string_view>

#include "engine/assets/FieldCodecs.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "gamelogic/machines/stations/CashClientService.h"
#include "gamelogic/machines/unlocking/Machine.h"
#include "gamelogic/levels/SaveableVariable.h"
#include "gamelogic/sounds/GameSounds.h"
#include "infrastructure/saveload/IGameVariables.h"
#include "infrastructure/saveload/ISaveLoadService.h"
#include "infrastructure/saveload/SaveTransaction.h"
#include "infrastructure/services/AllServices.h"
#include "meta/sdk/CustomeEventName.h"
#include "meta/sdk/SDKManager.h"

namespace shopfloor {

namespace {
constexpr std::string_view kKinds[] = {"machine", "serve", "upgrade", "max", "level"};
}  // namespace

void GoalEntry::Describe(engine::Fields<GoalEntry>& f) {
    f.Field("kind", &GoalEntry::kind).Required().Check([](const GoalEntry& g) {
        return std::find(std::begin(kKinds), std::end(kKinds), g.kind) != std::end(kKinds)
                   ? std::string()
                   : "\"" + g.kind + "\" is not machine, serve, upgrade, max or level";
    });
    f.Field("target", &GoalEntry::target).Check([](const GoalEntry& g) {
        return (g.kind == "machine" || g.kind == "upgrade" || g.kind == "max") && g.target.empty()
                   ? std::string("a ") + g.kind + " goal names its target"
                   : std::string();
    });
    f.Field("count", &GoalEntry::count).Check([](const GoalEntry& g) {
        return g.count >= 1 ? std::string() : std::string("must be at least 1");
    });
    f.Field("reward", &GoalEntry::reward).Check([](const GoalEntry& g) {
        return g.reward >= 0 ? std::string() : std::string("must not be negative");
    });
    f.Field("text", &GoalEntry::text).Required();
}

void GoalBoard::Describe(engine::Fields<GoalBoard>& f) { f.Field("_goals", &GoalBoard::_goals).Required(); }

void GoalBoard::Awake() {
    _instance = this;
    _store = AllServices::Container().Single<ISaveLoadService>();
    _variables = AllServices::Container().Single<IGameVariables>();
    if (_store) {
        _done = std::clamp(_store->LoadInt(DoneKey, 0), 0, Total());
        _served = std::max(0, _store->LoadInt(ServedKey, 0));
    }
}

void GoalBoard::Start() { HookTills(); }

void GoalBoard::HookTills() {
    for (CashClientService* till : GetWorld().FindObjectsOfType<CashClientService>(true)) {
        till->ClientPaidEvent.Add(this, &GoalBoard::OnClientPaid);
    }
    _hooked = true;
}

void GoalBoard::OnDestroy() {
    if (_hooked) {
        for (CashClientService* till : GetWorld().FindObjectsOfType<CashClientService>(true)) {
            till->ClientPaidEvent.Remove(this, &GoalBoard::OnClientPaid);
        }
        _hooked = false;
    }
    if (_instance->Get() == this) _instance = nullptr;
}

const GoalEntry* GoalBoard::Current() const { return _done < Total() ? &_goals[static_cast<size_t>(_done)] : nullptr; }

void GoalBoard::OnClientPaid(Client*) {
    const GoalEntry* goal = Current();
    if (!goal || goal->kind != "serve" || _served >= goal->count) return;
    ++_served;
    if (_store) _store->SaveInt(ServedKey, _served);
}

// The goal's level and machine are kept once found: the HUD asks for the
// progress every frame, and a search walks every object of the world.
const SaveableVariable* GoalBoard::Variable(const std::string& saveKey) const {
    if (const SaveableVariable* kept = _keptVariable.Get(); kept && kept->SaveKey() == saveKey) return kept;
    for (SaveableVariable* variable : GetWorld().FindObjectsOfType<SaveableVariable>(true)) {
        if (variable->SaveKey() == saveKey) {
            _keptVariable = variable;
            return variable;
        }
    }
    return nullptr;
}

const Machine* GoalBoard::FindMachine(const std::string& name) const {
    if (const Machine* kept = _keptMachine.Get(); kept && kept->GetSceneObject().Name() == name) return kept;
    for (Machine* machine : GetWorld().FindObjectsOfType<Machine>(true)) {
        if (machine->GetSceneObject().Name() == name) {
            _keptMachine = machine;
            return machine;
        }
    }
    return nullptr;
}

int GoalBoard::Target() const {
    const GoalEntry* goal = Current();
    if (!goal) return 0;
    if (goal->kind == "max") {
        const SaveableVariable* variable = Variable(goal->target);
        return variable ? variable->MaxValue() : 1;
    }
    return goal->count;
}

int GoalBoard::Progress() const {
    const GoalEntry* goal = Current();
    if (!goal) return 0;
    if (goal->kind == "serve") return std::min(_served, goal->count);
    if (goal->kind == "level") return std::min(_variables ? _variables->LevelNumber() : 0, goal->count);
    if (goal->kind == "machine") return Met(*goal) ? 1 : 0;
    const SaveableVariable* variable = Variable(goal->target);
    return variable ? std::min(variable->Value(), Target()) : 0;
}

bool GoalBoard::Met(const GoalEntry& goal) const {
    if (goal.kind == "serve") return _served >= goal.count;
    if (goal.kind == "level") return _variables && _variables->LevelNumber() >= goal.count;
    if (goal.kind == "machine") {
        const Machine* machine = FindMachine(goal.target);
        return machine && machine->IsCreated();
    }
    return Variable(goal.target) && Progress() >= Target();
}

std::string GoalBoard::CurrentText() const {
    const GoalEntry* goal = Current();
    if (!goal) return {};
    const std::string& text = LocalizationManager::IsChinese() ? goal->text.chinesizeStr : goal->text.englishStr;
    return fmt::format("{} {}/{}", text, Progress(), Target());
}

void GoalBoard::Update() {
    if (!_store) return;
    _sinceCheck += GetTime().deltaTime;
    if (_sinceCheck < CheckInterval) return;
    _sinceCheck = 0;
    const GoalEntry* goal = Current();
    if (goal && Met(*goal)) Complete();
}

void GoalBoard::Complete() {
    const GoalEntry goal = *Current();
    {
        // The reward and the step to the next goal reach the save together.
        SaveTransaction transaction(*_store);
        if (_variables) _variables->AddCoins(goal.reward);
        ++_done;
        _served = 0;
        _store->SaveInt(DoneKey, _done);
        _store->SaveInt(ServedKey, 0);
    }
    const std::string name = "Achievement_mission" + std::to_string(_done);
    if (std::find(CustomeEventName::All.begin(), CustomeEventName::All.end(), name) != CustomeEventName::All.end() &&
        SDKManager::HasInstance()) {
        SDKManager::Instance().UmCustomeEvent(name);
    }
    if (auto* sounds = GetWorld().FindObjectOfType<GameSounds>()) sounds->Play("LevelUp");
    GoalDoneEvent.Raise(goal);
}

}  // namespace shopfloor
