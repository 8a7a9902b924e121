/*
 * Turns a text script into a list of timed input events and plays them into a world. Load reads
 * the file and hands its text to Parse, which goes line by line, leaves the verbs to ParseEvent
 * and sorts the result by time. FeedUntil then walks that list with the cursor _next, so it relies
 * on the sorted order and hands out each event once. A malformed line stops parsing with an
 * exception, while a click that finds no button during play only logs a warning.
 */
#include "app/ReplayScript.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string_view>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/core/SafeText.h"
#include "engine/scene/World.h"
#include "engine/ui/UiButton.h"

namespace shopfloor {

namespace {

// Accepts the text only when std::stod uses all of it: "1.5" passes, "1.5s" stops after 3 of its 4
// characters and is refused. Text that is no number, or is out of range, makes stod throw, which
// becomes false here; "inf" and "nan" do parse and are refused by isfinite.
bool ParseNumber(const std::string& text, double& out) {
    if (text.empty()) return false;
    size_t used = 0;
    try {
        out = std::stod(text, &used);
    } catch (const std::exception&) {
        return false;
    }
    return used == text.size() && std::isfinite(out);
}

// Searches from the last scene to the first, so when two scenes hold the same path the one with
// the higher index wins. The test `i-- > 0` compares before it decrements, so the body sees the
// indexes down to 0 and a world without scenes gives null.
engine::SceneObject* FindInScenes(engine::World& world, const std::string& path) {
    for (size_t i = world.SceneCount(); i-- > 0;) {
        if (engine::SceneObject* found = world.SceneAt(i)->Find(path)) return found;
    }
    return nullptr;
}

}  // namespace

namespace {

// Refuses a line of the script, naming the file and the line.
struct LineError {
    // Only a reference, so the name must outlive this object; Parse builds one for each line with
    // an event and drops it in the same pass.
    const std::string& fileName;
    int number;
    [[noreturn]] void operator()(const std::string& problem) const {
        throw std::runtime_error(fileName + ":" + std::to_string(number) + ": " + problem);
    }
};

// The event of one line after its time: the verb and its arguments.
void ParseEvent(const std::string& verb, const std::vector<std::string>& args, const LineError& fail,
                ReplayEvent& event) {
    auto needArgs = [&](size_t n, const std::string& form) {
        if (args.size() != n) fail("expected \"T " + form + "\"");
    };
    auto readPair = [&](const std::string& form) {
        needArgs(2, form);
        double x = 0;
        double y = 0;
        if (!ParseNumber(args[0], x) || !ParseNumber(args[1], y)) fail("expected \"T " + form + "\" with numbers");
        return engine::Vector2(static_cast<float>(x), static_cast<float>(y));
    };
    if (verb == "key_down" || verb == "key_up") {
        needArgs(1, verb + " KEY");
        auto key = engine::ParseKey(args[0]);
        if (!key) fail("unknown key " + engine::Quoted(args[0]));
        event.kind = verb == "key_down" ? ReplayEvent::Kind::KeyDown : ReplayEvent::Kind::KeyUp;
        event.key = *key;
    } else if (verb == "axis") {
        event.kind = ReplayEvent::Kind::Axis;
        event.value = readPair("axis X Y");
        // The limits themselves are allowed, and each axis is checked alone: "1 1" passes although
        // the stick's length is then above 1.
        if (std::abs(event.value.x) > 1 || std::abs(event.value.y) > 1) fail("axis values lie between -1 and 1");
    } else if (verb == "pointer_down" || verb == "pointer_up") {
        event.kind = verb == "pointer_down" ? ReplayEvent::Kind::PointerDown : ReplayEvent::Kind::PointerUp;
        event.value = readPair(verb + " X Y");
    } else if (verb == "click") {
        needArgs(1, "click PATH");
        event.kind = ReplayEvent::Kind::Click;
        // The path is a single word, because Parse splits at whitespace; a path with a space in it
        // arrives as two arguments and is refused above.
        event.path = args[0];
    } else {
        fail("unknown event " + engine::Quoted(verb) + " (key_down, key_up, axis, pointer_down, pointer_up, click)");
    }
}

}  // namespace

ReplayScript ReplayScript::Parse(const std::string& text, const std::string& fileName) {
    ReplayScript script;
    script._fileName = fileName;
    // Editors may start a UTF-8 file with a byte-order mark.
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    // Left in place, the mark would stick to the first word, and ParseNumber would refuse it as a
    // time.
    std::istringstream lines(text.starts_with(kByteOrderMark) ? text.substr(kByteOrderMark.size()) : text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        const size_t hash = line.find('#');
        if (hash != std::string::npos) line.erase(hash);
        // Splitting with >> also drops the carriage return that Windows line ends leave on a line,
        // since Load opens the file in binary mode.
        std::istringstream words(line);
        std::string timeText, verb;
        if (!(words >> timeText)) continue;  // blank or comment
        const LineError fail{fileName, number};
        ReplayEvent event;
        event.line = number;
        if (!ParseNumber(timeText, event.time) || event.time < 0)
            fail(engine::Quoted(timeText) + " is not a time in seconds");
        if (!(words >> verb)) fail("an event is missing after the time");
        std::vector<std::string> args;
        for (std::string w; words >> w;) args.push_back(w);
        ParseEvent(verb, args, fail, event);
        script._events.push_back(std::move(event));
    }
    // Events with equal times keep the order of their lines, so a key_down written above a key_up
    // at the same time still comes first.
    std::stable_sort(script._events.begin(), script._events.end(),
                     [](const ReplayEvent& a, const ReplayEvent& b) { return a.time < b.time; });
    return script;
}

ReplayScript ReplayScript::Load(const std::filesystem::path& file) {
    const std::string shown = engine::ShortPath(file.string());
    std::error_code error;
    // With the error_code this does not throw: a missing path gives false, and the failed open
    // below reports it.
    if (std::filesystem::is_directory(file, error))
        throw std::runtime_error(shown + ": is a folder, not a replay script");
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error(shown + ": cannot be read");
    // Read at most one byte more than allowed, so that an endless stream ends too.
    std::string text(kMaxFileSize + 1, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<size_t>(in.gcount()));
    if (text.size() > kMaxFileSize) {
        throw std::runtime_error(shown + ": larger than " + std::to_string(kMaxFileSize / (std::size_t{1024} * 1024)) +
                                 " MB");
    }
    // A short file sets the eof and fail bits but not bad, so it passes here.
    if (in.bad()) throw std::runtime_error(shown + ": cannot be read");
    return Parse(text, shown);
}

void ReplayScript::FeedUntil(double now, engine::World& world) {
    engine::Input& input = world.GetInput();
    // The small margin covers rounding in the clock: at now = 0.9999999999 an event at 1.0 is
    // already due.
    while (_next < _events.size() && _events[_next].time <= now + 1e-9) {
        // The cursor moves on before the event acts, so an event is not fed again even if acting
        // on it throws.
        const ReplayEvent& e = _events[_next++];
        switch (e.kind) {
            case ReplayEvent::Kind::KeyDown: input.PressKey(e.key); break;
            case ReplayEvent::Kind::KeyUp: input.ReleaseKey(e.key); break;
            case ReplayEvent::Kind::Axis: input.SetJoystick(e.value); break;
            case ReplayEvent::Kind::PointerDown: input.PointerPress(e.value); break;
            case ReplayEvent::Kind::PointerUp: input.PointerRelease(e.value); break;
            case ReplayEvent::Kind::Click: {
                engine::SceneObject* object = FindInScenes(world, e.path);
                engine::UiButton* button = object ? object->GetComponent<engine::UiButton>() : nullptr;
                if (!button) {
                    engine::Log::Warning(_fileName + ":" + std::to_string(e.line) + ": no button at " +
                                         engine::Quoted(e.path));
                } else if (!button->Click()) {
                    engine::Log::Warning(_fileName + ":" + std::to_string(e.line) + ": the button " +
                                         engine::Quoted(e.path) + " cannot be clicked now");
                }
                break;
            }
        }
    }
}

}  // namespace shopfloor
