#pragma once
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace shopfloor {

// The longest run --seconds may ask for, and the largest --seed.
inline constexpr double kMaxSeconds = 1e7;
inline constexpr std::uint64_t kMaxSeed = 4294967295u;

struct CommandLine {
    bool headless = false;
    double seconds = 10;
    std::uint64_t seed = 1;
    std::string save;  // empty: the default save file
    std::string assets;  // empty: the build's assets folder
    std::string scene = "MainGameScene";
    std::string replay;
    bool dev = false;
    bool autopilot = false;  // the player is steered by app/Autopilot
    bool verbose = false;
    bool strict = false;  // the first error line or escaped exception stops the run (exit code 3)
    bool offline = false;  // no network at all
    std::vector<std::string> timeServers;  // the network clock asks these instead of the scene's servers
    std::string ads;  // the SDK: sim, noad, offline or empty; empty: noad in the window, sim headless
    std::string graphics;  // low, high or auto; empty: the player's choice in the settings (auto by default)
    // Window runs only.
    bool secondsGiven = false;  // without --seconds the window plays until it is closed
    std::string screenshot;  // play --seconds, save this PNG, quit
    bool stats = false;  // frame time figures in the summary
    bool fixedStep = false;  // every frame 1/60 s of game time, however long it took
    int width = 1280;
    int height = 720;
    int msaa = -1;  // samples per pixel of the 3D picture; 0 off; -1: 4, or 0 on a software rasteriser
};

// Parses the flags. On --help or a bad flag it writes the help or one error
// line to `err` and returns the exit code (0 or 2); otherwise nothing.
std::optional<int> ParseCommandLine(int argc, const char* const* argv, CommandLine& out, std::ostream& help,
                                    std::ostream& err);

}  // namespace shopfloor
