#pragma once
// A game started from the desktop menu has no terminal: what stops a window
// run is written to stderr as everywhere, and also shown in a message box.
// main() hands the window run a CopiedStream as its error stream, so every
// error line a window start writes (an incomplete install, a broken scene, a
// save it cannot use, graphics it cannot draw with) reaches the box.
#include <ostream>
#include <streambuf>
#include <string>

#include "app/CommandLine.h"

namespace shopfloor {

// Writes through to `target` at once and keeps a copy of what was written.
class CopiedStream : public std::ostream {
public:
    explicit CopiedStream(std::ostream& target);
    const std::string& Text() const { return _buffer.text; }

private:
    struct Buffer : std::streambuf {
        explicit Buffer(std::ostream& to) : target(to) {}
        int overflow(int c) override;
        std::streamsize xsputn(const char* s, std::streamsize count) override;
        int sync() override;
        std::ostream& target;
        std::string text;
    };
    Buffer _buffer;
};

// A window run a player started shows its errors in a box; a headless run or
// a --screenshot run (scripts and tests, with nobody to close a box) never.
bool ShowsErrorBox(const CommandLine& options);

// The box's text: the error lines as written, at most `maxLines` of them, then
// how many more there are on stderr.
std::string ErrorBoxText(const std::string& errors, int maxLines = 12);

}  // namespace shopfloor
