// The shop's sound effects, heard through the main scene's effects source.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/GameSession.h"
#include "engine/audio/AudioSource.h"
#include "engine/store/Prefs.h"
#include "gamelogic/machines/unlocking/Machine.h"
#include "infrastructure/events/EventManager.h"
#include "infrastructure/saveload/IGameVariables.h"
#include "infrastructure/saveload/RavoTool.h"
#include "infrastructure/services/AllServices.h"
#include "tests/support/MainSceneFixture.h"
#include "tests/support/TestSupport.h"

namespace shopfloor::testing {
namespace {

// Effects are judged by the list of one-shot clips that the Sounds source has played. The list
// grows through a session, so tests look at its last entry or its size.
class GameSoundsTest : public MainSceneFixture {
protected:
    // A session on the test's save, so that a second one finds the first's settings.
    void Boot() {
        SessionSettings settings;
        // The directory belongs to the fixture and outlives each session, so a second Boot in the
        // same test opens the same file.
        settings.save = dir / "save.db";
        MainSceneFixture::Boot(settings);
        Frames(3 * 60);  // past the start, when built machines announce themselves again
        // Looked up at each Boot, because the source belongs to the session just started.
        sounds = &Get<engine::AudioSource>("Sounds");
    }
    std::vector<std::string> Heard() { return sounds->OneShotClips(); }
    IGameVariables& Variables() { return *AllServices::Container().Single<IGameVariables>(); }

    testsupport::TempDir dir;
    engine::AudioSource* sounds = nullptr;
};

// Each action is checked at once, with no frame run in between, so the sound must start within the
// call itself.
TEST_F(GameSoundsTest, CoinsBuildingAndLevellingUpEachHaveTheirSound) {
    Boot();
    EXPECT_TRUE(Heard().empty()) << "a quiet start";
    Variables().AddCoins(50);
    EXPECT_EQ(Heard(), (std::vector<std::string>{"Coin"}));
    Variables().TrySpendCoins(10);
    EXPECT_EQ(Heard().back(), "Pay");
    testsupport::FindComponent<Machine>(session->World(), "WashA").CreateMachine();
    EXPECT_EQ(Heard().back(), "Build");
    Variables().IterateLevelNumber();
    EXPECT_EQ(Heard().back(), "LevelUp");
    Variables().AddCoins(1);
    // The four are Coin, Pay, Build and LevelUp. No simulated time has passed since the first
    // coin, so this one adds nothing.
    EXPECT_EQ(Heard().size(), 4u) << "a second coin at once does not play again";
}

TEST_F(GameSoundsTest, TheVibrationAndSoundSwitchSilencesTheEffects) {
    Boot();
    RavoTool::SetVertial(false);
    Variables().AddCoins(50);
    EXPECT_TRUE(Heard().empty());
    RavoTool::SetVertial(true);
    Frames(10);
    Variables().AddCoins(50);
    EXPECT_EQ(Heard(), (std::vector<std::string>{"Coin"}));
}

TEST_F(GameSoundsTest, MusicSwitchedOffStartsMutedAndTheSwitchMutesAndUnmutesItInPlay) {
    Boot();
    auto* music = &testsupport::FindComponent<engine::AudioSource>(session->World(), "Music");
    // Together with the 3 s inside Boot this makes 6 s, past the music's entry.
    Frames(3 * 60);  // the music comes in 5 s after the start
    EXPECT_FALSE(music->mute);
    EventManager::Instance().DispatchClientEvent(ClientEventType::TurnOffMusic);
    EXPECT_TRUE(music->mute);
    EventManager::Instance().DispatchClientEvent(ClientEventType::TurnOnMusic);
    EXPECT_FALSE(music->mute);
    // The setting is changed before the second Boot, which must read it at its start. The music
    // pointer belongs to the first session, so the source is looked up again.
    RavoTool::SetSound(false);
    Boot();
    EXPECT_TRUE(testsupport::FindComponent<engine::AudioSource>(session->World(), "Music").mute);
}

}  // namespace
}  // namespace shopfloor::testing
