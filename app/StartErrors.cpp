/*
 * Copies error output while passing it on, decides whether a run shows it in a box, and cuts the
 * copy to the box's size.
 */
#include "app/StartErrors.h"

#include <cstddef>

namespace shopfloor {

// Bases are built before members, so the stream starts without a buffer; rdbuf then attaches
// _buffer and clears the error state that the null buffer set.
CopiedStream::CopiedStream(std::ostream& target) : std::ostream(nullptr), _buffer(target) { rdbuf(&_buffer); }

int CopiedStream::Buffer::overflow(int c) {
    if (c == traits_type::eof()) return traits_type::not_eof(c);
    const char ch = traits_type::to_char_type(c);
    text.push_back(ch);
    target.put(ch);
    return c;
}

std::streamsize CopiedStream::Buffer::xsputn(const char* s, std::streamsize count) {
    text.append(s, static_cast<std::size_t>(count));
    target.write(s, count);
    return count;
}

int CopiedStream::Buffer::sync() {
    target.flush();
    return 0;
}

bool ShowsErrorBox(const CommandLine& options) { return !options.headless && options.screenshot.empty(); }

std::string ErrorBoxText(const std::string& errors, int maxLines) {
    std::string text;
    int lines = 0;
    int more = 0;
    std::size_t start = 0;
    while (start < errors.size()) {
        std::size_t end = errors.find('\n', start);
        if (end == std::string::npos) end = errors.size();
        if (lines < maxLines) {
            if (!text.empty()) text += '\n';
            text.append(errors, start, end - start);
            ++lines;
        } else {
            ++more;
        }
        start = end + 1;
    }
    // With 14 lines and a limit of 12 this adds "(2 more lines on stderr)". A newline at the very
    // end does not count as another line.
    if (more > 0) text += "\n(" + std::to_string(more) + (more == 1 ? " more line" : " more lines") + " on stderr)";
    return text;
}

}  // namespace shopfloor
