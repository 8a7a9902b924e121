/*
 * Checks which handlers an Event calls, and in what order, when handlers are added or removed
 * between raises and in the middle of one. Listeners append to a shared vector, so a single
 * comparison covers both who ran and when.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Event.h"

namespace {

struct Listener {
    std::vector<int>* seen;
    int id;
    engine::Event<int>* event = nullptr;
    // The entry encodes listener and value: listener 2 receiving 7 records 207.
    void OnValue(int v) { seen->push_back(id * 100 + v); }
    void RemoveSelf(int v) {
        seen->push_back(id * 100 + v);
        event->Remove(this, &Listener::RemoveSelf);
    }
    void AddOther(int v);
    Listener* other = nullptr;
};

void Listener::AddOther(int v) {
    seen->push_back(id * 100 + v);
    event->Add(other, &Listener::OnValue);
}

TEST(Event, RemovedWithTheSameObjectAndMemberFunction) {
    std::vector<int> seen;
    engine::Event<int> event;
    Listener a{&seen, 1}, b{&seen, 2};
    event.Add(&a, &Listener::OnValue);
    event.Add(&b, &Listener::OnValue);
    event.Remove(&a, &Listener::RemoveSelf);  // other method: nothing removed
    event.Raise(7);
    event.Remove(&a, &Listener::OnValue);
    event.Raise(8);
    EXPECT_EQ(seen, (std::vector<int>{107, 207, 208}));
}

TEST(Event, HandlersChangingTheListDuringARaise) {
    std::vector<int> seen;
    engine::Event<int> event;
    Listener self{&seen, 1, &event}, adder{&seen, 2, &event}, late{&seen, 3, &event};
    adder.other = &late;
    event.Add(&self, &Listener::RemoveSelf);
    event.Add(&adder, &Listener::AddOther);
    event.Raise(1);
    EXPECT_EQ(seen, (std::vector<int>{101, 201})) << "an added handler waits for the next raise";
    seen.clear();
    event.Raise(2);
    // The first raise removed self and added late. This one runs adder (202), which adds late a
    // second time, but only the earlier registration runs, so 302 appears once.
    EXPECT_EQ(seen, (std::vector<int>{202, 302}));
}

TEST(Event, RemovingALaterHandlerDuringARaiseSkipsIt) {
    std::vector<int> seen;
    engine::Event<int> event;
    Listener b{&seen, 2};
    // A lambda has no object and member function to name it by, so the returned id is kept for
    // removal.
    auto id = event.Add([&](int v) {
        seen.push_back(v);
        event.Remove(&b, &Listener::OnValue);
    });
    event.Add(&b, &Listener::OnValue);
    event.Raise(5);
    EXPECT_EQ(seen, (std::vector<int>{5}));
    event.Remove(id);
    EXPECT_TRUE(event.Empty());
}

}  // namespace
