#pragma once
#include <string>

namespace engine {

// What the game runs on (the current runtime's flags). Developer mode (--dev)
// stands for the editor: the developer hot keys exist only there. Desktop
// builds are never Android; tests may say otherwise to see the Android-only
// paths (the back and Home keys).
class Platform {
public:
    static bool IsEditor();
    static void SetEditor(bool editor);
    static bool IsAndroid();
    static void SetAndroid(bool android);
    // The game asks to end (a quit button); the frame loop stops after this frame.
    static void RequestQuit();
    static bool QuitRequested();
    static void ClearQuitRequest();
    // The user's locale for messages, as the environment names it: LC_ALL,
    // else LC_MESSAGES, else LANG (the first one set and not empty); empty
    // when none is.
    static std::string SystemLocale();
};

}  // namespace engine
