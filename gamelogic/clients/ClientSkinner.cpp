/*
 * Swaps the active skin object for a random one as the component wakes; an empty list changes
 * nothing.
 */
#include "gamelogic/clients/ClientSkinner.h"

#include "engine/core/Random.h"

namespace shopfloor {

void ClientSkinner::Awake() {
    if (_skins.empty()) return;
    const int id = engine::Random::Index(static_cast<int>(_skins.size()));
    // Switching off comes first, so drawing the current index again still leaves that skin active.
    if (auto& current = _skins[static_cast<size_t>(_currentSkinId)]) current->SetActive(false);
    _currentSkinId = id;
    if (auto& next = _skins[static_cast<size_t>(_currentSkinId)]) next->SetActive(true);
}

}  // namespace shopfloor
