#include "engine/render/device/UiRenderer.h"

#include <numbers>
#include <imgui.h>
#include <imgui_impl_opengl3.h>
#include <imgui_impl_sdl.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/ui/DebugOverlay.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/UiPointer.h"
#include "engine/ui/UiSlider.h"
#include "engine/ui/UiText.h"

namespace engine {

namespace {

// Fonts with the Chinese characters of the game's texts, in order of preference.
const char* const kFontCandidates[] = {
    "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
    "/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc",
    "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
};

ImU32 ToImColor(Color c) {
    auto byte = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    return IM_COL32(byte(c.r), byte(c.g), byte(c.b), byte(c.a));
}

// Pie of `fill` (0..1) clockwise from the top, in convex pieces.
void RadialFill(ImDrawList* list, ImVec2 centre, float radius, float fill, ImU32 colour) {
    // Screen y points down, so -pi/2 is the top and growing angles run clockwise.
    const float start = -std::numbers::pi_v<float> / 2;
    const float end = start + 2 * std::numbers::pi_v<float> * std::clamp(fill, 0.0f, 1.0f);
    // PathFillConvex needs convex shapes, and a pie of more than half a turn is not one, so it
    // goes out in quarters at most: a fill of 0.6 gives 90, 90 and 36 degrees. The small tolerance
    // stops rounding from adding a sliver at the end, and a fill of 0 draws nothing.
    for (float from = start; from < end - 1e-4f; from += std::numbers::pi_v<float> / 2) {
        const float to = std::min(from + std::numbers::pi_v<float> / 2, end);
        list->PathLineTo(centre);
        list->PathArcTo(centre, radius, from, to, 16);
        list->PathFillConvex(colour);
    }
}

// A picture's texture drawn over part of its rectangle, turned about the
// rectangle's centre: points are given as fractions of the rectangle (x to
// the right, y down), which are also their texture coordinates.
struct PictureQuad {
    ImDrawList* list;
    ImVec2 centre;
    // Width and height are in ImGui's display units, before turning; cosA and sinA belong to the
    // item's rotation.
    float w, h, cosA, sinA;
    ImU32 colour;

    // Scales the fraction to an offset from the centre and turns it anticlockwise as seen on the
    // screen. At a quarter turn the middle of the right edge, (1, 0.5), lands w / 2 straight above
    // the centre.
    ImVec2 At(float fx, float fy) const {
        const float x = (fx - 0.5f) * w, y = (fy - 0.5f) * h;
        return ImVec2(centre.x + x * cosA + y * sinA, centre.y - x * sinA + y * cosA);
    }
    // The part (x0, y0)..(x1, y1) of the rectangle, textured from (u0, v0)..(u1, v1).
    void Part(float x0, float y0, float x1, float y1, float u0, float v0, float u1, float v1) const {
        // Empty parts are dropped here, so callers may pass a fill of 0 or a nine-slice whose
        // middle has vanished.
        if (x1 <= x0 || y1 <= y0) return;
        // The reserved counts (6 indices, 4 vertices) must match exactly what is written below.
        list->PrimReserve(6, 4);
        // Read after PrimReserve, which may begin a new vertex range and restart the numbering.
        const auto base = static_cast<ImDrawIdx>(list->_VtxCurrentIdx);
        list->PrimWriteVtx(At(x0, y0), ImVec2(u0, v0), colour);
        list->PrimWriteVtx(At(x1, y0), ImVec2(u1, v0), colour);
        list->PrimWriteVtx(At(x1, y1), ImVec2(u1, v1), colour);
        list->PrimWriteVtx(At(x0, y1), ImVec2(u0, v1), colour);
        // Two triangles sharing the diagonal from the first corner to the third.
        for (int i : {0, 1, 2, 0, 2, 3}) list->PrimWriteIdx(static_cast<ImDrawIdx>(base + i));
    }
    // Position and texture fractions are the same here, so a partial fill uncovers the picture
    // instead of squeezing it.
    void Part(float x0, float y0, float x1, float y1) const { Part(x0, y0, x1, y1, x0, y0, x1, y1); }
    // A pie of `fill` clockwise from the top, as a fan about the centre.
    void Pie(float fill) const {
        // The number of segments follows the fill: 64 for a full turn, 16 for a quarter, and no
        // fewer than 2.
        const int steps = std::max(2, static_cast<int>(std::ceil(64 * fill)));
        // One centre vertex plus steps + 1 on the rim, joined into steps triangles.
        list->PrimReserve(steps * 3, steps + 2);
        const auto base = static_cast<ImDrawIdx>(list->_VtxCurrentIdx);
        list->PrimWriteVtx(At(0.5f, 0.5f), ImVec2(0.5f, 0.5f), colour);
        for (int i = 0; i <= steps; ++i) {
            const float a = 2 * std::numbers::pi_v<float> * fill * static_cast<float>(i) / static_cast<float>(steps);
            // Out to the rectangle's edge, so a square picture is covered corner to corner.
            const float dx = std::sin(a), dy = -std::cos(a);
            // Lengthens the direction until its larger component is 0.5, which is the rectangle's
            // edge. At 45 degrees both components are about 0.707, so reach is about 0.707 and the
            // point is the top right corner (1, 0).
            const float reach = 0.5f / std::max(std::abs(dx), std::abs(dy));
            const float fx = 0.5f + dx * reach, fy = 0.5f + dy * reach;
            list->PrimWriteVtx(At(fx, fy), ImVec2(fx, fy), colour);
        }
        for (int i = 0; i < steps; ++i) {
            // Vertex 0 is the centre; the rim points start at 1, so triangle i uses i + 1 and i +
            // 2.
            for (int k : {0, i + 1, i + 2}) list->PrimWriteIdx(static_cast<ImDrawIdx>(base + k));
        }
    }
};

}  // namespace

namespace {
// The money signs a text may hold ("$", "¥"): drawn as the coin picture.
size_t MoneySignAt(const std::string& text, size_t from, size_t& length) {
    // Returns the byte offset of the first sign at or after `from` and sets `length` to its size
    // in bytes; without a sign it returns npos and leaves `length` alone.
    for (size_t i = from; i < text.size(); ++i) {
        if (text[i] == '$') {
            length = 1;
            return i;
        }
        // 0xC2 0xA5 is the yen sign in UTF-8. The bounds check comes first, so a text ending in
        // 0xC2 is not read past its end.
        if (static_cast<unsigned char>(text[i]) == 0xC2 && i + 1 < text.size() &&
            static_cast<unsigned char>(text[i + 1]) == 0xA5) {
            length = 2;
            return i;
        }
    }
    return std::string::npos;
}
}  // namespace

// A one-line text with money signs, centred in its rectangle, each sign
// drawn as the coin picture; false when there is none to draw.
bool UiRenderer::DrawTextWithCoins(ImDrawList* list, const std::string& text, float size, ImVec2 topLeft, float w,
                                   float h, unsigned colour, unsigned shade, float drop, float alpha) {
    size_t length = 0;
    if (text.find('\n') != std::string::npos || MoneySignAt(text, 0, length) == std::string::npos) return false;
    const float coin = size * 0.9f, gap = size * 0.12f;
    const SvgIcons::Texture* texture = _pictures.Get("coin", coin, coin);
    if (!texture) return false;
    struct Piece {
        size_t begin, end;  // a run of text, or
        bool coin;
    };
    std::vector<Piece> pieces;
    float width = 0;
    for (size_t from = 0; from < text.size();) {
        const size_t sign = MoneySignAt(text, from, length);
        const size_t stop = sign == std::string::npos ? text.size() : sign;
        if (stop > from) {
            pieces.push_back({from, stop, false});
            width += _font->CalcTextSizeA(size, FLT_MAX, 0, text.data() + from, text.data() + stop).x;
        }
        if (sign == std::string::npos) break;
        pieces.push_back({0, 0, true});
        width += coin + gap;
        from = sign + length;
    }
    float x = topLeft.x + (w - width) / 2;
    const float y = topLeft.y + (h - size) / 2;
    // Dear ImGui takes an OpenGL texture name as a pointer.
    const auto id =
        reinterpret_cast<ImTextureID>(static_cast<std::uintptr_t>(texture->id));  // NOLINT(performance-no-int-to-ptr)
    const ImU32 gold = ToImColor({1.0f, 0.8f, 0.2f, alpha});
    for (const Piece& piece : pieces) {
        if (piece.coin) {
            const ImVec2 min(x, y + (size - coin) / 2);
            list->AddImage(id, min, ImVec2(min.x + coin, min.y + coin), ImVec2(0, 0), ImVec2(1, 1), gold);
            x += coin + gap;
            continue;
        }
        const char* b = text.data() + piece.begin;
        const char* e = text.data() + piece.end;
        list->AddText(_font, size, ImVec2(x + drop, y + drop), shade, b, e);
        list->AddText(_font, size, ImVec2(x, y), colour, b, e);
        x += _font->CalcTextSizeA(size, FLT_MAX, 0, b, e).x;
    }
    return true;
}

void UiRenderer::SetPictureFolder(const std::filesystem::path& folder) { _pictures.SetFolder(folder); }

// A sprite's picture, tinted by the image's colour, with its fill; false
// when the sprite names no picture (the plain colour is drawn instead).
bool UiRenderer::DrawPicture(ImDrawList* list, const UiDrawItem& item, ImVec2 topLeft, float w, float h) {
    const UiImage& image = *item.image;
    float viewWidth = 0, viewHeight = 0, slice = 0;
    // Rectangles under half a pixel also return false, before any texture is made for them.
    if (w < 0.5f || h < 0.5f || !_pictures.Describe(image.sprite, viewWidth, viewHeight, slice)) return false;
    // A nine-slice keeps its corners at the canvas's scale; a picture is drawn at its rectangle's size.
    const bool nine = slice > 0;
    // A nine-slice is rendered at its view box size times the item's scale, whatever the
    // rectangle, so buttons of many sizes at one scale share a texture.
    const SvgIcons::Texture* texture =
        nine ? _pictures.Get(image.sprite, viewWidth * item.scale, viewHeight * item.scale)
             : _pictures.Get(image.sprite, w, h);
    if (!texture) return false;
    const PictureQuad quad{list,
                           ImVec2(topLeft.x + w / 2, topLeft.y + h / 2),
                           w,
                           h,
                           std::cos(item.rotation),
                           std::sin(item.rotation),
                           ToImColor(item.color)};
    // NOLINTNEXTLINE(performance-no-int-to-ptr): Dear ImGui takes an OpenGL texture name as a pointer.
    list->PushTextureID(reinterpret_cast<ImTextureID>(static_cast<std::uintptr_t>(texture->id)));
    const float fill = image.FillAmount();
    switch (image.fillMethod) {
        case UiImage::FillMethod::None:
            if (!nine) {
                quad.Part(0, 0, 1, 1);
                break;
            }
            {
                // Border in texture fractions and in fractions of the rectangle, at most half of it.
                const float bu = slice, bv = slice * viewWidth / viewHeight;
                // The border's size on the screen: 0.125 * 48 at scale 2 is 12.
                const float border = slice * viewWidth * item.scale;
                // In a rectangle 20 wide a border of 12 would be 0.6, so it is cut to 0.5: the
                // corners meet and shrink, and Part skips the empty middle.
                const float bx = std::min(border / w, 0.5f), by = std::min(border / h, 0.5f);
                const float xs[] = {0, bx, 1 - bx, 1}, ys[] = {0, by, 1 - by, 1};
                const float us[] = {0, bu, 1 - bu, 1}, vs[] = {0, bv, 1 - bv, 1};
                // Nine patches: corners keep their size, edges stretch one way and the centre both
                // ways.
                for (int j = 0; j < 3; ++j) {
                    for (int i = 0; i < 3; ++i)
                        quad.Part(xs[i], ys[j], xs[i + 1], ys[j + 1], us[i], vs[j], us[i + 1], vs[j + 1]);
                }
            }
            break;
        // Fills ignore the nine-slice border and show a part of the picture stretched over the
        // whole rectangle.
        case UiImage::FillMethod::Horizontal: quad.Part(0, 0, fill, 1); break;
        // Fractions run downwards, so the part from 1 - fill to 1 rises from the bottom edge.
        case UiImage::FillMethod::Vertical: quad.Part(0, 1 - fill, 1, 1); break;
        case UiImage::FillMethod::Radial:
            if (fill > 0) quad.Pie(fill);
            break;
    }
    list->PopTextureID();
    return true;
}

UiRenderer::~UiRenderer() {
    if (!_started) return;
    // The backends have to shut down while the ImGui context still exists, and the first one also
    // releases GL objects, so the GL context must still be current.
    ImGui_ImplOpenGL3_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
}

bool UiRenderer::Init(SDL_Window* window, void* glContext, std::string& error) {
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    // Null file names stop ImGui from writing its settings and log files.
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    _started = true;
    if (!ImGui_ImplSDL2_InitForOpenGL(window, glContext) || !ImGui_ImplOpenGL3_Init("#version 330 core")) {
        error = "Dear ImGui could not start on the window";
        return false;
    }
    // The built-in font keeps _font usable for measuring and drawing. It is made at the same base
    // size as the loaded one.
    if (!LoadFont()) {
        Log::Warning("no font with Chinese characters found (install fonts-wqy-microhei); Chinese texts show as boxes");
        ImFontConfig config;
        config.SizePixels = _fontBaseSize;
        _font = io.Fonts->AddFontDefault(&config);
    }
    return true;
}

// Adds the font to the atlas and points _font at it; false when no candidate could be loaded. Init
// calls it once and AddMissingGlyphs again after clearing the atlas.
bool UiRenderer::LoadFont() {
    ImGuiIO& io = ImGui::GetIO();
    // The common simplified Chinese set (with Latin), plus what texts asked for since.
    ImFontGlyphRangesBuilder builder;
    builder.AddRanges(io.Fonts->GetGlyphRangesChineseSimplifiedCommon());
    for (unsigned c : _extraGlyphs) builder.AddChar(static_cast<ImWchar>(c));
    ImVector<ImWchar> ranges;
    builder.BuildRanges(&ranges);
    _ranges.assign(ranges.begin(), ranges.end());  // the atlas reads them until it is built

    // Once a file has loaded, its name is kept in _fontFile, so a rebuild uses that same file and
    // the look does not change between frames.
    const std::vector<std::string> candidates =
        _fontFile.empty() ? std::vector<std::string>(std::begin(kFontCandidates), std::end(kFontCandidates))
                          : std::vector<std::string>{_fontFile};
    for (const std::string& candidate : candidates) {
        if (!std::filesystem::exists(candidate)) continue;
        ImFontConfig config;
        config.OversampleH = 1;  // the CJK atlas is large: keep it to one sample
        config.OversampleV = 1;
        _font = io.Fonts->AddFontFromFileTTF(candidate.c_str(), _fontBaseSize, &config, _ranges.data());
        if (_font) {
            _fontFile = candidate;
            return true;
        }
    }
    return false;
}

// Queues characters the font lacks; the atlas itself is left alone, since the current frame is
// already using it.
void UiRenderer::NoteMissingGlyphs(const std::string& text) {
    // UTF-8 to code points; the font holds the basic plane only.
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        unsigned c = lead;
        size_t length = 1;
        // Example: the bytes E4 BD A0 give 0x4000 + 0xF40 + 0x20 = U+4F60. The bounds checks keep
        // a sequence cut off at the end from being read past the text.
        if (lead >= 0xE0 && lead < 0xF0 && i + 2 < text.size()) {
            c = ((lead & 0x0Fu) << 12) | ((static_cast<unsigned char>(text[i + 1]) & 0x3Fu) << 6) |
                (static_cast<unsigned char>(text[i + 2]) & 0x3Fu);
            length = 3;
        } else if (lead >= 0xC0 && lead < 0xE0 && i + 1 < text.size()) {
            c = ((lead & 0x1Fu) << 6) | (static_cast<unsigned char>(text[i + 1]) & 0x3Fu);
            length = 2;
        } else if (lead >= 0xF0) {
            // Four-byte characters lie outside the basic plane; c = 0 makes the range check below
            // skip them.
            length = 4;
            c = 0;
        }
        i += length;
        // _tried holds the characters already asked for. Without it, one that the font file does
        // not contain would force a rebuild of the atlas on each frame.
        if (c < 0x80 || c > 0xFFFF || _tried.count(c)) continue;
        if (!_font->FindGlyphNoFallback(static_cast<ImWchar>(c))) {
            _tried.insert(c);
            _extraGlyphs.insert(c);
            _glyphsWanted = true;
        }
    }
}

// Must run between frames: it replaces the atlas and the _font pointer that draw commands refer
// to.
void UiRenderer::AddMissingGlyphs() {
    _glyphsWanted = false;
    // Without a font file there is nowhere to load further characters from.
    if (_fontFile.empty()) return;
    ImGuiIO& io = ImGui::GetIO();
    // The order matters: the old texture goes, Clear frees the fonts and leaves _font dangling,
    // LoadFont or the fallback sets it again, and the new texture is made from the finished atlas.
    ImGui_ImplOpenGL3_DestroyFontsTexture();
    io.Fonts->Clear();
    if (!LoadFont()) {
        ImFontConfig config;
        config.SizePixels = _fontBaseSize;
        _font = io.Fonts->AddFontDefault(&config);
    }
    ImGui_ImplOpenGL3_CreateFontsTexture();
}

void UiRenderer::RenderOverlay(const DebugOverlay& overlay, float fontSize, float top, float scale) {
    // One small window per box, stacked down the right edge below the HUD's corner buttons.
    ImGuiIO& io = ImGui::GetIO();
    const ImGuiWindowFlags flags = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_AlwaysAutoResize |
                                   ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoFocusOnAppearing |
                                   ImGuiWindowFlags_NoNav | ImGuiWindowFlags_NoInputs;
    float y = top;
    int index = 0;
    for (const DebugOverlay::Box& box : overlay.Boxes()) {
        ImGui::SetNextWindowPos(ImVec2(io.DisplaySize.x - DebugOverlay::Margin * scale, y), ImGuiCond_Always,
                                ImVec2(1, 0));
        ImGui::SetNextWindowBgAlpha(0.6f);
        const std::string id = box.title + "##overlay" + std::to_string(index++);
        if (ImGui::Begin(id.c_str(), nullptr, flags)) {
            ImGui::PushFont(_font);
            ImGui::SetWindowFontScale(fontSize / _fontBaseSize);
            ImGui::TextDisabled("%s", box.title.c_str());
            for (const std::string& line : box.lines) ImGui::TextUnformatted(line.c_str());
            ImGui::PopFont();
            y += ImGui::GetWindowHeight() + 6;
        }
        ImGui::End();
    }
}

namespace {

void DrawSlider(ImDrawList* list, const UiDrawItem& item, ImVec2 topLeft, ImVec2 bottomRight, ImU32 colour) {
    const float w = bottomRight.x - topLeft.x;
    const float h = bottomRight.y - topLeft.y;
    // A rounded track, filled from the left up to the value, with a round handle on the fill's end.
    const UiSlider& slider = *item.slider;
    const float alpha = item.color.a / std::max(slider.fillColor.a, 1e-3f);
    auto faded = [alpha](Color c) {
        c.a *= alpha;
        return ToImColor(c);
    };
    const float track = h * 0.4f;
    const float midY = topLeft.y + h / 2;
    const float x = topLeft.x + w * slider.NormalizedValue();
    list->AddRectFilled(ImVec2(topLeft.x, midY - track / 2), ImVec2(bottomRight.x, midY + track / 2),
                        faded(slider.backgroundColor), track / 2);
    if (x > topLeft.x)
        list->AddRectFilled(ImVec2(topLeft.x, midY - track / 2), ImVec2(x, midY + track / 2), colour, track / 2);
    list->AddCircleFilled(ImVec2(x, midY), h * 0.45f, faded(slider.handleColor), 24);
}

}  // namespace

void UiRenderer::DrawTextItem(ImDrawList* list, const UiDrawItem& item, ImVec2 topLeft, float w, float h, float sy,
                              unsigned colour) {
    const UiText& text = *item.text;
    NoteMissingGlyphs(text.text);
    float size = std::max(text.fontSize * item.scale * sy, 1.0f);
    const char* begin = text.text.c_str();
    const char* end = begin + text.text.size();
    // A line a little too long for its box is set smaller rather than broken in two.
    if (text.text.find('\n') == std::string::npos) {
        const float lineWidth = _font->CalcTextSizeA(size, FLT_MAX, 0, begin, end).x;
        if (lineWidth > w && lineWidth * 0.7f <= w) size = std::max(size * w / lineWidth, 1.0f);
    }
    // A shadow keeps light text readable on light floors.
    Color shade{0.2f, 0.12f, 0.08f, item.color.a * 0.35f};
    const float drop = std::max(1.0f, size * 0.05f);
    if (DrawTextWithCoins(list, text.text, size, topLeft, w, h, colour, ToImColor(shade), drop, item.color.a)) return;
    const float wrap = std::max(w, size);
    const ImVec2 extent = _font->CalcTextSizeA(size, FLT_MAX, wrap, begin, end);
    const ImVec2 at(topLeft.x + (w - extent.x) / 2, topLeft.y + (h - extent.y) / 2);
    list->AddText(_font, size, ImVec2(at.x + drop, at.y + drop), ToImColor(shade), begin, end, wrap);
    list->AddText(_font, size, at, colour, begin, end, wrap);
}

void UiRenderer::Render(const UiLayout& layout, const ScreenJoystick& joystick, int width, int height,
                        const DebugOverlay* overlay, const UiScreenRect* focus) {
    if (_glyphsWanted) AddMissingGlyphs();
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
    ImGuiIO& io = ImGui::GetIO();
    // Layout pixels (origin bottom left) to ImGui's display space (origin top left).
    const float sx = io.DisplaySize.x / static_cast<float>(std::max(width, 1));
    const float sy = io.DisplaySize.y / static_cast<float>(std::max(height, 1));
    auto toScreen = [&](Vector2 p) { return ImVec2(p.x * sx, (static_cast<float>(height) - p.y) * sy); };

    ImDrawList* list = ImGui::GetBackgroundDrawList();
    for (const UiDrawItem& item : layout.Items()) {
        const ImVec2 topLeft = toScreen({item.rect.min.x, item.rect.max.y});
        const ImVec2 bottomRight = toScreen({item.rect.max.x, item.rect.min.y});
        const float w = bottomRight.x - topLeft.x;
        const float h = bottomRight.y - topLeft.y;
        const ImU32 colour = ToImColor(item.color);
        if (item.kind == UiDrawItem::Kind::Image) {
            const UiImage& image = *item.image;
            if (!image.sprite.empty() && DrawPicture(list, item, topLeft, w, h)) continue;
            const float rounding = std::min(10.0f * item.scale, std::min(w, h) * 0.25f);
            const float fill = image.FillAmount();
            switch (image.fillMethod) {
                case UiImage::FillMethod::None:
                    if (std::abs(item.rotation) > 0.01f) {
                        // Turned (a border arrow pointing the way): the rectangle's corners about its centre.
                        const float a = -item.rotation;  // screen y points down
                        const float c = std::cos(a), s = std::sin(a);
                        const ImVec2 centre(topLeft.x + w / 2, topLeft.y + h / 2);
                        auto corner = [&](float x, float y) {
                            return ImVec2(centre.x + x * c - y * s, centre.y + x * s + y * c);
                        };
                        list->AddQuadFilled(corner(-w / 2, -h / 2), corner(w / 2, -h / 2), corner(w / 2, h / 2),
                                            corner(-w / 2, h / 2), colour);
                    } else {
                        list->AddRectFilled(topLeft, bottomRight, colour, rounding);
                    }
                    break;
                case UiImage::FillMethod::Horizontal:
                    if (fill > 0)
                        list->AddRectFilled(topLeft, ImVec2(topLeft.x + w * fill, bottomRight.y), colour, rounding);
                    break;
                case UiImage::FillMethod::Vertical:
                    if (fill > 0)
                        list->AddRectFilled(ImVec2(topLeft.x, bottomRight.y - h * fill), bottomRight, colour, rounding);
                    break;
                case UiImage::FillMethod::Radial:
                    RadialFill(list, ImVec2(topLeft.x + w / 2, topLeft.y + h / 2), std::min(w, h) / 2, fill, colour);
                    break;
            }
        } else if (item.kind == UiDrawItem::Kind::Slider) {
            DrawSlider(list, item, topLeft, bottomRight, colour);
        } else {
            DrawTextItem(list, item, topLeft, w, h, sy, colour);
        }
    }

    if (focus) {
        // A bright ring a little outside the button, on a dark one: it reads on any panel.
        const float grow = std::max(4.0f, static_cast<float>(height) / 180.0f);
        const ImVec2 a = toScreen({focus->min.x - grow, focus->max.y + grow});
        const ImVec2 b = toScreen({focus->max.x + grow, focus->min.y - grow});
        const float rounding = std::min(14.0f, (b.y - a.y) * 0.35f);
        list->AddRect(a, b, IM_COL32(70, 45, 30, 160), rounding, 0, grow * 1.6f);
        list->AddRect(a, b, IM_COL32(255, 214, 64, 255), rounding, 0, grow * 0.9f);
    }

    if (joystick.Held()) {
        const ImVec2 origin = toScreen(joystick.Origin());
        const ImVec2 knob = toScreen(joystick.Knob());
        const float radius = joystick.radius * sx;
        // Light on a dark rim, so it reads on the pale floor as on the dark walls.
        list->AddCircleFilled(origin, radius, IM_COL32(70, 45, 30, 45), 48);
        list->AddCircle(origin, radius, IM_COL32(255, 255, 255, 190), 48, 3.0f);
        list->AddCircleFilled(knob, radius * 0.45f, IM_COL32(255, 250, 242, 235), 32);
        list->AddCircle(knob, radius * 0.45f, IM_COL32(70, 45, 30, 90), 32, 2.0f);
    }

    if (overlay && !overlay->Boxes().empty()) {
        RenderOverlay(*overlay, std::max(16.0f * sy * static_cast<float>(height) / 720.0f, 12.0f),
                      DebugOverlay::ColumnTop(layout, width, height) * sy, sx);
    }

    ImGui::Render();
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

}  // namespace engine
