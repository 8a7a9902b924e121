// Plays the game for two seconds in a window on a virtual display, has it save
// a screenshot, and checks that the game reached its loop and that the picture
// has the window's size and is not one colour.
// Exits 77 (skipped) where xvfb-run is not installed.
//   shopfloor_window_check SHOPFLOOR_BINARY WORK_DIR
#include <stb_image.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

int Fail(const std::string& why) {
    std::fprintf(stderr, "window check: %s\n", why.c_str());
    return 1;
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
    const std::string command = std::string("xvfb-run -a -s '-screen 0 1280x720x24' '") + argv[1] +
                                "' --seconds 2 --screenshot '" + png.string() + "' --save '" +
                                (dir / "save.db").string() + "' > '" + (dir / "summary.json").string() + "'";
    if (const int status = std::system(command.c_str()); status != 0) {
        return Fail("the game exited with status " + std::to_string(status) + ": " + command);
    }

    std::ifstream summaryFile(dir / "summary.json");
    std::stringstream summary;
    summary << summaryFile.rdbuf();
    if (summary.str().find("\"state\":\"GameLoopState\"") == std::string::npos) {
        return Fail("the game did not reach its loop: " + summary.str());
    }

    int width = 0, height = 0, channels = 0;
    unsigned char* pixels = stbi_load(png.c_str(), &width, &height, &channels, 3);
    if (!pixels) return Fail("no readable PNG at " + png.string());
    int distinct = 0;
    for (int i = 3; i < width * height * 3 && distinct == 0; i += 3) {
        if (pixels[i] != pixels[0] || pixels[i + 1] != pixels[1] || pixels[i + 2] != pixels[2]) distinct = 1;
    }
    stbi_image_free(pixels);
    if (width != 1280 || height != 720) {
        return Fail("the screenshot is " + std::to_string(width) + "x" + std::to_string(height) + ", not 1280x720");
    }
    if (!distinct) return Fail("the screenshot is a single colour");
    std::puts("window check: screenshot of 1280x720 with a drawn scene");
    return 0;
}
