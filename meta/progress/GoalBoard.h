#pragma once
// Progress: the shop's goals, and what it earned while the player was away.
//
// The shop's goals, one at a time in the order of the scene's table: build a
// machine, serve clients, reach an upgrade level or a level number. The one
// shown is the first not yet done; when it is met its reward is credited and
// the next one comes, in one save transaction ("GoalsDone", and the clients
// served towards a serving goal, "GoalServed", saved with every payment), so
// progress survives a restart and a kill. Every time the count of goals done
// is the number of an `Achievement_mission*` analytics name, that name is
// reported. New goals are appended to the table in the scene.
//
//   kind "machine": `target` is a machine's object name; done once it is built
//   kind "serve":   `count` clients paid at a till since the goal came up
//   kind "upgrade": `target` is an upgrade level's save key ("Room1_Assistants");
//                   done at level `count` or above
//   kind "max":     `target` likewise; done at that level's maximum
//   kind "level":   done once the level number is `count` or above
#include <string>
#include <vector>

#include "engine/assets/Fields.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "infrastructure/services/RunState.h"
#include "meta/localization/LocalizationManager.h"

namespace shopfloor {

class Client;
class IGameVariables;
class ISaveLoadService;
class Machine;
class SaveableVariable;

struct GoalEntry {
    std::string kind;
    std::string target;
    int count = 1;
    int reward = 0;
    // "serve 50 clients" / "服务50位顾客"; the progress is added after it.
    ChinesizeStringGroup text;

    static void Describe(engine::Fields<GoalEntry>& f);
};

class GoalBoard final : public engine::Component {
public:
    static constexpr const char* DoneKey = "GoalsDone";
    static constexpr const char* ServedKey = "GoalServed";
    static constexpr float CheckInterval = 0.25f;

    static GoalBoard* Instance() { return _instance->Get(); }

    int Done() const { return _done; }
    int Total() const { return static_cast<int>(_goals.size()); }
    // The goal shown, or null once all are done.
    const GoalEntry* Current() const;
    // How far the current goal is, out of Target().
    int Progress() const;
    int Target() const;
    // "serve 50 clients 12/50" in the current language.
    std::string CurrentText() const;

    // Raised with the goal just done, after its reward is credited.
    engine::Event<const GoalEntry&> GoalDoneEvent;

    static void Describe(engine::Fields<GoalBoard>& f);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnClientPaid(Client* client);
    bool Met(const GoalEntry& goal) const;
    const SaveableVariable* Variable(const std::string& saveKey) const;
    const Machine* FindMachine(const std::string& name) const;
    void Complete();
    void HookTills();

    std::vector<GoalEntry> _goals;
    ISaveLoadService* _store = nullptr;
    IGameVariables* _variables = nullptr;
    int _done = 0;
    int _served = 0;
    float _sinceCheck = 0;
    bool _hooked = false;
    mutable engine::Ref<SaveableVariable> _keptVariable;
    mutable engine::Ref<Machine> _keptMachine;
    struct Run {
        engine::Ref<GoalBoard> instance;
    };
    static constexpr RunField<Run, &Run::instance> _instance{};
};

}  // namespace shopfloor
