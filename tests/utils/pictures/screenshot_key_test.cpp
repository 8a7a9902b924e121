/*
 * Checks that pressing the 1 key requests numbered screenshots, using a fake capture that records
 * paths instead of writing images. Keys go into the world's input and take effect when the world
 * steps, so each test presses, steps and then reads the recorded paths.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/platform/ScreenCapture.h"
#include "engine/scene/World.h"
#include "utils/pictures/SimpleScreenshoter.h"

namespace shopfloor {
namespace {

struct FakeCapture : engine::ScreenCapture {
    std::vector<std::string> paths;
    void CaptureScreenshot(const std::string& path) override { paths.push_back(path); }
};

class ScreenshotKeyTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::ScreenCapture::Use(&capture);
        world.CreateObject("Screenshots")->AddComponent<SimpleScreenshoter>();
        // Gives the new component one frame before any key is pressed.
        world.Step(1.0f / 60);
    }
    // The fake is a member of this fixture, so the global pointer to it must be cleared before it
    // is destroyed.
    void TearDown() override { engine::ScreenCapture::Use(nullptr); }
    void Frame() { world.Step(1.0f / 60); }
    // The frame after the release matters: without it, a following press of the same key might not
    // count as new.
    void Tap(engine::Key key) {
        world.GetInput().PressKey(key);
        Frame();
        world.GetInput().ReleaseKey(key);
        Frame();
    }

    FakeCapture capture;
    engine::World world;
};

TEST_F(ScreenshotKeyTest, EachPressOfOneSavesTheNextNumberedScreenshot) {
    engine::Screen::SetSize(1080, 1920);
    Tap(engine::Key::Alpha1);
    // Held for several frames: still one screenshot.
    world.GetInput().PressKey(engine::Key::Alpha1);
    for (int i = 0; i < 5; ++i) Frame();
    world.GetInput().ReleaseKey(engine::Key::Alpha1);
    Frame();
    Tap(engine::Key::Alpha2);
    EXPECT_EQ(capture.paths, (std::vector<std::string>{"Screenshots/1080x1920_0.png", "Screenshots/1080x1920_1.png"}));
    EXPECT_EQ(SimpleScreenshoter::index, 2);

    // A second screenshoter shares the counter; the path follows the screen size.
    world.CreateObject("More")->AddComponent<SimpleScreenshoter>();
    engine::Screen::SetSize(1280, 720);
    Frame();
    // Both screenshoters react to this press and take numbers 2 and 3 from the shared counter, so
    // the last path ends in _3 and the counter stands at 4.
    Tap(engine::Key::Alpha1);
    EXPECT_EQ(capture.paths.back(), "Screenshots/1280x720_3.png");
    EXPECT_EQ(SimpleScreenshoter::index, 4);
}

TEST(ScreenCapture, WithoutAWindowARequestIsAWarningNamingThePath) {
    engine::LogCapture log;
    engine::ScreenCapture::Capture("Screenshots/1280x720_0.png");
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "Screenshots/1280x720_0.png not written"), 1);
}

}  // namespace
}  // namespace shopfloor
