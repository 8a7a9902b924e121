/*
 * Checks the shared message box by showing it, pressing its buttons and reading back what is
 * usable, what the labels say and which callback ran. The fixture clears the shared pointer, loads
 * the box's template and collects the callbacks' letters in one string. The tests follow the box
 * through its whole life: a press or EndShow closes it with an answer, the loading layout closes
 * on its own with time, and a box built after a failed lookup can still be found.
 */
#include <gtest/gtest.h>

#include "meta/panels/MessageBox_Panel.h"
#include "tests/meta/BoostsFixture.h"

namespace shopfloor::testing {
namespace {

class MessageBoxTest : public BoostsFixture {
protected:
    void SetUp() override {
        // The pointer is cleared before loading so that Share() looks for the box of this test's
        // scene, not one left by an earlier test.
        MessageBox_Panel::Reset_Share();
        LoadWith({"UI/Panels/MessageBox"});
    }
    // A derived destructor's body runs before the base's, so the pointer is dropped while the
    // fixture's members still exist.
    ~MessageBoxTest() override { MessageBox_Panel::Reset_Share(); }
    MessageBox_Panel& Box() { return *MessageBox_Panel::Share(); }
    // A button a player can press: its object on and its image, button and label enabled.
    bool Usable(const engine::Ref<engine::UiButton>& button) {
        return button->IsActiveAndEnabled() && button->GetComponent<engine::UiImage>()->Enabled();
    }
    // One letter for each callback in order, "y" for the first passed to Show and "n" for the
    // second; a double call would show as "yy".
    std::string calls;
};

TEST_F(MessageBoxTest, LayoutsShowTheirButtonsLabelsAndCallBack) {
    struct Case {
        MessageBoxType type;
        const char* usable;  // L, M, R, W(hole page)
        const char* labels;  // left|middle|right
        const char* press;  // the button pressed
        const char* called;
    };
    // With three buttons, right answers yes, middle answers no, and left closes the box without
    // calling either.
    const Case cases[] = {
        {MessageBoxType::None, "W", "||", "W", "y"},
        {MessageBoxType::OK, "M", "|确定|", "M", "y"},
        {MessageBoxType::OKCancel, "LR", "取消||好的", "R", "y"},
        {MessageBoxType::OKCancel, "LR", "取消||好的", "L", "n"},
        {MessageBoxType::ImageOnClick, "W", "||", "W", "y"},
        {MessageBoxType::ThreeButton, "LMR", "左边|中间|右边", "R", "y"},
        {MessageBoxType::ThreeButton, "LMR", "左边|中间|右边", "M", "n"},
        {MessageBoxType::ThreeButton, "LMR", "左边|中间|右边", "L", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.labels) + " press " + c.press);
        calls.clear();
        // One box serves all the rows, so each Show must also undo the row before it: after
        // "取消||好的" the picture layout expects "||", with no label left over.
        Box().Show(
            c.type, "hello", [this] { calls += "y"; }, [this] { calls += "n"; }, "picture");
        EXPECT_TRUE(Box().IsOpen());
        EXPECT_EQ(Box().MessageBox_Message->text, "hello");
        // The letters are appended in the fixed order L, M, R, W, and the table's strings have to
        // keep that order.
        std::string usable;
        if (Usable(Box().Left_Button)) usable += "L";
        if (Usable(Box().Middle_Button)) usable += "M";
        if (Usable(Box().Right_Button)) usable += "R";
        if (Box().Whole_Button->IsActiveAndEnabled()) usable += "W";
        EXPECT_EQ(usable, c.usable);
        EXPECT_EQ(Box().Left_Label->text + "|" + Box().Middle_Label->text + "|" + Box().Right_Label->text, c.labels);
        EXPECT_EQ(Box().MessageBox_MiddleImage->Enabled(), c.type == MessageBoxType::ImageOnClick);
        const std::string press = c.press;
        auto& button = press == "L"   ? Box().Left_Button
                       : press == "M" ? Box().Middle_Button
                       : press == "R" ? Box().Right_Button
                                      : Box().Whole_Button;
        ASSERT_TRUE(button->Click());
        EXPECT_FALSE(Box().IsOpen());
        EXPECT_EQ(calls, c.called);
        EXPECT_FALSE(button->Click()) << "a closed box takes no press";
    }
}

TEST_F(MessageBoxTest, EndShowPressesTheDefaultButtonAndLoadingLeavesAfterASecond) {
    Box().Show(
        MessageBoxType::OKCancel, "sure?", [this] { calls += "y"; }, [this] { calls += "n"; });
    Box().EndShow();
    EXPECT_EQ(calls, "n");
    EXPECT_FALSE(Box().IsOpen());

    Box().Show(MessageBoxType::Loading, "loading");
    // The two waits bracket the one-second limit: still open at 0.9 s, gone at 1.1 s.
    Seconds(0.9f);
    EXPECT_TRUE(Box().IsOpen());
    Seconds(0.2f);
    EXPECT_FALSE(Box().IsOpen());
    // The "n" is the one from the first box; had EndShow pressed anything here, the string would
    // have grown.
    Box().EndShow();  // Loading has no default button
    EXPECT_EQ(calls, "n");

    Box().ShowNone("tap to go on");
    EXPECT_TRUE(Box().Whole_Button->IsActiveAndEnabled());
    EXPECT_EQ(Box().currentMessageType, MessageBoxType::Loading) << "ShowNone keeps the last layout";
}

TEST_F(MessageBoxTest, ShareFindsABoxMadeAfterAMiss) {
    // The empty scene makes the lookup fail first; the later success shows that a miss is not
    // remembered as the final answer.
    Load("[]");
    MessageBox_Panel::Reset_Share();
    EXPECT_EQ(MessageBox_Panel::Share(), nullptr);
    world->AttachRoot(gameAssets.BuildTemplate(*world, "UI/Panels/MessageBox"), world->ActiveScene());
    Frames(1);
    EXPECT_NE(MessageBox_Panel::Share(), nullptr);
}

}  // namespace
}  // namespace shopfloor::testing
