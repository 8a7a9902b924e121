#pragma once
// A modal message box kept ready for dialogs: a message alone (a tap
// anywhere closes it), one button, two buttons, a short "loading" notice that
// leaves by itself after 1 s, a picture, or three buttons. A button press
// closes the box, then calls the caller's action for that button. Closed, the
// box waits far off screen at `closepos` with its parts switched off.
//
// Its children: "BackGround" holding "Left_Button", "Right_Button",
// "Middle_Button" (each with a "Text" label), "MessageBox_Message" and
// "MessageBox_Image"; and "WholePageButton", a button over the whole page.
#include <functional>
#include <string>

#include "engine/assets/Fields.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"
#include "infrastructure/services/RunState.h"

namespace shopfloor {

enum class MessageBoxType { None = 0, OK = 1, OKCancel = 2, Loading = 3, ImageOnClick = 4, ThreeButton = 5 };

class MessageBox_Panel : public engine::Component {
public:
    using Action = std::function<void()>;

    // The box of the loaded scenes: the cached one, or the first found (a
    // miss is not cached, so a box made later is found).
    static MessageBox_Panel* Share();
    static void Reset_Share() { _Share = nullptr; }

    engine::Vector2 closepos{32000, 0};
    engine::Ref<engine::UiButton> Left_Button, Right_Button, Middle_Button, Whole_Button;
    engine::Ref<engine::UiText> Left_Label, Right_Label, Middle_Label, MessageBox_Message;
    engine::Ref<engine::UiImage> MessageBox_MiddleImage;
    Action RightButton_Action, LeftButton_Action, Middle_Button_Action, AfterMessage_Action, WholeButton_Action;
    engine::Ref<engine::UiRect> rec_tra;
    MessageBoxType currentMessageType = MessageBoxType::None;

    // Opens the box in the layout of `type`; `sprite` names the picture of ImageOnClick (may be empty).
    void Show(MessageBoxType type, const std::string& message, Action on_yes = {}, Action on_no = {},
              const std::string& MessageBoxsprite = {});
    void ShowNone(const std::string& message);
    // Closes the box as its default button would.
    void EndShow();
    // Whether the box is on screen.
    bool IsOpen() const;

    void RightButton_OnClick();
    void LeftButton_OnClick();
    void MiddleButton_OnClick();
    void WholeButton_OnClick();

    // Its parts, found by these names when it wakes; a file that lacks one is refused.
    static constexpr const char* LeftButtonPath = "BackGround/Left_Button";
    static constexpr const char* RightButtonPath = "BackGround/Right_Button";
    static constexpr const char* MiddleButtonPath = "BackGround/Middle_Button";
    static constexpr const char* LeftLabelPath = "BackGround/Left_Button/Text";
    static constexpr const char* RightLabelPath = "BackGround/Right_Button/Text";
    static constexpr const char* MiddleLabelPath = "BackGround/Middle_Button/Text";
    static constexpr const char* WholeButtonPath = "WholePageButton";
    static constexpr const char* MessagePath = "BackGround/MessageBox_Message";
    static constexpr const char* ImagePath = "BackGround/MessageBox_Image";

    static void Describe(engine::Fields<MessageBox_Panel>& f) {
        f.Field("closepos", &MessageBox_Panel::closepos);
        f.Part<engine::UiButton>(LeftButtonPath).Part<engine::UiButton>(RightButtonPath);
        f.Part<engine::UiButton>(MiddleButtonPath).Part<engine::UiButton>(WholeButtonPath);
        f.Part<engine::UiText>(LeftLabelPath).Part<engine::UiText>(RightLabelPath);
        f.Part<engine::UiText>(MiddleLabelPath).Part<engine::UiText>(MessagePath);
        f.Part<engine::UiImage>(ImagePath);
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    template <class T>
    T* Part(const char* path) const;
    void Open();
    void Close();
    void MoveTo(engine::Vector2 at);
    void Reset();
    void SetButtonShown(engine::UiButton* button, engine::UiText* label, bool shown);
    void Press(const char* logLine, const Action& action);
    // Switches the UI parts of the active children on (open) or off (closed).
    void SetPartsEnabled(bool enabled);
    engine::Routine AfterShow();

    struct Run {
        engine::Ref<MessageBox_Panel> share;
    };
    // NOLINTNEXTLINE(bugprone-reserved-identifier): the design's name of the cached panel.
    static constexpr RunField<Run, &Run::share> _Share{};
    engine::RoutineHandle _afterShow;
};

}  // namespace shopfloor

template <>
struct engine::EnumNames<shopfloor::MessageBoxType> {
    static constexpr std::pair<shopfloor::MessageBoxType, const char*> Table[] = {
        {shopfloor::MessageBoxType::None, "None"},
        {shopfloor::MessageBoxType::OK, "OK"},
        {shopfloor::MessageBoxType::OKCancel, "OKCancel"},
        {shopfloor::MessageBoxType::Loading, "Loading"},
        {shopfloor::MessageBoxType::ImageOnClick, "ImageOnClick"},
        {shopfloor::MessageBoxType::ThreeButton, "ThreeButton"}};
};
