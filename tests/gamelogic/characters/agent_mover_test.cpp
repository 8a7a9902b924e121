/*
 * Checks the three ways an AgentMover carries a body on a 20 by 20 floor: steering by Move,
 * walking to a point by MoveToPos, and leaving the mesh between JumpTo and JumpBack. The fixture
 * builds floor, character and station in code and records the jump events; its tests then
 * alternate calls on the mover with stepped frames, so a delay is measured by counting frames of
 * 1/60 s. The last test stands apart from the fixture because it needs an object that has no
 * agent.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Log.h"
#include "engine/nav/NavFloor.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/scene/World.h"
#include "gamelogic/characters/AgentMover.h"
#include "tests/support/TestSupport.h"

namespace shopfloor {
namespace {

using engine::NavMeshAgent;
using engine::Quaternion;
using engine::SceneObject;
using engine::Vector3;

constexpr float kStep = 1.0f / 60.0f;

// Steers the mover every frame the way the player does: a direction, or the
// zero vector while the stick is released, and notes what the mover reports.
class Pilot : public engine::Component {
public:
    // Must be set before the next step, since Update uses it without a null check.
    AgentMover* mover = nullptr;
    Vector3 direction;
    std::vector<Vector3> reported;

protected:
    void Update() override {
        // The velocity is read straight after Move in the same Update, so each sample shows what
        // the mover holds once it has taken that frame's direction.
        mover->Move(direction);
        reported.push_back(mover->CurrentVelocity());
    }
};

class AgentMoverTest : public ::testing::Test {
protected:
    // The agent goes on before the mover, because adding a mover to an object without a
    // NavMeshAgent logs an error at once.
    AgentMoverTest() {
        world.CreateObject("Floor")->AddComponent<engine::NavFloor>()->size = {20, 0.2f, 20};
        character = world.CreateObject("Client");
        agent = character->AddComponent<NavMeshAgent>();
        agent->speed = 3;
        mover = character->AddComponent<AgentMover>();
        station = world.CreateObject("Station");
        station->SetPosition({5, 0, 5});
        mover->JumpToEvent.Add([this](SceneObject* target) { jumpedTo.push_back(target); });
        mover->JumpBackEvent.Add([this] { ++jumpBacks; });
        Frames(1);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) world.Step(kStep);
    }

    engine::World world;
    // The objects and components are created through the world and borrowed here, so these
    // pointers must not be used after it is gone.
    SceneObject* character = nullptr;
    NavMeshAgent* agent = nullptr;
    AgentMover* mover = nullptr;
    SceneObject* station = nullptr;
    std::vector<SceneObject*> jumpedTo;
    int jumpBacks = 0;
};

TEST_F(AgentMoverTest, SteeringVelocityIsReportedForOneMoreFrameThenTheAgentsOwn) {
    auto* pilot = character->AddComponent<Pilot>();
    pilot->mover = mover;
    Frames(1);  // the pilot's first frame
    // Drops the sample of the idle first frame, so that index 0 is the first steered frame and six
    // samples remain: three steered, three released.
    pilot->reported.clear();

    pilot->direction = {1, 0, 0};
    Frames(3);
    const Vector3 beforeRelease = character->Position();
    const Quaternion turned = character->Rotation();
    pilot->direction = Vector3::Zero();
    Frames(3);

    // Direction {1, 0, 0} times the agent's speed of 3. Index 3 is the first frame with the stick
    // released and still expects this value; from index 4 the agent's own, nearly zero velocity is
    // reported.
    const Vector3 steering{3, 0, 0};
    ASSERT_EQ(pilot->reported.size(), 6u);
    for (std::size_t frame : {0u, 1u, 2u, 3u}) EXPECT_EQ(pilot->reported[frame], steering) << "frame " << frame;
    for (std::size_t frame : {4u, 5u}) {
        EXPECT_LT(pilot->reported[frame].Magnitude(), 0.5f) << "frame " << frame << ": the agent's own velocity";
    }
    EXPECT_EQ(mover->CurrentVelocity(), agent->Velocity());
    EXPECT_EQ(character->Rotation(), turned) << "a released stick does not turn";
    EXPECT_LT(engine::Vector3::Distance(character->Position(), beforeRelease), 0.05f) << "nor move";
}

TEST_F(AgentMoverTest, MoveWalksAtFullSpeedAndTurnsAtMostTheAngularSpeed) {
    agent->angularSpeed = 120;
    const Vector3 start = character->Position();
    // Move acts at once, without a step. With the last step at 1/60 s it covers 3 / 60 = 0.05
    // units and turns 120 / 60 = 2 degrees of the 90 needed to face +x.
    mover->Move({1, 0, 0});  // facing +z, steered to +x
    EXPECT_NEAR(character->Position().x - start.x, 3 * world.GetTime().deltaTime, 1e-4f);
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Identity(), character->Rotation()), 120 * world.GetTime().deltaTime,
                0.01f);

    agent->SetEnabled(false);
    mover->Move({1, 0, 0});
    EXPECT_TRUE(agent->Enabled()) << "steering switches the agent back on";
}

TEST_F(AgentMoverTest, MoveToPosWalksUntilTheMoveEnds) {
    // The walk from the origin to x = 6 may end about one unit short, near x = 5, which is why the
    // checks below allow a remaining distance of 1.2 and ask for x above 4.
    agent->stoppingDistance = 1;
    agent->SetEnabled(false);
    mover->MoveToPos({6, 0, 0});
    EXPECT_TRUE(agent->Enabled());
    Frames(2);
    EXPECT_FALSE(mover->IsMoveEnd());
    int frames = 0;
    // The cap of 600 frames is ten seconds, while five units at speed 3 take about 1.7 s, so
    // reaching it means the move never ended.
    while (!mover->IsMoveEnd() && frames < 600) {
        Frames(1);
        ++frames;
    }
    EXPECT_LT(frames, 600);
    EXPECT_LT(agent->RemainingDistance(), 1.2f);
    EXPECT_GT(character->Position().x, 4.0f);
}

TEST_F(AgentMoverTest, DuringAJumpTheAgentIsOffUntilTheJumpBackEnds) {
    // The jump interrupts a walk on purpose: once the agent is back on, IsMoveEnd must be true, so
    // the old target at x = -6 may not be resumed.
    mover->MoveToPos({-6, 0, 0});
    Frames(20);
    mover->JumpTo(station);
    ASSERT_EQ(jumpedTo, (std::vector<SceneObject*>{station}));
    EXPECT_FALSE(agent->Enabled());
    EXPECT_FALSE(mover->IsMoveEnd());
    EXPECT_EQ(mover->CurrentVelocity(), Vector3::Zero());
    mover->StopMove();
    EXPECT_FALSE(agent->Enabled()) << "StopMove leaves a switched-off agent alone";

    // The client's animation carries the body to the station meanwhile.
    character->SetPosition(station->Position());
    Frames(30);
    mover->JumpBack();
    EXPECT_EQ(jumpBacks, 1);
    // The delay is bracketed: after 45 frames (0.75 s) the agent must still be off, after 49
    // (about 0.82 s) it must be on.
    Frames(45);  // 0.75 s
    EXPECT_FALSE(agent->Enabled());
    EXPECT_FALSE(mover->IsMoveEnd());
    Frames(4);
    EXPECT_TRUE(agent->Enabled());
    EXPECT_TRUE(mover->IsMoveEnd()) << "back on the mesh with nowhere to go";
    EXPECT_LT(engine::Vector3::Distance(character->Position(), station->Position()), 0.01f)
        << "rejoined where it stood";
}

TEST_F(AgentMoverTest, EachJumpBackEnablesTheAgentAfterItsOwnDelay) {
    mover->JumpTo(station);
    mover->JumpBack();
    Frames(30);  // 0.5 s
    mover->JumpBack();
    EXPECT_EQ(jumpBacks, 2);
    Frames(19);  // 0.82 s after the first
    EXPECT_TRUE(agent->Enabled());

    // No JumpBack follows this jump, so what switches the agent on again is the delay left from
    // the second JumpBack. That one is 19 frames old here; 26 more make 45, and the last 4 make
    // 49.
    mover->JumpTo(station);
    Frames(26);  // 0.75 s after the second
    EXPECT_FALSE(agent->Enabled());
    Frames(4);  // 0.82 s after the second
    EXPECT_TRUE(agent->Enabled()) << "the second routine was still running";
}

TEST(AgentMoverSetup, MissingAgentIsReportedWithTheObjectAndNothingBreaks) {
    testsupport::ExpectLoggedErrors();
    engine::World world;
    // The capture has to exist before the mover is added, because the error is logged during
    // AddComponent and not on the first step.
    engine::LogCapture log;
    SceneObject* object = world.CreateObject("Assistant");
    AgentMover* mover = object->AddComponent<AgentMover>();
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "\"Assistant\""), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "NavMeshAgent"), 1);
    world.Step(kStep);
    mover->Move({1, 0, 0});
    mover->MoveToPos({1, 0, 0});
    mover->JumpTo(object);
    EXPECT_FALSE(mover->IsMoveEnd());
    EXPECT_EQ(mover->CurrentVelocity(), Vector3::Zero());
}

}  // namespace
}  // namespace shopfloor
