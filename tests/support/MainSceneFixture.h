#pragma once
// A whole game session on the game's own assets, stepped into its game loop
// at 60 Hz: for tests that look at the real main scene.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/GameSession.h"
#include "tests/support/TestSupport.h"

namespace shopfloor::testing {

class MainSceneFixture : public ::testing::Test {
protected:
    static constexpr float kStep = 1.0f / 60;

    // Starts a session (the game's assets unless the settings name others)
    // and steps it until the game loop runs.
    void Boot(SessionSettings settings = {}) {
        if (settings.assets.empty()) settings.assets = SHOPFLOOR_DEFAULT_ASSETS;
        session.reset();
        session = std::make_unique<GameSession>(settings);
        while (session->StateName() != "GameLoopState" && session->FatalError().empty()) session->Step(kStep);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) session->Step(kStep);
    }
    engine::SceneObject& Object(const std::string& path) { return testsupport::FindObject(session->World(), path); }
    template <class T>
    T& Get(const std::string& path) {
        return testsupport::FindComponent<T>(session->World(), path);
    }

    std::unique_ptr<GameSession> session;
};

}  // namespace shopfloor::testing
