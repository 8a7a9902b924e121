/*
 * Turns an item's cost into one index and compares it with the index of each look to switch that
 * look on or off. Awake shows a first look, with cost 0 if there is no MoneyProperty, and
 * LateUpdate switches again when the cost differs from _shownCost.
 */
#include "core/items/MoneyLook.h"

namespace shopfloor {

size_t MoneyLook::LookFor(const std::vector<int>& fromCosts, int cost) {
    size_t look = 0;
    for (size_t i = 0; i < fromCosts.size(); ++i) {
        // With thresholds 0, 5, 20 a cost of 7 passes the first two tests and gives 1.
        if (cost >= fromCosts[i]) look = i;
    }
    return look;
}

std::string MoneyLook::CheckThresholds(size_t looks, const std::vector<int>& fromCosts) {
    if (fromCosts.size() != looks) {
        return "has " + std::to_string(fromCosts.size()) + " thresholds for " + std::to_string(looks) +
               " looks (one threshold per look is needed)";
    }
    // Equal neighbours fail too: with 0, 5, 5 the last match wins, so look 1 could never show.
    for (size_t i = 1; i < fromCosts.size(); ++i) {
        if (fromCosts[i] <= fromCosts[i - 1])
            return "thresholds must rise: " + std::to_string(fromCosts[i]) + " follows " +
                   std::to_string(fromCosts[i - 1]);
    }
    return {};
}

void MoneyLook::Awake() {
    _money = GetComponent<MoneyProperty>();
    Show(_money ? _money->Cost : 0);
}

void MoneyLook::LateUpdate() {
    const int cost = _money ? _money->Cost : 0;
    if (cost != _shownCost) Show(cost);
}

void MoneyLook::Show(int cost) {
    _shownCost = cost;
    const size_t shown = LookFor(_fromCosts, cost);
    for (size_t i = 0; i < _looks.size(); ++i) {
        if (_looks[i]) _looks[i]->SetActive(i == shown);
    }
}

}  // namespace shopfloor
