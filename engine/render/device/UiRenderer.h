#pragma once
// Draws a laid-out UI (see engine/ui/UiLayout.h) and the on-screen joystick
// with Dear ImGui's draw lists, in a font that has the Chinese characters.
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "engine/render/device/SvgIcons.h"

struct ImDrawList;
struct ImFont;
struct ImVec2;
struct SDL_Window;

namespace engine {

class DebugOverlay;
class ScreenJoystick;
class UiLayout;
struct UiDrawItem;
struct UiScreenRect;

class UiRenderer {
public:
    UiRenderer() = default;
    ~UiRenderer();
    UiRenderer(const UiRenderer&) = delete;
    UiRenderer& operator=(const UiRenderer&) = delete;

    // Starts Dear ImGui on the window's OpenGL context and loads the font.
    bool Init(SDL_Window* window, void* glContext, std::string& error);
    // The font file in use, or empty when only the built-in Latin font could be loaded.
    const std::string& FontFile() const { return _fontFile; }
    // Where the sprites' pictures are: NAME.svg for the sprite "NAME".
    void SetPictureFolder(const std::filesystem::path& folder);
    // `overlay`: the developer boxes, drawn as Dear ImGui windows over everything.
    // `focus`: the button a game controller works, ringed.
    void Render(const UiLayout& layout, const ScreenJoystick& joystick, int width, int height,
                const DebugOverlay* overlay = nullptr, const UiScreenRect* focus = nullptr);

private:
    bool LoadFont();
    bool DrawTextWithCoins(ImDrawList* list, const std::string& text, float size, ImVec2 topLeft, float w, float h,
                           unsigned colour, unsigned shade, float drop, float alpha);
    bool DrawPicture(ImDrawList* list, const UiDrawItem& item, ImVec2 topLeft, float w, float h);
    // A text item, a little smaller when a line is a little too long, with its shadow.
    void DrawTextItem(ImDrawList* list, const UiDrawItem& item, ImVec2 topLeft, float w, float h, float sy,
                      unsigned colour);
    // Characters beyond the common set are added to the font when a text
    // first shows them: the font is rebuilt before the next frame.
    void NoteMissingGlyphs(const std::string& text);
    void AddMissingGlyphs();
    // `top`: where the column of boxes starts, `scale`: display pixels per layout pixel.
    void RenderOverlay(const DebugOverlay& overlay, float fontSize, float top, float scale);

    bool _started = false;
    ImFont* _font = nullptr;
    float _fontBaseSize = 36;
    std::string _fontFile;
    std::set<unsigned> _extraGlyphs;  // asked for beyond the common set
    std::set<unsigned> _tried;  // looked for once, found or not
    bool _glyphsWanted = false;
    std::vector<unsigned short> _ranges;
    SvgIcons _pictures;
};

}  // namespace engine
