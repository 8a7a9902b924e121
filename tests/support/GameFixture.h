#pragma once
// What a test of the game's components on a scene starts from: a registry of
// every game component and the save service (on the test runtime's store, in
// memory). The global objects and the services go once the deriving fixture
// (and its world) has gone.
#include <gtest/gtest.h>

#include <memory>

#include "app/GameComponents.h"
#include "engine/assets/ComponentRegistry.h"
#include "infrastructure/events/GlobalObjectManager.h"
#include "infrastructure/saveload/SaveLoadService.h"
#include "infrastructure/services/AllServices.h"

namespace testsupport {

class GameFixture : public ::testing::Test {
protected:
    GameFixture() {
        shopfloor::RegisterGameComponents(registry);
        shopfloor::AllServices::Container().RegisterSingle<shopfloor::ISaveLoadService>(saveLoad);
    }
    ~GameFixture() override {
        shopfloor::GlobalObjectManager::Release();
        shopfloor::AllServices::Container().Reset();
    }

    engine::ComponentRegistry registry;
    std::shared_ptr<shopfloor::SaveLoadService> saveLoad = std::make_shared<shopfloor::SaveLoadService>();
};

}  // namespace testsupport
