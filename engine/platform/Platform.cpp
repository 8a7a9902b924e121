/*
 * Keeps the editor, Android and quit flags in the current runtime and reads the message locale
 * from the environment. A quit request only raises a flag, which stays up until ClearQuitRequest.
 */
#include "engine/platform/Platform.h"

#include <cstdlib>

#include "engine/core/Runtime.h"

namespace engine {

namespace {
Runtime::PlatformFlags& Flags() { return Runtime::Current("engine::Platform").platform; }
}  // namespace

bool Platform::IsEditor() { return Flags().editor; }
void Platform::SetEditor(bool editor) { Flags().editor = editor; }
bool Platform::IsAndroid() { return Flags().android; }
void Platform::SetAndroid(bool android) { Flags().android = android; }
void Platform::RequestQuit() { Flags().quitRequested = true; }
bool Platform::QuitRequested() { return Flags().quitRequested; }
void Platform::ClearQuitRequest() { Flags().quitRequested = false; }

std::string Platform::SystemLocale() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        // A variable that is set but empty falls through to the next name.
        if (const char* value = std::getenv(name); value != nullptr && value[0] != '\0') return value;
    }
    return {};
}

}  // namespace engine
