/*
 * Parses the command line, tries a window run and falls back to a headless one when no window can
 * be opened. The exit code is that of whichever step ends the program.
 */
#include <cstdlib>
#include <iostream>

#include "app/CommandLine.h"
#include "app/HeadlessRunner.h"
#include "app/StartErrors.h"
#include "app/WindowRunner.h"
#include "engine/core/Log.h"

int main(int argc, char** argv) {
    shopfloor::CommandLine options;
    if (auto code = shopfloor::ParseCommandLine(argc, argv, options, std::cout, std::cerr)) return *code;

    engine::Log::EnableConsole(options.verbose ? engine::LogLevel::Info : engine::LogLevel::Warning);
    if (!options.headless) {
        // Every error that stops a window run is written to `errors`, which
        // passes it on to stderr and keeps it for the message box.
        shopfloor::CopiedStream errors(std::cerr);
        std::string noWindow;
        if (auto code = shopfloor::RunWindowed(options, std::cout, errors, noWindow)) {
            // A failure that wrote nothing to `errors` shows no box, as there is no text to put in
            // it.
            if (*code != 0 && !errors.Text().empty() && shopfloor::ShowsErrorBox(options)) {
                shopfloor::ShowErrorBox(shopfloor::ErrorBoxText(errors.Text()));
            }
            return *code;
        }
        // Without a window there is no picture to save, so a --screenshot run stops here instead
        // of falling back.
        if (!options.screenshot.empty()) {
            std::cerr << "shopfloor: --screenshot needs a window: " << noWindow << "\n";
            return 2;
        }
        std::cerr << "shopfloor: " << noWindow << "; running headless for " << options.seconds << " s\n";
    }
    return shopfloor::RunHeadless(options, std::cout, std::cerr);
}
