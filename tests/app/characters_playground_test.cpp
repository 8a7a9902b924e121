#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "app/CharactersPlaygroundDrivers.h"
#include "app/GameSession.h"
#include "engine/core/Log.h"
#include "gamelogic/machines/stations/CashClientService.h"
#include "tests/support/TestSupport.h"

namespace shopfloor {
namespace {

// Two minutes of the playground, headless: clients are washed or massaged with
// the boxes the assistant brings, pay at the worked and the automated desk,
// and walk out, while the money is collected into coins.
TEST(CharactersPlayground, ClientsAreServedAndPayAndTheMoneyBecomesCoins) {
    engine::LogCapture log;
    SessionSettings settings;
    settings.assets = SHOPFLOOR_DEFAULT_ASSETS;
    settings.mainScene = "CharactersPlayground";
    GameSession session(settings);
    std::map<std::string, int> paidAt;
    bool hooked = false;
    for (int frame = 0; frame < 120 * 60; ++frame) {
        session.Step(1.0f / 60);
        engine::Scene* scene = session.World().FindScene("CharactersPlayground");
        if (!scene || hooked) continue;
        for (const char* desk : {"CashDesk", "CashDeskAuto"}) {
            scene->Find(desk)->GetComponent<CashClientService>()->ClientPaidEvent.Add(
                [&paidAt, desk](Client*) { ++paidAt[desk]; });
        }
        hooked = true;
    }
    ASSERT_TRUE(hooked);
    const nlohmann::ordered_json summary = session.Summary();
    const int served = summary["clients_served"].get<int>();
    const int coins = summary["coins"].get<int>();
    EXPECT_GE(served, 10) << summary.dump();
    EXPECT_EQ(summary["errors"], 0);
    EXPECT_GE(paidAt["CashDesk"], 1) << "the desk worked by the stand-in worker";
    EXPECT_GE(paidAt["CashDeskAuto"], 1) << "the automated desk";
    EXPECT_EQ(paidAt["CashDesk"] + paidAt["CashDeskAuto"], served);
    // Every payment is worth 2; at most two full piles of 10 are still uncollected.
    EXPECT_EQ(coins % 2, 0);
    EXPECT_LE(coins, 2 * served);
    EXPECT_GE(coins, 2 * (served - 20));
    EXPECT_GT(summary["clients"].get<int>(), 0);
    EXPECT_EQ(summary["clients_left_unserved"], 0) << "the queues keep up with the spawner";

    auto* spawner = session.World().FindObjectOfType<PlaygroundClientSpawner>();
    ASSERT_NE(spawner, nullptr);
    EXPECT_GT(spawner->SpawnedCount() - spawner->LiveClients(), served / 2)
        << "paid clients walked out and were removed";
    EXPECT_GT(log.Count(engine::LogLevel::Info, "Service: Washer - client instruction - move to cash"), 0);
    EXPECT_GT(log.Count(engine::LogLevel::Info, "Service: Masseur - client instruction - move to cash"), 0);
}

// With neither cash queue built, every served client walks out without paying
// and the summary counts it as left unserved.
TEST(CharactersPlayground, ClientsWithoutACashQueueLeaveUnpaidAndAreCounted) {
    testsupport::TempDir dir;
    std::filesystem::copy(SHOPFLOOR_DEFAULT_ASSETS, dir.Path(), std::filesystem::copy_options::recursive);
    const std::filesystem::path file = dir / "scenes/CharactersPlayground.json";
    nlohmann::json scene = nlohmann::json::parse(std::ifstream(file));
    for (auto& object : scene["objects"]) {
        if (object.value("template", "") == "Stations/CashDesk") object["overrides"]["Queue"] = {{"active", false}};
    }
    std::ofstream(file) << scene.dump();

    SessionSettings settings;
    settings.assets = dir.Path();
    settings.mainScene = "CharactersPlayground";
    GameSession session(settings);
    for (int frame = 0; frame < 90 * 60; ++frame) session.Step(1.0f / 60);
    const nlohmann::ordered_json summary = session.Summary();
    EXPECT_EQ(summary["clients_served"], 0);
    EXPECT_EQ(summary["errors"], 0);
    EXPECT_EQ(summary["coins"], 0);
    EXPECT_GE(summary["clients_left_unserved"].get<int>(), 5) << summary.dump();
}

}  // namespace
}  // namespace shopfloor
