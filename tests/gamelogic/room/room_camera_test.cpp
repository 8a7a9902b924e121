// The camera in the real shop: close enough to read the characters, kept to
// the open rooms, a short move to what was just opened, and a room switch
// that shows no part of the new room before its geometry stands.
#include <gtest/gtest.h>

#include <memory>

#include "app/GameSession.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraFollow.h"
#include "engine/render/VirtualCamera.h"
#include "gamelogic/machines/unlocking/Machine.h"
#include "infrastructure/saveload/IGameVariables.h"
#include "infrastructure/services/AllServices.h"
#include "tests/support/MainSceneFixture.h"
#include "tests/support/TestSupport.h"

namespace shopfloor::testing {
namespace {

class RoomCameraTest : public MainSceneFixture {
protected:
    RoomCameraTest() { Boot(); }
    const engine::VirtualCamera* Live() { return engine::Camera::Main()->LiveVirtualCamera(); }
};

TEST_F(RoomCameraTest, ABuiltMachineGetsAShortLookAndTheStartDoesNot) {
    Get<Machine>("WashA").CreateMachine();  // as at every start: no move
    Frames(1);
    EXPECT_EQ(Live(), nullptr);
    Frames(3 * 60);
    Get<Machine>("WashB").CreateMachine();
    Frames(1);
    ASSERT_NE(Live(), nullptr);
    // The view looks at the machine from the follow's angle.
    const engine::Vector3 machine = Object("WashB").Position();
    const engine::Vector3 looked = Live()->ViewPosition() + Live()->ViewRotation() * engine::Vector3::Forward() *
                                                                Get<engine::CameraFollow>("Main Camera").distance;
    EXPECT_NEAR(looked.x, machine.x, 1.0f);
    EXPECT_EQ(Live()->ViewRotation().y, Get<engine::CameraFollow>("Main Camera").ViewRotation().y)
        << "same angle: the stick steers the same";
    Frames(3 * 60);
    EXPECT_EQ(Live(), nullptr) << "and back to the player";
}

// Opening the second room: its pile and purchase spot never show while the
// first room's end wall still stands, and the camera may look into it.
TEST_F(RoomCameraTest, TheNewRoomShowsOnlyOnceItsGeometryStands) {
    Frames(2 * 60);
    auto& follow = Get<engine::CameraFollow>("Main Camera");
    const float before = follow.boundsMax.x;
    Get<Machine>("Expand1").CreateMachine();
    for (int frame = 0; frame < 90; ++frame) {
        Frames(1);
        const bool roomShown = Object("Rooms/Room1").ActiveInHierarchy();
        if (Object("Stock2/PileB").ActiveInHierarchy() || Object("GroomA/Open").ActiveInHierarchy()) {
            EXPECT_TRUE(roomShown) << "frame " << frame << ": the new room's things stand outside the old wall";
        }
    }
    EXPECT_EQ(AllServices::Container().Single<IGameVariables>()->LevelNumber(), 2);
    EXPECT_GT(follow.boundsMax.x, before + 5) << "the view may now go into the new room";
}

}  // namespace
}  // namespace shopfloor::testing
