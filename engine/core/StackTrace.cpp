/*
 * Captures the return addresses of the running thread, has them turned into symbol strings and
 * rewrites each string with a demangled function name. The symbol array and the demangled names
 * are malloc memory, hence the unique_ptrs that release with std::free.
 */
#include "engine/core/StackTrace.h"

#include <cxxabi.h>
#include <execinfo.h>

#include <cstdlib>
#include <memory>
#include <string_view>

namespace engine {

namespace {

// backtrace_symbols gives "module(mangled+0x12) [0xaddr]"; make it "mangled-but-readable (module)".
std::string ReadableFrame(std::string_view raw) {
    const size_t open = raw.find('(');
    const size_t close = raw.find(')', open == std::string_view::npos ? 0 : open);
    if (open == std::string_view::npos || close == std::string_view::npos) return std::string(raw);
    const std::string_view module = raw.substr(0, open);
    std::string_view inside = raw.substr(open + 1, close - open - 1);
    std::string_view offset;
    // "app(_Z3foov+0x12)" splits into "_Z3foov" and "+0x12" and reads "foo() (app)"; "app(+0x12)"
    // has no name and reads "+0x12 (app)".
    if (const size_t plus = inside.find('+'); plus != std::string_view::npos) {
        offset = inside.substr(plus);
        inside = inside.substr(0, plus);
    }
    std::string function;
    if (!inside.empty()) {
        int status = 0;
        const std::string mangled(inside);
        std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(mangled.c_str(), nullptr, nullptr, &status),
                                                    std::free);
        // C functions such as main have no mangled form, so demangling fails and the name is used
        // as it is.
        function = (status == 0 && name != nullptr) ? name.get() : mangled;
    } else {
        function = std::string(offset.empty() ? "?" : offset);
    }
    return function + " (" + std::string(module) + ")";
}

}  // namespace

std::string StackTrace::Current(int skip) {
    constexpr int MaxFrames = 64;
    void* frames[MaxFrames];
    const int count = backtrace(frames, MaxFrames);
    // The strings live in the same block as the pointer array, so freeing the array frees them
    // too.
    std::unique_ptr<char*, void (*)(void*)> symbols(backtrace_symbols(frames, count), std::free);
    std::string text;
    // Frame 0 is this function.
    for (int i = 1 + (skip > 0 ? skip : 0); i < count; ++i) {
        text += "  at ";
        text += symbols != nullptr ? ReadableFrame(symbols.get()[i]) : std::string("?");
        text += '\n';
    }
    return text;
}

}  // namespace engine
