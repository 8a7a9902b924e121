/*
 * Checks the client event bus and the keeper of global objects behind it. Recorder listeners write
 * into one shared vector, so comparing that vector shows both who was called and in what order.
 * The bus is process-wide, so the fixture releases the global objects after each of its tests;
 * without that, registrations would leak into the next one. The later tests work without the
 * fixture: they journal creation, release and destruction of small global objects, and pin the
 * names and numbers of event types.
 */
#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "infrastructure/events/EventManager.h"
#include "infrastructure/events/GlobalObjectManager.h"

using shopfloor::ClientEventType;
using shopfloor::EventManager;
using shopfloor::GlobalObjectManager;

namespace bustest {

// Appends its name to a shared call log and runs an optional action inside the call.
class Recorder : public shopfloor::IClientEventListener {
public:
    Recorder(std::string name, std::vector<std::string>& calls) : _name(std::move(name)), _calls(calls) {}
    void OnClientEventHandler(ClientEventType, const std::vector<std::any>& param) override {
        // The name is logged before the action runs, so a listener that unregisters itself still
        // shows up in the dispatch that called it.
        _calls.push_back(_name);
        // Copied, because the payload built for a dispatch is gone by the time the test looks at
        // it.
        lastParam = param;
        if (action) action();
    }
    std::string ToString() const override { return "Recorder " + _name; }

    std::function<void()> action;
    std::vector<std::any> lastParam;

private:
    std::string _name;
    std::vector<std::string>& _calls;
};

// Leaves ToString alone, so the duplicate message has to fall back on the base class text, which
// the test expects to be the type name bustest::Plain.
class Plain : public shopfloor::IClientEventListener {
public:
    void OnClientEventHandler(ClientEventType, const std::vector<std::any>&) override {}
};

}  // namespace bustest

class EventManagerTest : public ::testing::Test {
protected:
    // GoogleTest runs this before the fixture is destroyed, so the registrations go while the
    // recorders they point to are still alive.
    void TearDown() override { GlobalObjectManager::Release(); }

    static EventManager& Bus() { return EventManager::Instance(); }
    // The fixture owns the recorder through a unique_ptr, so the returned reference stays valid
    // when a later Make grows the vector.
    bustest::Recorder& Make(const std::string& name) {
        _listeners.push_back(std::make_unique<bustest::Recorder>(name, calls));
        return *_listeners.back();
    }
    void RegisterAll(ClientEventType type, std::initializer_list<bustest::Recorder*> listeners) {
        for (auto* l : listeners) Bus().RegisterClientEventListener(type, l);
    }
    // Clears the log first, so the result holds the calls of this dispatch alone. The payload is
    // empty; a test that needs one calls the bus directly.
    std::vector<std::string> Dispatch(ClientEventType type) {
        calls.clear();
        Bus().DispatchClientEvent(type, {});
        return calls;
    }

    std::vector<std::string> calls;
    engine::LogCapture log;

private:
    std::vector<std::unique_ptr<bustest::Recorder>> _listeners;
};

using Calls = std::vector<std::string>;
constexpr ClientEventType Type = ClientEventType::UseSpeedProp;

TEST_F(EventManagerTest, TheBusIsCreatedOnFirstUseAndThenTheSame) {
    EventManager* first = &EventManager::Instance();
    EXPECT_EQ(&EventManager::Instance(), first);
}

TEST_F(EventManagerTest, MostRecentlyRegisteredListenerIsCalledFirstWithThePayload) {
    auto& a = Make("A");
    auto& b = Make("B");
    auto& c = Make("C");
    RegisterAll(Type, {&a, &b, &c});
    Bus().DispatchClientEvent(Type, {std::any(7)});
    EXPECT_EQ(calls, (Calls{"C", "B", "A"}));
    // A is called last, so finding the payload here shows it reached the end of the walk. The
    // ASSERT keeps the next line from indexing an empty vector.
    ASSERT_EQ(a.lastParam.size(), 1u);
    EXPECT_EQ(std::any_cast<int>(a.lastParam[0]), 7);
}

TEST_F(EventManagerTest, ADuplicateRegistrationIsLoggedOnceAndKeepsOneEntry) {
    auto& a = Make("A");
    RegisterAll(ClientEventType::OpenSettingPanel, {&a, &a});
    // One line in total plus one exact match below means the second registration logged this
    // message and nothing else was logged.
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Count(engine::LogLevel::Info,
                        "The listener(Recorder A) has been registered for Client Event(OpenSettingPanel)."),
              1);
    EXPECT_EQ(Dispatch(ClientEventType::OpenSettingPanel), Calls{"A"});

    bustest::Plain plain;
    Bus().RegisterClientEventListener(Type, &plain);
    Bus().RegisterClientEventListener(Type, &plain);
    EXPECT_TRUE(log.Contains("The listener(bustest::Plain) has been registered for Client Event(UseSpeedProp)."));
}

TEST_F(EventManagerTest, EachTypeKeepsItsOwnList) {
    auto& a = Make("A");
    auto& b = Make("B");
    RegisterAll(ClientEventType::UseHolderProp, {&a, &b});
    RegisterAll(ClientEventType::EndHolderProp, {&a});
    // A sits in two lists; removing it from this one must leave its EndHolderProp entry alone.
    Bus().UnRegisterClientEventListener(ClientEventType::UseHolderProp, &a);
    EXPECT_EQ(Dispatch(ClientEventType::UseHolderProp), Calls{"B"});
    EXPECT_EQ(Dispatch(ClientEventType::EndHolderProp), Calls{"A"});
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(EventManagerTest, UnknownTypesAndListenersAreIgnoredQuietly) {
    auto& a = Make("A");
    auto& stranger = Make("S");
    // Nothing is registered for PauseGame here, so both the dispatch and the removal below meet a
    // type without listeners.
    EXPECT_EQ(Dispatch(ClientEventType::PauseGame), Calls{});
    Bus().UnRegisterClientEventListener(ClientEventType::PauseGame, &a);
    RegisterAll(Type, {&a});
    Bus().UnRegisterClientEventListener(Type, &stranger);
    EXPECT_EQ(Dispatch(Type), Calls{"A"});
    Bus().UnRegisterClientEventListener(Type, &a);
    EXPECT_EQ(Dispatch(Type), Calls{});
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(EventManagerTest, AListenerUnregisteringItselfDuringDispatchLetsTheWalkGoOn) {
    auto& a = Make("A");
    auto& b = Make("B");
    auto& c = Make("C");
    RegisterAll(Type, {&a, &b, &c});
    // B runs second of three, so its own entry disappears in mid-walk while A is still to come.
    // The second dispatch shows the removal lasted.
    b.action = [&] { Bus().UnRegisterClientEventListener(Type, &b); };
    EXPECT_EQ(Dispatch(Type), (Calls{"C", "B", "A"}));
    EXPECT_EQ(Dispatch(Type), (Calls{"C", "A"}));
}

TEST_F(EventManagerTest, AListenerRegisteredDuringDispatchWaitsForTheNextOne) {
    auto& a = Make("A");
    auto& b = Make("B");
    auto& late = Make("Late");
    RegisterAll(Type, {&a, &b});
    b.action = [&] { Bus().RegisterClientEventListener(Type, &late); };
    EXPECT_EQ(Dispatch(Type), (Calls{"B", "A"}));
    // Without this the second dispatch would register Late again and hit the duplicate path.
    b.action = nullptr;
    EXPECT_EQ(Dispatch(Type), (Calls{"Late", "B", "A"}));
}

// The walk is by index over the live list; removing entries before the
// current one must neither skip the rest nor call anyone twice.
TEST_F(EventManagerTest, RemovingEarlierListenersDuringDispatchCallsEachRemainingOnceInOrder) {
    struct Case {
        const char* name;
        const char* actor;  // the listener that removes
        std::vector<const char*> removes;  // what it removes, itself included or not
        Calls expected;
    };
    // Registration gives A, B, C, D the indexes 0 to 3, and the walk goes down from D. If C at 2
    // removes A, B moves to 0 and C to 1, so simply stepping to 1 would call C twice. If D removes
    // A and B, only indexes 0 and 1 are left, and stepping to 2 would run past the end.
    const Case cases[] = {
        {"last removes the two first", "D", {"A", "B"}, {"D", "C"}},
        {"middle removes the two first", "C", {"A", "B"}, {"D", "C"}},
        {"middle removes the first", "C", {"A"}, {"D", "C", "B"}},
        {"last removes itself and the first", "D", {"D", "A"}, {"D", "C", "B"}},
        {"middle removes one already called", "B", {"D"}, {"D", "C", "B", "A"}},
        {"first removes everyone", "A", {"A", "B", "C", "D"}, {"D", "C", "B", "A"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the listeners of the previous case from the bus; they stay alive in the fixture
        // and would otherwise be called here too.
        GlobalObjectManager::Release();
        std::map<std::string, bustest::Recorder*> byName;
        for (const char* name : {"A", "B", "C", "D"}) byName[name] = &Make(name);
        RegisterAll(Type, {byName["A"], byName["B"], byName["C"], byName["D"]});
        // Captures the case and the map by reference. Both outlive the dispatch below, and the
        // next release unhooks the recorder before the action could run again.
        byName[c.actor]->action = [&] {
            for (const char* name : c.removes) Bus().UnRegisterClientEventListener(Type, byName[name]);
        };
        EXPECT_EQ(Dispatch(Type), c.expected);
    }
}

namespace bustest {

// A global object that reports its life.
class Probe : public shopfloor::GlobalObject<Probe> {
public:
    // Static, so that Probe and Other write to one list and their order can be compared. It must
    // be set before either is created and stay set until both are freed, since the pointer is used
    // unchecked.
    static inline std::vector<std::string>* journal = nullptr;
    explicit Probe() { journal->push_back("created"); }
    ~Probe() override { journal->push_back("freed"); }
    void Release() override {
        // Journaled before the base class does its part, so the entry comes ahead of anything that
        // call leads to.
        journal->push_back("released");
        GlobalObject<Probe>::Release();
    }

protected:
    void Init() override { journal->push_back("init"); }
};

// Journals only its release and destruction, which is why creating it adds nothing to the list
// checked after both instances exist.
class Other : public shopfloor::GlobalObject<Other> {
public:
    ~Other() override { Probe::journal->push_back("other freed"); }
    void Release() override {
        Probe::journal->push_back("other released");
        GlobalObject<Other>::Release();
    }
};

}  // namespace bustest

TEST(GlobalObjectManager, ReleasesInRetentionOrderThenFreesAndInstanceStartsAgain) {
    std::vector<std::string> journal;
    bustest::Probe::journal = &journal;
    bustest::Probe& probe = bustest::Probe::Instance();
    EXPECT_EQ(&bustest::Probe::Instance(), &probe);
    bustest::Other::Instance();
    EXPECT_EQ(journal, (Calls{"created", "init"}));

    // Both objects are released before either is freed, so one may still reach the other during
    // its release. The probe reference dangles from here on.
    GlobalObjectManager::Release();
    EXPECT_EQ(journal, (Calls{"created", "init", "released", "other released", "freed", "other freed"}));

    journal.clear();
    bustest::Probe::Instance();
    EXPECT_EQ(journal, (Calls{"created", "init"}));
    GlobalObjectManager::Release();
    GlobalObjectManager::ResourcesCleanUp();
    // The journal is a local vector, so the pointer is cleared before it goes. The release above
    // has already freed the probe that would write to it.
    bustest::Probe::journal = nullptr;
}

// An object somebody else owns is released and forgotten, never freed.
TEST(GlobalObjectManager, ReleasesButDoesNotFreeAnObjectItDoesNotOwn) {
    // Implements the interface directly instead of deriving from GlobalObject. The flag lives
    // outside the object so it can be read even after a wrong deletion.
    struct Owned final : shopfloor::IGlobalObject {
        bool* freed;
        int released = 0;
        explicit Owned(bool* f) : freed(f) {}
        ~Owned() override { *freed = true; }
        void Active() override {}
        void Release() override { ++released; }
    };
    bool freed = false;
    auto* owned = new Owned(&freed);
    GlobalObjectManager::Retain(owned);
    // Retained twice on purpose: the release count of 1 below shows that the second call added no
    // entry.
    GlobalObjectManager::Retain(owned);
    GlobalObjectManager::Release();
    EXPECT_FALSE(freed) << "its owner frees it";
    // Reading the object after it was freed would be undefined, so these checks run only while it
    // is alive.
    if (!freed) {
        EXPECT_EQ(owned->released, 1);
        GlobalObjectManager::Release();
        EXPECT_EQ(owned->released, 1) << "and it is forgotten";
        delete owned;
    }
}

TEST(ClientEventType, NamesAndNumbers) {
    struct Case {
        ClientEventType type;
        int number;
        const char* name;
    };
    // A sample spread over the enum: inserting or reordering a value shifts the numbers after it
    // and breaks a row. The names are compared letter for letter, so their spelling counts.
    const Case cases[] = {
        {ClientEventType::OpenBigNative, 0, "OpenBigNative"},
        {ClientEventType::HidenBigNative, 2, "HidenBigNative"},
        {ClientEventType::OpenSettingPanel, 13, "OpenSettingPanel"},
        {ClientEventType::HidenSetingBtn, 16, "HidenSetingBtn"},
        {ClientEventType::RewardTimer, 24, "RewardTimer"},
        {ClientEventType::OpenAddMoneyPanel, 28, "OpenAddMoneyPanel"},
        {ClientEventType::EndSpeedProp, 37, "EndSpeedProp"},
        {ClientEventType::OpenWelcomeBackPanel, 38, "OpenWelcomeBackPanel"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(static_cast<int>(c.type), c.number);
        EXPECT_STREQ(shopfloor::ToString(c.type), c.name);
    }
    // A value without a name is printed as its number.
    EXPECT_STREQ(shopfloor::ToString(static_cast<ClientEventType>(99)), "99");
}
