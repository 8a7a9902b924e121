/*
 * Plays item flights in a small JSON scene and checks where the box is, how it is turned and
 * scaled, and when the pile counts it. A test loads a pile, a mover, a slot and a box, calls Send
 * to register the box and start the move, then advances 1/8 s frames and inspects the result.
 * Since Send runs the first step, a one second flight stands at t = (n + 1) / 8 after n frames: 3
 * frames give 0.5 and 7 give 1. The add to the pile comes one step later still.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/items/ItemMover.h"
#include "core/items/ItemSlot.h"
#include "tests/core/items/ItemsSceneFixture.h"

namespace shopfloor::testing {
namespace {

using engine::Quaternion;
using engine::Vector3;

class MoversTest : public ItemsSceneTest {
protected:
    // A pile, a mover of `type` with `fields`, a slot at (4, 1, 0) and a box at `boxPlacement`.
    void LoadMover(const std::string& type, const std::string& fields,
                   const std::string& boxPlacement = R"("position": [0, 0, 0])") {
        // `fields` and `boxPlacement` are pasted in as raw JSON members without leading or
        // trailing commas; the comma before `fields` is added here when there are some. The slot
        // is turned by 90 degrees so that a box which keeps its own rotation shows up.
        Load(R"([
            {"name": "Pile", "components": [{"type": "ItemsCollection", "_size": 10}]},
            {"name": "Mover", "components": [{"type": ")" +
             type + R"(", "_itemsCollection": "Pile")" + (fields.empty() ? "" : ", " + fields) + R"(}]},
            {"name": "Slot", "position": [4, 1, 0], "rotation": [0, 90, 0], "components": [{"type": "ItemSlot"}]},
            {"name": "Box", )" +
             boxPlacement + R"(, "components": [{"type": "Item", "_size": 0.3}]}
        ])");
        Frame();
        // These pointers belong to the scene just loaded. Tests that loop over cases call
        // LoadMover again and need them looked up afresh.
        box = ItemAt("Box");
        slot = &Get<ItemSlot>("Slot");
        pile = &Get<ItemsCollection>("Pile");
        mover = &Get<ItemMover>("Mover");
    }
    // Registers the box and sends it off; the first flight step runs here, at 1/8 of the way.
    void Send() {
        // An ASSERT in a helper returns from the helper only: if registering fails, Move is
        // skipped but the calling test runs on into its own checks.
        ASSERT_TRUE(pile->TryRegisterItem(box, true));
        mover->Move(box, slot);
    }
    // Both halves are needed: a growing item sits under the slot from its first step, and a flying
    // one reaches the slot's pose a step before the pile counts it. The comparison with 1 suits a
    // scene with one box.
    bool Arrived() const { return box->Transform().Parent() == &slot->Transform() && pile->ContainedCount() == 1; }
    void ExpectSeated() const {
        EXPECT_EQ(box->Transform().Parent(), &slot->Transform());
        EXPECT_EQ(box->Transform().LocalPosition(), Vector3::Zero());
        EXPECT_EQ(box->Transform().LocalRotation(), Quaternion::Identity());
    }

    Item* box = nullptr;
    ItemSlot* slot = nullptr;
    ItemsCollection* pile = nullptr;
    ItemMover* mover = nullptr;
};

// No frame runs between Send and the checks, so a zero duration has to finish inside Move, the add
// included, and leave no routine behind.
TEST_F(MoversTest, InstantPlacementAndZeroDurationsArriveWithinMove) {
    struct Case {
        const char* type;
        const char* fields;
        Vector3 scale;  // after arrival, from a box of scale 2
    };
    // Starting from scale 2 tells the movers apart: plain moves leave it at 2, the scaling flight
    // sets its finish scale of 0.5, and the growing one ends at 1 whatever the box had before.
    const Case cases[] = {
        {"ItemMover", "", {2, 2, 2}},
        {"DirectionLerpItemMover", R"("_moveDuration": 0)", {2, 2, 2}},
        {"BallisticLerpItemMover", R"("_moveDuration": 0)", {2, 2, 2}},
        {"BallisticLerpAndScaleItemMover",
         R"("_moveDuration": 0, "_finishScale": [0.5, 0.5, 0.5])",
         {0.5f, 0.5f, 0.5f}},
        {"ScaleCreateItemMover", R"("_scaleDuration": 0)", {1, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        LoadMover(c.type, c.fields, R"("position": [0, 0, 0], "scale": [2, 2, 2])");
        Send();
        ExpectSeated();
        EXPECT_EQ(pile->ContainedCount(), 1);
        EXPECT_EQ(box->Transform().LocalScale(), c.scale);
        EXPECT_EQ(mover->RunningRoutineCount(), 0);
    }
}

TEST_F(MoversTest, BallisticFlightRisesByTheHeightAtMidFlightAndLandsExactlyInTheSlot) {
    // At t = 0.5 the straight line from (0, 0, 0) to (4, 1, 0) is at (2, 0.5, 0), and the curve's
    // peak of 1 times `_high` 2 lifts it to y = 2.5. The curve is back at 0 for t = 1, so no lift
    // remains on landing.
    LoadMover("BallisticLerpItemMover",
              R"("_moveDuration": 1, "_moveCurve": "linear", "_high": 2, "_hightCurve": [[0, 0], [0.5, 1], [1, 0]])");
    Send();
    Frames(3);  // t = 0.5
    ExpectNear(box->Transform().Position(), {2, 0.5f + 2, 0});
    EXPECT_EQ(pile->ContainedCount(), 0) << "still on its way";
    Frames(4);  // t = 1: the pose is the slot's, the add comes on the next step
    ExpectNear(box->Transform().Position(), {4, 1, 0});
    EXPECT_FALSE(Arrived());
    Frame();
    EXPECT_TRUE(Arrived());
    ExpectSeated();
}

TEST_F(MoversTest, FlightsFollowTheSlotWhileItMovesAndBlendTheRotation) {
    LoadMover("DirectionLerpItemMover", R"("_moveDuration": 1, "_moveCurve": "linear")");
    Send();
    Frames(2);
    // The slot moves at t = 3/8. One frame later the box must be at half of (0, 0, 8), which holds
    // only if the target is read again during the flight and the blend runs from the start pose,
    // not from the last position.
    slot->Transform().SetPosition({0, 0, 8});  // the carrier walks on
    Frame();  // t = 0.5
    ExpectNear(box->Transform().Position(), {0, 0, 4});
    EXPECT_LT(Quaternion::Angle(box->Transform().Rotation(), Quaternion::Euler(0, 45, 0)), 0.1f);
    Frames(5);
    EXPECT_TRUE(Arrived());
    ExpectNear(box->Transform().Position(), {0, 0, 8});
}

TEST_F(MoversTest, AnOvershootingCurveCarriesOnlyTheDirectionFlightPastTheSlot) {
    // Halfway the curve is at 1.5. The direction flight follows it to 4 * 1.5 = 6, while the two
    // ballistic ones stop at the slot's 4. The curve ends at 1, so the box is seated normally in
    // the end.
    const std::string overshoot = R"("_moveDuration": 1, "_moveCurve": [[0, 0], [0.5, 1.5], [1, 1]])";
    struct Case {
        const char* type;
        std::string fields;
        float xAtHalfway;  // from 0 towards the slot at 4
    };
    const Case cases[] = {
        {"DirectionLerpItemMover", overshoot, 6},
        {"BallisticLerpItemMover", overshoot + R"(, "_hightCurve": "zero")", 4},
        {"BallisticLerpAndScaleItemMover", overshoot + R"(, "_hightCurve": "zero", "_finishScale": [1, 1, 1])", 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        LoadMover(c.type, c.fields);
        Send();
        Frames(3);
        EXPECT_NEAR(box->Transform().Position().x, c.xAtHalfway, 1e-4f);
        Frames(5);
        EXPECT_TRUE(Arrived());
        ExpectSeated();
    }
}

TEST_F(MoversTest, TheScalingFlightEndsExactlyAtItsFinishScale) {
    struct Case {
        const char* fields;
        Vector3 halfway;
        Vector3 finish;
    };
    // The linear curve takes 2 to 0 through 1. The second curve is at 0.45 halfway: 2 + (1 - 2) *
    // 0.45 = 1.55 and 2 + (3 - 2) * 0.45 = 2.45. Its end value of 0.9 would leave 1.1 and 2.9, so
    // arrival has to set the finish scale itself.
    const Case cases[] = {
        // The default finish scale shrinks the item to nothing.
        {R"("_scaleCurve": "linear")", {1, 1, 1}, {0, 0, 0}},
        // A curve that stops short of 1 still lands on the finish scale.
        {R"("_scaleCurve": [[0, 0, 0.9, 0.9], [1, 0.9, 0.9, 0.9]], "_finishScale": [1, 3, 1])",
         {1.55f, 2.45f, 1.55f},
         {1, 3, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fields);
        LoadMover("BallisticLerpAndScaleItemMover", std::string(R"("_moveDuration": 1, )") + c.fields,
                  R"("position": [0, 0, 0], "scale": [2, 2, 2])");
        Send();
        Frames(3);
        ExpectNear(box->Transform().LocalScale(), c.halfway);
        Frames(5);
        ASSERT_TRUE(Arrived());
        EXPECT_EQ(box->Transform().LocalScale(), c.finish);
    }
}

TEST_F(MoversTest, ScaleCreateGrowsInTheSlotFromNothingAndEndsAtOne) {
    LoadMover("ScaleCreateItemMover", R"("_scaleDuration": 1, "_scaleCurve": [[0, 0], [0.5, 1.2], [1, 1]])",
              R"("position": [9, 9, 9], "scale": [3, 3, 3])");
    Send();
    ExpectSeated();
    EXPECT_LT(box->Transform().LocalScale().x, 0.2f) << "starts from zero size";
    Frames(3);
    ExpectNear(box->Transform().LocalScale(), {1.2f, 1.2f, 1.2f});
    ExpectNear(box->Transform().Position(), {4, 1, 0});
    EXPECT_EQ(pile->ContainedCount(), 0);
    Frames(5);
    EXPECT_TRUE(Arrived());
    EXPECT_EQ(box->Transform().LocalScale(), Vector3::One());
}

TEST_F(MoversTest, ArrivalOfAnItemNoLongerRegisteredChangesNothing) {
    for (const bool removed : {false, true}) {
        SCOPED_TRACE(removed ? "removed during the flight" : "added by its owner at once");
        LoadMover("DirectionLerpItemMover", R"("_moveDuration": 1)");
        int added = 0, counts = 0;
        const engine::EventHandlerId addedHandler = pile->ItemAddedEvent.Add([&](Item*) { ++added; });
        Send();
        if (removed) {
            pile->RemoveItem(box);
        } else {
            pile->TryAddItem(box);
        }
        // Subscribed after the removal or the early add, so a nonzero `counts` could come only
        // from the arrival. `added` was subscribed before and sees the owner's own add as 1.
        const engine::EventHandlerId countsHandler = pile->ChangeItemsCountEvent.Add([&] { ++counts; });
        Frames(8);
        EXPECT_EQ(box->Transform().Parent(), &slot->Transform()) << "it stays in the slot";
        EXPECT_EQ(added, removed ? 0 : 1);
        EXPECT_EQ(counts, 0);
        EXPECT_EQ(pile->Count(), removed ? 0 : 1);
        // The counters die with this pass; unloading the scene still raises the events.
        pile->ItemAddedEvent.Remove(addedHandler);
        pile->ChangeItemsCountEvent.Remove(countsHandler);
    }
}

TEST_F(MoversTest, StoppingOrDestroyingTheMoverEndsItsFlightsWithoutArrival) {
    for (const bool destroy : {false, true}) {
        SCOPED_TRACE(destroy ? "destroyed" : "stopped");
        LoadMover("BallisticLerpItemMover", R"("_moveDuration": 1)");
        Send();
        if (destroy) {
            world.Destroy(&mover->GetSceneObject());
            Frame();  // destruction takes effect at the end of the frame
        } else {
            mover->StopAllRoutines();
        }
        // Taken once the mover is stopped or gone. The ten frames that follow last 1.25 s, longer
        // than the whole flight, so a step still running would show.
        const Vector3 where = box->Transform().Position();
        Frames(10);
        EXPECT_EQ(box->Transform().Position(), where);
        EXPECT_EQ(pile->RegisteredCount(), 1) << "the item stays registered";
        EXPECT_EQ(world.Routines().Count(), 0u);
    }
}

TEST_F(MoversTest, AnItemDisposedInFlightEndsItsFlight) {
    LoadMover("BallisticLerpAndScaleItemMover", R"("_moveDuration": 1)");
    Send();
    // The item leaves the pile and is disposed of while its routine is under way; the routine has
    // to end by itself. `box` is not read again after Dispose.
    pile->RemoveItem(box);
    box->Dispose();
    Frames(10);
    EXPECT_EQ(mover->RunningRoutineCount(), 0);
    EXPECT_EQ(slot->Transform().ChildCount(), 0u);
}

}  // namespace
}  // namespace shopfloor::testing
