#include "infrastructure/services/AllServices.h"

#include "infrastructure/services/RunState.h"

namespace shopfloor {

AllServices& AllServices::Container() { return RunState<AllServices>("AllServices::Container"); }

std::size_t AllServices::NextSlot() {
    static std::size_t next = 0;  // numbers types, holds no state of a run
    return next++;
}

void AllServices::Reset() {
    _slots.clear();
    // Release in reverse registration order: later services may use earlier ones.
    while (!_owned.empty()) _owned.pop_back();
}

}  // namespace shopfloor
