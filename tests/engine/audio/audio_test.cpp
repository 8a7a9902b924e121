/*
 * Measures sound as raw samples: the synthesised music loop and effects are checked for length,
 * loudness and clicks, and AudioSource is mixed from a four-frame clip small enough to work out
 * each output by hand. Samples are interleaved, left then right, so a buffer holds two floats per
 * frame. The fixture registers the clip and starts a source; successive mixes carry on from where
 * the last one left that source, so the order of calls within a test matters.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundEffectSynth.h"
#include "engine/core/Log.h"
#include "engine/scene/World.h"

namespace {

using engine::AudioClip;
using engine::AudioClips;
using engine::AudioSource;

TEST(MusicLoop, IsEightBarsLongNeverClipsAndRunsOnWithoutASeam) {
    constexpr int kRate = 8000;
    const AudioClip music = engine::SynthesiseMusicLoop(kRate);
    // Eight bars of four beats at 96 beats a minute: 20 seconds.
    EXPECT_EQ(music.sampleRate, kRate);
    EXPECT_EQ(music.Frames(), static_cast<size_t>(20 * kRate));

    float peak = 0, largestStep = 0;
    double energy = 0;
    for (size_t i = 0; i < music.samples.size(); ++i) {
        peak = std::max(peak, std::abs(music.samples[i]));
        energy += static_cast<double>(music.samples[i]) * music.samples[i];
        // Two samples back is the same channel one frame earlier. The first frame has no
        // predecessor and is skipped. The largest such step is the yardstick for the seam below.
        if (i >= 2) largestStep = std::max(largestStep, std::abs(music.samples[i] - music.samples[i - 2]));
    }
    EXPECT_LE(peak, 0.8f + 1e-5f);
    EXPECT_GT(std::sqrt(energy / static_cast<double>(music.samples.size())), 0.05) << "audible";
    // From the last frame to the first is an ordinary step, not a click.
    for (size_t channel = 0; channel < 2; ++channel) {
        // size() - 2 + channel is this channel's sample in the last frame, the one heard just
        // before the loop starts over.
        const float seam = std::abs(music.samples[channel] - music.samples[music.samples.size() - 2 + channel]);
        EXPECT_LE(seam, largestStep);
    }
}

class AudioSourceTest : public ::testing::Test {
protected:
    // Play comes last because it needs a registered clip name; an unknown one leaves the source
    // silent with a warning.
    void SetUp() override {
        // Four frames: left 1, 2, 3, 4; right the negatives.
        AudioClip clip;
        clip.samples = {1, -1, 2, -2, 3, -3, 4, -4};
        AudioClips::Add("Beep", clip);
        source = world.CreateObject("Speaker")->AddComponent<AudioSource>();
        source->clip = "Beep";
        source->volume = 1;
        source->Play();
    }
    // The buffer starts at zero, so frames that no source fills read as silence.
    std::vector<float> Mix(size_t frames) {
        std::vector<float> out(frames * 2, 0.0f);
        AudioSource::MixInto(world, out.data(), frames);
        return out;
    }

    engine::World world;
    // Borrowed from the world, which owns the component; valid only while its object lives.
    AudioSource* source = nullptr;
};

TEST_F(AudioSourceTest, LoopsWrapAndOneShotsStopAtTheirEnd) {
    // Six frames from a clip of four: one full pass, then frames 0 and 1 again. The source loops
    // without being told to, and is left at frame 2.
    EXPECT_EQ(Mix(6), (std::vector<float>{1, -1, 2, -2, 3, -3, 4, -4, 1, -1, 2, -2}));
    EXPECT_TRUE(source->IsPlaying());

    source->loop = false;
    // Play starts over: the last mix ended at frame 2, yet the next one begins with 1, -1.
    source->Play();
    EXPECT_EQ(Mix(6), (std::vector<float>{1, -1, 2, -2, 3, -3, 4, -4, 0, 0, 0, 0}));
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, MuteSilencesWithoutLosingThePlaceAndStopOrDisableEndsIt) {
    source->mute = true;
    EXPECT_EQ(Mix(2), (std::vector<float>{0, 0, 0, 0}));
    EXPECT_TRUE(source->IsPlaying());
    // Two muted frames still count, so unmuting resumes at frame 2, which holds 3, -3.
    EXPECT_EQ(source->PlaybackFrame(), 2u);
    source->mute = false;
    EXPECT_EQ(Mix(1), (std::vector<float>{3, -3}));

    // Frame 3 holds 4, -4 and comes out halved. The volume stays at 0.5 for the rest of the test,
    // which is why the final check expects 0.5 and not 1.
    source->volume = 0.5f;
    EXPECT_EQ(Mix(1), (std::vector<float>{2, -2}));

    source->Stop();
    EXPECT_EQ(Mix(1), (std::vector<float>{0, 0}));
    // Playing again first gives the deactivation something to end.
    source->Play();
    source->GetSceneObject().SetActive(false);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(Mix(1), (std::vector<float>{0, 0}));
    // Enabled again with playOnAwake: from the top.
    source->GetSceneObject().SetActive(true);
    EXPECT_EQ(Mix(1), (std::vector<float>{0.5f, -0.5f}));
}

TEST_F(AudioSourceTest, OneShotsPlayOnceOverTheClipAndTheOldestMakesWay) {
    AudioClip blip;
    // Two frames with equal channels, while the main clip has opposite ones, so the right channel
    // is -1 + 10 + 5 = 14 and then -2 + 20 + 10 = 28.
    blip.samples = {10, 10, 20, 20};
    AudioClips::Add("Blip", blip);
    source->PlayOneShot("Blip");
    source->PlayOneShot("Blip", 0.5f);
    // The clip (1, 2, 3) with both blips (10 + 5, then 20 + 10) over it; then the clip alone.
    EXPECT_EQ(Mix(3), (std::vector<float>{16, 14, 32, 28, 3, -3}));
    EXPECT_TRUE(source->OneShotClips().empty());

    source->Stop();
    source->mute = true;
    source->PlayOneShot("Blip");
    EXPECT_EQ(Mix(1), (std::vector<float>{0, 0})) << "muted, one-shots too";
    source->mute = false;
    // Nothing is mixed between these calls, so no one-shot can run out by itself; only the limit
    // keeps the list from growing.
    for (size_t i = 0; i < AudioSource::kMaxOneShots + 3; ++i) source->PlayOneShot("Blip");
    EXPECT_EQ(source->OneShotClips().size(), AudioSource::kMaxOneShots);
}

TEST(SoundEffects, EachIsShortAudibleAndNeverClips) {
    constexpr int kRate = 8000;
    for (std::string_view name : engine::SoundEffectSynth::Names) {
        SCOPED_TRACE(std::string(name));
        EXPECT_TRUE(AudioClips::Exists(std::string(name)));
        const AudioClip clip = engine::SoundEffectSynth::Make(name, kRate);
        // Must stop the test here: on an empty clip the size() - 2 index below would wrap around.
        ASSERT_GT(clip.Frames(), 0u);
        EXPECT_LE(clip.Frames(), static_cast<size_t>(kRate)) << "under a second";
        float peak = 0;
        for (float s : clip.samples) peak = std::max(peak, std::abs(s));
        EXPECT_GT(peak, 0.2f);
        EXPECT_LE(peak, 0.7f);
        // It ends in silence: no click when the one-shot stops.
        EXPECT_LT(std::abs(clip.samples[clip.samples.size() - 2]), 0.02f);
    }
    // An unknown name gives an empty clip, not an error.
    EXPECT_EQ(engine::SoundEffectSynth::Make("Nope", kRate).Frames(), 0u);
}

// Each effect tells itself apart from every other by its length, its
// brightness (zero crossings a second) or where its sound sits in time.
TEST(SoundEffects, EachSoundsUnlikeEveryOther) {
    constexpr int kRate = 22050;
    struct Signature {
        std::string name;
        double seconds, crossingsPerSecond, centreOfEnergy;
    };
    std::vector<Signature> signatures;
    for (std::string_view name : engine::SoundEffectSynth::Names) {
        const AudioClip clip = engine::SoundEffectSynth::Make(name, kRate);
        double crossings = 0, energy = 0, moment = 0;
        for (size_t i = 0; i < clip.Frames(); ++i) {
            // Only the left channel is measured.
            const double s = clip.samples[i * 2];
            // Zero counts as positive, so a run of silence adds no crossings.
            if (i > 0 && (s >= 0) != (clip.samples[(i - 1) * 2] >= 0)) ++crossings;
            energy += s * s;
            // Time weighted by energy; divided by the total energy it gives the centre in seconds.
            // Equal energy at 0.1 s and 0.3 s puts it at 0.2 s.
            moment += s * s * static_cast<double>(i) / kRate;
        }
        const double seconds = static_cast<double>(clip.Frames()) / kRate;
        signatures.push_back({std::string(name), seconds, crossings / seconds, moment / energy});
    }
    // The gap is relative to the larger value. With a share of 0.15, lengths of 0.4 and 0.5 s are
    // apart (0.1 > 0.075), 0.45 and 0.5 s are not.
    auto apart = [](double a, double b, double share) { return std::abs(a - b) > share * std::max(a, b); };
    for (size_t i = 0; i < signatures.size(); ++i) {
        for (size_t j = i + 1; j < signatures.size(); ++j) {
            const Signature& a = signatures[i];
            const Signature& b = signatures[j];
            // One clear difference is enough for a pair to pass.
            EXPECT_TRUE(apart(a.seconds, b.seconds, 0.15) || apart(a.crossingsPerSecond, b.crossingsPerSecond, 0.3) ||
                        apart(a.centreOfEnergy, b.centreOfEnergy, 0.3))
                << a.name << " and " << b.name << " sound alike";
        }
    }
}

TEST_F(AudioSourceTest, AnUnknownClipIsAWarningNamingTheObject) {
    engine::LogCapture log;
    // SetUp left Beep playing, so this also shows that a failed Play does not leave the old clip
    // running.
    source->clip = "Nope";
    source->Play();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "Speaker: no audio clip \"Nope\""), 1);
    source->PlayOneShot("Nope");
    // The count is cumulative: one warning from Play and one from PlayOneShot.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "Speaker: no audio clip \"Nope\""), 2);
    EXPECT_TRUE(source->OneShotClips().empty());
}

}  // namespace
