// Plays the ads playground in a window (with --ads sim: the window plays
// without ads by default) on a virtual display: its popup opens
// and brings a simulated interstitial, which a replayed click closes; closing
// the popup then brings the simulated banner. Checks the summary's ad counts
// and that each screenshot shows the ad where it belongs.
// Exits 77 (skipped) where xvfb-run is not installed.
//   shopfloor_ads_window_check SHOPFLOOR_BINARY WORK_DIR
#include <stb_image.h>

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

int Fail(const std::string& why) {
    std::fprintf(stderr, "ads window check: %s\n", why.c_str());
    return 1;
}

// The simulated ads are purple; nothing else of the playground is.
bool Purple(const unsigned char* p) {
    const int r = p[0], g = p[1], b = p[2];
    return b > g + 40 && r > g + 15;
}

// Share (0..1) of purple pixels in a region, rows counted from the top.
double PurpleShare(const unsigned char* pixels, int width, int left, int right, int top, int bottom) {
    int purple = 0;
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x)
            purple += Purple(pixels + (static_cast<std::ptrdiff_t>(y) * width + x) * 3) ? 1 : 0;
    }
    return static_cast<double>(purple) / ((right - left) * (bottom - top));
}

struct Shot {
    std::string summary;
    double centre = 0;  // the interstitial's box (640 x 400, centred), below its texts
    double bottom = 0;  // the banner's strip (728 x 90, 8 pixels above the bottom), below its text
};

// Plays `seconds` with the replay `script` and takes the screenshot.
bool Play(const std::string& game, const std::filesystem::path& dir, const std::string& name, double seconds,
          const std::string& script, Shot& shot, std::string& problem) {
    const std::filesystem::path png = dir / (name + ".png");
    const std::filesystem::path replay = dir / (name + ".replay");
    const std::filesystem::path summary = dir / (name + ".json");
    std::ofstream(replay) << script;
    const std::string command = std::string("xvfb-run -a -s '-screen 0 1280x720x24' '") + game +
                                "' --scene AdsPlayground --ads sim --fixed-step --seconds " + std::to_string(seconds) +
                                " --replay '" + replay.string() + "' --screenshot '" + png.string() + "' --save '" +
                                (dir / (name + ".db")).string() + "' > '" + summary.string() + "'";
    if (const int status = std::system(command.c_str()); status != 0) {
        problem = "the game exited with status " + std::to_string(status) + ": " + command;
        return false;
    }
    std::ifstream file(summary);
    std::stringstream text;
    text << file.rdbuf();
    shot.summary = text.str();
    int width = 0, height = 0, channels = 0;
    unsigned char* pixels = stbi_load(png.c_str(), &width, &height, &channels, 3);
    if (!pixels || width != 1280 || height != 720) {
        if (pixels) stbi_image_free(pixels);
        problem = "no 1280x720 screenshot at " + png.string();
        return false;
    }
    shot.centre = PurpleShare(pixels, width, 360, 920, 440, 540);
    shot.bottom = PurpleShare(pixels, width, 380, 900, 692, 708);
    stbi_image_free(pixels);
    return true;
}

bool Has(const std::string& summary, const std::string& fragment) {
    return summary.find(fragment) != std::string::npos;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) return Fail("usage: shopfloor_ads_window_check SHOPFLOOR_BINARY WORK_DIR");
    if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) {
        std::puts("ads window check: xvfb-run is not installed, skipped");
        return 77;
    }
    const std::filesystem::path dir = argv[2];
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    std::string problem;

    // The popup opens at about 1.8 s and its interstitial covers the middle.
    Shot open;
    if (!Play(argv[1], dir, "open", 2.6, "", open, problem)) return Fail(problem);
    // The HUD asked for a banner when it started; the popup asks for none.
    if (!Has(open.summary, "\"inters\":1") || !Has(open.summary, "\"banner\":1")) {
        return Fail("the opened popup did not bring one interstitial and no banner: " + open.summary);
    }
    if (open.centre < 0.8)
        return Fail("no interstitial in the middle of the screen (" + std::to_string(open.centre) + " purple)");
    if (open.bottom > 0.2)
        return Fail("a banner shows while the popup is open (" + std::to_string(open.bottom) + " purple)");

    // A click closes the interstitial; closing the popup brings the banner.
    Shot closed;
    if (!Play(argv[1], dir, "closed", 4.5,
              "2.6 click SimulatedInters/Panel/AD/Close\n3.2 click Popups/Upgrade/Body/Close\n", closed, problem)) {
        return Fail(problem);
    }
    if (!Has(closed.summary, "\"inters\":1") || !Has(closed.summary, "\"banner\":2")) {
        return Fail("closing the popup did not bring the banner: " + closed.summary);
    }
    if (closed.centre > 0.2) return Fail("the interstitial is still shown after its close was clicked");
    if (closed.bottom < 0.8) return Fail("no banner at the bottom (" + std::to_string(closed.bottom) + " purple)");
    std::printf("ads window check: interstitial %.2f, then banner %.2f purple\n", open.centre, closed.bottom);
    return 0;
}
