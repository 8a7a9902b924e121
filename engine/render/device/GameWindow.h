#pragma once
// The desktop window: an SDL window with an OpenGL 3.3 core context. It turns
// SDL's events into window state and hands input events to the caller.
#include <functional>
#include <memory>
#include <string>

union SDL_Event;
struct SDL_Window;

namespace engine {

struct WindowSettings {
    int width = 1280;
    int height = 720;
    std::string title = "Shopfloor";
    bool vsync = true;
};

class GameWindow {
public:
    // Opens the window, or returns nullptr and sets `error` when there is no
    // display or no OpenGL 3.3 context can be made.
    static std::unique_ptr<GameWindow> Open(const WindowSettings& settings, std::string& error);
    // SDL's drivers that open no window a player sees ("offscreen", "dummy").
    static bool IsInvisibleVideoDriver(const std::string& driver);
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    // Reads every pending event; `onEvent` sees each one first.
    void PollEvents(const std::function<void(const SDL_Event&)>& onEvent);
    // Blocks until an event arrives or the timeout passes (used while minimised).
    void WaitEvents(int timeoutMs, const std::function<void(const SDL_Event&)>& onEvent);
    void SwapBuffers();

    bool CloseRequested() const { return _closeRequested; }
    bool Minimised() const { return _minimised; }
    // Drawable size in pixels.
    int Width() const { return _width; }
    int Height() const { return _height; }
    SDL_Window* Handle() const { return _window; }
    void* Context() const { return _context; }

private:
    GameWindow() = default;
    void Handle(const SDL_Event& event);
    void RefreshSize();

    SDL_Window* _window = nullptr;
    void* _context = nullptr;
    int _width = 0;
    int _height = 0;
    bool _closeRequested = false;
    bool _minimised = false;
};

}  // namespace engine
