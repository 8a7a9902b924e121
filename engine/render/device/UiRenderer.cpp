#include "engine/render/device/UiRenderer.h"

#include <numbers>
#include <imgui.h>
#include <imgui_impl_opengl3.h>
#include <imgui_impl_sdl.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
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
    const float start = -std::numbers::pi_v<float> / 2;
    const float end = start + 2 * std::numbers::pi_v<float> * std::clamp(fill, 0.0f, 1.0f);
    for (float from = start; from < end - 1e-4f; from += std::numbers::pi_v<float> / 2) {
        const float to = std::min(from + std::numbers::pi_v<float> / 2, end);
        list->PathLineTo(centre);
        list->PathArcTo(centre, radius, from, to, 16);
        list->PathFillConvex(colour);
    }
}

}  // namespace

UiRenderer::~UiRenderer() {
    if (!_started) return;
    ImGui_ImplOpenGL3_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
}

bool UiRenderer::Init(SDL_Window* window, void* glContext, std::string& error) {
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    _started = true;
    if (!ImGui_ImplSDL2_InitForOpenGL(window, glContext) || !ImGui_ImplOpenGL3_Init("#version 330 core")) {
        error = "Dear ImGui could not start on the window";
        return false;
    }
    if (!LoadFont()) {
        Log::Warning("no font with Chinese characters found (install fonts-wqy-microhei); Chinese texts show as boxes");
        ImFontConfig config;
        config.SizePixels = _fontBaseSize;
        _font = io.Fonts->AddFontDefault(&config);
    }
    return true;
}

bool UiRenderer::LoadFont() {
    ImGuiIO& io = ImGui::GetIO();
    // The common simplified Chinese set (with Latin), plus what texts asked for since.
    ImFontGlyphRangesBuilder builder;
    builder.AddRanges(io.Fonts->GetGlyphRangesChineseSimplifiedCommon());
    for (unsigned c : _extraGlyphs) builder.AddChar(static_cast<ImWchar>(c));
    ImVector<ImWchar> ranges;
    builder.BuildRanges(&ranges);
    _ranges.assign(ranges.begin(), ranges.end());  // the atlas reads them until it is built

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

void UiRenderer::NoteMissingGlyphs(const std::string& text) {
    // UTF-8 to code points; the font holds the basic plane only.
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        unsigned c = lead;
        size_t length = 1;
        if (lead >= 0xE0 && lead < 0xF0 && i + 2 < text.size()) {
            c = ((lead & 0x0Fu) << 12) | ((static_cast<unsigned char>(text[i + 1]) & 0x3Fu) << 6) |
                (static_cast<unsigned char>(text[i + 2]) & 0x3Fu);
            length = 3;
        } else if (lead >= 0xC0 && lead < 0xE0 && i + 1 < text.size()) {
            c = ((lead & 0x1Fu) << 6) | (static_cast<unsigned char>(text[i + 1]) & 0x3Fu);
            length = 2;
        } else if (lead >= 0xF0) {
            length = 4;
            c = 0;
        }
        i += length;
        if (c < 0x80 || c > 0xFFFF || _tried.count(c)) continue;
        if (!_font->FindGlyphNoFallback(static_cast<ImWchar>(c))) {
            _tried.insert(c);
            _extraGlyphs.insert(c);
            _glyphsWanted = true;
        }
    }
}

void UiRenderer::AddMissingGlyphs() {
    _glyphsWanted = false;
    if (_fontFile.empty()) return;
    ImGuiIO& io = ImGui::GetIO();
    ImGui_ImplOpenGL3_DestroyFontsTexture();
    io.Fonts->Clear();
    if (!LoadFont()) {
        ImFontConfig config;
        config.SizePixels = _fontBaseSize;
        _font = io.Fonts->AddFontDefault(&config);
    }
    ImGui_ImplOpenGL3_CreateFontsTexture();
}

void UiRenderer::RenderOverlay(const DebugOverlay& overlay, float fontSize) {
    // One small window per box, stacked down the right edge.
    ImGuiIO& io = ImGui::GetIO();
    const ImGuiWindowFlags flags = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_AlwaysAutoResize |
                                   ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoFocusOnAppearing |
                                   ImGuiWindowFlags_NoNav | ImGuiWindowFlags_NoInputs;
    float y = io.DisplaySize.y * 0.12f;
    int index = 0;
    for (const DebugOverlay::Box& box : overlay.Boxes()) {
        ImGui::SetNextWindowPos(ImVec2(io.DisplaySize.x - 12, y), ImGuiCond_Always, ImVec2(1, 0));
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

void UiRenderer::Render(const UiLayout& layout, const ScreenJoystick& joystick, int width, int height,
                        const DebugOverlay* overlay) {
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
            const float rounding = std::min(10.0f * item.scale, std::min(w, h) * 0.25f);
            const float fill = image.FillAmount();
            switch (image.fillMethod) {
                case UiImage::FillMethod::None:
                    if (std::abs(item.rotation) > 0.01f) {
                        // Turned (a border arrow pointing the way): the rectangle's corners about its centre.
                        const float a = -item.rotation * std::numbers::pi_v<float> / 180.0f;  // screen y points down
                        const float c = std::cos(a), s = std::sin(a);
                        const ImVec2 centre(topLeft.x + w / 2, topLeft.y + h / 2);
                        auto corner = [&](float x, float y) { return ImVec2(centre.x + x * c - y * s, centre.y + x * s + y * c); };
                        list->AddQuadFilled(corner(-w / 2, -h / 2), corner(w / 2, -h / 2), corner(w / 2, h / 2), corner(-w / 2, h / 2), colour);
                    } else {
                        list->AddRectFilled(topLeft, bottomRight, colour, rounding);
                    }
                    break;
                case UiImage::FillMethod::Horizontal:
                    if (fill > 0) list->AddRectFilled(topLeft, ImVec2(topLeft.x + w * fill, bottomRight.y), colour, rounding);
                    break;
                case UiImage::FillMethod::Vertical:
                    if (fill > 0) list->AddRectFilled(ImVec2(topLeft.x, bottomRight.y - h * fill), bottomRight, colour, rounding);
                    break;
                case UiImage::FillMethod::Radial:
                    RadialFill(list, ImVec2(topLeft.x + w / 2, topLeft.y + h / 2), std::min(w, h) / 2, fill, colour);
                    break;
            }
        } else if (item.kind == UiDrawItem::Kind::Slider) {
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
            if (x > topLeft.x) list->AddRectFilled(ImVec2(topLeft.x, midY - track / 2), ImVec2(x, midY + track / 2), colour, track / 2);
            list->AddCircleFilled(ImVec2(x, midY), h * 0.45f, faded(slider.handleColor), 24);
        } else {
            const UiText& text = *item.text;
            NoteMissingGlyphs(text.text);
            const float size = std::max(text.fontSize * item.scale * sy, 1.0f);
            const char* begin = text.text.c_str();
            const char* end = begin + text.text.size();
            const float wrap = std::max(w, size);
            const ImVec2 extent = _font->CalcTextSizeA(size, FLT_MAX, wrap, begin, end);
            const ImVec2 at(topLeft.x + (w - extent.x) / 2, topLeft.y + (h - extent.y) / 2);
            // A soft shadow keeps light text readable on light floors.
            Color shade{0.2f, 0.12f, 0.08f, item.color.a * 0.35f};
            const float drop = std::max(1.0f, size * 0.05f);
            list->AddText(_font, size, ImVec2(at.x + drop, at.y + drop), ToImColor(shade), begin, end, wrap);
            list->AddText(_font, size, at, colour, begin, end, wrap);
        }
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

    if (overlay && !overlay->Boxes().empty()) RenderOverlay(*overlay, std::max(16.0f * sy * height / 720.0f, 12.0f));

    ImGui::Render();
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

}  // namespace engine
