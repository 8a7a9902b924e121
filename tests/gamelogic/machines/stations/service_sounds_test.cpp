// The sound a station makes as it starts serving a client.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundEffectSynth.h"
#include "gamelogic/clients/ClientQueuesManager.h"
#include "gamelogic/machines/stations/ServiceProcessingFXs.h"
#include "gamelogic/machines/stations/WashingClientService.h"
#include "infrastructure/saveload/RavoTool.h"
#include "tests/gamelogic/TemplateShopFixture.h"

namespace shopfloor::testing {
namespace {

// A washing station at (0, 0, 6) with a 1 s processing time, and a camera
// above the floor looking straight down at (cameraX, 0, 6).
std::string StationAndCamera(float cameraX) {
    // The camera looks straight down, so the point it looks at has the camera's own x and z. With
    // the station at x = 0, the distance between them is the absolute value of cameraX.
    return R"({"template": "Stations/WashingStation", "name": "WashA", "position": [0, 0, 6],
               "overrides": {"Upgrades#ServiceProcessingTimeChanger": {"_processingTimeByLevelValues": [1, 1, 1, 1, 1, 1]}}},
            {"name": "Queues", "position": [0, 0, -2], "components": [{"type": "ClientQueuesManager",
              "_serviceType": "WASH", "_customerServiceLocations": ["WashA/Queue"], "_clientPoint": "Queues"}]},
            {"name": "Eye", "position": [)" +
           std::to_string(cameraX) + R"(, 12, 6], "rotation": [90, 0, 0], "components": [{"type": "Camera"}]})";
}

class ServiceSoundsTest : public TemplateShopTest {
protected:
    WashingClientService& Wash() { return Get<WashingClientService>("WashA"); }
    engine::AudioSource& Speaker() { return Get<engine::AudioSource>("WashA/ProcessingFx"); }
    // The list is a history that keeps growing during a test, so the tests compare its size before
    // and after.
    std::vector<std::string> Heard() { return Speaker().OneShotClips(); }
    // A client starting (and ending) service, as the service announces it.
    void Serve() {
        // Raises the event directly, with no client or box involved. No time passes between the
        // two calls, and the second must add no sound.
        Wash().ProcessingStatusChangeEvent.Raise(true);
        Wash().ProcessingStatusChangeEvent.Raise(false);
    }
};

TEST_F(ServiceSoundsTest, AClientStartingServicePlaysTheStationsSoundOnce) {
    Load(StationAndCamera(0));
    Frame();
    EXPECT_TRUE(Heard().empty()) << "an idle station is silent";
    AddBox(Get<ItemsCollection>("WashA/InStack"));
    Client& client = Spawn("Client", {0, 0, -4});
    Frame();
    // This scene has no cash desk, so the same manager fills both roles; the test is over once
    // processing ends.
    client.Initialize(&Get<ClientQueuesManager>("Queues"), &Get<ClientQueuesManager>("Queues"), {0, 0, -8});
    Get<ClientQueuesManager>("Queues").AddClient(&client);
    ASSERT_TRUE(RunUntil([&] { return Wash().IsProcessing(); }));
    EXPECT_EQ(Heard(), (std::vector<std::string>{"Wash"}));
    EXPECT_EQ(Speaker().OneShotVolumes(), (std::vector<float>{1.0f})) << "the station the camera looks at";
    ASSERT_TRUE(RunUntil([&] { return !Wash().IsProcessing(); }));
    EXPECT_EQ(Heard().size(), 1u) << "the end of service makes no sound";
}

// The sounds fall at 0 s and 2.25 s. The start at 1.5 s is dropped and must not restart the gap,
// or the one at 2.25 s, just 0.75 s later, would be dropped too.
TEST_F(ServiceSoundsTest, PlaysAtMostOnceInTheGapAndNotAtAllWithEffectsSwitchedOff) {
    Load(StationAndCamera(0));
    Frame();
    Serve();
    Seconds(1.5f);
    Serve();
    EXPECT_EQ(Heard().size(), 1u) << "a second client 1.5 s later is not heard again";
    Seconds(0.75f);
    Serve();
    EXPECT_EQ(Heard().size(), 2u) << "past 2 s since the last sound";

    RavoTool::SetVertial(false);
    // Waits well past the 2 s gap, so that the silence can come from the switch alone.
    Seconds(3);
    Serve();
    EXPECT_EQ(Heard().size(), 2u);
    RavoTool::SetVertial(true);
    // No time has passed since the silenced start, so this one would be dropped if that start had
    // counted as a sound.
    Serve();
    EXPECT_EQ(Heard().size(), 3u) << "a silenced start does not hold the gap";
}

TEST_F(ServiceSoundsTest, FadesWithTheDistanceFromWhereTheCameraLooks) {
    Load(StationAndCamera(0));
    Frame();
    struct Case {
        float cameraX;
        float volume;  // 0: nothing played
    };
    // Full within 6 m of the look point, silent from 10 m.
    for (const Case c : {Case{0, 1}, {5.5f, 1}, {8, 0.5f}, {-9, 0.25f}, {12, 0}, {-30, 0}}) {
        // Between 6 m and 10 m the volume falls in a straight line: at 8 m it is (10 - 8) / 4 =
        // 0.5, at 9 m 0.25. Negative positions show that distance counts, not direction.
        SCOPED_TRACE(c.cameraX);
        Object("Eye").SetLocalPosition({c.cameraX, 12, 6});
        // Longer than the 2 s gap, so the sound of the case before cannot suppress this one.
        Seconds(2.5f);
        const size_t before = Heard().size();
        Serve();
        // Leaves before the volume check, since the last recorded volume would still belong to an
        // earlier case.
        if (c.volume == 0) {
            EXPECT_EQ(Heard().size(), before) << "no silent one-shot";
            continue;
        }
        ASSERT_EQ(Heard().size(), before + 1);
        EXPECT_NEAR(Speaker().OneShotVolumes().back(), c.volume, 1e-4f);
    }
}

TEST_F(ServiceSoundsTest, EachServiceHasASoundOfItsOwn) {
    Load("");
    std::set<std::string> clips;
    for (const char* station : {"WashingStation", "GroomingStation", "MassageStation", "TrainingStation", "HairStation",
                                "SaunaStation", "YogaStation"}) {
        SCOPED_TRACE(station);
        // The templates are built straight into an empty scene, with no queues or clients, because
        // the check reads their sound settings and plays nothing.
        auto object = assets.BuildTemplate(world, std::string("Stations/") + station);
        engine::SceneObject* root = world.AttachRoot(std::move(object), world.ActiveScene());
        const auto* fx =
            testsupport::FindComponent<ServiceProcessingFXs>(world, root->Path() + "/ProcessingFx").Sound();
        ASSERT_NE(fx, nullptr);
        EXPECT_TRUE(engine::SoundEffectSynth::Makes(fx->clip)) << fx->clip;
        // The sound is started by the service event as a one-shot, so it must neither repeat nor
        // start by itself when the object wakes.
        EXPECT_FALSE(fx->loop);
        EXPECT_FALSE(fx->playOnAwake);
        clips.insert(fx->clip);
    }
    // The set drops duplicates, so seven entries for seven stations mean that no two share a clip.
    // A station added to the list above raises this number.
    EXPECT_EQ(clips.size(), 7u);
}

}  // namespace
}  // namespace shopfloor::testing
