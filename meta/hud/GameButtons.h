#pragma once
// On a button: a click reports an analytics event when the button's object
// name holds one of the known markers ("StartGame_Bt_1" → MainUI_Start_Click).
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/ui/UiButton.h"

namespace shopfloor {

class GameButtons : public engine::Component {
public:
    // The event a click on an object of this name reports; null for none.
    static const char* EventFor(std::string_view objectName);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnClick();
    engine::Ref<engine::UiButton> _button;
};

}  // namespace shopfloor
