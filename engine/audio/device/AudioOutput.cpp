#include "engine/audio/device/AudioOutput.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
constexpr int kChunkFrames = 1024;
// About a tenth of a second queued: enough to ride out a slow frame.
constexpr Uint32 kQueuedBytes = std::size_t{AudioClips::kSampleRate} / 10 * 2 * sizeof(float);
// The sound libraries under SDL (ALSA above all) write their own complaints
// straight to stderr when there is no card; while one of them looks for a
// device, stderr goes nowhere, and the game says it once in its own words.
class QuietStderr {
public:
    QuietStderr() {
        std::fflush(stderr);
        _saved = dup(STDERR_FILENO);
        const int null = open("/dev/null", O_WRONLY);
        if (_saved >= 0 && null >= 0) dup2(null, STDERR_FILENO);
        if (null >= 0) close(null);
    }
    ~QuietStderr() {
        std::fflush(stderr);
        if (_saved < 0) return;
        dup2(_saved, STDERR_FILENO);
        close(_saved);
    }
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

private:
    int _saved = -1;
};

}  // namespace

AudioOutput::~AudioOutput() {
    if (_device) SDL_CloseAudioDevice(_device);
    if (SDL_WasInit(SDL_INIT_AUDIO)) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool AudioOutput::Open() {
    std::string problem;
    {
        QuietStderr quiet;
        problem = OpenDevice();
    }
    if (!problem.empty()) {
        Log::Warning("no sound device (" + problem + "): playing without sound");
        return false;
    }
    // Make the music now rather than in the middle of the first frames.
    AudioClips::Find("Music");
    SDL_PauseAudioDevice(_device, 0);
    return true;
}

std::string AudioOutput::OpenDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return SDL_GetError();
    SDL_AudioSpec wanted{};
    wanted.freq = AudioClips::kSampleRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 2;
    wanted.samples = kChunkFrames;
    SDL_AudioSpec got{};
    _device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &got, 0);
    if (!_device) return SDL_GetError();
    return {};
}

void AudioOutput::Pump(const World& world) {
    if (!_device) return;
    _mix.resize(static_cast<size_t>(kChunkFrames) * 2);
    while (SDL_GetQueuedAudioSize(_device) < kQueuedBytes) {
        std::fill(_mix.begin(), _mix.end(), 0.0f);
        AudioSource::MixInto(world, _mix.data(), kChunkFrames);
        for (float& s : _mix) s = std::clamp(s, -1.0f, 1.0f);
        SDL_QueueAudio(_device, _mix.data(), static_cast<Uint32>(_mix.size() * sizeof(float)));
    }
}

}  // namespace engine
