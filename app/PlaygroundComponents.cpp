/*
 * Makes the playground scenes' components known to the registry it is given, each under a string
 * that repeats its class name. It keeps no state of its own, and the two blocks differ only in
 * what they group.
 */
#include "app/ComponentRegistration.h"

#include "app/AdsPlaygroundDirector.h"
#include "app/CharactersPlaygroundDrivers.h"
#include "app/ItemsPlaygroundDrivers.h"
#include "app/NavPlaygroundWalker.h"
#include "app/ServicePlaygroundDirector.h"
#include "utils/pictures/SimpleScreenshoter.h"

namespace shopfloor {

// The playground scenes' stand-ins and directors.
void RegisterPlaygroundComponents(engine::ComponentRegistry& registry) {
    // Stand-ins of the playground scenes
    registry.Register<PlaygroundShuttle>("PlaygroundShuttle");
    registry.Register<PlaygroundMoneyDrop>("PlaygroundMoneyDrop");
    registry.Register<PlaygroundConsumer>("PlaygroundConsumer");
    registry.Register<PlaygroundClientSpawner>("PlaygroundClientSpawner");
    registry.Register<PlaygroundCashWorker>("PlaygroundCashWorker");

    // Playground helpers
    registry.Register<NavPlaygroundWalker>("NavPlaygroundWalker");
    // Its Describe requires templates, door, cash queues and service queues; `stations` may be
    // left out, and then Restock has nothing to fill.
    registry.Register<ServicePlaygroundDirector>("ServicePlaygroundDirector");
    registry.Register<SimpleScreenshoter>("SimpleScreenshoter");
    registry.Register<AdsPlaygroundDirector>("AdsPlaygroundDirector");
}

}  // namespace shopfloor
