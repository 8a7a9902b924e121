/*
 * Adds one label to the shared panel, filled before each show, and leaves closing to MetaPanel.
 */
#pragma once
// Shows the coins the HUD's money button just added: "X 37".
#include "engine/assets/Fields.h"
#include "engine/ui/UiText.h"
#include "meta/panels/MetaPanel.h"

namespace shopfloor {

class UiCanvas_MoneyPanel : public MetaPanel {
public:
    engine::Ref<engine::UiText> TxtReward;

    UiCanvas_MoneyPanel() : MetaPanel(ClientEventType::OpenMoneyPanel) {}

    static void Describe(engine::Fields<UiCanvas_MoneyPanel>& f) {
        f.Field("BtnClose", &UiCanvas_MoneyPanel::BtnClose).Required();
        f.Field("TxtReward", &UiCanvas_MoneyPanel::TxtReward).Required();
    }

protected:
    // The first argument must hold exactly an int, or std::any_cast throws std::bad_any_cast
    // before the panel is shown.
    void Open(const std::vector<std::any>& param) override;
};

}  // namespace shopfloor
