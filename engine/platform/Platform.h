#pragma once

namespace engine {

// What the game runs on. Developer mode (--dev) stands for the editor: the
// developer hot keys exist only there.
class Platform {
public:
    static bool IsEditor() { return Editor(); }
    static void SetEditor(bool editor) { Editor() = editor; }

private:
    static bool& Editor() {
        static bool editor = false;
        return editor;
    }
};

}  // namespace engine
