/*
 * Brings up SDL video, a window and its OpenGL context, then keeps size, minimised and close flags
 * up to date from events. Open runs in a fixed order: driver hint, video start, context
 * attributes, window, context, swap interval. PollEvents and WaitEvents pass an event to the
 * caller before Handle updates the flags, so the callback still sees the previous state.
 */
#include "engine/render/device/GameWindow.h"

#include <SDL.h>

#include <cstdlib>
#include <cstring>

#include "engine/render/device/GL.h"

namespace engine {

bool GameWindow::IsInvisibleVideoDriver(const std::string& driver) {
    return driver == "offscreen" || driver == "dummy";
}

std::unique_ptr<GameWindow> GameWindow::Open(const WindowSettings& settings, std::string& error) {
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        error = "no display (DISPLAY is not set)";
        return nullptr;
    }
    // Without a Wayland display SDL would try Wayland first anyway, and its
    // library complains on stderr; with DISPLAY alone, X11 is the one to try.
    // A driver the player names in SDL_VIDEODRIVER is used as named.
    const char* named = std::getenv("SDL_VIDEODRIVER");
    // SDL reads this hint while starting video, so it has to be set before the init call. An empty
    // SDL_VIDEODRIVER counts as not named.
    if ((!named || !*named) && !std::getenv("WAYLAND_DISPLAY")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        const char* display = std::getenv("DISPLAY");
        error = std::string("no display (SDL could not start its video") +
                (display ? std::string(" on DISPLAY=") + display : std::string()) + ": " + SDL_GetError() + ")";
        return nullptr;
    }
    // With a display SDL cannot reach, it may fall back to a driver that
    // shows nothing: that is no window a player can see.
    if (const char* driver = SDL_GetCurrentVideoDriver(); driver && IsInvisibleVideoDriver(driver)) {
        // The message is put together before video shuts down, while SDL's driver name is still
        // valid.
        error = std::string("no display (SDL's video driver is \"") + driver + "\", which shows nothing)";
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    // These attributes apply to windows and contexts made afterwards, so they come before
    // SDL_CreateWindow.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    // Multisampling happens in the renderer's own framebuffer.
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 0);

    // From here the object's destructor shuts video down, so the early returns below need no
    // cleanup of their own; the failures above have to do it themselves.
    std::unique_ptr<GameWindow> window(new GameWindow());
    window->_window =
        SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, settings.width,
                         settings.height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window->_window) {
        error = std::string("SDL could not open a window: ") + SDL_GetError();
        return nullptr;
    }
    window->_context = SDL_GL_CreateContext(window->_window);
    if (!window->_context) {
        error = std::string("no OpenGL 3.3 context: ") + SDL_GetError();
        return nullptr;
    }
    SDL_GL_MakeCurrent(window->_window, window->_context);
    // Acts on the current context, hence after SDL_GL_MakeCurrent. 1 waits for the vertical
    // retrace, 0 swaps at once.
    SDL_GL_SetSwapInterval(settings.vsync ? 1 : 0);
    window->RefreshSize();
    return window;
}

GameWindow::~GameWindow() {
    // Released in reverse order of creation. The checks cover an Open that failed halfway, with no
    // window or no context yet.
    if (_context) SDL_GL_DeleteContext(_context);
    if (_window) SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// Asks for pixels, not window units: on a high-DPI screen a 1280 wide window can be 2560 pixels
// wide.
void GameWindow::RefreshSize() { SDL_GL_GetDrawableSize(_window, &_width, &_height); }

void GameWindow::Handle(const SDL_Event& event) {
    if (event.type == SDL_QUIT) _closeRequested = true;
    // event.window is a union member that holds meaningful data for window events alone.
    if (event.type != SDL_WINDOWEVENT) return;
    switch (event.window.event) {
        case SDL_WINDOWEVENT_CLOSE: _closeRequested = true; break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: _minimised = true; break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_MAXIMIZED: _minimised = false; break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESIZED: RefreshSize(); break;
        default: break;
    }
}

void GameWindow::PollEvents(const std::function<void(const SDL_Event&)>& onEvent) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        // An empty std::function would throw here on the first event, so callers have to pass a
        // callable.
        onEvent(event);
        Handle(event);
    }
}

void GameWindow::WaitEvents(int timeoutMs, const std::function<void(const SDL_Event&)>& onEvent) {
    SDL_Event event;
    // The wait takes the first event off the queue, so it is handled here before the rest is
    // drained. On a timeout the callback isn't called.
    if (SDL_WaitEventTimeout(&event, timeoutMs)) {
        onEvent(event);
        Handle(event);
        PollEvents(onEvent);
    }
}

void GameWindow::SwapBuffers() { SDL_GL_SwapWindow(_window); }

}  // namespace engine
