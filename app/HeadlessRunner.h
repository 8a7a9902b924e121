#pragma once
#include <ostream>

#include "app/CommandLine.h"

namespace shopfloor {

// Runs the game on the fixed step for the requested game time and writes the
// one-line JSON summary to `out`. Returns the process exit code.
int RunHeadless(const CommandLine& options, std::ostream& out, std::ostream& err);

}  // namespace shopfloor
