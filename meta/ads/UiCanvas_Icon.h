#pragma once
// The simulated floating icon: OpenIcon(x, y) places the icon at
// (x · 2560, y · −4600) on its canvas and shows it; HiddenIcon and the close
// button only hide it (the close handlers added at each showing stay).
#include "engine/ui/UiRect.h"
#include "meta/ads/SimulatedAdPanel.h"

namespace shopfloor {

class UiCanvas_Icon : public SimulatedAdPanel {
public:
    engine::Ref<engine::UiRect> IconRectTransform;

    UiCanvas_Icon() : SimulatedAdPanel({ClientEventType::OpenIcon, ClientEventType::HiddenIcon}) {}

    static void Describe(engine::Fields<UiCanvas_Icon>& f) {
        f.Field("BtnClose", &UiCanvas_Icon::BtnClose).Required();
        f.Field("IconRectTransform", &UiCanvas_Icon::IconRectTransform).Required();
    }

protected:
    void Open(const std::vector<std::any>& param) override;
    void OnCloseEvent() override { Hide(); }
    void Close() override { Hide(); }

private:
    void Hide() { GetSceneObject().SetActive(false); }
};

}  // namespace shopfloor
