#pragma once
// What the simulated ad panels share. Each is the scene component of its own
// canvas, kept across scene loads while RavoTool::IsFirstIntoGame holds. It
// registers for its events when created, finds its close button at
// "Panel/AD/Close", sets its group's alpha to 1 and hides itself; the event
// that opens it shows it and adds a close handler to the button, and closing
// removes every handler of the button and hides the panel. Destroyed, it
// unregisters.
#include <vector>

#include "engine/ui/UiButton.h"
#include "engine/scene/Component.h"
#include "infrastructure/events/IClientEventListener.h"
#include "infrastructure/services/RunState.h"

namespace shopfloor {

class SimulatedAdPanel : public engine::Component, public IClientEventListener {
public:
    static constexpr const char* CloseButtonPath = "Panel/AD/Close";

    engine::Ref<engine::UiButton> BtnClose;

    bool Shown() const { return GetSceneObject().ActiveSelf(); }
    // Simulated ad panels that came on screen this session (any kind).
    static int ShownCount() { return _shownCount; }
    // The top edge of the ad ("Panel", anchored at the bottom of the screen)
    // in screen pixels from the bottom; 0 for an ad laid out otherwise.
    float TopOnScreen() const;
    void OnClientEventHandler(ClientEventType type, const std::vector<std::any>& param) override;

protected:
    // `events`: the opening event first, then the closing ones.
    explicit SimulatedAdPanel(std::vector<ClientEventType> events) : _events(std::move(events)) {}

    void Awake() override;
    void OnDestroy() override;

    // The opening event (its arguments) and a closing event.
    virtual void Open(const std::vector<std::any>& param);
    virtual void OnCloseEvent() { Close(); }
    // Shows the panel and adds the close handler; "show" in the log unless `quiet`.
    void Show(bool quiet = false);
    // The close button's handler: removes every handler of the button and hides the panel.
    virtual void Close();
    // A child found when created; null (and an error) when the panel lacks it.
    template <class T>
    T* FindPart(const char* path) const;

private:
    std::vector<ClientEventType> _events;
    bool _registered = false;
    struct Run {
        int shownCount = 0;
    };
    static constexpr RunField<Run, &Run::shownCount> _shownCount{};
};

}  // namespace shopfloor
