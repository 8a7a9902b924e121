/*
 * Turns the command line into a CommandLine and decides whether the program goes on. The options
 * are declared first, each bound to a field of the result, then parsed by CLI11, and last come the
 * checks that need to know whether a flag was given at all. Text for the player goes to one of two
 * streams: help and version to the first, mistakes to the second. Mistakes found by the library
 * pass through ShortWords or ConversionMessage, since they can repeat what was typed.
 */
#include "app/CommandLine.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <string_view>
#include <utility>

#include "app/BuildVersion.h"
#include "engine/core/SafeText.h"

#include "utils/clock/CurlWebTransport.h"

namespace shopfloor {

namespace {
// The command-line library's message, with each word escaped and cut short:
// its messages quote the values given.
std::string ShortWords(std::string_view text) {
    // Each word is shortened by itself, so one long value does not swallow the rest of the
    // message. The search result is capped at the text's length, which makes the last word end
    // there and the loop stop; a space is added only where one stood.
    std::string out;
    size_t start = 0;
    while (start < text.size()) {
        const size_t space = std::min(text.find(' ', start), text.size());
        out += engine::ShortToken(text.substr(start, space - start));
        if (space < text.size()) out += ' ';
        start = space + 1;
    }
    return out;
}

// The library says "Could not convert: --seconds = abc"; the player is told
// which flag wanted a number and what it got instead.
std::string ConversionMessage(std::string_view text) {
    // For "Could not convert: --seconds = abc" the flag is cut out between the prefix and " = ",
    // and the value is what follows those three characters, "abc". A message of another shape
    // falls back to ShortWords, so a change in the library's wording costs only the clearer text.
    constexpr std::string_view prefix = "Could not convert: ";
    const size_t equals = text.find(" = ");
    if (!text.starts_with(prefix) || equals == std::string_view::npos) return ShortWords(text);
    const std::string_view flag = text.substr(prefix.size(), equals - prefix.size());
    return engine::ShortToken(flag) + ": " + engine::Quoted(text.substr(equals + 3)) + " is not a number";
}
}  // namespace

// Returns nothing when the game should run, otherwise the exit code: 0 after help or version, 2
// after a mistake. Fields may already be filled in when a mistake is found, so `out` is to be used
// only when nothing is returned.
std::optional<int> ParseCommandLine(int argc, const char* const* argv, CommandLine& out, std::ostream& help,
                                    std::ostream& err) {
    CLI::App app{"Shopfloor: run a service shop. Without a window the game runs headless and prints a summary.",
                 "shopfloor"};
    app.add_flag("--headless", out.headless, "Run without a window on the fixed 60 Hz step, as fast as possible");
    auto* seconds = app.add_option(
        "--seconds", out.seconds,
        "Seconds of game time to play, then print the summary (default 10; the window plays until closed)");
    app.add_option("--seed", out.seed, "Seed of the random numbers (default 1)");
    app.add_option("--save", out.save, "Save file (default: the user's data folder, see README)");
    app.add_option("--assets", out.assets,
                   "Folder with scenes/ and templates/ (default: the installed game's share/shopfloor beside its "
                   "bin/ folder, or the source tree's assets for a binary in its build folder)");
    app.add_option("--scene", out.scene, "Main scene to load instead of MainGameScene");
    app.add_option("--replay", out.replay, "Script of timed inputs to play (format in README)");
    app.add_flag(
        "--autopilot", out.autopilot,
        "The player plays by itself through the joystick: fetches boxes, feeds stations, works the till, buys machines");
    app.add_flag("--dev", out.dev, "Developer mode: the developer hot keys N, M and L work");
    app.add_flag("--verbose", out.verbose, "Write every log line to stderr, not only warnings and errors");
    app.add_flag(
        "--strict", out.strict,
        "Stop at the first error line or escaped exception, with exit code 3 (the summary counts them as \"errors\")");
    // The option is kept in a variable because --offline names it below as the one it cannot be
    // combined with. The validator's result is an error message, and an empty one accepts the
    // address.
    auto* timeServers =
        app.add_option("--time-server", out.timeServers,
                       "Time server (https://, or http:// to a loopback address) the network clock asks instead of "
                       "the scene's; repeatable, asked in order")
            ->check(CLI::Validator([](std::string& url) { return CurlWebTransport::CheckAddress(url); }, "URL"));
    app.add_flag("--offline", out.offline, "No network at all: the network clock is skipped and ads see no connection")
        ->excludes(timeServers);
    app.add_option(
           "--ads", out.ads,
           "The ad SDK: noad (no ads, rewards at once; the window's default), sim (simulated ads, ready; the headless "
           "default), offline (no connection), empty (no ad ready)")
        ->check(CLI::IsMember({"sim", "noad", "offline", "empty"}));
    app.add_option("--graphics", out.graphics,
                   "Graphics preset for this run: low (blob shadows), high (shadow map) or auto (low on a software "
                   "rasteriser; the default, or the settings' choice)")
        ->check(CLI::IsMember({"low", "high", "auto"}));
    // The exclusion looks --headless up by name, so that flag has to be declared before this
    // option.
    app.add_option("--screenshot", out.screenshot, "Window: play --seconds (default 10), save this PNG and quit")
        ->excludes("--headless");
    app.add_flag("--stats", out.stats, "Window: add the median and 99th percentile frame time to the summary");
    app.add_flag("--fixed-step", out.fixedStep,
                 "Window: every frame plays 1/60 s of game time, however long it took, so a replay plays the same on "
                 "a slow or busy machine");
    app.add_option("--width", out.width, "Window width in pixels, also the headless screen's (default 1280)")
        ->check(CLI::Range(64, 16384));
    app.add_option("--height", out.height, "Window height in pixels, also the headless screen's (default 720)")
        ->check(CLI::Range(64, 16384));
    app.add_option("--msaa", out.msaa,
                   "Window: multisampling, 0, 2, 4 or 8 samples per pixel (default 4; 0 on a software rasteriser)")
        ->check(CLI::Validator(
            [](const std::string& value) -> std::string {
                // Compared as text, before any conversion, so "04" is refused although it reads as
                // 4.
                for (const char* allowed : {"0", "2", "4", "8"}) {
                    if (value == allowed) return {};
                }
                return engine::Quoted(value) + " is not 0, 2, 4 or 8";
            },
            "0, 2, 4 or 8"));
    app.set_version_flag("--version", "shopfloor " + VersionText(),
                         "Print the version and the commit it was built from, then exit");
    try {
        // The library reports help and version as exceptions too, and they share the base class
        // ParseError with the real mistakes. The handler for that base therefore has to stay last,
        // or it would turn --help into an error with code 2.
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        help << app.help();
        return 0;
    } catch (const CLI::CallForVersion& version) {
        help << version.what() << "\n";
        return 0;
    } catch (const CLI::ConversionError& e) {
        err << "shopfloor: " << ConversionMessage(e.what()) << " (see --help)\n";
        return 2;
    } catch (const CLI::ParseError& e) {
        err << "shopfloor: " << ShortWords(e.what()) << " (see --help)\n";
        return 2;
    }
    // Kept apart from the value, since a typed number can equal the default.
    out.secondsGiven = seconds->count() > 0;
    // Checked here rather than by the library, whose message names the range of a double.
    if (out.secondsGiven && !(out.seconds > 0 && out.seconds <= kMaxSeconds)) {
        // The range test is written as a negation so that NaN, for which both comparisons are
        // false, ends up here as well. The message quotes the text as typed, not the number read
        // from it.
        err << "shopfloor: --seconds: " << engine::Quoted(seconds->results().front())
            << " is not in range: more than 0 and at most " << static_cast<long long>(kMaxSeconds)
            << " seconds (about 116 days)\n";
        return 2;
    }
    if (out.seed > kMaxSeed) {
        err << "shopfloor: --seed: a seed lies in 0.." << kMaxSeed << "\n";
        return 2;
    }
    // Given but empty is a mistake, not the default.
    for (const auto& [flag, value] :
         {std::pair{"--save", &out.save}, {"--assets", &out.assets}, {"--replay", &out.replay}}) {
        // The count tells a flag given with an empty name from one left out, which passes whatever
        // its field holds.
        if (app.count(flag) > 0 && value->empty()) {
            err << "shopfloor: " << flag << " needs a " << (std::string_view(flag) == "--assets" ? "folder" : "file")
                << " name\n";
            return 2;
        }
    }
    return std::nullopt;
}

}  // namespace shopfloor
