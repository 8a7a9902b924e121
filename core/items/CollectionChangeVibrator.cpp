#include "core/items/CollectionChangeVibrator.h"

#include "engine/platform/Haptics.h"
#include "engine/platform/Platform.h"

namespace shopfloor {

void CollectionChangeVibrator::Start() {
    itemsCollection->ChangeItemsCountEvent.Add(this, &CollectionChangeVibrator::OnItemsCountChanged);
}

void CollectionChangeVibrator::OnDestroy() {
    if (itemsCollection)
        itemsCollection->ChangeItemsCountEvent.Remove(this, &CollectionChangeVibrator::OnItemsCountChanged);
}

void CollectionChangeVibrator::OnItemsCountChanged() {
    // Straight to the device, not through RavoTool::Vibrate: this tick ignores
    // the vibration setting, and the device library does nothing in the editor.
    if (engine::Platform::IsEditor()) return;
    engine::Haptics::Play(engine::HapticKind::MediumImpact);
}

}  // namespace shopfloor
