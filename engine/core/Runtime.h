#pragma once
// The engine's state for one run: the save store behind Prefs, the screen
// size, the platform flags, network reachability, the random source, the log
// sinks, the haptics backend, the clock pin, the audio clips, the screen
// capture, the data folder's override, and the lists that engine components
// keep of themselves (cameras, lights, renderers, audio sources, ...). Its owner (GameSession, a test, a
// benchmark) makes one and it is current until it goes; the facades
// (Prefs::Store, Random::Range, Screen::Width, ...) forward to the current one
// and throw std::logic_error when there is none. A runtime made while another
// is current replaces it until it goes (a session in a test): it starts fresh,
// but its log lines also reach the sinks of the one it replaced, and it reads
// that one's clock pin unless it pins its own.
//
// A world belongs to the runtime current when it was made (World::GetRuntime);
// components register in their world's runtime, so they leave the same list
// they joined whichever runtime is current at the time.
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Random.h"

namespace engine {

class KeyValueStore;
class ScreenCapture;
struct AudioClip;
enum class HapticKind;
enum class LogLevel;

class Runtime {
public:
    Runtime();
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // The current runtime; std::logic_error naming `user` when there is none.
    static Runtime& Current(std::string_view user);
    static Runtime* CurrentOrNull();
    // The runtime this one replaced while it lives, or nullptr.
    Runtime* Enclosing() const { return _enclosing; }
    // Whether `runtime` has been made and has not ended yet.
    static bool Alive(const Runtime* runtime);

    // --- the state, read and written through the facades ---
    static constexpr int kDefaultScreenWidth = 1280;
    static constexpr int kDefaultScreenHeight = 720;
    struct ScreenSize {
        int width = kDefaultScreenWidth;
        int height = kDefaultScreenHeight;
        int reservedBottom = 0;
        // The part of the screen the HUD leaves free (pixels from the bottom
        // left); empty (max not above min) until a window lays its UI out.
        float freeMinX = 0, freeMinY = 0, freeMaxX = 0, freeMaxY = 0;
    } screen;
    struct PlatformFlags {
        bool editor = false;
        bool android = false;
        bool quitRequested = false;
    } platform;
    bool networkReachable = true;
    RandomGenerator random;
    std::optional<DateTime> clockPin;
    std::unique_ptr<KeyValueStore> prefs;  // opened in memory on first use when nothing was installed
    std::function<void(HapticKind)> haptics;  // empty: the desktop backend (a log line)
    ScreenCapture* screenCapture = nullptr;
    std::map<std::string, std::unique_ptr<AudioClip>> audioClips;

    struct LogSink {
        int id;
        std::function<void(LogLevel, std::string_view)> sink;
        LogLevel minimum;  // lines below it are not passed on
    };
    std::vector<LogSink> logSinks;
    int nextLogSinkId = 1;

    // State that an engine module keeps for the run without this header
    // knowing its type (the enabled lists of one component type, ...): made
    // on first use, gone with the runtime. `T` must be default-constructible.
    // T's constructor may itself use other slots (which may grow the list).
    template <class T>
    T& Get() {
        const std::size_t slot = SlotOf<T>();
        if (slot < _slots.size() && _slots[slot].data) return *static_cast<T*>(_slots[slot].data);
        T* made = new T();
        if (slot >= _slots.size()) _slots.resize(slot + 1);
        _slots[slot] = Slot{made, [](void* p) { delete static_cast<T*>(p); }};
        return *made;
    }

private:
    struct Slot {
        void* data = nullptr;
        void (*destroy)(void*) = nullptr;
    };
    static std::size_t NextSlot();
    template <class T>
    static std::size_t SlotOf() {
        static const std::size_t slot = NextSlot();
        return slot;
    }

    Runtime* _enclosing = nullptr;
    std::vector<Slot> _slots;
};

}  // namespace engine
