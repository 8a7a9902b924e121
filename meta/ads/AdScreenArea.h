#pragma once
// Where the simulated ads sit on the screen while they show, in screen pixels
// from the bottom edge: the banner's strip and the big native ad's top. The
// banner's strip is also the screen's reserved bottom (engine::Screen), which
// the 3D view keeps out of; AdFreeArea keeps the HUD and the panels clear.
namespace shopfloor {

class AdScreenArea {
public:
    static float Banner() { return _banner; }
    static float BigNative() { return _bigNative; }
    static void SetBanner(float top);
    static void SetBigNative(float top) { _bigNative = top > 0 ? top : 0; }
    // A new session: no ad on screen.
    static void Reset();

private:
    static inline float _banner = 0;
    static inline float _bigNative = 0;
};

}  // namespace shopfloor
