#include <cstdlib>
#include <iostream>

#include "app/CommandLine.h"
#include "app/HeadlessRunner.h"
#include "engine/core/Log.h"

int main(int argc, char** argv) {
    shopfloor::CommandLine options;
    if (auto code = shopfloor::ParseCommandLine(argc, argv, options, std::cout, std::cerr)) return *code;

    engine::Log::EnableConsole(options.verbose ? engine::LogLevel::Info : engine::LogLevel::Warning);
    if (!options.headless) {
        std::cerr << "shopfloor: this build has no game window yet; running headless for " << options.seconds
                  << " s\n";
    }
    return shopfloor::RunHeadless(options, std::cout, std::cerr);
}
