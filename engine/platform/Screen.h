#pragma once
// The size of the screen the game is shown on, in pixels: the current
// runtime's. The window sets it when it opens and on every resize; headless
// runs keep the default or the size they were given.
namespace engine {

class Screen {
public:
    static constexpr int kDefaultWidth = 1280;
    static constexpr int kDefaultHeight = 720;

    static int Width();
    static int Height();
    static void SetSize(int width, int height);
    static void ResetSize() { SetSize(kDefaultWidth, kDefaultHeight); }
    // Pixels along the bottom edge that an overlay takes (a banner ad): the
    // main camera's picture stands above them. Never more than the screen
    // leaves for the picture (at least one line).
    static int ReservedBottom();
    static void SetReservedBottom(int pixels);
};

}  // namespace engine
