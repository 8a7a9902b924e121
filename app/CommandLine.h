#pragma once
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

namespace shopfloor {

struct CommandLine {
    bool headless = false;
    double seconds = 10;
    std::uint64_t seed = 1;
    std::string save;    // empty: the default save file
    std::string assets;  // empty: the build's assets folder
    std::string scene = "MainGameScene";
    std::string replay;
    bool dev = false;
    bool autopilot = false;  // the player is steered by app/Autopilot
    bool verbose = false;
    std::string ads = "sim";  // the SDK: sim, noad, offline or empty
    // Window runs only.
    bool secondsGiven = false;  // without --seconds the window plays until it is closed
    std::string screenshot;     // play --seconds, save this PNG, quit
    bool stats = false;         // frame time figures in the summary
    int width = 1280;
    int height = 720;
    int msaa = -1;  // samples per pixel of the 3D picture; 0 off; -1: 4, or 0 on a software rasteriser
};

// Parses the flags. On --help or a bad flag it writes the help or one error
// line to `err` and returns the exit code (0 or 2); otherwise nothing.
std::optional<int> ParseCommandLine(int argc, const char* const* argv, CommandLine& out, std::ostream& help,
                                    std::ostream& err);

}  // namespace shopfloor
