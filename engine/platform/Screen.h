#pragma once
// The size of the screen the game is shown on, in pixels. The window sets it
// when it opens and on every resize; headless runs keep the default.
namespace engine {

class Screen {
public:
    static constexpr int kDefaultWidth = 1280;
    static constexpr int kDefaultHeight = 720;

    static int Width() { return Size().width; }
    static int Height() { return Size().height; }
    static void SetSize(int width, int height) {
        Size().width = width > 0 ? width : 1;
        Size().height = height > 0 ? height : 1;
    }
    static void ResetSize() { SetSize(kDefaultWidth, kDefaultHeight); }

private:
    struct Pixels {
        int width = kDefaultWidth;
        int height = kDefaultHeight;
    };
    static Pixels& Size() {
        static Pixels size;
        return size;
    }
};

}  // namespace engine
