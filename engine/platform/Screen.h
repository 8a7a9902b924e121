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

    // The rectangle of the picture that the HUD's widgets leave free, in
    // pixels from the bottom left corner: the follow camera centres the player
    // in it and the border arrows run along its edge. The window sets it from
    // its UI layout every frame; until then (and headless) it is the picture
    // above the reserved bottom. Always kept inside that picture.
    struct Area {
        float minX = 0, minY = 0, maxX = 0, maxY = 0;
        float CenterX() const { return (minX + maxX) * 0.5f; }
        float CenterY() const { return (minY + maxY) * 0.5f; }
    };
    static Area FreeArea();
    static void SetFreeArea(Area area);
    static void ClearFreeArea() { SetFreeArea({}); }
};

}  // namespace engine
