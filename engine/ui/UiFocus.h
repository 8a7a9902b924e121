#pragma once
// A game controller's way through the panels: one button of the topmost
// screen-space canvas with buttons that take input holds the focus; the d-pad
// moves it to the nearest button that way, A clicks it and B clicks the
// panel's close button (an object named as in `closeNames`). A button that
// covers most of the screen (a panel's backdrop) or lies off it (a panel put
// away) is passed over. The focus
// shows from the first d-pad or A press until the pointer is used again;
// when another canvas comes on top (a panel opens or closes) it moves to
// that canvas's first button. The window draws the shown focus.
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Object.h"
#include "engine/ui/UiLayout.h"

namespace engine {

class UiButton;
class UiCanvas;

class UiFocus {
public:
    enum class Direction { Up, Down, Left, Right };

    std::vector<std::string> closeNames{"BtnClose", "Close"};

    // After every layout: keeps the focus on a button that can be worked.
    void Refresh(const UiLayout& layout);
    // Shows the focus, and moves it when it showed already.
    void Move(Direction direction, const UiLayout& layout);
    // Clicks the focused button (showing the focus first if it was hidden);
    // whether a click was taken.
    bool Press(const UiLayout& layout);
    // Clicks the close button of the worked canvas, if it has one.
    bool Back(const UiLayout& layout);
    // The pointer took over.
    void Hide() { _shown = false; }

    UiButton* Focused() const { return _focused.Get(); }
    // Where the focus is drawn, while it shows.
    std::optional<UiScreenRect> ShownRect(const UiLayout& layout) const;

private:
    // The buttons that can be worked now, in layout order.
    void Collect(const UiLayout& layout);
    const UiHitTarget* Find(const UiButton* button) const;

    Ref<UiButton> _focused;
    Ref<UiCanvas> _canvas;  // the canvas worked when the focus last moved
    bool _shown = false;
    std::vector<const UiHitTarget*> _candidates;
};

}  // namespace engine
