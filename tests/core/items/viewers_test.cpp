/*
 * Loads scenes with a pile, a mover and one viewer, then checks which slot an item gets and where
 * the slots go. Registering a box makes the viewer choose a slot and hand the box to the mover,
 * which brings it in and adds it to the pile; stack viewers also shift their slots as the contents
 * change. LoadViewer runs no frame, so a test can fill the pile before the viewer's first frame,
 * for placement without flights, or after it. Other tests cover the anchor a stack leans towards,
 * refused configurations and the model rotator.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/items/DynamicStackItemCollectionViewer.h"
#include "core/items/ItemModelRotator.h"
#include "core/items/ItemMover.h"
#include "core/items/ItemSlot.h"
#include "core/items/StackItemCollectionViewer.h"
#include "core/items/UpAnchor.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "tests/core/items/ItemsSceneFixture.h"

namespace shopfloor::testing {
namespace {

using engine::Vector3;

class ViewersTest : public ItemsSceneTest {
protected:
    // A collection "Pile" of `size`, a mover "Mover" of `moverType`, a viewer
    // object "View" with `slotCount` slots "View/S0".. (authored at heights
    // 2, 3, ...) and the viewer component `viewer` (its own fields only), and
    // boxes "B0".. of size 0.3 away from everything.
    void LoadViewer(const std::string& viewer, int slotCount, int size = 10, int boxes = 4,
                    const std::string& moverType = R"("type": "ItemMover")", const std::string& extra = "") {
        // Three JSON fragments: the paths for the viewer's slot list, the slot objects under View,
        // and the boxes. The first two get commas between their entries, while a box entry starts
        // with a comma because it follows the View object. `extra` has to start with one too.
        std::string slotRefs, slots, items;
        for (int i = 0; i < slotCount; ++i) {
            const std::string name = Numbered("S", i);
            if (i > 0) {
                slotRefs.append(", ");
                slots.append(", ");
            }
            slotRefs.append("\"View/").append(name).append("\"");
            slots.append(R"({"name": ")").append(name).append(R"(", "position": [1, )");
            slots.append(std::to_string(2 + i)).append(R"(, 0], "components": [{"type": "ItemSlot"}]})");
        }
        for (int i = 0; i < boxes; ++i) {
            items.append(R"(, {"name": "B)").append(std::to_string(i));
            items.append(R"(", "position": [-5, 0, 0], "components": [{"type": "Item", "_size": 0.3}]})");
        }
        std::string component = viewer;
        // Swaps the placeholder for the slot paths; 6 is the length of "$SLOTS". Its first
        // occurrence alone is replaced, and a viewer without it, such as one with a single
        // `_slot`, passes unchanged.
        const size_t at = component.find("$SLOTS");
        if (at != std::string::npos) component.replace(at, 6, slotRefs);
        Load(R"([
            {"name": "Pile", "components": [{"type": "ItemsCollection", "_size": )" +
             std::to_string(size) + R"(}]},
            {"name": "Mover", "components": [{)" +
             moverType + R"(, "_itemsCollection": "Pile"}]},
            {"name": "View", "position": [10, 0, 0], "components": [)" +
             component + R"(], "children": [)" + slots + R"(]})" + items + extra + "]");
        pile = &Get<ItemsCollection>("Pile");
        // Tests that loop over viewers load several scenes. Clearing drops the pointers of the
        // scene before and keeps index i equal to box "B" + i.
        _boxes.clear();
        for (int i = 0; i < boxes; ++i) _boxes.push_back(ItemAt(Numbered("B", i)));
    }
    // Found once: boxes move under their slots.
    Item* Box(int i) { return _boxes.at(static_cast<size_t>(i)); }
    ItemSlot& Slot(int i) { return Get<ItemSlot>(Numbered("View/S", i)); }
    // (Built by appending: g++ 12 warns falsely on "literal" + std::to_string.)
    static std::string Numbered(const char* prefix, int i) { return std::string(prefix).append(std::to_string(i)); }
    float SlotHeight(int i) { return Slot(i).Transform().LocalPosition().y; }

    ItemsCollection* pile = nullptr;

private:
    std::vector<Item*> _boxes;
};

// The refresh of 0.5 s lasts four 1/8 s frames, which is what the Frames(4) calls in the stack
// test wait for.
const char* const kStack =
    R"({"type": "StackItemCollectionViewer", "_itemsCollection": "Pile", "_itemMover": "Mover", "_slots": [$SLOTS], "_refreshPositionsDuration": 0.5})";

TEST_F(ViewersTest, StackSlotsGlideToStackedHeightsAndCloseTheGapOfARemovedItem) {
    LoadViewer(kStack, 4);
    Frame();
    // `true` puts an item at the tail, the top of the stack, and `false` at the head, its bottom.
    // Box(i) therefore belongs at i * 0.3.
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(pile->TryRegisterItem(Box(i), true));
    EXPECT_EQ(pile->ContainedCount(), 3) << "the instant mover adds at once";
    Frames(4);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Slot(i).Item.Get(), Box(i));
        EXPECT_EQ(Slot(i).Transform().LocalPosition(), Vector3(0, 0.3f * static_cast<float>(i), 0));
        EXPECT_EQ(Box(i)->Transform().Parent(), &Slot(i).Transform());
    }
    EXPECT_EQ(SlotHeight(3), 5) << "a free slot keeps its authored place";

    pile->RemoveItem(Box(1));
    EXPECT_FALSE(Slot(1).Item);
    // Two of the four frames a glide lasts: slot 2 must have left 0.6 or be leaving it, but not
    // have reached 0.3 yet.
    Frames(2);
    EXPECT_GT(SlotHeight(2), 0.3f) << "it glides, it does not jump";
    Frames(2);
    EXPECT_FLOAT_EQ(SlotHeight(2), 0.3f);
    EXPECT_FLOAT_EQ(SlotHeight(0), 0);

    // The freed slot is the first free one again.
    ASSERT_TRUE(pile->TryRegisterItem(Box(3), true));
    // Slot and height are chosen separately. Box(3) gets the freed slot 1, but in the pile it
    // comes third, after Box(0) and Box(2), so that slot goes to 2 * 0.3 = 0.6.
    EXPECT_EQ(Slot(1).Item.Get(), Box(3));
    Frames(4);
    EXPECT_FLOAT_EQ(SlotHeight(1), 0.6f) << "the newest item sits on top, whatever its slot";
}

TEST_F(ViewersTest, StackColumnsKeepABigStackLowAndEachSlotInItsColumn) {
    // With two columns, slot i stands in column i % 2 and the boxes of a column stack in steps of
    // 0.3: slots 0, 2 and 4 at 0, 0.3 and 0.6 on the left, slots 1 and 3 on the right. The refresh
    // of 0.1 s is shorter than a frame, so ten frames settle it.
    LoadViewer(
        R"({"type": "StackItemCollectionViewer", "_itemsCollection": "Pile", "_itemMover": "Mover", "_slots": [$SLOTS], "_refreshPositionsDuration": 0.1, "_columns": [[-0.2, 0, 0], [0.2, 0, 0]]})",
        5, 10, 5);
    Frame();
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(pile->TryRegisterItem(Box(i), true));
    Frames(10);
    const Vector3 expected[] = {{-0.2f, 0, 0}, {0.2f, 0, 0}, {-0.2f, 0.3f, 0}, {0.2f, 0.3f, 0}, {-0.2f, 0.6f, 0}};
    for (int i = 0; i < 5; ++i) ExpectNear(Slot(i).Transform().LocalPosition(), expected[i]);

    pile->RemoveItem(Box(0));  // the bottom of the first column
    Frames(10);
    // Heights are counted within a column. Without Box(0), slots 2 and 4 drop to 0 and 0.3;
    // placing by position in the whole pile would send boxes across to the other column.
    ExpectNear(Slot(2).Transform().LocalPosition(), {-0.2f, 0, 0});
    ExpectNear(Slot(4).Transform().LocalPosition(), {-0.2f, 0.3f, 0});
    ExpectNear(Slot(1).Transform().LocalPosition(), {0.2f, 0, 0});
    ExpectNear(Slot(3).Transform().LocalPosition(), {0.2f, 0.3f, 0});  // the other column stays
}

TEST_F(ViewersTest, ANewRegistrationRestartsEveryGlideFromWhereTheSlotsAre) {
    LoadViewer(
        R"({"type": "StackItemCollectionViewer", "_itemsCollection": "Pile", "_itemMover": "Mover", "_slots": [$SLOTS], "_refreshPositionsDuration": 1})",
        2);
    Frame();
    pile->TryRegisterItem(Box(0), true);  // slot 0 glides from 2 down to 0
    Frames(3);
    // A glide takes its first step when it starts, so three frames later 4/8 of its second have
    // passed and slot 0 is halfway from 2 to 0.
    EXPECT_FLOAT_EQ(SlotHeight(0), 1);
    pile->TryRegisterItem(Box(1), false);  // at the head: slot 0 now belongs at 0.3
    // The new glide has made its first step of 1/8: 1 - 0.7 * 0.125 = 0.9125. Starting again from
    // the authored 2 would make the slot jump up.
    EXPECT_FLOAT_EQ(SlotHeight(0), 1 + (0.3f - 1) * 0.125f) << "restarted from its current height";
    // Two occupied slots make two glides. A third would mean that the old one still pulls slot 0
    // down to 0 against the new one.
    EXPECT_EQ(Get<StackItemCollectionViewer>("View").RunningRoutineCount(), 2) << "the old glide was stopped";
    Frames(7);
    EXPECT_FLOAT_EQ(SlotHeight(0), 0.3f);
    EXPECT_FLOAT_EQ(SlotHeight(1), 0);
}

TEST_F(ViewersTest, DynamicStackLeansTowardsTheAnchorTheMoreTheHigherAnItemSits) {
    // The share of the lean is height / maxHigh, at most 1. Heights 0, 0.3, 0.6 and 0.9 give 0,
    // 0.5, 1 and 1, and that share of the anchor's offset of -1 in z is added to the slot.
    LoadViewer(
        R"({"type": "DynamicStackItemCollectionViewer", "_itemsCollection": "Pile", "_itemMover": "Mover", "_slots": [$SLOTS], "_upAnchor": "Anchor", "maxHigh": 0.6, "_positionCurve": "linear"})",
        4, 10, 4, R"("type": "ItemMover")", R"(, {"name": "Anchor", "position": [10, 5, -1]})");
    Frame();
    for (int i = 0; i < 4; ++i) pile->TryRegisterItem(Box(i), true);
    Frame();
    // The anchor is 1 m behind the carrier; heights never lean, and above maxHigh the lean stays full.
    ExpectNear(Slot(0).Transform().Position(), {10, 0, 0});
    ExpectNear(Slot(1).Transform().Position(), {10, 0.3f, -0.5f});
    ExpectNear(Slot(2).Transform().Position(), {10, 0.6f, -1});
    ExpectNear(Slot(3).Transform().Position(), {10, 0.9f, -1});

    pile->RemoveItem(Box(0));
    // The remaining boxes drop to heights 0, 0.3 and 0.6, so their shares are 0, 0.5 and 1.
    // Between the carrier at x = 0 and the anchor at x = 10 that gives x = 0, 5 and 10. One frame
    // is enough, as this viewer does not glide.
    Object("View").SetPosition({0, 0, 0});
    Frame();
    EXPECT_FALSE(Slot(0).Item);
    ExpectNear(Slot(1).Transform().Position(), {0, 0, 0});
    ExpectNear(Slot(2).Transform().Position(), {5, 0.3f, -0.5f});  // the carrier moved, the anchor did not
    ExpectNear(Slot(3).Transform().Position(), {10, 0.6f, -1});
}

TEST_F(ViewersTest, TheAnchorLeavesItsParentAndChasesFasterTheFartherItLags) {
    struct Case {
        float lag;
        float firstStep;  // distance covered in the first 1/8 s
    };
    // speed = 10 * min(lag^2, 1); velocity eases in by 5 * 1/8 of the way.
    const Case cases[] = {{0.5f, 10 * 0.25f * 0.625f * kFrame}, {1, 10 * 0.625f * kFrame}, {3, 10 * 0.625f * kFrame}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lag);
        // The anchor hangs `lag` behind a carrier turned by 90 degrees, so their distance is `lag`
        // whichever way the carrier faces. The turn also shows that the anchor drops its parent's
        // rotation when it leaves.
        Load(R"([{"name": "Carrier", "position": [0, 0, )" + std::to_string(c.lag) +
             R"(], "rotation": [0, 90, 0], "children": [
                   {"name": "Anchor", "position": [0, 0, -)" +
             std::to_string(c.lag) + R"(], "components": [
                     {"type": "UpAnchor", "_target": "Carrier", "_inertia": 5, "_maxSpeedSqrDeviation": 1, "_maxSpeed": 10}]}]}])");
        engine::SceneObject& anchor = Object("Carrier/Anchor");
        // The world position before the first frame. Leaving the parent has to keep it, or the
        // distance measured below would include a jump.
        const Vector3 start = anchor.Position();
        Frame();
        EXPECT_EQ(anchor.Parent(), nullptr);
        EXPECT_EQ(anchor.Rotation(), engine::Quaternion::Identity());
        const Vector3 moved = anchor.Position() - start;
        EXPECT_NEAR(moved.Magnitude(), c.firstStep, 1e-4f);
        EXPECT_GT(Vector3::Dot(moved, Object("Carrier").Position() - start), 0) << "towards the carrier";
    }
}

TEST_F(ViewersTest, APileFilledBeforeTheFirstFrameIsPlacedWithoutFlights) {
    // A flight with this mover takes a full second, so a box found in its slot after one frame was
    // placed there directly.
    const std::string fly = R"("type": "DirectionLerpItemMover", "_moveDuration": 1)";
    const struct Case {
        const char* viewer;
        std::vector<int> slotOf;  // slot index of B0, B1
    } cases[] = {
        {kStack, {0, 1}},
        {R"({"type": "DynamicStackItemCollectionViewer", "_itemsCollection": "Pile", "_itemMover": "Mover", "_slots": [$SLOTS], "_upAnchor": "View"})",
         {0, 1}},
        {R"({"type": "FixPositionItemCollectionViewer", "_itemsCollection": "Pile", "_itemMover": "Mover", "_slots": [$SLOTS]})",
         {0, 1}},
        {R"({"type": "OnePointItemCollectionViewer", "_itemsCollection": "Pile", "_itemMover": "Mover", "_slot": "View/S0"})",
         {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.viewer);
        LoadViewer(c.viewer, 3, 10, 2, fly);
        for (int i = 0; i < 2; ++i) {
            // Both boxes are registered and added by hand before the viewer has had a frame, so
            // the pile is already complete when the viewer first looks at it.
            pile->TryRegisterItem(Box(i), true);
            pile->TryAddItem(Box(i));
        }
        Frame();
        for (int i = 0; i < 2; ++i) {
            EXPECT_EQ(Box(i)->Transform().Parent(), &Slot(c.slotOf[static_cast<std::size_t>(i)]).Transform());
            EXPECT_EQ(Box(i)->Transform().LocalPosition(), Vector3::Zero());
        }
        EXPECT_EQ(Slot(c.slotOf[1]).Item.Get(), Box(1));
        EXPECT_EQ(Get<ItemMover>("Mover").RunningRoutineCount(), 0) << "no flights";
        // Compared as std::string, so the text decides and not the pointer. Slot 1 is still at its
        // authored 3 and not at the stacked 0.3.
        if (std::string(c.viewer) == kStack) {
            EXPECT_EQ(SlotHeight(1), 3) << "no re-stacking before the first change";
        }
    }
}

TEST_F(ViewersTest, TheOnePointViewerHandsEveryItemToTheMoverWhileOthersFly) {
    LoadViewer(
        R"({"type": "OnePointItemCollectionViewer", "_itemsCollection": "Pile", "_itemMover": "Mover", "_slot": "View/S0"})",
        1, 10, 3, R"("type": "DirectionLerpItemMover", "_moveDuration": 1)");
    Frame();
    for (int i = 0; i < 3; ++i) {
        pile->TryRegisterItem(Box(i), true);
        // The slot holds the newest item alone: a registration replaces the one before, while the
        // earlier boxes go on flying towards the same slot.
        EXPECT_EQ(Slot(0).Item.Get(), Box(i));
        Frame();
    }
    EXPECT_EQ(Get<ItemMover>("Mover").RunningRoutineCount(), 3);
    pile->RemoveItem(Box(2));
    EXPECT_EQ(Slot(0).Item.Get(), Box(2)) << "removals are not tracked";
    // Eight frames outlast the last flight. Box(2) still ends under the slot although it has left
    // the pile, hence three children but two contained items.
    Frames(8);
    EXPECT_EQ(pile->ContainedCount(), 2);
    EXPECT_EQ(Slot(0).Transform().ChildCount(), 3u);
}

// A collection grown past its authored slots (a bought stack size, the holder
// boost) gets new slots: an item left registered without one would never
// arrive and would hold its place in the collection for good.
TEST_F(ViewersTest, ACollectionGrownPastItsSlotsGetsNewSlotsAndEveryItemArrives) {
    struct Case {
        const char* viewer;
        float rise;  // of the new slot above the one it copies
    };
    // A rise of 0 skips the height check: both stack viewers set the height of an occupied slot
    // themselves, so the place a new slot is made at does not last.
    const Case cases[] = {
        {kStack, 0},
        {R"({"type": "DynamicStackItemCollectionViewer", "_itemsCollection": "Pile", "_itemMover": "Mover", "_slots": [$SLOTS], "_upAnchor": "View"})",
         0},
        {R"({"type": "FixPositionItemCollectionViewer", "_itemsCollection": "Pile", "_itemMover": "Mover", "_slots": [$SLOTS]})",
         0.3f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.viewer);
        // Two slots for a pile of three: Box(2) is the one that needs a slot made for it.
        LoadViewer(c.viewer, 2, 3, 3);
        Frame();
        engine::LogCapture log;
        for (int i = 0; i < 3; ++i) pile->TryRegisterItem(Box(i), true);
        Frames(5);
        EXPECT_EQ(pile->RegisteredCount(), 0) << "every item arrived";
        EXPECT_EQ(pile->ContainedCount(), 3);
        engine::SceneObject* added = Box(2)->Transform().Parent();
        ASSERT_NE(added, nullptr);
        EXPECT_EQ(added->Parent(), &Object("View")) << "beside the authored slots";
        ASSERT_NE(added->GetComponent<ItemSlot>(), nullptr);
        EXPECT_EQ(added->GetComponent<ItemSlot>()->Item.Get(), Box(2));
        if (c.rise > 0) {
            // This viewer does not restack, so the new slot must be made at a height of its own:
            // one box size, 0.3, above slot 0. Otherwise two boxes would share one place.
            EXPECT_NEAR(added->LocalPosition().y, Slot(0).Transform().LocalPosition().y + c.rise, 1e-5f);
        }
        EXPECT_EQ(log.Count(engine::LogLevel::Warning, "no free slot"), 0);

        // A removal frees a slot for the next registration.
        pile->RemoveItem(Box(0));
        pile->RemoveItem(Box(2));
        // Slot 0 and the added slot are both free now, and Box(2) must go to slot 0, the first of
        // them, and not back to the one it came from.
        pile->TryRegisterItem(Box(2), true);
        EXPECT_EQ(Slot(0).Item.Get(), Box(2));
        EXPECT_EQ(pile->ContainedCount(), 2);
    }
}

TEST_F(ViewersTest, AViewerMoverOrMonitorWithoutWhatItWorksOnIsRefused) {
    struct Case {
        const char* component;
        const char* field;
    };
    // An entry leaves out the field it names. The references it does give point to "Pile", which
    // carries a collection, a mover and a slot, so that they can be resolved and are not the cause
    // of the refusal.
    const Case cases[] = {
        {R"({"type": "StackItemCollectionViewer", "_itemsCollection": "Pile"})", "_itemMover"},
        {R"({"type": "DynamicStackItemCollectionViewer", "_itemMover": "Pile", "_upAnchor": "Pile"})",
         "_itemsCollection"},
        {R"({"type": "FixPositionItemCollectionViewer", "_itemsCollection": "Pile"})", "_itemMover"},
        {R"({"type": "OnePointItemCollectionViewer", "_itemsCollection": "Pile", "_slot": "Pile"})", "_itemMover"},
        {R"({"type": "BallisticLerpItemMover"})", "_itemsCollection"},
        {R"({"type": "ItemsCollectionMonitor", "itemsCollection": "Pile"})", "_monitorTextField"},
    };
    for (const Case& c : cases) {
        const std::string message = RefusalOf(
            R"([{"name": "Pile", "components": [{"type": "ItemsCollection"}, {"type": "ItemMover", "_itemsCollection": "Pile"}, {"type": "ItemSlot"}]},
                {"name": "View", "components": [)" +
            std::string(c.component) + "]}]");
        // Field and object are both looked for in the message, so a load refused for some other
        // reason does not pass.
        EXPECT_NE(message.find(std::string("field \"") + c.field + "\": required"), std::string::npos) << message;
        EXPECT_NE(message.find("object \"View\""), std::string::npos) << message;
    }
}

TEST_F(ViewersTest, TheModelRotatorTurnsAboutTheVerticalOnEveryEnable) {
    // The fixed seed repeats the same turns on each run, so the check that two of them differ
    // cannot fail by chance.
    engine::Random::Seed(7);
    Load(R"([{"name": "Model", "rotation": [0, 0, 0], "components": [{"type": "ItemModelRotator"}]}])");
    engine::SceneObject& model = Object("Model");
    // Read right after Load, with no frame run, so the first turn has to come from the enable
    // itself. A quaternion with x and z at 0 turns about the vertical alone.
    const engine::Quaternion first = model.LocalRotation();
    EXPECT_NEAR(first.x, 0, 1e-6f);
    EXPECT_NEAR(first.z, 0, 1e-6f);
    model.SetActive(false);
    model.SetActive(true);
    EXPECT_GT(engine::Quaternion::Angle(first, model.LocalRotation()), 0.01f);
    EXPECT_NEAR((model.LocalRotation() * Vector3::Up()).y, 1, 1e-5f);
}

}  // namespace
}  // namespace shopfloor::testing
