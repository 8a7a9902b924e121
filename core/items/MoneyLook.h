#pragma once
// Shows a money item as its value: of its looks (a coin, a stack of coins, a
// bill, a bundle, ...) the one with the largest threshold that the item's
// cost reaches is shown and the others are hidden, so a till's pile of big
// payments stays a pile of a few bigger pieces. The cost is set by whoever
// makes the item after it is created, so the look follows it each frame.
#include <string>
#include <vector>

#include "core/items/ItemProperty.h"
#include "engine/assets/Fields.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneObject.h"

namespace shopfloor {

class MoneyLook : public engine::Component {
public:
    // The look shown for `cost`: the index of the last threshold not above
    // it (thresholds rise), 0 below the first.
    static size_t LookFor(const std::vector<int>& fromCosts, int cost);

    static void Describe(engine::Fields<MoneyLook>& f) {
        f.Field("_looks", &MoneyLook::_looks).Required();
        f.Field("_fromCosts", &MoneyLook::_fromCosts).Required().Check([](const MoneyLook& l) {
            return CheckThresholds(l._looks.size(), l._fromCosts);
        });
    }

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    static std::string CheckThresholds(size_t looks, const std::vector<int>& fromCosts);
    void Show(int cost);

    std::vector<engine::Ref<engine::SceneObject>> _looks;
    std::vector<int> _fromCosts;
    engine::Ref<MoneyProperty> _money;
    int _shownCost = -1;
};

}  // namespace shopfloor
