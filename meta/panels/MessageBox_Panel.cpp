/*
 * Shows one reusable message box in several button layouts and runs the caller's action when it is
 * answered. The box is never destroyed or deactivated here: closed means parked at closepos, open
 * means placed at the origin. Show and ShowNone open it, wipe the previous message with Reset and
 * fill in the new one; the click handlers all go through Press, which closes the box before it
 * runs the stored action. Share gives callers the common instance.
 */
#include "meta/panels/MessageBox_Panel.h"

#include <vector>

#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "meta/localization/LocalizationManager.h"

namespace shopfloor {

MessageBox_Panel* MessageBox_Panel::Share() {
    // The remembered box is used while it exists; otherwise the current world is searched and the
    // find is remembered. The result is null when there is no world or no box in it, so callers
    // must test it.
    if (MessageBox_Panel* share = _Share->Get()) return share;
    engine::World* world = engine::World::Current();
    MessageBox_Panel* found = world ? world->FindObjectOfType<MessageBox_Panel>(true) : nullptr;
    if (found) _Share = found;
    return found;
}

template <class T>
T* MessageBox_Panel::Part(const char* path) const {
    engine::SceneObject* part = GetSceneObject().Find(path);
    T* found = part ? part->GetComponent<T>() : nullptr;
    // A missing part is logged and left null instead of stopping the box, which is why the other
    // methods test each part before use.
    if (!found) {
        engine::Log::Error(GetSceneObject().Path() + ": the message box has no " + path + " with a " +
                           engine::ShortTypeName(typeid(T)));
    }
    return found;
}

void MessageBox_Panel::Awake() {
    Left_Button = Part<engine::UiButton>(LeftButtonPath);
    Right_Button = Part<engine::UiButton>(RightButtonPath);
    Middle_Button = Part<engine::UiButton>(MiddleButtonPath);
    Left_Label = Part<engine::UiText>(LeftLabelPath);
    Right_Label = Part<engine::UiText>(RightLabelPath);
    Middle_Label = Part<engine::UiText>(MiddleLabelPath);
    Whole_Button = Part<engine::UiButton>(WholeButtonPath);
    MessageBox_Message = Part<engine::UiText>(MessagePath);
    MessageBox_MiddleImage = Part<engine::UiImage>(ImagePath);
    if (Right_Button) Right_Button->onClick.Add(this, &MessageBox_Panel::RightButton_OnClick);
    if (Left_Button) Left_Button->onClick.Add(this, &MessageBox_Panel::LeftButton_OnClick);
    if (Middle_Button) Middle_Button->onClick.Add(this, &MessageBox_Panel::MiddleButton_OnClick);
    if (Whole_Button) Whole_Button->onClick.Add(this, &MessageBox_Panel::WholeButton_OnClick);
    rec_tra = GetComponent<engine::UiRect>();
    // The first box to wake becomes the shared one; a later one takes over only when that one is
    // gone.
    if (!_Share->Get()) _Share = this;
    Close();
}

void MessageBox_Panel::OnDestroy() {
    if (Right_Button) Right_Button->onClick.Remove(this, &MessageBox_Panel::RightButton_OnClick);
    if (Left_Button) Left_Button->onClick.Remove(this, &MessageBox_Panel::LeftButton_OnClick);
    if (Middle_Button) Middle_Button->onClick.Remove(this, &MessageBox_Panel::MiddleButton_OnClick);
    if (Whole_Button) Whole_Button->onClick.Remove(this, &MessageBox_Panel::WholeButton_OnClick);
}

bool MessageBox_Panel::IsOpen() const {
    const engine::Vector3 at = GetSceneObject().LocalPosition();
    // Position is the only open state, and exact comparison works because MoveTo is given closepos
    // itself. A Loading box that AfterShow has moved away therefore counts as closed although its
    // parts are still enabled.
    return at.x != closepos.x || at.y != closepos.y;
}

void MessageBox_Panel::MoveTo(engine::Vector2 at) { GetSceneObject().SetLocalPosition({at.x, at.y, 0}); }

void MessageBox_Panel::SetPartsEnabled(bool enabled) {
    std::vector<engine::Component*> parts;
    std::vector<engine::UiImage*> images;
    std::vector<engine::UiText*> texts;
    std::vector<engine::UiButton*> buttons;
    // The walk starts at the children, so components on the panel object itself keep their state.
    for (size_t i = 0; i < GetSceneObject().ChildCount(); ++i) {
        engine::SceneObject* child = GetSceneObject().Child(i);
        child->GetComponentsInChildren(images, false);
        child->GetComponentsInChildren(texts, false);
        child->GetComponentsInChildren(buttons, false);
    }
    parts.insert(parts.end(), images.begin(), images.end());
    parts.insert(parts.end(), texts.begin(), texts.end());
    parts.insert(parts.end(), buttons.begin(), buttons.end());
    for (engine::Component* part : parts) {
        if (part->Enabled() != enabled) part->SetEnabled(enabled);
    }
}

void MessageBox_Panel::Open() {
    SetPartsEnabled(true);
    MoveTo({0, 0});
}

void MessageBox_Panel::Close() {
    SetPartsEnabled(false);
    MoveTo(closepos);
}

void MessageBox_Panel::SetButtonShown(engine::UiButton* button, engine::UiText* label, bool shown) {
    if (button) {
        if (auto* image = button->GetComponent<engine::UiImage>()) image->SetEnabled(shown);
        button->SetEnabled(shown);
    }
    if (label) label->SetEnabled(shown);
}

void MessageBox_Panel::Reset() {
    // Stops the timer of an earlier Loading box. Otherwise, with Loading shown at 0 s and a
    // question at 0.4 s, the question would be moved away at 1 s.
    StopRoutine(_afterShow);
    _afterShow = {};
    // No label is passed because the label texts are emptied below; a label shows nothing until a
    // layout fills it again.
    SetButtonShown(Left_Button.Get(), nullptr, false);
    SetButtonShown(Right_Button.Get(), nullptr, false);
    SetButtonShown(Middle_Button.Get(), nullptr, false);
    if (Whole_Button) Whole_Button->GetSceneObject().SetActive(false);
    if (MessageBox_MiddleImage) MessageBox_MiddleImage->SetEnabled(false);
    for (engine::UiText* text : {Left_Label.Get(), Right_Label.Get(), Middle_Label.Get(), MessageBox_Message.Get()}) {
        if (text) text->text.clear();
    }
    // Old actions are dropped, so a button that gets no new one only closes the box and cannot run
    // the previous caller's code.
    RightButton_Action = LeftButton_Action = Middle_Button_Action = AfterMessage_Action = WholeButton_Action = {};
}

void MessageBox_Panel::Show(MessageBoxType type, const std::string& message, Action on_yes, Action on_no,
                            const std::string& MessageBoxsprite) {
    engine::Log::Info("===显示信息：" + message);
    currentMessageType = type;
    // Open must come before Reset: it enables the parts it finds, and Reset then turns off the
    // buttons and the image. In the other order, buttons of other layouts would show as well.
    Open();
    Reset();
    auto showButton = [this](engine::UiButton* button, engine::UiText* label, const LocalizedText& text) {
        SetButtonShown(button, label, true);
        if (label) label->text = LocalizationManager::Text(text);
    };
    auto showWhole = [this] {
        if (!Whole_Button) return;
        // Reset deactivated the whole object, so enabling the button component alone would not
        // bring it back.
        Whole_Button->GetSceneObject().SetActive(true);
        Whole_Button->SetEnabled(true);
    };
    // Each layout places on_yes on its confirming button: the whole area, the middle or the right
    // one. on_no is used only by OKCancel and ThreeButton.
    switch (type) {
        case MessageBoxType::None:
            showWhole();
            if (on_yes) WholeButton_Action = std::move(on_yes);
            break;
        case MessageBoxType::OK:
            showButton(Middle_Button.Get(), Middle_Label.Get(), Texts::ButtonConfirm);
            if (on_yes) Middle_Button_Action = std::move(on_yes);
            break;
        case MessageBoxType::OKCancel:
            showButton(Right_Button.Get(), Right_Label.Get(), Texts::ButtonYes);
            showButton(Left_Button.Get(), Left_Label.Get(), Texts::ButtonCancel);
            if (on_yes) RightButton_Action = std::move(on_yes);
            if (on_no) LeftButton_Action = std::move(on_no);
            break;
        // This layout has no button; AfterShow takes the box away after one second unless another
        // message replaces it first.
        case MessageBoxType::Loading: _afterShow = StartRoutine(AfterShow()); break;
        case MessageBoxType::ImageOnClick:
            showWhole();
            if (on_yes) WholeButton_Action = std::move(on_yes);
            // Without a sprite name the image stays disabled, as Reset left it.
            if (!MessageBoxsprite.empty() && MessageBox_MiddleImage) {
                MessageBox_MiddleImage->SetEnabled(true);
                MessageBox_MiddleImage->sprite = MessageBoxsprite;
            }
            break;
        case MessageBoxType::ThreeButton:
            showButton(Left_Button.Get(), Left_Label.Get(), Texts::ButtonLeft);
            showButton(Middle_Button.Get(), Middle_Label.Get(), Texts::ButtonMiddle);
            showButton(Right_Button.Get(), Right_Label.Get(), Texts::ButtonRight);
            // Two callbacks serve three buttons: right runs on_yes, middle runs on_no, and left
            // only closes the box.
            if (on_yes) RightButton_Action = std::move(on_yes);
            if (on_no) Middle_Button_Action = std::move(on_no);
            break;
        default: return;
    }
    if (MessageBox_Message) MessageBox_Message->text = message;
}

void MessageBox_Panel::ShowNone(const std::string& message) {
    engine::Log::Info("显示信息" + message);
    Open();
    Reset();
    if (MessageBox_Message) MessageBox_Message->text = message;
    // No action is stored here, so a click on the whole area just closes the message.
    if (Whole_Button) {
        Whole_Button->GetSceneObject().SetActive(true);
        Whole_Button->SetEnabled(true);
    }
}

engine::Routine MessageBox_Panel::AfterShow() {
    co_await engine::WaitForSeconds{1.0f};
    // Only the position changes; the parts stay enabled until the next Close.
    MoveTo(closepos);
}

// Answers the box from code as if a button had been clicked, action included: OK runs on_yes,
// OKCancel runs on_no, and ThreeButton just closes because its left button has no action. For None
// and Loading it does nothing beyond the log line.
void MessageBox_Panel::EndShow() {
    engine::Log::Info("====结束显示====");
    switch (currentMessageType) {
        case MessageBoxType::OK: MiddleButton_OnClick(); break;
        case MessageBoxType::OKCancel:
        case MessageBoxType::ThreeButton: LeftButton_OnClick(); break;
        case MessageBoxType::ImageOnClick: WholeButton_OnClick(); break;
        default: break;
    }
}

// `action` refers to a member that Reset overwrites, so a Show made from inside the action would
// replace the function while it is running if no copy were taken.
void MessageBox_Panel::Press(const char* logLine, const Action& action) {
    engine::Log::Info(logLine);
    MoveTo(closepos);
    // The action may open the box again: it runs on a copy, after the close.
    const Action call = action;
    Close();
    // This has to stay the last step. If an OK action shows a second question, that box is opened
    // during this call, and closing afterwards would hide it at once.
    if (call) call();
}

void MessageBox_Panel::RightButton_OnClick() { Press("RightButton_OnClick", RightButton_Action); }
void MessageBox_Panel::LeftButton_OnClick() { Press("LeftButton_OnClick", LeftButton_Action); }
void MessageBox_Panel::MiddleButton_OnClick() { Press("MiddleButton_OnClick", Middle_Button_Action); }
void MessageBox_Panel::WholeButton_OnClick() { Press("WholeButton_OnClick", WholeButton_Action); }

}  // namespace shopfloor
