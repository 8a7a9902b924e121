/*
 * Fills a component registry with the types for service stations, client queues, upgrades and the
 * cash desk. It works like RegisterShopComponents: one function, one Register call per type, with
 * the class name repeated as the string. It adds names only; the check for shared save keys is
 * added by RegisterShopComponents, so a registry filled by this function alone does not get it.
 */
#include "app/ComponentRegistration.h"

#include "gamelogic/machines/ByMachineStatusActivator.h"
#include "gamelogic/machines/CashAutomatizer.h"
#include "gamelogic/machines/CashClientService.h"
#include "gamelogic/machines/ClientQueuesManager.h"
#include "gamelogic/machines/ClientsQueue.h"
#include "gamelogic/machines/CustomClientService.h"
#include "gamelogic/machines/DetectCashWorkerArea.h"
#include "gamelogic/machines/GroomingClientService.h"
#include "gamelogic/machines/MachinePreview.h"
#include "gamelogic/machines/MachineUpgrader.h"
#include "gamelogic/machines/MassageClientService.h"
#include "gamelogic/machines/OpenPopupZone.h"
#include "gamelogic/machines/PlayerTabel.h"
#include "gamelogic/machines/ServiceAssistantView.h"
#include "gamelogic/machines/ServiceFormChanger.h"
#include "gamelogic/machines/ServiceInputStackSizeChanger.h"
#include "gamelogic/machines/ServiceProcessingFXs.h"
#include "gamelogic/machines/ServiceProcessingTimeChanger.h"
#include "gamelogic/machines/ServiceResourcesView.h"
#include "gamelogic/machines/ServiceStatusIndicator.h"
#include "gamelogic/machines/StaffTabel.h"
#include "gamelogic/machines/TrainingClientService.h"
#include "gamelogic/machines/TrainingPipeTrigger.h"
#include "gamelogic/machines/UpgradePopupTabsActivator.h"
#include "gamelogic/machines/UpgreadableVariable.h"
#include "gamelogic/machines/VariableUpgradePanel.h"
#include "gamelogic/machines/WashingClientService.h"

namespace shopfloor {

// Service stations, queues and the cash desk.
void RegisterStationComponents(engine::ComponentRegistry& registry) {
    // Service stations
    registry.Register<ClientsQueue>("ClientsQueue");
    registry.Register<ClientQueuesManager>("ClientQueuesManager");
    registry.Register<CustomClientService>("CustomClientService");
    registry.Register<WashingClientService>("WashingClientService");
    registry.Register<GroomingClientService>("GroomingClientService");
    registry.Register<MassageClientService>("MassageClientService");
    // The client services are registered one by one. A further kind of service needs its own
    // header above and its own line here, as no call covers a whole family of types.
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
    // The spelling is the same in the header name, the class and the string. Changing it in the
    // string alone would register the type under a different name, and anything still asking for
    // the old one would no longer match.
    registry.Register<UpgreadableVariable>("UpgreadableVariable");
    registry.Register<VariableUpgradePanel>("VariableUpgradePanel");
    // Machine and MachineActivator are not registered here but in RegisterShopComponents, so a
    // scene that uses both sides needs both functions to have run on its registry.
    registry.Register<MachineUpgrader>("MachineUpgrader");
    registry.Register<UpgradePopupTabsActivator>("UpgradePopupTabsActivator");
    // The same split holds for popups: this zone is registered here, Popup itself with the HUD
    // widgets in RegisterShopComponents.
    registry.Register<OpenPopupZone>("OpenPopupZone");
    registry.Register<ByMachineStatusActivator>("ByMachineStatusActivator");
    registry.Register<MachinePreview>("MachinePreview");
    registry.Register<StaffTabel>("StaffTabel");
    registry.Register<PlayerTabel>("PlayerTabel");
    registry.Register<DetectCashWorkerArea>("DetectCashWorkerArea");
}

}  // namespace shopfloor
