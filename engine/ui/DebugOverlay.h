#pragma once
// The immediate-mode overlay of developer tools: once a frame the window
// asks every enabled drawer of the world to describe its boxes (a title and
// lines of text), and draws them with Dear ImGui over the game. Headless
// nothing asks. Drawers are components that add themselves while enabled.
#include <string>
#include <vector>

namespace engine {

class Component;
class World;
class DebugOverlay;
class UiLayout;

class DebugOverlayDrawer {
public:
    virtual ~DebugOverlayDrawer() = default;
    // Called on every pass of the overlay: add boxes to `overlay`.
    virtual void OnGUI(DebugOverlay& overlay) = 0;
};

class DebugOverlay {
public:
    struct Box {
        std::string title;
        std::vector<std::string> lines;
    };

    // `component` is the drawer's own component: it decides the world it belongs to.
    static void Add(DebugOverlayDrawer* drawer, const Component* component);
    static void Remove(DebugOverlayDrawer* drawer, const Component* component);

    // Clears the boxes and asks every drawer of `world` for its boxes.
    void Pass(const World& world);
    // Adds a box with one line of text (an ImGui label box).
    void TextBox(std::string title, std::string text) { _boxes.push_back({std::move(title), {std::move(text)}}); }
    const std::vector<Box>& Boxes() const { return _boxes; }

    // The boxes stack down the right edge from here (screen pixels from the
    // top): below the buttons of the screen's top right corner (settings,
    // daily reward), so they hide none of the HUD.
    static float ColumnTop(const UiLayout& layout, int screenWidth, int screenHeight);
    static constexpr float Margin = 12;

private:
    std::vector<Box> _boxes;
};

}  // namespace engine
