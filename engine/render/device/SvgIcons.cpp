/*
 * Turns named SVG files into OpenGL textures through two caches. SourceOf reads and checks a file
 * once per name and keeps its text, view box and slice; Get renders that text once per name and
 * bucketed size, converts cairo's pixels and uploads them. Describe needs only the first cache and
 * draws nothing. Failures are cached too, so a bad picture costs one warning rather than one per
 * frame. Get and the destructor call OpenGL and need its context current.
 */
#include "engine/render/device/SvgIcons.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <cstdlib>
#include <sstream>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/device/GL.h"

namespace engine {

// Entries whose rendering failed hold id 0 and own no texture.
SvgIcons::~SvgIcons() {
    for (auto& [key, texture] : _textures) {
        if (texture.id) glDeleteTextures(1, &texture.id);
    }
}

// Rounds up to a step that grows with the size, so a slowly changing size reuses textures instead
// of rendering one per pixel. 33 gives 40 (steps of 8), 70.2 becomes 71 and gives 96 (steps of
// 32), 257 gives 320 (steps of 64). Results stay within 8 to 1024, so larger pictures are
// magnified when drawn.
int SvgIcons::Bucket(float pixels) {
    const int p = std::clamp(static_cast<int>(std::ceil(pixels)), 8, 1024);
    const int step = p <= 64 ? 8 : p <= 256 ? 32 : 64;
    return (p + step - 1) / step * step;
}

// Each way out stores an entry, with ok left false on failure, so the file is not opened again for
// that name, even after SetFolder. References stay valid because map nodes do not move.
const SvgIcons::Source& SvgIcons::SourceOf(const std::string& name) {
    auto it = _sources.find(name);
    if (it != _sources.end()) return it->second;
    Source source;
    const std::filesystem::path path = _folder / (name + ".svg");
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        Log::Warning("picture \"" + name + "\": no file " + path.string());
        return _sources.emplace(name, std::move(source)).first->second;
    }
    std::stringstream text;
    text << file.rdbuf();
    source.data = text.str();
    GError* error = nullptr;
    RsvgHandle* handle =
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(source.data.data()), source.data.size(), &error);
    if (!handle) {
        Log::Warning("picture " + path.string() +
                     " is not a readable SVG: " + (error ? error->message : "unknown error"));
        if (error) g_error_free(error);
        return _sources.emplace(name, std::move(source)).first->second;
    }
    gboolean hasWidth = false, hasHeight = false, hasViewBox = false;
    RsvgLength width{}, height{};
    RsvgRectangle viewBox{};
    rsvg_handle_get_intrinsic_dimensions(handle, &hasWidth, &width, &hasHeight, &height, &hasViewBox, &viewBox);
    g_object_unref(handle);
    // Get divides by both sizes and the slice by the width, so neither may be zero.
    if (!hasViewBox || viewBox.width <= 0 || viewBox.height <= 0) {
        Log::Warning("picture " + path.string() + " has no viewBox");
        return _sources.emplace(name, std::move(source)).first->second;
    }
    source.ok = true;
    source.width = viewBox.width;
    source.height = viewBox.height;
    // The first match anywhere in the text counts, and 12 is the length of the searched string,
    // which leaves strtof at the number. "12" in a view box 48 wide gives 0.25; the cap of 0.5
    // keeps opposite borders from overlapping.
    if (const size_t at = source.data.find("data-slice=\""); at != std::string::npos) {
        const float units = std::strtof(source.data.c_str() + at + 12, nullptr);
        source.slice = static_cast<float>(std::clamp(static_cast<double>(units) / viewBox.width, 0.0, 0.5));
    }
    return _sources.emplace(name, std::move(source)).first->second;
}

bool SvgIcons::Describe(const std::string& name, float& viewWidth, float& viewHeight, float& slice) {
    const Source& source = SourceOf(name);
    if (!source.ok) return false;
    viewWidth = static_cast<float>(source.width);
    viewHeight = static_cast<float>(source.height);
    slice = source.slice;
    return true;
}

// The pointer stays good for the life of this object, since textures are never dropped from the
// map. The width and height are bucketed separately, so the texture's proportions can differ a
// little from those asked for.
const SvgIcons::Texture* SvgIcons::Get(const std::string& name, float width, float height) {
    const Source& source = SourceOf(name);
    if (!source.ok) return nullptr;
    const int w = Bucket(width), h = Bucket(height);
    const auto key = std::make_tuple(name, w, h);
    if (auto it = _textures.find(key); it != _textures.end()) return it->second.id ? &it->second : nullptr;

    // Entered before rendering: if a step below fails, the id stays 0 and later calls return
    // nullptr at the lookup above without trying again.
    Texture& texture = _textures[key];
    GError* error = nullptr;
    RsvgHandle* handle =
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(source.data.data()), source.data.size(), &error);
    if (!handle) {
        if (error) g_error_free(error);
        return nullptr;
    }
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(surface);
    // Stretched to the bucket: the caller asked for the picture's proportions or chose to stretch.
    cairo_scale(cr, w / source.width, h / source.height);
    // In view box units, since the scale above maps them to pixels: a 24 x 24 box in a 96 x 48
    // bitmap is scaled by 4 and 2 and fills it.
    const RsvgRectangle viewport{0, 0, source.width, source.height};
    const bool drawn = rsvg_handle_render_document(handle, cr, &viewport, &error);
    cairo_destroy(cr);
    g_object_unref(handle);
    if (!drawn) {
        Log::Warning("picture \"" + name + "\" could not be drawn: " + (error ? error->message : "unknown error"));
        if (error) g_error_free(error);
        cairo_surface_destroy(surface);
        return nullptr;
    }
    // Cairo may hold back drawing, so it must be flushed before the pixels are read directly.
    cairo_surface_flush(surface);
    // Cairo's premultiplied native-endian ARGB to straight RGBA, as the UI blends it.
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    std::vector<unsigned char> rgba(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < w; ++x) {
            const std::uint32_t p = row[x];
            const unsigned a = p >> 24;
            unsigned char* out = &rgba[(static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 4];
            // Undoes the premultiplication, rounding to nearest: a stored 64 at alpha 128 becomes
            // (64 * 255 + 64) / 128 = 128. Alpha 0 would divide by zero and has no colour to
            // recover, so it gives 0.
            auto straight = [a](unsigned c) {
                return static_cast<unsigned char>(a ? std::min(255u, (c * 255u + a / 2) / a) : 0u);
            };
            out[0] = straight((p >> 16) & 255u);
            out[1] = straight((p >> 8) & 255u);
            out[2] = straight(p & 255u);
            out[3] = static_cast<unsigned char>(a);
        }
    }
    cairo_surface_destroy(surface);

    // Get can be called midway through other drawing, so the caller's texture binding is put back
    // after the upload.
    GLint previous = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &previous);
    glGenTextures(1, &texture.id);
    glBindTexture(GL_TEXTURE_2D, texture.id);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(previous));
    texture.width = w;
    texture.height = h;
    texture.slice = source.slice;
    return &texture;
}

}  // namespace engine
