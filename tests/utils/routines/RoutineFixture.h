#pragma once
// A fresh world and a fresh routine toolkit for each test.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/World.h"
#include "utils/routines/RoutineHelper.h"

namespace testsupport {

class RoutineFixture : public ::testing::Test {
protected:
    RoutineFixture() { shopfloor::RoutineHelper::EndRun(); }

    void Frame(float seconds = 1.0f / 60.0f) { world.Step(seconds); }
    void Frames(int count, float seconds = 1.0f / 60.0f) {
        for (int i = 0; i < count; ++i) Frame(seconds);
    }
    std::uint64_t FrameCount() const { return world.GetTime().frameCount; }

    // A routine that logs "<name><step>@<frame>" on each of its `steps` steps
    // and waits one frame after each.
    engine::Routine Steps(std::string name, int steps) {
        for (int i = 0; i < steps; ++i) {
            log.push_back(name + std::to_string(i) + "@" + std::to_string(FrameCount()));
            co_await engine::WaitForNextFrame{};
        }
    }

    engine::World world;
    std::vector<std::string> log;
};

using Log = std::vector<std::string>;

}  // namespace testsupport
