/*
 * Keeps the run's one language object in the runtime, where the static Current finds it. An
 * instance claims the place with BecomeCurrent and gives it up in OnDestroy.
 */
#include "infrastructure/services/GameLanguage.h"

#include "engine/core/Runtime.h"
#include "engine/scene/World.h"

namespace shopfloor {

namespace {
// The run's language, kept in the runtime of its world.
struct CurrentLanguage {
    engine::Ref<GameLanguage> language;
};
}  // namespace

GameLanguage* GameLanguage::Current() {
    engine::Runtime* runtime = engine::Runtime::CurrentOrNull();
    // Null without a runtime as well, which IsChinese reads as Chinese.
    return runtime ? runtime->Get<CurrentLanguage>().language.Get() : nullptr;
}

bool GameLanguage::BecomeCurrent() {
    engine::Ref<GameLanguage>& current = GetWorld().GetRuntime().Get<CurrentLanguage>().language;
    if (current && current.Get() != this) return false;
    current = this;
    return true;
}

void GameLanguage::OnDestroy() {
    engine::Ref<GameLanguage>& current = GetWorld().GetRuntime().Get<CurrentLanguage>().language;
    // An instance whose claim was refused must not clear the holder's entry.
    if (current.Get() == this) current = nullptr;
}

}  // namespace shopfloor
