#pragma once
// Panels: the meta panels (offer, add money, daily reward, money, settings,
// welcome back) and the message box.
//
// What the meta panels share (offer, add money, daily reward, money,
// settings). Each is the scene component of its own canvas: created, it
// registers for its opening event, binds its close button, sets its group's
// alpha to 1 and hides itself. Shown, it asks for a big native ad and an
// interstitial; closed, for a banner. Destroyed, it unregisters.
#include "engine/scene/Component.h"
#include "engine/ui/UiButton.h"
#include "infrastructure/events/IClientEventListener.h"

namespace shopfloor {

class MetaPanel : public engine::Component, public IClientEventListener {
public:
    engine::Ref<engine::UiButton> BtnClose;

    bool Shown() const { return GetSceneObject().ActiveSelf(); }
    // The close button: a banner, then the panel hides.
    virtual void Close();
    void OnClientEventHandler(ClientEventType type, const std::vector<std::any>& param) override;

protected:
    explicit MetaPanel(ClientEventType openEvent) : _openEvent(openEvent) {}

    void Awake() override;
    void OnDestroy() override;

    // The opening event with its arguments: fill the panel, then Show().
    virtual void Open(const std::vector<std::any>& param);
    // Shows the panel and asks for the ads that come with it.
    void Show();
    // After the ad requests of a show.
    virtual void OnShown() {}
    // Hides the panel without asking for anything.
    void Hide();
    virtual void OnHidden() {}
    // Binds a button's click to a member for the panel's life.
    template <class P>
    void Bind(const engine::Ref<engine::UiButton>& button, void (P::*handler)()) {
        if (button) button->onClick.Add(static_cast<P*>(this), handler);
    }
    template <class P>
    void Unbind(const engine::Ref<engine::UiButton>& button, void (P::*handler)()) {
        if (button) button->onClick.Remove(static_cast<P*>(this), handler);
    }

private:
    void OnCloseClick() { Close(); }

    ClientEventType _openEvent;
    bool _registered = false;
};

}  // namespace shopfloor
