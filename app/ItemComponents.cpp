/*
 * Ties the item types to the names by which scene and template files ask for them. The first group
 * covers the items and the components that hold, pass on, create and destroy them; the second
 * covers how they move and are shown. The registry is the only thing the function changes, and it
 * keeps no state of its own. A new item component needs both its include and a line here before a
 * file can name it.
 */
#include "app/ComponentRegistration.h"

#include "core/items/BallisticLerpAndScaleItemMover.h"
#include "core/items/BallisticLerpItemMover.h"
#include "core/items/CollectionChangeVibrator.h"
#include "core/items/DirectionLerpItemMover.h"
#include "core/items/DynamicStackItemCollectionViewer.h"
#include "core/items/FixPositionItemCollectionViewer.h"
#include "core/items/Item.h"
#include "core/items/ItemFilter.h"
#include "core/items/ItemGiver.h"
#include "core/items/ItemModelRotator.h"
#include "core/items/ItemMover.h"
#include "core/items/ItemProperty.h"
#include "core/items/ItemSlot.h"
#include "core/items/ItemTaker.h"
#include "core/items/ItemsCollection.h"
#include "core/items/ItemsCollectionFullView.h"
#include "core/items/ItemsCollectionMonitor.h"
#include "core/items/ItemsDestroyer.h"
#include "core/items/MoneyCollector.h"
#include "core/items/OnePointItemCollectionViewer.h"
#include "core/items/ResourceCreator.h"
#include "core/items/ScaleCreateItemMover.h"
#include "core/items/ServiceProcessingProgressViewer.h"
#include "core/items/StackItemCollectionViewer.h"
#include "core/items/TakeItemArea.h"
#include "core/items/TakeItemProgressViewer.h"
#include "core/items/TriggerObserver.h"
#include "core/items/MoneyLook.h"
#include "core/items/UpAnchor.h"

namespace shopfloor {

// Items, collections, transfer, movers and their presentation.
void RegisterItemComponents(engine::ComponentRegistry& registry) {
    // Items
    registry.Register<Item>("Item");
    // GameSession's asset check asks for this component on the money item template, next to Item
    // itself, so the type must be registered before that check runs.
    registry.Register<MoneyProperty>("MoneyProperty");
    registry.Register<ResourceTypeProperty>("ResourceTypeProperty");
    registry.Register<ItemFilter>("ItemFilter");
    // The collections in the world are also what the run summary lists, each with its object's
    // name, count and size.
    registry.Register<ItemsCollection>("ItemsCollection");
    registry.Register<ItemGiver>("ItemGiver");
    registry.Register<ItemTaker>("ItemTaker");
    registry.Register<TriggerObserver>("TriggerObserver");
    registry.Register<TakeItemArea>("TakeItemArea");
    registry.Register<ResourceCreator>("ResourceCreator");
    registry.Register<ItemsDestroyer>("ItemsDestroyer");
    registry.Register<MoneyCollector>("MoneyCollector");
    registry.Register<MoneyLook>("MoneyLook");

    // Item presentation
    registry.Register<ItemSlot>("ItemSlot");
    // Each mover has an entry under its own name, since a file picks the exact type it wants. The
    // same goes for the collection viewers below: an entry for one does not make another
    // available.
    registry.Register<ItemMover>("ItemMover");
    registry.Register<DirectionLerpItemMover>("DirectionLerpItemMover");
    registry.Register<BallisticLerpItemMover>("BallisticLerpItemMover");
    registry.Register<BallisticLerpAndScaleItemMover>("BallisticLerpAndScaleItemMover");
    registry.Register<ScaleCreateItemMover>("ScaleCreateItemMover");
    registry.Register<StackItemCollectionViewer>("StackItemCollectionViewer");
    registry.Register<DynamicStackItemCollectionViewer>("DynamicStackItemCollectionViewer");
    registry.Register<UpAnchor>("UpAnchor");
    registry.Register<FixPositionItemCollectionViewer>("FixPositionItemCollectionViewer");
    registry.Register<OnePointItemCollectionViewer>("OnePointItemCollectionViewer");
    registry.Register<ItemModelRotator>("ItemModelRotator");
    registry.Register<ItemsCollectionFullView>("ItemsCollectionFullView");
    registry.Register<ItemsCollectionMonitor>("ItemsCollectionMonitor");
    registry.Register<CollectionChangeVibrator>("CollectionChangeVibrator");
    registry.Register<TakeItemProgressViewer>("TakeItemProgressViewer");
    registry.Register<ServiceProcessingProgressViewer>("ServiceProcessingProgressViewer");
}

}  // namespace shopfloor
