#pragma once
#include <optional>
#include <ostream>
#include <string>

#include "app/CommandLine.h"

namespace shopfloor {

// Runs the game in a window on the real clock until the window is closed (or
// for --seconds, or until the --screenshot is saved), then writes the summary
// to `out`. Returns nothing, with the reason in `noWindow`, when no window can
// be opened; the caller then runs headless.
std::optional<int> RunWindowed(const CommandLine& options, std::ostream& out, std::ostream& err, std::string& noWindow);

// Shows `text` in a message box titled with the game's name and waits until
// the player closes it. Does nothing where no box can be shown (no display).
void ShowErrorBox(const std::string& text);

}  // namespace shopfloor
