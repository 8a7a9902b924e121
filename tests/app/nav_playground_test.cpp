/*
 * Steps a game session through 1200 frames of a sixtieth of a second, twenty seconds of game time,
 * and watches four walkers. They are looked up in the first frame that has the scene and kept as
 * pointers for the rest of the run. Positions are checked after each step, everything else once at
 * the end.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "app/GameSession.h"
#include "app/NavPlaygroundWalker.h"
#include "engine/core/Log.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavigationSystem.h"
#include "tests/support/TestSupport.h"

namespace shopfloor {
namespace {

TEST(NavPlayground, WalkersGoRoundTheRoomWithoutCrossingTheWall) {
    // Created before the session, so warnings logged while it starts are counted too.
    engine::LogCapture log;
    SessionSettings settings;
    settings.assets = SHOPFLOOR_DEFAULT_ASSETS;
    settings.mainScene = "NavPlayground";
    GameSession session(settings);

    std::vector<NavPlaygroundWalker*> walkers;
    bool crossedWall = false;
    for (int frame = 0; frame < 20 * 60; ++frame) {
        session.Step(1.0f / 60);
        engine::Scene* scene = session.World().FindScene("NavPlayground");
        if (!scene) continue;
        if (walkers.empty()) {
            engine::SceneObject* group = scene->Find("Walkers");
            ASSERT_NE(group, nullptr);
            group->GetComponentsInChildren(walkers);
            ASSERT_EQ(walkers.size(), 4u);
        }
        for (NavPlaygroundWalker* walker : walkers) {
            const engine::Vector3 p = walker->GetSceneObject().Position();
            // A strip 0.4 wide around x = 0, for z between -6 and 6.
            if (std::abs(p.x) < 0.2f && std::abs(p.z) < 6) crossedWall = true;
        }
    }
    EXPECT_TRUE(session.World().Navigation().HasMesh());
    EXPECT_EQ(session.World().Navigation().AgentsInCrowd(), 4);
    int reached = 0;
    for (NavPlaygroundWalker* walker : walkers) {
        EXPECT_GE(walker->Reached(), 1) << walker->GetSceneObject().Path();
        reached += walker->Reached();
    }
    // One arrival each would give only four, so some walkers must arrive again.
    EXPECT_GE(reached, 6);
    EXPECT_FALSE(crossedWall);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0) << "every walker starts on the mesh";
    EXPECT_EQ(session.ErrorCount(), 0) << session.FirstError();
}

}  // namespace
}  // namespace shopfloor
