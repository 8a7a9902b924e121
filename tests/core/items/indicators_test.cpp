/*
 * Loads small scenes and checks the views that follow a collection or a status: the count label,
 * the full sign, the device tick and the fading progress bar. A test changes the subject, whose
 * events reach the view within the same call, and then reads what is shown; frames are stepped
 * only for what depends on time. The progress tests run ProgressViewerBase through a small
 * subclass whose status and progress the test sets by hand.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/items/ItemsCollectionMonitor.h"
#include "core/items/ProgressViewerBase.h"
#include "engine/assets/FieldCodecs.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/Platform.h"
#include "engine/store/Prefs.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "infrastructure/events/EventManager.h"
#include "infrastructure/saveload/RavoTool.h"
#include "tests/core/items/ItemsSceneFixture.h"

namespace shopfloor::testing {
namespace {

// A subject with a status event, as take areas and services have.
class StatusSource : public engine::Component {
public:
    engine::Event<bool> StatusChangedEvent;
    bool status = false;
    float progress = 0;
    // The value is stored before the event is raised, so a listener that reads `status` from its
    // handler sees the new one. Raising is unconditional, which lets a test send the same status
    // twice.
    void Set(bool value) {
        status = value;
        StatusChangedEvent.Raise(value);
    }
};

// Supplies only the link to the subject: when to listen and where status and progress are read.
// Showing, fading and filling are left to the base class.
class TestProgressViewer : public ProgressViewerBase {
public:
    static void Describe(engine::Fields<TestProgressViewer>& f) {
        DescribeViewer(f);
        f.Field("_source", &TestProgressViewer::_source).Required();
    }

protected:
    void Subscribe() override { _source->StatusChangedEvent.Add(this, &TestProgressViewer::OnSourceStatus); }
    void Unsubscribe() override {
        // The source may be gone before the viewer, for example when the world is torn down, so it
        // is checked here. Subscribe needs no check because the field is required at load.
        if (_source) _source->StatusChangedEvent.Remove(this, &TestProgressViewer::OnSourceStatus);
    }
    bool ReadStatus() const override { return _source->status; }
    float ReadProgress() const override { return _source->progress; }

private:
    // The event's value is dropped; OnStatusChanged takes none, and the base has ReadStatus to ask
    // for it.
    void OnSourceStatus(bool) { OnStatusChanged(); }
    engine::Ref<StatusSource> _source;
};

class IndicatorsTest : public ItemsSceneTest {
protected:
    // The base constructor has registered the game's types already; these two must join them
    // before a scene that names them is loaded.
    IndicatorsTest() {
        registry.Register<StatusSource>("StatusSource");
        registry.Register<TestProgressViewer>("TestProgressViewer");
        engine::Haptics::SetBackend([this](engine::HapticKind kind) { haptics.push_back(kind); });
    }
    // The backend is global and its lambda holds `this`, so it has to be replaced before the
    // haptics vector is destroyed.
    ~IndicatorsTest() override { engine::Haptics::SetBackend({}); }

    // With frames of 0.125 s, a view duration of 0.5 gives four alpha steps of 0.25 and a hide
    // duration of 1 gives eight of 0.125. The group starts inactive and transparent, and one frame
    // is run before the test touches the source.
    void LoadProgressViewer() {
        Load(R"([
            {"name": "Source", "components": [{"type": "StatusSource"}]},
            {"name": "Viewer", "components": [{"type": "TestProgressViewer", "_source": "Source",
                "_canvasGroup": "Viewer/Group", "_fill": "Viewer/Group/Fill", "_viewDuration": 0.5, "_hideDuration": 1}],
             "children": [{"name": "Group", "active": false, "components": [{"type": "UiGroup", "alpha": 0}],
                           "children": [{"name": "Fill", "components": [{"type": "UiImage", "fillAmount": 0}]}]}]}
        ])");
        source = &Get<StatusSource>("Source");
        viewer = &Get<TestProgressViewer>("Viewer");
        group = &Get<engine::UiGroup>("Viewer/Group");
        fill = &Get<engine::UiImage>("Viewer/Group/Fill");
        Frame();
    }
    bool Shown() const { return group->GetSceneObject().ActiveSelf(); }

    std::vector<engine::HapticKind> haptics;
    StatusSource* source = nullptr;
    TestProgressViewer* viewer = nullptr;
    engine::UiGroup* group = nullptr;
    engine::UiImage* fill = nullptr;
};

TEST_F(IndicatorsTest, TheMonitorRewritesOnlyWhenCountOrCapacityChange) {
    Load(R"([
        {"name": "Pile", "components": [{"type": "ItemsCollection", "_size": 5}]},
        {"name": "Label", "components": [{"type": "UiText"}, {"type": "ItemsCollectionMonitor", "itemsCollection": "Pile", "_monitorTextField": "Label"}]},
        {"name": "A", "components": [{"type": "Item"}]}, {"name": "B", "components": [{"type": "Item"}]}
    ])");
    auto& pile = Get<ItemsCollection>("Pile");
    auto& label = Get<engine::UiText>("Label");
    Item* a = ItemAt("A");
    Item* b = ItemAt("B");
    Frame();
    EXPECT_EQ(label.text, "0/5");
    pile.TryRegisterItem(a, true);
    pile.TryRegisterItem(b, true);
    EXPECT_EQ(label.text, "2/5") << "items on their way count";
    // A marker text: any rewrite, even with the same numbers, would replace it. The calls below do
    // raise count and size events, but the count stays 2 and the size 5.
    label.text = "untouched";
    pile.TryAddItem(a);
    pile.TryAddItem(b);
    pile.SetSize(5);
    EXPECT_EQ(label.text, "untouched") << "neither number changed";

    // The boost doubles the capacity from 5 to 10 without any change in the items, so the label
    // has to follow the size as well as the count.
    EventManager::Instance().DispatchClientEvent(ClientEventType::UseHolderProp);
    EXPECT_EQ(label.text, "2/10");
    EXPECT_EQ(Get<ItemsCollectionMonitor>("Label").MaxItemCount(), 10);
}

TEST_F(IndicatorsTest, TheFullSignShowsWhileFullAndSitsOverTheTopItem) {
    Load(R"([
        {"name": "Pile", "components": [{"type": "ItemsCollection", "_size": 2},
                                        {"type": "ItemsCollectionFullView", "_itemsCollection": "Pile", "_object": "Max", "_followTop": true, "_topMargin": 0.5}]},
        {"name": "Max", "position": [0, 9, 0], "active": false},
        {"name": "A", "position": [1, 0, 2], "components": [{"type": "Item", "_size": 0.4}]},
        {"name": "B", "position": [3, 0.4, 2], "components": [{"type": "Item", "_size": 0.4}]}
    ])");
    auto& pile = Get<ItemsCollection>("Pile");
    engine::SceneObject& sign = Object("Max");
    Frame();
    pile.TryRegisterItem(ItemAt("A"), true);
    EXPECT_FALSE(sign.ActiveSelf()) << "one of two";
    pile.TryRegisterItem(ItemAt("B"), true);
    ASSERT_TRUE(sign.ActiveSelf());
    // An item's position is its base: 0.4 + size 0.4 + margin 0.5 = 1.3, with x and z taken from
    // B. B has only been registered, so the sign counts items on their way as filling the pile.
    ExpectNear(sign.Position(), {3, 1.3f, 2});  // B's top at 0.8, half a metre over it
    Object("B").SetPosition({3, 2, 2});  // still flying in
    Frame();
    // 2 + 0.4 + 0.5 = 2.9. Moving B raises no collection event, so the sign must follow its item
    // frame by frame.
    ExpectNear(sign.Position(), {3, 2.9f, 2});
    pile.RemoveItem(ItemAt("B"));
    EXPECT_FALSE(sign.ActiveSelf());
}

TEST_F(IndicatorsTest, EveryCountChangeTicksTheDeviceWhateverTheVibrationSetting) {
    RavoTool::SetVertial(false);
    Load(R"([
        {"name": "Pile", "components": [{"type": "ItemsCollection", "_size": 5}, {"type": "CollectionChangeVibrator", "itemsCollection": "Pile"}]},
        {"name": "A", "components": [{"type": "Item"}]}
    ])");
    auto& pile = Get<ItemsCollection>("Pile");
    Item* a = ItemAt("A");
    Frame();
    pile.TryRegisterItem(a, true);
    pile.TryAddItem(a);
    pile.RemoveItem(a);
    // Registering, adding and removing raise one count event each, which makes three ticks, even
    // with the setting switched off above.
    EXPECT_EQ(haptics, std::vector<engine::HapticKind>(3, engine::HapticKind::MediumImpact));

    engine::Platform::SetEditor(true);
    pile.TryRegisterItem(a, true);
    EXPECT_EQ(haptics.size(), 3u) << "nothing in the editor";
}

TEST_F(IndicatorsTest, TheProgressViewerFadesInFillsWhileActiveAndFadesOut) {
    LoadProgressViewer();
    source->progress = 0.2f;
    source->Set(true);
    EXPECT_TRUE(Shown());
    // The first fade step runs inside Set itself, before any frame: 0.125 / 0.5 = 0.25.
    EXPECT_FLOAT_EQ(group->Alpha(), 0.25f);
    Frame();
    EXPECT_FLOAT_EQ(fill->FillAmount(), 0.2f);
    EXPECT_FLOAT_EQ(group->Alpha(), 0.5f);
    source->progress = 0.6f;
    // Two of these frames bring alpha from 0.5 to 1; the third lets the routine end, so none is
    // left running.
    Frames(3);
    EXPECT_FLOAT_EQ(fill->FillAmount(), 0.6f) << "every frame";
    EXPECT_FLOAT_EQ(group->Alpha(), 1);
    EXPECT_EQ(viewer->RunningRoutineCount(), 0);

    source->Set(false);
    // Again the first step is immediate: 1 - 0.125 = 0.875. Seven more frames reach 0, and the
    // group is switched off one frame later.
    EXPECT_FLOAT_EQ(group->Alpha(), 0.875f);
    source->progress = 0.9f;
    Frames(7);
    EXPECT_FLOAT_EQ(group->Alpha(), 0);
    EXPECT_TRUE(Shown()) << "switched off after the last step";
    Frame();
    EXPECT_FALSE(Shown());
    EXPECT_FLOAT_EQ(fill->FillAmount(), 0.6f) << "not filled while inactive";
}

TEST_F(IndicatorsTest, AFadeOutThatInterruptsAFadeInStartsFromFullAndTheLatestStatusWins) {
    LoadProgressViewer();
    source->Set(true);
    source->Set(false);
    // Alpha stood at 0.25 when the fade out began, yet the result is 1 - 0.125 and not 0.25 -
    // 0.125. The fade in that follows likewise starts from 0.
    EXPECT_FLOAT_EQ(group->Alpha(), 0.875f);
    source->Set(true);
    EXPECT_FLOAT_EQ(group->Alpha(), 0.25f);
    EXPECT_EQ(viewer->RunningRoutineCount(), 1);
    // Ten frames outlast a whole fade out and its switch-off, so a fade out that had not been
    // stopped would have hidden the group by now.
    Frames(10);
    EXPECT_TRUE(Shown());
    EXPECT_FLOAT_EQ(group->Alpha(), 1);
}

TEST_F(IndicatorsTest, ARepeatedStatusStartsNoFade) {
    LoadProgressViewer();
    source->Set(false);  // hidden already
    EXPECT_EQ(viewer->RunningRoutineCount(), 0);
    EXPECT_FALSE(Shown());
    EXPECT_FLOAT_EQ(group->Alpha(), 0);

    source->Set(true);
    Frames(2);
    // Alpha is 0.25 + 2 * 0.25 = 0.75 here; a restarted fade would fall back to 0.25.
    const float alpha = group->Alpha();
    source->Set(true);
    EXPECT_FLOAT_EQ(group->Alpha(), alpha) << "the running fade goes on undisturbed";
    EXPECT_EQ(viewer->RunningRoutineCount(), 1);
    EXPECT_TRUE(viewer->IsActive());
}

}  // namespace
}  // namespace shopfloor::testing
