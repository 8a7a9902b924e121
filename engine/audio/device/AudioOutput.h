#pragma once
// The sound card: keeps a short queue of mixed audio filled from the world's
// playing sources, topped up once a frame on the main thread.
#include <string>
#include <vector>

namespace engine {

class World;

class AudioOutput {
public:
    AudioOutput() = default;
    ~AudioOutput();
    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;

    // False (and the game stays silent, with one warning) when there is no
    // audio device.
    bool Open();
    void Pump(const World& world);

private:
    // What went wrong, or empty when the device is open.
    std::string OpenDevice();

    unsigned _device = 0;
    std::vector<float> _mix;
};

}  // namespace engine
