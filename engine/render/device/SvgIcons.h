#pragma once
// The UI's pictures: SVG files in an icons folder (`coin.svg` for the sprite
// "coin"), rendered to OpenGL textures at the size they are drawn, so they
// stay crisp at any window size. Each picture is kept per size bucket; a
// picture whose file is missing or broken is reported once and reads as
// none (the image draws its plain colour).
//
// A picture whose root element carries `data-slice="N"` is a nine-slice: its
// corners, N units of its view box wide, keep their size and the middle
// stretches, so rounded buttons and panels stay round at any size.
#include <filesystem>
#include <map>
#include <string>
#include <tuple>

namespace engine {

class SvgIcons {
public:
    struct Texture {
        unsigned id = 0;
        int width = 0, height = 0;
        float slice = 0;  // nine-slice border as a fraction of the picture's width (0: stretch all)
    };

    SvgIcons() = default;
    ~SvgIcons();
    SvgIcons(const SvgIcons&) = delete;
    SvgIcons& operator=(const SvgIcons&) = delete;

    void SetFolder(std::filesystem::path folder) { _folder = std::move(folder); }
    // The picture rendered to fit about `width` x `height` pixels (rounded up
    // to a bucket), or nullptr when there is no such picture.
    const Texture* Get(const std::string& name, float width, float height);
    // The picture's view box and nine-slice border (a fraction of its width); false when there is no such picture.
    bool Describe(const std::string& name, float& viewWidth, float& viewHeight, float& slice);
    // The pixel size Get renders a side of `pixels` at.
    static int Bucket(float pixels);

private:
    struct Source {
        bool ok = false;
        double width = 0, height = 0;  // the view box
        float slice = 0;
        std::string data;  // the file's text
    };
    const Source& SourceOf(const std::string& name);

    std::filesystem::path _folder;
    std::map<std::string, Source> _sources;
    std::map<std::tuple<std::string, int, int>, Texture> _textures;
};

}  // namespace engine
