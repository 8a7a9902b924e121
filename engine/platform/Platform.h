#pragma once

namespace engine {

// What the game runs on. Developer mode (--dev) stands for the editor: the
// developer hot keys exist only there. Desktop builds are never Android; tests
// may say otherwise to see the Android-only paths (the back and Home keys).
class Platform {
public:
    static bool IsEditor() { return Editor(); }
    static void SetEditor(bool editor) { Editor() = editor; }
    static bool IsAndroid() { return Android(); }
    static void SetAndroid(bool android) { Android() = android; }
    // The game asks to end (a quit button); the frame loop stops after this frame.
    static void RequestQuit() { Quit() = true; }
    static bool QuitRequested() { return Quit(); }
    static void ClearQuitRequest() { Quit() = false; }

private:
    static bool& Editor() {
        static bool editor = false;
        return editor;
    }
    static bool& Android() {
        static bool android = false;
        return android;
    }
    static bool& Quit() {
        static bool quit = false;
        return quit;
    }
};

}  // namespace engine
