#include <gtest/gtest.h>

#include "engine/render/CameraImpulse.h"
#include "gamelogic/room/LevelRoomChanger.h"
#include "tests/support/ShopFixture.h"

namespace shopfloor::testing {
namespace {

class RoomShakeTest : public ShopFixture {};

// The scene names the camera's impulse; moving into the next room shakes it,
// a level that stays in the same room does not.
TEST_F(RoomShakeTest, MovingIntoTheNextRoomShakesTheCameraNamedInTheScene) {
    Load(R"([
      {"name": "Camera", "components": [{"type": "Camera"}, {"type": "CameraImpulse", "duration": 0.4}]},
      {"name": "Rooms", "components": [
        {"type": "LevelRoomChanger", "_roomView": "Rooms", "_roomsGeometrys": ["Rooms/Room0", "Rooms/Room1"], "_impulse": "Camera"},
        {"type": "Animator", "parameters": {"integers": {"RoomId": 0}}}],
       "children": [{"name": "Room0"}, {"name": "Room1"}]}
    ])");
    Frames(3);
    auto& impulse = Get<engine::CameraImpulse>("Camera");
    EXPECT_FALSE(impulse.IsShaking()) << "the stored level's room shows without a shake";
    gameVariables->IterateLevelNumber();
    EXPECT_TRUE(impulse.IsShaking());
    Frames(60);
    EXPECT_FALSE(impulse.IsShaking());
    gameVariables->IterateLevelNumber();  // level 3: still the last room
    EXPECT_FALSE(impulse.IsShaking());
}

}  // namespace
}  // namespace shopfloor::testing
