/*
 * Follows sounds from recipe text to audio file. Recipes are parsed from inline YAML and rendered
 * to float buffers, which are judged by measurements such as peak, zero crossings and energy
 * instead of by stored reference audio. The last tests turn buffers into 16-bit WAV files and read
 * them back, once with the synth's own reader and once with the platform's clip loader.
 */
#include "platform/audio/SoundClip.h"
#include "platform/content/Fields.h"
#include "platform/content/Yaml.h"
#include "engine/synth/SoundRecipe.h"
#include "engine/synth/SoundSynth.h"
#include "engine/synth/WavFile.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{

using namespace OrvaneEngine;

// The same name goes to the parser and to the recipe reader, so messages can quote it, with lines
// counted from the start of the given text.
SSoundRecipe Recipe(const char* yaml)
{
    return SSoundRecipe::FromJson(Platform::ParseYaml(yaml, "test.yaml"), "test.yaml");
}

// Takes absolute values, so a deep negative swing counts as much as a positive one; an empty
// buffer gives 0.
float Peak(const std::vector<float>& samples)
{
    float peak = 0;
    for (float s : samples)
    {
        peak = std::max(peak, std::abs(s));
    }
    return peak;
}

/// Upward zero crossings per second in a stretch of a mono buffer: the pitch of a clean tone.
float Frequency(const std::vector<float>& samples, int rate, float from, float to)
{
    auto begin = static_cast<std::size_t>(from * static_cast<float>(rate));
    auto end = static_cast<std::size_t>(to * static_cast<float>(rate));
    int crossings = 0;
    // Starts one past the beginning because each step looks at the sample before. The caller must
    // keep the stretch inside the buffer and make it longer than nothing, as the count is divided
    // by its length.
    for (std::size_t i = begin + 1; i < end; ++i)
    {
        crossings += samples[i - 1] < 0 && samples[i] >= 0 ? 1 : 0;
    }
    return static_cast<float>(crossings) / (to - from);
}

TEST(SynthTests, NotesNameTheirFrequencies)
{
    struct SCase
    {
        const char* Name;
        float Hz;
    };
    // Names that are not notes give 0 instead of an error: an unknown letter, a missing octave, or
    // anything after the octave.
    for (const auto& c : {SCase{"A4", 440}, SCase{"A3", 220}, SCase{"C4", 261.63f}, SCase{"C#4", 277.18f}, SCase{"Eb2", 77.78f},
                          SCase{"H4", 0}, SCase{"A", 0}, SCase{"C#", 0}, SCase{"A4x", 0}})
    {
        EXPECT_NEAR(NoteFrequency(c.Name), c.Hz, 0.02f) << c.Name;
    }
}

TEST(SynthTests, RecipeFaultsNameTheFileAndLine)
{
    struct SCase
    {
        const char* Yaml;
        const char* Expected;
    };
    for (const auto& c : {
             SCase{"length: 1\nlayers:\n  - source: {wave: sine}\n    colour: red\n", "test.yaml:3: a layer has no setting \"colour\""},
             SCase{"length: 1\nlayers:\n  - source: {wave: sine, frequency: H2}\n", "\"H2\" is not a note"},
             SCase{"length: 1\nlayers:\n  - source: {wave: hum}\n", "\"wave\" is sine, triangle"},
             SCase{"length: 1\nlayers:\n  - name: empty\n", "a layer needs a source"},
             SCase{"length: -2\nlayers:\n  - source: {noise: white}\n", "\"length\" must be from"},
             SCase{"length: 1\n", "a sound needs a list of layers"},
             SCase{"length: 1\nlayers:\n  - source: {noise: white}\n    play: chords\n", "needs the sound's \"chords\""},
             SCase{"length: 1\nlayers:\n  - source: {noise: white}\n    filter: {type: notch}\n", "test.yaml:4: a filter's type"},
         })
    {
        try
        {
            Recipe(c.Yaml);
            // ADD_FAILURE records the fault and goes on, so one accepted recipe does not hide the
            // cases after it.
            ADD_FAILURE() << "no error for " << c.Yaml;
        }
        catch (const Platform::CContentError& error)
        {
            EXPECT_NE(std::string(error.what()).find(c.Expected), std::string::npos) << error.what();
        }
    }
}

TEST(SynthTests, VariantsDifferAreRepeatableAndPeakWithoutClipping)
{
    // The high drive and gains would overshoot by far if simply added up, so the -3 dB peak has to
    // come from levelling the finished sound.
    const char* yaml = R"(
length: 0.5
variants: 3
seed: 5
peak: -3
vary: {pitch: 0.1, gain: 3}
layers:
  - source: {noise: pink}
    filter: {type: lowpass, cutoff: 2000}
    envelope: {attack: 0.001, decay: 0.3}
    drive: 4
    gain: 12
  - source: {wave: sine, frequency: 200, to: 60, glide: 0.1}
    envelope: {decay: 0.4}
    gain: 12
)";
    auto first = SynthesizeSound(Recipe(yaml));
    auto again = SynthesizeSound(Recipe(yaml));
    ASSERT_EQ(first.size(), 3u);
    // The comparison is exact, sample for sample: the same recipe and seed must always give the
    // same sound.
    EXPECT_EQ(first, again);
    EXPECT_NE(first[0], first[1]);
    EXPECT_NE(first[1], first[2]);
    // The loudest variant peaks at -3 dBFS, the others no higher, however hot the layers.
    float loudest = std::max({Peak(first[0]), Peak(first[1]), Peak(first[2])});
    // -3 dB is an amplitude of about 0.708, or roughly 23,200 of 32,767 once written to 16 bits.
    EXPECT_NEAR(20.0f * std::log10(loudest), -3.0f, 0.01f);
    // Written to 16 bits, nothing is clipped: no sample sits at full scale.
    for (const auto& variant : first)
    {
        auto wav = SWavSound::FromFloat(variant, 1, 44100);
        for (auto sample : wav.Samples)
        {
            ASSERT_LT(std::abs(static_cast<int>(sample)), 32767);
        }
        // A one-shot fades to nothing at its end instead of stopping on a click.
        EXPECT_EQ(variant.back(), 0.0f);
    }
}

TEST(SynthTests, PitchDropsAlongItsGlide)
{
    auto sound = SynthesizeSound(Recipe(R"(
length: 1
layers:
  - source: {wave: sine, frequency: 800, to: 200, glide: 0.6}
    envelope: {attack: 0.001, hold: 1, decay: 0.1}
)"));
    // The early stretch lies at the start of the 0.6 s glide, the late one after its end, while
    // the 1 s hold still keeps the tone loud.
    float early = Frequency(sound[0], 44100, 0.02f, 0.1f);
    float late = Frequency(sound[0], 44100, 0.7f, 0.9f);
    EXPECT_GT(early, 600);
    // Over 0.2 s one crossing is worth 5 Hz, so the tolerance allows for about two crossings
    // miscounted at the edges.
    EXPECT_NEAR(late, 200, 12);
}

TEST(SynthTests, LoopsMeetThemselvesAtTheSeam)
{
    // A steady wind and calls that ring past the end: the last sample runs into the first as smoothly as any
    // two neighbours do, and a call late in the loop is heard again at its start.
    auto sound = SynthesizeSound(Recipe(R"(
length: 4
loop: true
channels: 2
seed: 9
layers:
  - source: {noise: pink}
    filter: {type: bandpass, cutoff: 500, q: 0.7, swing: 0.3, swingDepth: 0.8}
    tremolo: {rate: 0.4, depth: 0.5}
    width: 0.8
  - source: {wave: sine, frequency: 660}
    envelope: {attack: 0.01, decay: 0.8}
    at: [3.7]
    reverb: {mix: 0.4, size: 0.8}
)"));
    const auto& s = sound[0];
    // 4 s of stereo is exactly 352,800 samples: the ringing tail must be folded into the loop, not
    // added to its length.
    ASSERT_EQ(s.size(), 4u * 44100u * 2u);
    for (std::size_t channel = 0; channel < 2; ++channel)
    {
        float largest = 0;
        // Channels are interleaved, so the previous sample of the same channel is two places back.
        for (std::size_t i = channel + 2; i < s.size(); i += 2)
        {
            largest = std::max(largest, std::abs(s[i] - s[i - 2]));
        }
        // Compares the channel's first sample with its last one, which is a neighbour once the
        // sound repeats.
        float seam = std::abs(s[channel] - s[s.size() - 2 + channel]);
        EXPECT_LE(seam, largest) << "channel " << channel;
    }
    // The call at 3.7 s decays over 0.8 s: its tail is in the first half second, well above the quiet middle.
    auto energy = [&](float from, float to)
    {
        double sum = 0;
        // The doubling comes after the cast, so each stretch begins on a whole frame. Both
        // stretches compared below last 0.2 s, so their plain sums can be set against each other.
        for (auto i = static_cast<std::size_t>(from * 44100) * 2; i < static_cast<std::size_t>(to * 44100) * 2; ++i)
        {
            sum += static_cast<double>(s[i]) * s[i];
        }
        return sum;
    };
    EXPECT_GT(energy(0.05f, 0.25f), energy(2.0f, 2.2f));
}

TEST(SynthTests, WavFilesRoundTrip)
{
    // Six samples in two channels make three frames. The 1.5 is out of range on purpose and must
    // be held at 32767 instead of wrapping round to a negative value.
    SWavSound sound = SWavSound::FromFloat({0.0f, 0.5f, -0.5f, 1.5f, -1.0f, 0.25f}, 2, 22050);
    const TestSupport::CTempFolder folder("synth");
    const auto file = folder / "sound.wav";
    sound.Write(file);
    // A 44-byte header, then six samples of two bytes each.
    EXPECT_EQ(std::filesystem::file_size(file), 44u + 12u);
    SWavSound read = SWavSound::Read(file);
    EXPECT_EQ(read.SampleRate, 22050);
    EXPECT_EQ(read.Channels, 2);
    EXPECT_EQ(read.Frames(), 3u);
    // The scale is 32767 with rounding: 0.5 gives 16383.5 and so 16384, and -1 gives -32767, not
    // -32768.
    EXPECT_EQ(read.Samples, (std::vector<std::int16_t>{0, 16384, -16384, 32767, -32767, 8192}));
}

TEST(SynthTests, TheGamesAudioReadsWhatTheBakerWrites)
{
    auto variants = SynthesizeSound(Recipe("length: 0.2\nchannels: 2\nlayers:\n  - source: {noise: pink}\n    envelope: {decay: 0.2}\n"));
    const TestSupport::CTempFolder folder("synth-clip");
    SWavSound::FromFloat(variants[0], 2, 44100).Write(folder / "clip.wav");
    auto clip = Platform::CSoundClip::LoadWav(folder / "clip.wav");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->Channels(), 2);
    EXPECT_EQ(clip->SampleRate(), 44100);
    EXPECT_NEAR(clip->Length(), 0.2f, 1e-3f);
}

} // namespace
