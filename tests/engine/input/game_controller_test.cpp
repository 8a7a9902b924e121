/*
 * Drives the button focus, the click handlers, the joystick axis and the Escape key the way a pad
 * would. A scene of stacked canvases is stepped, laid out and handed to the focus, and the tests
 * read which button holds the focus and which names the clicks left behind. One test calls the
 * focus directly and one the stick conversion; the last sends a virtual SDL pad's events through
 * the controllers object and reads the results after the frame that follows.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/input/device/GameControllers.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiFocus.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/UiRect.h"

namespace engine {
namespace {

// A HUD with one button under a panel: a backdrop over the whole screen and
// three buttons in a column, the last named as a close button.
class PanelFixture : public ::testing::Test {
protected:
    SceneObject* Canvas(const char* name, int order) {
        SceneObject* object = world.CreateObject(name);
        object->AddComponent<UiCanvas>()->sortingOrder = order;
        return object;
    }
    // Both anchors sit at the parent's centre, so the offset counts from there, with y growing
    // upwards: {0, 100} is above {0, 0}. The click handler keeps the pointer, not the text, so the
    // name must outlive the button; the string literals passed here do.
    UiButton* Button(const char* name, SceneObject* parent, Vector2 offset, Vector2 size) {
        SceneObject* object = world.CreateObject(name, parent);
        auto* rect = object->AddComponent<UiRect>();
        rect->anchorMin = rect->anchorMax = {0.5f, 0.5f};
        rect->offset = offset;
        rect->size = size;
        auto* button = object->AddComponent<UiButton>();
        button->onClick.Add([this, name] { clicks.emplace_back(name); });
        return button;
    }
    // The order matters: the step brings the scene up to date, the layout is made from that scene,
    // and the focus chooses from that layout. After a change to the scene, call it again before
    // asking the focus.
    void Build() {
        world.Step(1.0f / 60);
        layout.Build(world, Camera::Main(), 1280, 720);
        focus.Refresh(layout);
    }

    // Declared first because the initialisers below create objects in it, in declaration order, so
    // a canvas must come before the buttons that name it as parent.
    World world;
    SceneObject* hud = Canvas("Hud", 10);
    UiButton* settings = Button("Settings", hud, {560, 300}, {120, 60});
    SceneObject* panel = Canvas("Panel", 30);
    // Above the panel, but put away off the screen.
    SceneObject* putAway = Canvas("MessageBox", 31);
    UiButton* away = Button("Ok", putAway, {32000, 0}, {150, 60});
    UiButton* backdrop = Button("Backdrop", panel, {0, 0}, {4000, 4000});
    UiButton* music = Button("Music", panel, {0, 100}, {150, 60});
    UiButton* language = Button("Language", panel, {0, 0}, {150, 60});
    UiButton* close = Button("BtnClose", panel, {200, 180}, {56, 56});
    std::vector<std::string> clicks;
    UiLayout layout;
    UiFocus focus;
};

// Music is at {0, 100}, Language at {0, 0} and the close button at {200, 180}. From Music, Right
// finds the close button although it is also 80 higher; a move with nothing further that way
// leaves the focus where it is, as the second Down and the second Left show.
TEST_F(PanelFixture, TheFocusWalksTheTopPanelsButtonsAndShowsOnceUsed) {
    Build();
    EXPECT_EQ(focus.Focused(), music) << "the panel's first button, the backdrop passed over";
    EXPECT_FALSE(focus.ShownRect(layout)) << "hidden until the controller is used";
    focus.Move(UiFocus::Direction::Down, layout);
    EXPECT_EQ(focus.Focused(), music) << "the first press shows where it is";
    ASSERT_TRUE(focus.ShownRect(layout));
    const struct {
        UiFocus::Direction way;
        UiButton* lands;
    } walk[] = {{UiFocus::Direction::Down, language}, {UiFocus::Direction::Down, language},
                {UiFocus::Direction::Up, music},      {UiFocus::Direction::Right, close},
                {UiFocus::Direction::Left, music},    {UiFocus::Direction::Left, music}};
    for (const auto& step : walk) {
        focus.Move(step.way, layout);
        EXPECT_EQ(focus.Focused(), step.lands) << step.lands->GetSceneObject().Name();
    }
    EXPECT_TRUE(focus.Press(layout));
    EXPECT_TRUE(focus.Back(layout));
    EXPECT_EQ(clicks, (std::vector<std::string>{"Music", "BtnClose"}));

    // The panel closes: the HUD is worked, the settings button takes the focus.
    panel->SetActive(false);
    Build();
    EXPECT_EQ(focus.Focused(), settings);
    EXPECT_FALSE(focus.Back(layout)) << "the HUD has no close button";
    focus.Hide();
    EXPECT_FALSE(focus.ShownRect(layout)) << "the pointer took over";
    EXPECT_FALSE(focus.Press(layout)) << "a press after the pointer shows the focus, it does not click";
    EXPECT_EQ(clicks.size(), 2u);
}

TEST(GameControllerStick, TheStickSteersLikeTheJoystickWithADeadZone) {
    // The expected values fit a dead zone of 0.2 with the rest stretched to the full range: -16384
    // is -0.5, and (0.5 - 0.2) / 0.8 = 0.375. SDL's y grows downwards, so the sign flips, and a
    // full diagonal is cut to length 1, or 0.7071 a side.
    const struct {
        int x, y;
        Vector2 axis;
    } cases[] = {{0, 0, {0, 0}},           {3000, -3000, {0, 0}}, {32767, 0, {1, 0}},
                 {0, -32768, {0, 1}},      {0, 32767, {0, -1}},   {32767, 32767, {0.7071f, -0.7071f}},
                 {-16384, 0, {-0.375f, 0}}};
    for (const auto& c : cases) {
        const Vector2 axis = GameControllers::StickAxis(c.x, c.y);
        EXPECT_NEAR(axis.x, c.axis.x, 1e-3) << c.x << "," << c.y;
        EXPECT_NEAR(axis.y, c.axis.y, 1e-3) << c.x << "," << c.y;
    }
}

// SDL's virtual joystick, plugged in while the game runs, as a player's pad.
class VirtualPad : public PanelFixture {
protected:
    void SetUp() override {
        SDL_SetHint(SDL_HINT_JOYSTICK_HIDAPI, "0");
        controllers = std::make_unique<GameControllers>();
        Build();
    }
    // The pad goes first and the pump after it, so the removal event is handled while the
    // controllers object still exists. A test that unplugs by hand resets both members, and these
    // checks then skip the work.
    void TearDown() override {
        if (joystick) SDL_JoystickClose(joystick);
        if (index >= 0) SDL_JoystickDetachVirtual(index);
        Pump();
        controllers.reset();
    }
    void Plug() {
        SDL_VirtualJoystickDesc desc{};
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
        desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        desc.name = "Test pad";
        index = SDL_JoystickAttachVirtualEx(&desc);
        ASSERT_GE(index, 0) << SDL_GetError();
        joystick = SDL_JoystickOpen(index);
        ASSERT_TRUE(joystick) << SDL_GetError();
        Pump();
    }
    // What the window's event loop does: every event to the controllers, then a frame.
    void Pump() {
        // Virtual axis and button states become events only in this update, so it must run before
        // polling.
        SDL_JoystickUpdate();
        SDL_Event event;
        while (SDL_PollEvent(&event)) controllers->Feed(event, world.GetInput(), focus, layout);
        Build();
    }
    void Stick(int x, int y) {
        SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTX, static_cast<Sint16>(x));
        SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTY, static_cast<Sint16>(y));
        Pump();
    }
    // Press and release need a pump each: set back to back, the second state would overwrite the
    // first before an update saw it.
    void Tap(SDL_GameControllerButton button) {
        SDL_JoystickSetVirtualButton(joystick, button, 1);
        Pump();
        SDL_JoystickSetVirtualButton(joystick, button, 0);
        Pump();
    }

    std::unique_ptr<GameControllers> controllers;
    int index = -1;
    SDL_Joystick* joystick = nullptr;
};

TEST_F(VirtualPad, APluggedInPadSteersWorksThePanelAndOpensTheSettings) {
    EXPECT_EQ(controllers->Count(), 0);
    Plug();
    ASSERT_EQ(controllers->Count(), 1) << "hot-plugged";

    Stick(0, -32768);  // pushed up
    EXPECT_NEAR(world.GetInput().JoystickAxis().y, 1.0f, 1e-3);
    EXPECT_NEAR(world.GetInput().JoystickAxis().x, 0.0f, 1e-3);
    Stick(32767, 0);
    EXPECT_NEAR(world.GetInput().JoystickAxis().x, 1.0f, 1e-3);
    Stick(1000, 500);  // let go: back in the dead zone
    EXPECT_EQ(world.GetInput().JoystickAxis().x, 0.0f);
    // A resting stick leaves the joystick to the pointer.
    world.GetInput().SetJoystick({0.5f, 0.5f});
    Stick(1200, 400);
    EXPECT_EQ(world.GetInput().JoystickAxis().x, 0.5f);

    Tap(SDL_CONTROLLER_BUTTON_DPAD_DOWN);  // shows the focus on the first button
    Tap(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    EXPECT_EQ(focus.Focused(), language);
    Tap(SDL_CONTROLLER_BUTTON_A);
    Tap(SDL_CONTROLLER_BUTTON_B);
    EXPECT_EQ(clicks, (std::vector<std::string>{"Language", "BtnClose"}));

    // Held rather than tapped: GetKeyDown must be read in the frame of the press, and Tap would
    // already have run the release.
    SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_START, 1);
    Pump();
    EXPECT_TRUE(world.GetInput().GetKeyDown(Key::Escape)) << "Start is Escape: the settings";
    SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_START, 0);
    Pump();
    EXPECT_FALSE(world.GetInput().GetKey(Key::Escape));

    // Unplugged while steering: the player stops.
    Stick(0, 32767);
    EXPECT_LT(world.GetInput().JoystickAxis().y, -0.9f);
    SDL_JoystickClose(joystick);
    joystick = nullptr;
    SDL_JoystickDetachVirtual(index);
    index = -1;
    Pump();
    EXPECT_EQ(controllers->Count(), 0);
    // The stick was never centred, so the zero comes from the removal.
    EXPECT_EQ(world.GetInput().JoystickAxis().y, 0.0f);
}

}  // namespace
}  // namespace engine
