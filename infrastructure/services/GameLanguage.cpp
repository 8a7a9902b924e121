#include "infrastructure/services/GameLanguage.h"

namespace shopfloor {

bool GameLanguage::BecomeCurrent() {
    if (_current && _current.Get() != this) return false;
    _current = this;
    return true;
}

void GameLanguage::OnDestroy() {
    if (_current.Get() == this) _current = nullptr;
}

}  // namespace shopfloor
