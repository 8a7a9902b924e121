#include "infrastructure/services/AllServices.h"

namespace shopfloor {

AllServices& AllServices::Container() {
    static AllServices container;
    return container;
}

void AllServices::Reset() {
    for (auto reset : _resetters) reset();
    _resetters.clear();
    // Release in reverse registration order: later services may use earlier ones.
    while (!_owned.empty()) _owned.pop_back();
}

}  // namespace shopfloor
