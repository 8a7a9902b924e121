#include "meta/panels/UiCanvas_WelcomeBack.h"

#include <fmt/format.h>

#include "meta/localization/LocalizationManager.h"
#include "meta/localization/LocalizedTexts.h"
#include "meta/progress/OfflineEarnings.h"
#include "meta/sdk/SDKManager.h"

namespace shopfloor {

void UiCanvas_WelcomeBack::Awake() {
    MetaPanel::Awake();
    Bind(BtnCollect, &UiCanvas_WelcomeBack::OnCollect);
    Bind(BtnCollectDouble, &UiCanvas_WelcomeBack::OnCollectDouble);
}

void UiCanvas_WelcomeBack::OnDestroy() {
    Unbind(BtnCollect, &UiCanvas_WelcomeBack::OnCollect);
    Unbind(BtnCollectDouble, &UiCanvas_WelcomeBack::OnCollectDouble);
    MetaPanel::OnDestroy();
}

std::string UiCanvas_WelcomeBack::AwayText(int seconds) {
    const int minutes = seconds / 60;
    const std::string hours = LocalizationManager::Text(Texts::AwayHours);
    const std::string mins = LocalizationManager::Text(Texts::AwayMinutes);
    const std::string time = minutes >= 60 ? fmt::format("{}{}{:02}{}", minutes / 60, hours, minutes % 60, mins)
                                           : fmt::format("{}{}", minutes, mins);
    return LocalizationManager::Text(Texts::AwayFor) + time;
}

void UiCanvas_WelcomeBack::Open(const std::vector<std::any>& param) {
    if (param.size() < 2) return;
    TxtAway->text = AwayText(std::any_cast<int>(param[0]));
    TxtReward->text = "X " + std::to_string(std::any_cast<int>(param[1]));
    Show();
}

void UiCanvas_WelcomeBack::Collect(int multiplier) {
    if (OfflineEarnings* offline = OfflineEarnings::Instance()) offline->Collect(multiplier);
}

void UiCanvas_WelcomeBack::OnCollect() { Close(); }

void UiCanvas_WelcomeBack::OnCollectDouble() {
    engine::Ref<UiCanvas_WelcomeBack> self(this);
    SDKManager::Instance().ShowReward(
        [self] {
            if (!self) return;
            self->Collect(2);
            self->MetaPanel::Close();
        },
        nullptr);
}

void UiCanvas_WelcomeBack::Close() {
    if (!Shown()) return;
    // Whichever way it closes, what waits is collected once.
    Collect(1);
    MetaPanel::Close();
}

}  // namespace shopfloor
