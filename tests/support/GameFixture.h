#pragma once
// What a test of the game's components on a scene starts from: an in-memory
// store, a registry of every game component and the save service. The
// global objects, the services and the store go once the deriving fixture
// (and its world) has gone.
#include <gtest/gtest.h>

#include <memory>

#include "app/GameComponents.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/Prefs.h"
#include "infrastructure/events/GlobalObjectManager.h"
#include "infrastructure/saveload/SaveLoadService.h"
#include "infrastructure/services/AllServices.h"

namespace testsupport {

class GameFixture : public ::testing::Test {
protected:
    GameFixture() {
        engine::Prefs::Use(engine::KeyValueStore::OpenInMemory());
        shopfloor::RegisterGameComponents(registry);
        shopfloor::AllServices::Container().RegisterSingle<shopfloor::ISaveLoadService>(saveLoad);
    }
    ~GameFixture() override {
        shopfloor::GlobalObjectManager::Release();
        shopfloor::AllServices::Container().Reset();
        engine::Prefs::Close();
    }

    engine::ComponentRegistry registry;
    std::shared_ptr<shopfloor::SaveLoadService> saveLoad = std::make_shared<shopfloor::SaveLoadService>();
};

}  // namespace testsupport
