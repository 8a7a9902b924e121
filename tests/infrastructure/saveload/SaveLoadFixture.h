#pragma once
// A fresh in-memory store, default run-wide state and a haptics recorder for
// every test of the saved game state.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/Haptics.h"
#include "engine/store/Prefs.h"
#include "infrastructure/debug/Debuger.h"
#include "infrastructure/saveload/RavoTool.h"
#include "infrastructure/services/AllServices.h"

class SaveLoadFixture : public ::testing::Test {
protected:
    void SetUp() override {
        shopfloor::RavoTool::EarnRate = 1;
        shopfloor::Debuger::EnableLog = true;
        shopfloor::Debuger::EnableSave = false;
        engine::Haptics::SetBackend([this](engine::HapticKind kind) { haptics.push_back(kind); });
    }
    void TearDown() override {
        engine::Haptics::SetBackend({});
        shopfloor::AllServices::Container().Reset();
        shopfloor::RavoTool::EarnRate = 1;
    }
    static engine::KeyValueStore& Store() { return engine::Prefs::Store(); }

    std::vector<engine::HapticKind> haptics;
    engine::LogCapture log;
};
