/*
 * Builds the HUD from its template through the asset provider and adds the debug hot keys to the
 * new object when the platform reports the editor.
 */
#include "infrastructure/states/GameFactory.h"

#include "engine/platform/Platform.h"
#include "engine/scene/SceneObject.h"
#include "infrastructure/hotkeys/DebugHotKeysController.h"
#include "infrastructure/services/AssetPath.h"

namespace shopfloor {

engine::SceneObject* GameFactory::CreateHud() {
    engine::SceneObject* hud = _assets.Instantiate(AssetPath::HudPath);
    if (engine::Platform::IsEditor()) hud->AddComponent<DebugHotKeysController>();
    return hud;
}

}  // namespace shopfloor
