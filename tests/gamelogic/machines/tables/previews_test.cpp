/*
 * Checks when the two camera views that follow a machine purchase come on, how long they last and
 * when they must stay off. Scene writes a small JSON scene, the fixture loads it and steps it
 * frame by frame, and the tests read the active flag of the view objects. Both components let a
 * settling time pass after the start before they react, so a test that expects a view has to run
 * that time out before it calls CreateMachine.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "gamelogic/machines/unlocking/Machine.h"
#include "gamelogic/machines/tables/MachinePreview.h"
#include "gamelogic/machines/tables/StaffTabel.h"
#include "tests/support/ShopFixture.h"

namespace shopfloor::testing {
namespace {

// A machine "Staff" that may be built already, the staff table's view, and a
// preview of the machine with the given action.
std::string Scene(bool created, const char* action = "CREATE") {
    return std::string(R"([
      {"name": "Staff", "components": [{"type": "Machine", "_openForm": "Staff/Open", "_createForm": "Staff/Built",
        "_defaultCreated": )") +
           (created ? "true" : "false") + R"(}],
       "children": [
         {"name": "Open", "components": [{"type": "SceneObjectAnimatedActivator", "_body": "Staff/Open/Body"}],
          "children": [{"name": "Body"}]},
         {"name": "Built", "components": [{"type": "SceneObjectAnimatedActivator", "_body": "Staff/Built/Body"}],
          "children": [{"name": "Body"}]}]},
      {"name": "Table", "components": [{"type": "StaffTabel", "_staffMachine": "Staff", "_cameraObject": "Table/View",
        "_initViewDuration": 2}], "children": [{"name": "View", "active": false}]},
      {"name": "Preview", "components": [{"type": "MachinePreview", "_machine": "Staff", "_camera": "Preview/View",
        "_previewAction": ")" +
           action + R"(", "_previewDelay": 1, "_previewDuration": 1.5}],
       "children": [{"name": "View", "active": false}]}])";
}

class PreviewsTest : public ShopFixture {
public:
    void Seconds(float seconds) { Frames(static_cast<int>(std::lround(seconds * 60))); }
    bool TableView() { return Object("Table/View").ActiveSelf(); }
    bool PreviewView() { return Object("Preview/View").ActiveSelf(); }
    // The seconds from now until `view` is on, then how long it stays on (within `limit`).
    std::pair<float, float> Watch(bool (PreviewsTest::*view)(), float limit = 10) {
        int before = 0, on = 0;
        // The limit covers waiting and showing together: a view that stays off for the default 10
        // s gives 601 / 60 s and 0.
        for (int frame = 0; static_cast<float>(frame) < limit * 60; ++frame) {
            Frames(1);
            if ((this->*view)()) {
                ++on;
            } else if (on == 0) {
                ++before;
            } else {
                break;
            }
        }
        // The frame that first shows the view counts as waiting too: 179 dark frames, then a lit
        // one, give 180 / 60 = 3 s.
        return {static_cast<float>(before + 1) / 60, static_cast<float>(on) / 60};
    }
};

TEST_F(PreviewsTest, APurchaseTenSecondsAfterStartShowsTheTable3sLaterAndThePreviewAfterItsDelay) {
    Load(Scene(false));
    Seconds(10);
    Get<Machine>("Staff").CreateMachine();
    const auto [tableAfter, tableFor] = Watch(&PreviewsTest::TableView);
    EXPECT_NEAR(tableAfter, 3, 0.05f);
    EXPECT_NEAR(tableFor, 2, 0.05f);

    // Watch has used up the time of the first purchase, so the preview is timed in a second run.
    // The machine is already built there, and CreateMachine has to announce it again.
    Restart();
    Seconds(10);
    Get<Machine>("Staff").CreateMachine();
    const auto [previewAfter, previewFor] = Watch(&PreviewsTest::PreviewView);
    EXPECT_NEAR(previewAfter, 1, 0.05f);
    EXPECT_NEAR(previewFor, 1.5f, 0.05f);
}

TEST_F(PreviewsTest, AReloadWithEverythingBuiltPreviewsNothing) {
    Load(Scene(true));
    // The built machine announces itself at the start, inside the settling time. Checking 900
    // single frames catches even a view that flashes on briefly.
    for (int frame = 0; frame < 15 * 60; ++frame) {
        Frames(1);
        ASSERT_FALSE(TableView() || PreviewView()) << "frame " << frame;
    }
}

TEST_F(PreviewsTest, EventsInTheSettlingTimeShowNothingAndNoneWatchesNothing) {
    Load(Scene(false));
    Seconds(1);
    Get<Machine>("Staff").CreateMachine();  // 1 s in: the table's 5 s and the preview's 3 s have not passed
    // Runs to 9 s, past the 5 + 3 = 8 s at which a table view merely put off until settled would
    // appear.
    for (int frame = 0; frame < 8 * 60; ++frame) {
        Frames(1);
        ASSERT_FALSE(TableView() || PreviewView()) << "frame " << frame;
    }
    EXPECT_TRUE(Get<StaffTabel>("Table").IsSettled());

    Load(Scene(false, "NONE"));
    Seconds(5);
    Get<Machine>("Staff").CreateMachine();
    for (int frame = 0; frame < 5 * 60; ++frame) {
        Frames(1);
        ASSERT_FALSE(PreviewView()) << "frame " << frame;
    }
}

TEST_F(PreviewsTest, OverlappingViewsStayOnUntilTheLastOneEnds) {
    Load(Scene(false));
    // Purchases at 6 s and 7 s give table views from 9 to 11 s and from 10 to 12 s; the checks
    // fall at 10.5, 11.5 and 12.5 s.
    Seconds(6);
    Get<Machine>("Staff").CreateMachine();
    Seconds(1);
    Get<Machine>("Staff").CreateMachine();  // again, 1 s later: the second view ends 1 s after the first
    Seconds(3.5f);  // the first view has been on for 0.5 s
    EXPECT_TRUE(TableView());
    Seconds(1);  // the first has ended, the second has 0.5 s left
    EXPECT_TRUE(TableView()) << "the first view's end does not switch the second off";
    Seconds(1);
    EXPECT_FALSE(TableView());

    auto& preview = Get<MachinePreview>("Preview");
    // With no delay and 1 s each, the views end 1 s and 1.5 s after this call; the checks come at
    // 1.25 s and 1.75 s.
    preview.Preview(0, 1);
    Seconds(0.5f);
    preview.Preview(0, 1);
    Seconds(0.75f);
    EXPECT_TRUE(PreviewView());
    Seconds(0.5f);
    EXPECT_FALSE(PreviewView());
}

}  // namespace
}  // namespace shopfloor::testing
