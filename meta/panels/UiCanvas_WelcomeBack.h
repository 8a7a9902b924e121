#pragma once
// Welcome back: how long the player was away and what the shop earned
// meanwhile (OfflineEarnings). "Collect" takes it, "Collect x2" takes twice
// as much after a rewarded video; closing the panel any other way collects
// it once.
#include <string>

#include "engine/assets/Fields.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiText.h"
#include "meta/panels/MetaPanel.h"

namespace shopfloor {

class UiCanvas_WelcomeBack : public MetaPanel {
public:
    engine::Ref<engine::UiButton> BtnCollect;
    engine::Ref<engine::UiButton> BtnCollectDouble;
    engine::Ref<engine::UiText> TxtAway;
    engine::Ref<engine::UiText> TxtReward;

    UiCanvas_WelcomeBack() : MetaPanel(ClientEventType::OpenWelcomeBackPanel) {}

    // "2 h 05 min" / "2小时05分"; under an hour the minutes alone.
    static std::string AwayText(int seconds);

    void Close() override;

    static void Describe(engine::Fields<UiCanvas_WelcomeBack>& f) {
        f.Field("BtnClose", &UiCanvas_WelcomeBack::BtnClose).Required();
        f.Field("BtnCollect", &UiCanvas_WelcomeBack::BtnCollect).Required();
        f.Field("BtnCollectDouble", &UiCanvas_WelcomeBack::BtnCollectDouble).Required();
        f.Field("TxtAway", &UiCanvas_WelcomeBack::TxtAway).Required();
        f.Field("TxtReward", &UiCanvas_WelcomeBack::TxtReward).Required();
    }

protected:
    void Awake() override;
    void OnDestroy() override;
    void Open(const std::vector<std::any>& param) override;

private:
    void OnCollect();
    void OnCollectDouble();
    void Collect(int multiplier);
};

}  // namespace shopfloor
