/*
 * Makes the components of service stations, client queues, the cash desk and upgrades known to the
 * registry it is given. Each call pairs a class with a string that repeats its name, and the
 * compiler does not check that the two agree. Nothing is created or looked up here; the function
 * only fills the registry and returns.
 */
#include "app/ComponentRegistration.h"

#include "gamelogic/machines/unlocking/ByMachineStatusActivator.h"
#include "gamelogic/machines/stations/CashAutomatizer.h"
#include "gamelogic/machines/stations/CashClientService.h"
#include "gamelogic/clients/ClientQueuesManager.h"
#include "gamelogic/clients/ClientsQueue.h"
#include "gamelogic/machines/stations/CustomClientService.h"
#include "gamelogic/machines/stations/DetectCashWorkerArea.h"
#include "gamelogic/machines/stations/GroomingClientService.h"
#include "gamelogic/machines/tables/MachinePreview.h"
#include "gamelogic/machines/upgrades/MachineUpgrader.h"
#include "gamelogic/machines/stations/MassageClientService.h"
#include "gamelogic/machines/tables/OpenPopupZone.h"
#include "gamelogic/machines/tables/PlayerTabel.h"
#include "gamelogic/machines/stations/ServiceAssistantView.h"
#include "gamelogic/machines/stations/ServiceFormChanger.h"
#include "gamelogic/machines/stations/ServiceInputStackSizeChanger.h"
#include "gamelogic/machines/stations/ServiceProcessingFXs.h"
#include "gamelogic/machines/stations/ServiceProcessingTimeChanger.h"
#include "gamelogic/machines/stations/ServiceResourcesView.h"
#include "gamelogic/machines/stations/ServiceStatusIndicator.h"
#include "gamelogic/machines/tables/StaffTabel.h"
#include "gamelogic/machines/stations/TrainingClientService.h"
#include "gamelogic/machines/stations/TrainingPipeTrigger.h"
#include "gamelogic/machines/upgrades/UpgradePopupTabsActivator.h"
#include "gamelogic/machines/upgrades/UpgreadableVariable.h"
#include "gamelogic/machines/upgrades/VariableUpgradePanel.h"
#include "gamelogic/machines/stations/WashingClientService.h"

namespace shopfloor {

// Service stations, queues and the cash desk.
void RegisterStationComponents(engine::ComponentRegistry& registry) {
    // Service stations
    registry.Register<ClientsQueue>("ClientsQueue");
    // ServicePlaygroundDirector refers to this type twice: once for the cash queues and once for
    // the list of service queues it sends clients to in turn.
    registry.Register<ClientQueuesManager>("ClientQueuesManager");
    // The type of the director's `stations`; its Restock reaches the input stack through InStack.
    registry.Register<CustomClientService>("CustomClientService");
    registry.Register<WashingClientService>("WashingClientService");
    registry.Register<GroomingClientService>("GroomingClientService");
    registry.Register<MassageClientService>("MassageClientService");
    registry.Register<TrainingClientService>("TrainingClientService");
    registry.Register<TrainingPipeTrigger>("TrainingPipeTrigger");
    registry.Register<ServiceStatusIndicator>("ServiceStatusIndicator");
    registry.Register<ServiceProcessingFXs>("ServiceProcessingFXs");
    registry.Register<ServiceAssistantView>("ServiceAssistantView");
    registry.Register<ServiceResourcesView>("ServiceResourcesView");
    registry.Register<ServiceFormChanger>("ServiceFormChanger");
    registry.Register<ServiceInputStackSizeChanger>("ServiceInputStackSizeChanger");
    registry.Register<ServiceProcessingTimeChanger>("ServiceProcessingTimeChanger");
    registry.Register<CashClientService>("CashClientService");
    registry.Register<CashAutomatizer>("CashAutomatizer");
    // The string follows the class's spelling letter for letter, as do StaffTabel and PlayerTabel
    // below. Changing the spelling on one side alone still compiles but registers the class under
    // a different name than its own.
    registry.Register<UpgreadableVariable>("UpgreadableVariable");
    // PurchasesLeft walks these panels to find the upgrade levels still for sale, so a level that
    // no panel refers to is not counted there.
    registry.Register<VariableUpgradePanel>("VariableUpgradePanel");
    registry.Register<MachineUpgrader>("MachineUpgrader");
    registry.Register<UpgradePopupTabsActivator>("UpgradePopupTabsActivator");
    registry.Register<OpenPopupZone>("OpenPopupZone");
    // Its header lies with the unlocking classes, while the class is registered here among the
    // stations.
    registry.Register<ByMachineStatusActivator>("ByMachineStatusActivator");
    registry.Register<MachinePreview>("MachinePreview");
    registry.Register<StaffTabel>("StaffTabel");
    registry.Register<PlayerTabel>("PlayerTabel");
    registry.Register<DetectCashWorkerArea>("DetectCashWorkerArea");
}

}  // namespace shopfloor
