/*
 * Writes the label from the event's first argument; without arguments the panel stays as it was.
 */
#include "meta/panels/UiCanvas_MoneyPanel.h"

#include <string>

namespace shopfloor {

void UiCanvas_MoneyPanel::Open(const std::vector<std::any>& param) {
    if (param.empty()) return;
    TxtReward->text = "X " + std::to_string(std::any_cast<int>(param.front()));
    Show();
}

}  // namespace shopfloor
