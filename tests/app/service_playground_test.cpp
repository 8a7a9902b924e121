/*
 * Plays the service playground scene without a window and checks that its four stations go on
 * serving while clients leave. Each station's status event feeds a counter, and the director gives
 * the numbers of clients spawned and gone. The totals are judged only after the last frame.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "app/GameSession.h"
#include "app/ServicePlaygroundDirector.h"
#include "engine/core/Log.h"
#include "gamelogic/machines/stations/CustomClientService.h"
#include "tests/support/TestSupport.h"

namespace shopfloor {
namespace {

// Clients come in turn for the four services, are served from stocked
// stations, find the cash desk not built and walk out.
TEST(ServicePlayground, EveryStationKeepsServingAndEveryClientFindsItsWayOut) {
    // Declared before the session, so it is already there while the session is being built.
    engine::LogCapture log;
    SessionSettings settings;
    settings.assets = SHOPFLOOR_DEFAULT_ASSETS;
    settings.mainScene = "ServicePlayground";
    GameSession session(settings);

    std::map<std::string, int> served;
    ServicePlaygroundDirector* director = nullptr;
    // 7200 steps of 1/60 second make two minutes of game time.
    for (int frame = 0; frame < 120 * 60; ++frame) {
        session.Step(1.0f / 60);
        engine::Scene* scene = session.World().FindScene("ServicePlayground");
        // The scene may not be there in the first frames. Once the director is found the handlers
        // are not added again, which would count each service twice.
        if (!scene || director) continue;
        director = scene->Find("Director")->GetComponent<ServicePlaygroundDirector>();
        for (const char* name : {"WashA", "GroomA", "MassageA", "TrainA"}) {
            scene->Find(name)->GetComponent<CustomClientService>()->ProcessingStatusChangeEvent.Add(
                [&served, name](bool processing) { served[name] += processing ? 0 : 1; });
        }
    }
    ASSERT_NE(director, nullptr);
    for (const char* name : {"WashA", "GroomA", "MassageA", "TrainA"}) EXPECT_GE(served[name], 4) << name;
    EXPECT_GE(director->Gone(), 16);
    // The difference is the clients still inside, so a growing jam fails here.
    EXPECT_LE(director->Spawned() - director->Gone(), 14);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
    EXPECT_EQ(session.ErrorCount(), 0) << session.FirstError();
}

}  // namespace
}  // namespace shopfloor
