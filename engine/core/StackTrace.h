#pragma once
// The call stack of the running thread as text, one frame a line.
#include <string>

namespace engine {

class StackTrace {
public:
    // Frames below the caller of Current; `skip` drops that many more.
    // Each line reads "  at function (module)"; functions of the executable
    // show as an offset unless it was linked with -rdynamic.
    static std::string Current(int skip = 0);
};

}  // namespace engine
