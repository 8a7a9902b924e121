#pragma once
// A script of timed inputs, one event a line:
//   T key_down KEY | T key_up KEY | T axis X Y | T pointer_down X Y |
//   T pointer_up X Y | T click PATH
// T is in seconds from the start of the run; "#" starts a comment.
#include <filesystem>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/math/Vector.h"

namespace engine {
class World;
}

namespace shopfloor {

struct ReplayEvent {
    enum class Kind { KeyDown, KeyUp, Axis, PointerDown, PointerUp, Click };
    double time = 0;
    Kind kind = Kind::KeyDown;
    engine::Key key = engine::Key::None;
    engine::Vector2 value;
    std::string path;
    int line = 0;
};

class ReplayScript {
public:
    // The largest script file Load reads.
    static constexpr size_t kMaxFileSize = size_t{16} * 1024 * 1024;

    // Throws std::runtime_error with "FILE:LINE: problem" for a malformed line.
    static ReplayScript Parse(const std::string& text, const std::string& fileName);
    // Also refuses a folder and a file over kMaxFileSize.
    static ReplayScript Load(const std::filesystem::path& file);

    const std::vector<ReplayEvent>& Events() const { return _events; }
    // Feeds every event due by `now` (and not fed yet) to the world.
    void FeedUntil(double now, engine::World& world);
    bool Finished() const { return _next >= _events.size(); }

private:
    std::vector<ReplayEvent> _events;
    std::string _fileName;
    size_t _next = 0;
};

}  // namespace shopfloor
