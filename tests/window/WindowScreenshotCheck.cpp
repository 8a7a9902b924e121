// Plays the game for two seconds in a window on a virtual display, has it save
// a screenshot, and checks that the game reached its loop and that the picture
// has the window's size, has the many colours of a lit scene, and shows the
// HUD's coin count at the top left. Then checks that SDL's offscreen video
// driver, which opens windows nobody sees, is taken for no display.
// Exits 77 (skipped) where xvfb-run is not installed.
//   shopfloor_window_check SHOPFLOOR_BINARY WORK_DIR
#include <stb_image.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

namespace {

int Fail(const std::string& why) {
    std::fprintf(stderr, "window check: %s\n", why.c_str());
    return 1;
}

// A flat background and a one-colour fill have a handful of colours; a lit,
// shadowed scene with text has hundreds.
constexpr size_t kMinColours = 64;

// Where the HUD's coin count sits on a 1280x720 screen (UI/Hud: the safe area
// is inset 16 pixels, the count 68 pixels into the coin panel, 130x56 pixels,
// centred in the 64 pixel tall panel), in image rows from the top.
constexpr int kCoinLeft = 84, kCoinRight = 214, kCoinTop = 20, kCoinBottom = 76;

unsigned Rgb(const unsigned char* p) { return (unsigned(p[0]) << 16) | (unsigned(p[1]) << 8) | p[2]; }

// Pixels of the region that stand out from its most common colour (the
// background behind the text).
int MarkedPixels(const unsigned char* pixels, int width, int left, int right, int top, int bottom) {
    std::map<unsigned, int> counts;
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) ++counts[Rgb(pixels + (y * width + x) * 3)];
    }
    unsigned background = 0;
    int most = 0;
    for (auto [colour, count] : counts) {
        if (count > most) most = count, background = colour;
    }
    auto channel = [](unsigned c, int shift) { return static_cast<int>((c >> shift) & 255u); };
    int marked = 0;
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            const unsigned c = Rgb(pixels + (y * width + x) * 3);
            int difference = 0;
            for (int shift : {0, 8, 16}) difference += std::abs(channel(c, shift) - channel(background, shift));
            if (difference > 60) ++marked;
        }
    }
    return marked;
}

std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// With the offscreen driver the game says there is no display, in one line,
// and plays headless instead of drawing into nothing.
std::string OffscreenDriverProblem(const char* binary, const std::filesystem::path& dir) {
    const std::filesystem::path out = dir / "offscreen.json", err = dir / "offscreen.err";
    const std::string command = std::string("SDL_VIDEODRIVER=offscreen DISPLAY=:0 '") + binary + "' --seconds 1 --save '" +
                                (dir / "offscreen.db").string() + "' > '" + out.string() + "' 2> '" + err.string() + "'";
    if (const int status = std::system(command.c_str()); status != 0) {
        return "the game exited with status " + std::to_string(status) + ": " + command;
    }
    const std::string said = ReadAll(err);
    const std::string expected =
        "shopfloor: no display (SDL's video driver is \"offscreen\", which shows nothing); running headless for 1 s\n";
    if (said != expected) return "with SDL_VIDEODRIVER=offscreen stderr was \"" + said + "\", not \"" + expected + "\"";
    if (ReadAll(out).find("\"wall_ms_per_frame\"") == std::string::npos) {
        return "with SDL_VIDEODRIVER=offscreen the run was not headless: " + ReadAll(out);
    }
    return "";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) return Fail("usage: shopfloor_window_check SHOPFLOOR_BINARY WORK_DIR");
    if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) {
        std::puts("window check: xvfb-run is not installed, skipped");
        return 77;
    }
    const std::filesystem::path dir = argv[2];
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const std::filesystem::path png = dir / "shot.png";
    // The joystick walks the player over the start money, so the HUD counts coins.
    const std::filesystem::path replay = dir / "walk.replay";
    std::ofstream(replay) << "1.1 axis 0 1\n2.6 axis 0 0\n";
    const std::string command = std::string("xvfb-run -a -s '-screen 0 1280x720x24' '") + argv[1] +
                                "' --scene ShopfloorPlayground --seconds 4 --replay '" + replay.string() +
                                "' --screenshot '" + png.string() + "' --save '" + (dir / "save.db").string() +
                                "' > '" + (dir / "summary.json").string() + "'";
    if (const int status = std::system(command.c_str()); status != 0) {
        return Fail("the game exited with status " + std::to_string(status) + ": " + command);
    }

    std::ifstream summaryFile(dir / "summary.json");
    std::stringstream summary;
    summary << summaryFile.rdbuf();
    if (summary.str().find("\"state\":\"GameLoopState\"") == std::string::npos) {
        return Fail("the game did not reach its loop: " + summary.str());
    }
    if (summary.str().find("\"start_money_collected\":true") == std::string::npos) {
        return Fail("the replayed walk did not reach the start money: " + summary.str());
    }

    int width = 0, height = 0, channels = 0;
    unsigned char* pixels = stbi_load(png.c_str(), &width, &height, &channels, 3);
    if (!pixels) return Fail("no readable PNG at " + png.string());
    if (width != 1280 || height != 720) {
        stbi_image_free(pixels);
        return Fail("the screenshot is " + std::to_string(width) + "x" + std::to_string(height) + ", not 1280x720");
    }
    std::set<unsigned> colours;
    for (int i = 0; i < width * height; ++i) colours.insert(Rgb(pixels + i * 3));
    const int coinText = MarkedPixels(pixels, width, kCoinLeft, kCoinRight, kCoinTop, kCoinBottom);
    stbi_image_free(pixels);
    if (colours.size() < kMinColours) {
        return Fail("the screenshot has " + std::to_string(colours.size()) + " colours, fewer than " +
                    std::to_string(kMinColours) + ": no lit scene was drawn");
    }
    if (coinText < 20) {
        return Fail("the HUD's coin count (pixels " + std::to_string(kCoinLeft) + ".." + std::to_string(kCoinRight) +
                    " across, " + std::to_string(kCoinTop) + ".." + std::to_string(kCoinBottom) +
                    " down) shows nothing: " + std::to_string(coinText) + " pixels differ from its background");
    }
    if (const std::string problem = OffscreenDriverProblem(argv[1], dir); !problem.empty()) return Fail(problem);
    std::printf("window check: screenshot of 1280x720, %zu colours, %d pixels of coin count; offscreen driver: headless\n",
                colours.size(), coinText);
    return 0;
}
