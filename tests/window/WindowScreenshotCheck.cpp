// Plays the game for a few seconds in a window on a virtual display, has it
// save a screenshot, and checks that the game reached its loop without an
// error and that the picture has the window's size, has the many colours of a
// lit scene, shows the HUD's coin count at the top left, readable on its
// backdrop, the coin picture on the purchase spot's price tag, and the
// washer's purchase spot lit up under the player standing on it. Then that
// the shop on a fresh save shows the tutorial's pointer over the start money
// in its first seconds, and that SDL's offscreen video driver, which opens
// windows nobody sees, is taken for no display. A new user's start without
// network says no more than two lines.
// Exits 77 (skipped) where xvfb-run is not installed.
//   shopfloor_window_check SHOPFLOOR_BINARY WORK_DIR
#include <arpa/inet.h>
#include <netinet/in.h>
#include <stb_image.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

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

// Pixel (x, y) of a packed RGB picture `width` pixels wide.
const unsigned char* At(const unsigned char* pixels, int width, int x, int y) {
    return pixels + (static_cast<std::ptrdiff_t>(y) * width + x) * 3;
}

// Pixels of the purchase spot's active colour (Machines/PurchaseSpot, a
// turquoise #3fe0c8 as lit by the sun): nothing else in the playground is
// turquoise, and the idle pad is a pale green.
int ActiveZonePixels(const unsigned char* pixels, int width, int height) {
    int count = 0;
    for (int i = 0; i < width * height; ++i) {
        const unsigned char* p = pixels + static_cast<std::ptrdiff_t>(i) * 3;
        if (p[0] < 120 && p[1] > 170 && p[2] > 150) ++count;
    }
    return count;
}

// How often each colour occurs in the region, and the most common one (the
// background behind a text).
std::map<unsigned, int> ColourCounts(const unsigned char* pixels, int width, int left, int right, int top, int bottom) {
    std::map<unsigned, int> counts;
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) ++counts[Rgb(At(pixels, width, x, y))];
    }
    return counts;
}

unsigned MostCommon(const std::map<unsigned, int>& counts) {
    unsigned background = 0;
    int most = 0;
    for (auto [colour, count] : counts) {
        if (count > most) most = count, background = colour;
    }
    return background;
}

// Pixels of the region that stand out from its most common colour (the
// background behind the text).
int MarkedPixels(const unsigned char* pixels, int width, int left, int right, int top, int bottom) {
    const unsigned background = MostCommon(ColourCounts(pixels, width, left, right, top, bottom));
    auto channel = [](unsigned c, int shift) { return static_cast<int>((c >> shift) & 255u); };
    int marked = 0;
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            const unsigned c = Rgb(At(pixels, width, x, y));
            int difference = 0;
            for (int shift : {0, 8, 16}) difference += std::abs(channel(c, shift) - channel(background, shift));
            if (difference > 60) ++marked;
        }
    }
    return marked;
}

double Luminance(unsigned c) {
    auto linear = [](unsigned v) {
        const double x = static_cast<double>(v) / 255.0;
        return x <= 0.03928 ? x / 12.92 : std::pow((x + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear((c >> 16) & 255u) + 0.7152 * linear((c >> 8) & 255u) + 0.0722 * linear(c & 255u);
}

// How the glyphs' cores stand out: the contrast ratio (1 to 21) with the
// region's most common colour (the backdrop) that its 25 most contrasting
// pixels reach at least (anti-aliased edges and shadows lie between).
double TextContrast(const unsigned char* pixels, int width, int left, int right, int top, int bottom) {
    const std::map<unsigned, int> counts = ColourCounts(pixels, width, left, right, top, bottom);
    const unsigned background = MostCommon(counts);
    const double back = Luminance(background);
    std::vector<double> differences;
    for (auto [colour, count] : counts) {
        const double l = Luminance(colour);
        const double ratio = (std::max(l, back) + 0.05) / (std::min(l, back) + 0.05);
        for (int i = 0; i < count; ++i) differences.push_back(ratio);
    }
    std::sort(differences.begin(), differences.end(), std::greater<>());
    return differences.size() > 25 ? differences[24] : 1.0;
}

// Pixels of the coin picture below the HUD: its gold face next to its dark
// outline, which no lit shape of the scene has.
int CoinPicturePixels(const unsigned char* pixels, int width, int height, int top) {
    auto at = [&](int x, int y) { return At(pixels, width, x, y); };
    auto gold = [](const unsigned char* p) { return p[0] > 200 && p[1] > 150 && p[1] < 225 && p[2] < 120; };
    auto outline = [](const unsigned char* p) { return p[0] < 110 && p[1] < 80 && p[2] < 70 && p[0] > p[2]; };
    int found = 0;
    for (int y = top + 3; y < height - 3; ++y) {
        for (int x = 3; x < width - 3; ++x) {
            if (!gold(at(x, y))) continue;
            bool near = false;
            for (int dy = -3; dy <= 3 && !near; ++dy) {
                for (int dx = -3; dx <= 3 && !near; ++dx) near = outline(at(x + dx, y + dy));
            }
            if (near) ++found;
        }
    }
    return found;
}

// Pixels of the tutorial pointer's orange (#ff8c33, lit and shaded; the start
// money's salmon pad and the cardboard boxes have more blue) in the middle of
// the screen, away from the edges where the border arrows, orange too, stand.
int PointerPixels(const unsigned char* pixels, int width, int height) {
    int count = 0;
    for (int y = height / 7; y < height * 5 / 7; ++y) {
        for (int x = width / 4; x < width * 3 / 4; ++x) {
            const unsigned char* p = At(pixels, width, x, y);
            if (p[0] >= 180 && p[1] >= 85 && p[1] <= 145 && p[2] < 60 && p[0] - p[1] > 70) ++count;
        }
    }
    return count;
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
    const std::string command = std::string("SDL_VIDEODRIVER=offscreen DISPLAY=:0 '") + binary +
                                "' --seconds 1 --save '" + (dir / "offscreen.db").string() + "' > '" + out.string() +
                                "' 2> '" + err.string() + "'";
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

// A new user's first window start without network: a fresh home folder (so
// the save is the default one, new), a time server where nothing listens, and
// strict. The game says at most that there is no sound device and no network
// time, a line each, and plays on with no error.
std::string OfflineStartProblem(const char* binary, const std::filesystem::path& dir, int& lines) {
    const std::filesystem::path home = dir / "home", out = dir / "offline-start.json", err = dir / "offline-start.err";
    std::filesystem::create_directories(home);
    // A loopback port that was free a moment ago: every try is refused at once.
    int port = 0;
    if (const int fd = socket(AF_INET, SOCK_STREAM, 0); fd >= 0) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        if (bind(fd, reinterpret_cast<sockaddr*>(&address), size) == 0 &&
            getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size) == 0) {
            port = ntohs(address.sin_port);
        }
        close(fd);
    }
    if (port == 0) return "no free loopback port for the unanswered time server";
    const std::string command = "env -u XDG_DATA_HOME HOME='" + home.string() +
                                "' xvfb-run -a -s '-screen 0 1280x720x24' '" + binary +
                                "' --strict --seconds 3 --time-server http://127.0.0.1:" + std::to_string(port) +
                                "/time > '" + out.string() + "' 2> '" + err.string() + "'";
    if (const int status = std::system(command.c_str()); status != 0) {
        return "the offline start exited with status " + std::to_string(status) + ": " + command;
    }
    const std::string said = ReadAll(err), summary = ReadAll(out);
    lines = static_cast<int>(std::count(said.begin(), said.end(), '\n'));
    if (lines > 2 || said.find("[warning] network time unavailable, using the local clock\n") == std::string::npos) {
        return "an offline start should say no more than the missing sound device and network time, but said:\n" + said;
    }
    if (summary.find("\"clock\":\"FailedToInitialize\"") == std::string::npos ||
        summary.find("\"errors\":0") == std::string::npos) {
        return "an offline start should end with the clock failed and no error: " + summary;
    }
    if (!std::filesystem::exists(home / ".local/share/shopfloor/save.db")) {
        return "the offline start did not make its save in the fresh home folder";
    }
    return "";
}

// The first view of a fresh save: the pointer bobs over the start money
// (about 70 x 90 pixels of it at 720 lines) once the load's fade is over.
std::string FirstViewProblem(const char* binary, const std::filesystem::path& dir, int& pointer) {
    const std::filesystem::path png = dir / "first-view.png";
    const std::string command = std::string("xvfb-run -a -s '-screen 0 1280x720x24' '") + binary +
                                "' --strict --offline --fixed-step --seconds 2.5 --screenshot '" + png.string() +
                                "' --save '" + (dir / "fresh.db").string() + "' > '" +
                                (dir / "first-view.json").string() + "'";
    if (const int status = std::system(command.c_str()); status != 0) {
        return "the shop exited with status " + std::to_string(status) + ": " + command;
    }
    int width = 0, height = 0, channels = 0;
    unsigned char* pixels = stbi_load(png.c_str(), &width, &height, &channels, 3);
    if (!pixels) return "no readable PNG at " + png.string();
    pointer = PointerPixels(pixels, width, height);
    stbi_image_free(pixels);
    if (pointer < 1000) {
        return "the first view of a fresh save shows no tutorial pointer: " + std::to_string(pointer) +
               " pixels of its orange in the middle of the screen, fewer than 1000";
    }
    return "";
}

// The language switch: the settings opened with Escape, English chosen and
// the settings closed, against a run that leaves Chinese on. The HUD's two
// buttons at the top right ("设置", "每日奖励" against "Settings", "Daily
// Gift") must read differently; the rest of the picture moves on its own.
std::string LanguageSwitchProblem(const char* binary, const std::filesystem::path& dir, int& changed) {
    const std::filesystem::path replay = dir / "language.replay";
    std::ofstream(replay) << "3.0 key_down Escape\n3.1 key_up Escape\n3.5 click SettingPanel/Window/Language/Switch\n"
                             "4.0 click SettingPanel/Window/BtnClose\n";
    unsigned char* shots[2] = {nullptr, nullptr};
    int width = 0, height = 0;
    for (int i = 0; i < 2; ++i) {
        const std::string name = i == 0 ? "chinese" : "english";
        const std::filesystem::path png = dir / (name + ".png");
        const std::string command = std::string("xvfb-run -a -s '-screen 0 1280x720x24' '") + binary +
                                    "' --strict --offline --fixed-step --seconds 5 --screenshot '" + png.string() +
                                    "' --save '" + (dir / (name + ".db")).string() + "'" +
                                    (i == 1 ? " --replay '" + replay.string() + "'" : std::string()) + " > '" +
                                    (dir / (name + ".json")).string() + "'";
        if (const int status = std::system(command.c_str()); status != 0) {
            for (unsigned char* shot : shots) stbi_image_free(shot);
            return "the shop exited with status " + std::to_string(status) + ": " + command;
        }
        int channels = 0;
        shots[i] = stbi_load(png.c_str(), &width, &height, &channels, 3);
        if (!shots[i] || width != 1280 || height != 720) {
            for (unsigned char* shot : shots) stbi_image_free(shot);
            return "no 1280x720 screenshot at " + png.string();
        }
    }
    changed = 0;
    for (int y = 15; y < 140; ++y) {
        for (int x = 1110; x < 1268; ++x) {
            const unsigned char* a = At(shots[0], width, x, y);
            const unsigned char* b = At(shots[1], width, x, y);
            if (std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]) > 90) ++changed;
        }
    }
    for (unsigned char* shot : shots) stbi_image_free(shot);
    if (changed < 300) {
        return "the language switch changed no text of the HUD's buttons: " + std::to_string(changed) +
               " pixels differ between the Chinese and the English run";
    }
    return "";
}

// The graphics preset in the window: a fresh save draws auto, which Xvfb's
// software rasteriser resolves to low; high chosen in the settings (two taps
// on the row) is drawn at once and kept for the next start.
std::string GraphicsPresetProblem(const char* binary, const std::filesystem::path& dir) {
    const std::filesystem::path replay = dir / "graphics.replay";
    std::ofstream(replay) << "3.0 key_down Escape\n3.1 key_up Escape\n3.4 click SettingPanel/Window/Graphics/Auto\n"
                             "3.7 click SettingPanel/Window/Graphics/Low\n4.0 click SettingPanel/Window/BtnClose\n";
    const struct {
        const char* name;
        const char* save;
        bool replayed;
        const char* drawn;
    } runs[] = {{"graphics-fresh", "graphics-fresh.db", false, "\"graphics\":\"low\""},
                {"graphics-chosen", "graphics.db", true, "\"graphics\":\"high\""},
                {"graphics-kept", "graphics.db", false, "\"graphics\":\"high\""}};
    for (const auto& run : runs) {
        const std::filesystem::path json = dir / (std::string(run.name) + ".json");
        const std::string command = std::string("xvfb-run -a -s '-screen 0 1280x720x24' '") + binary +
                                    "' --strict --offline --fixed-step --seconds " + (run.replayed ? "4.5" : "1.5") +
                                    " --save '" + (dir / run.save).string() + "'" +
                                    (run.replayed ? " --replay '" + replay.string() + "'" : std::string()) + " > '" +
                                    json.string() + "'";
        if (const int status = std::system(command.c_str()); status != 0) {
            return "the shop exited with status " + std::to_string(status) + ": " + command;
        }
        std::ifstream file(json);
        std::stringstream summary;
        summary << file.rdbuf();
        if (summary.str().find(run.drawn) == std::string::npos) {
            return std::string(run.name) + ": the summary does not say " + run.drawn + ": " + summary.str();
        }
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
    // The joystick walks the player over the start money, so the HUD counts
    // coins, and on to the washer's purchase spot, where it stands: the
    // screenshot comes while it pays, before the washer is built. Fixed steps:
    // the walk is the same however slowly the frames come.
    const std::filesystem::path replay = dir / "walk.replay";
    std::ofstream(replay) << "1.1 axis 0 1\n2.8 axis 0 0\n";
    const std::string command =
        std::string("xvfb-run -a -s '-screen 0 1280x720x24' '") + argv[1] +
        "' --strict --offline --fixed-step --scene ShopfloorPlayground --seconds 3.2 --replay '" + replay.string() +
        "' --screenshot '" + png.string() + "' --save '" + (dir / "save.db").string() + "' > '" +
        (dir / "summary.json").string() + "'";
    if (const int status = std::system(command.c_str()); status != 0) {
        return Fail("the game exited with status " + std::to_string(status) + ": " + command);
    }

    std::ifstream summaryFile(dir / "summary.json");
    std::stringstream summary;
    summary << summaryFile.rdbuf();
    if (summary.str().find("\"state\":\"GameLoopState\"") == std::string::npos) {
        return Fail("the game did not reach its loop: " + summary.str());
    }
    if (summary.str().find("\"clock\":\"NotInitialized\"") == std::string::npos) {
        return Fail("an offline run asked the network clock: " + summary.str());
    }
    if (summary.str().find("\"start_money_collected\":true") == std::string::npos) {
        return Fail("the replayed walk did not reach the start money: " + summary.str());
    }
    if (summary.str().find("\"errors\":0") == std::string::npos) {
        return Fail("the game logged errors: " + summary.str());
    }

    int width = 0, height = 0, channels = 0;
    unsigned char* pixels = stbi_load(png.c_str(), &width, &height, &channels, 3);
    if (!pixels) return Fail("no readable PNG at " + png.string());
    if (width != 1280 || height != 720) {
        stbi_image_free(pixels);
        return Fail("the screenshot is " + std::to_string(width) + "x" + std::to_string(height) + ", not 1280x720");
    }
    std::set<unsigned> colours;
    for (int i = 0; i < width * height; ++i) colours.insert(Rgb(pixels + static_cast<std::ptrdiff_t>(i) * 3));
    const int coinText = MarkedPixels(pixels, width, kCoinLeft, kCoinRight, kCoinTop, kCoinBottom);
    const int zone = ActiveZonePixels(pixels, width, height);
    const double contrast = TextContrast(pixels, width, kCoinLeft, kCoinRight, kCoinTop, kCoinBottom);
    // Below the HUD's row, where the spot's price tag floats.
    const int priceCoin = CoinPicturePixels(pixels, width, height, 100);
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
    if (contrast < 4.5) {
        return Fail("the HUD's coin count is hard to read: its glyphs' cores contrast " + std::to_string(contrast) +
                    ":1 with their backdrop, less than 4.5:1");
    }
    if (priceCoin < 30) {
        return Fail("the purchase spot's price tag shows no coin picture: " + std::to_string(priceCoin) +
                    " gold pixels by a dark outline below the HUD");
    }
    // The pad covers about 75 x 55 pixels, the player stands on part of it.
    if (zone < 1000) {
        return Fail("the purchase spot under the player is not lit up: " + std::to_string(zone) +
                    " pixels of its active colour");
    }
    int pointer = 0;
    if (const std::string problem = FirstViewProblem(argv[1], dir, pointer); !problem.empty()) return Fail(problem);
    if (const std::string problem = OffscreenDriverProblem(argv[1], dir); !problem.empty()) return Fail(problem);
    int offlineLines = 0;
    if (const std::string problem = OfflineStartProblem(argv[1], dir, offlineLines); !problem.empty())
        return Fail(problem);
    int language = 0;
    if (const std::string problem = LanguageSwitchProblem(argv[1], dir, language); !problem.empty())
        return Fail(problem);
    if (const std::string problem = GraphicsPresetProblem(argv[1], dir); !problem.empty()) return Fail(problem);
    std::printf(
        "window check: screenshot of 1280x720, %zu colours, %d pixels of coin count (contrast %.1f:1), %d of the price tag's coin, %d of the lit spot; first view: %d of the tutorial pointer; offscreen driver: headless; offline start: %d lines; language switch: %d pixels of the HUD's buttons changed; graphics: auto drawn low, high chosen and kept\n",
        colours.size(), coinText, contrast, priceCoin, zone, pointer, offlineLines, language);
    return 0;
}
