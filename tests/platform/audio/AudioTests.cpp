/*
 * Checks sound clips, the mixer and audio sources, mostly without a sound device, so that time,
 * state and volume can be compared with exact numbers. WAV files are built byte by byte in memory,
 * in good and damaged shapes, and either parsed directly or written to a temporary folder for the
 * audio system to load. The fixture drives a frame loop in steps of 0.05 s and collects log lines,
 * because several rules are about a message being said once. Only one test opens a device, on
 * OpenAL's null driver, to follow how voices are taken and returned.
 */
#include "platform/app/FrameLoop.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Log.h"
#include "platform/core/tasks/Scheduler.h"
#include "platform/device/Files.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "support/FrameSteps.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace Platform;

namespace
{

void PutU16(std::vector<std::uint8_t>& out, std::uint32_t v)
{
    // Low byte first, as RIFF files store numbers: 8000, or 0x1F40, becomes 0x40, 0x1F.
    out.push_back(static_cast<std::uint8_t>(v & 0xFF));
    out.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
}

void PutU32(std::vector<std::uint8_t>& out, std::uint32_t v)
{
    PutU16(out, v & 0xFFFF);
    PutU16(out, v >> 16);
}

void PutTag(std::vector<std::uint8_t>& out, const char* tag)
{
    // Copies exactly four characters and no terminator, so tags must be padded to four, as "fmt "
    // is.
    out.insert(out.end(), tag, tag + 4);
}

// The defaults describe a valid file: mono 16-bit PCM, 800 frames at 8 kHz, a tenth of a second.
// Tests name only the fields they change, and designated initializers must keep the order of
// declaration.
struct SWavShape
{
    std::uint16_t Format = 1;
    std::uint16_t Channels = 1;
    std::uint32_t Rate = 8000;
    std::uint16_t Bits = 16;
    std::uint32_t Frames = 800;
    /// An odd-sized chunk before the samples, which readers must step over with its pad byte.
    bool OddChunk = false;
    /// Bytes cut off the end of the file.
    std::size_t Truncate = 0;
};

std::vector<std::uint8_t> MakeWav(const SWavShape& shape)
{
    // Built on its own so that its size is known when the chunk header is written.
    std::vector<std::uint8_t> fmt;
    PutU16(fmt, shape.Format);
    PutU16(fmt, shape.Channels);
    PutU32(fmt, shape.Rate);
    PutU32(fmt, shape.Rate * shape.Channels * shape.Bits / 8);
    PutU16(fmt, static_cast<std::uint16_t>(shape.Channels * shape.Bits / 8));
    PutU16(fmt, shape.Bits);
    std::vector<std::uint8_t> body;
    PutTag(body, "WAVE");
    PutTag(body, "fmt ");
    PutU32(body, static_cast<std::uint32_t>(fmt.size()));
    body.insert(body.end(), fmt.begin(), fmt.end());
    if (shape.OddChunk)
    {
        PutTag(body, "LIST");
        // The size says 3 while four bytes follow: the pad byte is not counted. A reader that
        // trusts the size alone would look for the next chunk one byte too early.
        PutU32(body, 3);
        body.insert(body.end(), {'a', 'b', 'c', 0});
    }
    PutTag(body, "data");
    std::uint32_t bytes = shape.Frames * shape.Channels * shape.Bits / 8;
    PutU32(body, bytes);
    // Fills the chunk with 16-bit values whatever Bits says, so the byte count also fits the 8-bit
    // and 32-bit cases.
    for (std::uint32_t i = 0; i < bytes / 2; ++i)
    {
        // A sawtooth that climbs from -16000 in steps of 800 and repeats every 40 values. The
        // subtraction wraps in unsigned arithmetic, and the cast to 16 bits brings back the
        // negative value, so sample 1 is -15200.
        PutU16(body, static_cast<std::uint16_t>(static_cast<std::int16_t>((i % 40) * 800 - 16000)));
    }
    std::vector<std::uint8_t> file;
    PutTag(file, "RIFF");
    // The RIFF size counts everything after itself, including the WAVE tag.
    PutU32(file, static_cast<std::uint32_t>(body.size()));
    file.insert(file.end(), body.begin(), body.end());
    // Cut only after the sizes are written, so a truncated file still promises the samples it has
    // lost.
    file.resize(file.size() - shape.Truncate);
    return file;
}

TEST(CSoundClipTest, ReadsSixteenBitWavesAndRefusesTheRest)
{
    auto mono = CSoundClip::FromWav(MakeWav({}), "mono.wav");
    EXPECT_EQ(mono->Channels(), 1);
    EXPECT_EQ(mono->Frames(), 800u);
    EXPECT_FLOAT_EQ(mono->Length(), 0.1f);
    EXPECT_EQ(mono->Samples()[1], -15200);
    auto stereo = CSoundClip::FromWav(MakeWav({.Channels = 2, .Rate = 44100, .Frames = 441, .OddChunk = true}), "stereo.wav");
    EXPECT_EQ(stereo->Channels(), 2);
    // A frame is one sample for each channel, so stereo does not double the count. The odd chunk
    // in this file sits before the samples and must not disturb them.
    EXPECT_EQ(stereo->Frames(), 441u);
    EXPECT_NEAR(stereo->Length(), 0.01f, 1e-6f);

    struct SCase
    {
        const char* What;
        std::vector<std::uint8_t> Bytes;
        const char* Message;
    };
    std::vector<std::uint8_t> notRiff = MakeWav({});
    notRiff[0] = 'X';
    std::vector<std::uint8_t> headerOnly = MakeWav({});
    // Twelve bytes are the RIFF tag, the size and the WAVE tag, with no chunk after them.
    headerOnly.resize(12);
    const SCase cases[] = {
        {"not RIFF", notRiff, "not a RIFF"},
        {"8-bit", MakeWav({.Bits = 8}), "16-bit PCM"},
        {"floats", MakeWav({.Format = 3, .Bits = 32}), "16-bit PCM"},
        {"surround", MakeWav({.Channels = 6}), "mono and stereo"},
        {"cut short", MakeWav({.Truncate = 100}), "past the end"},
        {"only a header", headerOnly, "no samples"},
    };
    for (const auto& c : cases)
    {
        try
        {
            CSoundClip::FromWav(c.Bytes, "bad.wav");
            // Records the failure without leaving the test, so the remaining cases still run.
            ADD_FAILURE() << c.What << " was read";
        }
        catch (const CAudioError& error)
        {
            EXPECT_NE(std::string(error.what()).find(c.Message), std::string::npos) << c.What << ": " << error.what();
            // The message must name the file as well as the reason.
            EXPECT_NE(std::string(error.what()).find("bad.wav"), std::string::npos) << c.What;
        }
    }
}

TEST(CAudioMixerTest, GroupsPassOnTheirParentsVolumes)
{
    CAudioMixer mixer;
    EXPECT_FLOAT_EQ(mixer.Volume("Music"), 1.0f);
    // About -6.02 dB halves the amplitude. Music has its own half and its parent's half, 0.25,
    // while Sounds has only the master's, 0.5.
    EXPECT_TRUE(mixer.SetParameter("masterVolume", -6.0206f));
    EXPECT_TRUE(mixer.SetParameter("musicVolume", -6.0206f));
    EXPECT_NEAR(mixer.Volume("Music"), 0.25f, 1e-4f);
    EXPECT_NEAR(mixer.Volume("Sounds"), 0.5f, 1e-4f);
    EXPECT_TRUE(mixer.SetParameter("soundsVolume", -80));
    // -80 dB counts as full silence, exactly 0, not the 0.0001 the formula would give.
    EXPECT_FLOAT_EQ(mixer.Volume("Sounds"), 0.0f);
    EXPECT_FALSE(mixer.SetParameter("voiceVolume", 0));
    // An empty group name bypasses the mixer, even with the master turned down to half.
    EXPECT_FLOAT_EQ(mixer.Volume(""), 1.0f);

    SAudioMixerSettings broken;
    // Music names Master as its parent before Master itself is listed, and the constructor refuses
    // the list.
    broken._groups = {{"Music", "Master"}, {"Master", ""}};
    EXPECT_THROW(CAudioMixer{broken}, CContentError);
}

class CAudioTest : public testing::Test, protected TestSupport::CFrameSteps
{
protected:
    // The base class is constructed before the member Loop, so at this point it may only keep the
    // reference. One frame is 0.05 s, which makes 20 frames a second of sound.
    CAudioTest() : CFrameSteps(Loop, 0.05f)
    {
        CLog::SetListener(
            [this](ELogSeverity severity, std::string_view line)
            {
                if (severity >= ELogSeverity::Info)
                {
                    Lines.emplace_back(line);
                }
            });
    }
    ~CAudioTest() override
    {
        // Unloads the scene while the loop and scheduler still exist. The listener goes next,
        // because it captures this fixture and writes to Lines, while the log itself lives on.
        Scenes.Unload(Scene);
        CLog::SetListener({});
    }

    // Puts each source on an object of its own; the clip may be null.
    CAudioSource& Source(std::shared_ptr<CSoundClip> clip)
    {
        auto& source = Scene.CreateObject("Speaker").AddComponent<CAudioSource>();
        source.SetClip(std::move(clip));
        return source;
    }
    int LinesWith(std::string_view text) const
    {
        return static_cast<int>(
            std::count_if(Lines.begin(), Lines.end(), [&](const std::string& line) { return line.find(text) != std::string::npos; }));
    }

    std::vector<std::string> Lines;
    // The scheduler and the scenes come before the loop, which is built from references to them.
    CScheduler Scheduler;
    CSceneManager Scenes;
    CFrameLoop Loop{Scheduler, Scenes};
    CScene& Scene = Scenes.Create("Sound");
    // Two seconds at 8 kHz.
    std::shared_ptr<CSoundClip> TwoSeconds = CSoundClip::FromWav(MakeWav({.Frames = 16000}), "two.wav");
};

TEST_F(CAudioTest, WithoutADeviceSourcesKeepTimeAndStateSilently)
{
    CAudioSystem audio(SAudioSettings{.UseDevice = false});
    auto& source = Source(TwoSeconds);
    source.Play();
    EXPECT_EQ(source.State(), EAudioSourceState::Playing);
    EXPECT_EQ(LinesWith("no sound device"), 1);
    // Ten frames of 0.05 s; without a device the source counts its position from the frame clock.
    Frames(10);
    EXPECT_NEAR(source.Time(), 0.5f, 1e-4f);

    // Sound runs on the unscaled clock: a paused game does not stop it; pausing the source does.
    Scheduler.SetTimeScale(0);
    Frames(4);
    EXPECT_NEAR(source.Time(), 0.7f, 1e-4f);
    source.Pause();
    EXPECT_TRUE(source.IsPaused());
    EXPECT_FALSE(source.IsPlaying());
    Frames(10);
    EXPECT_NEAR(source.Time(), 0.7f, 1e-4f);
    source.UnPause();
    Frames(2);
    EXPECT_NEAR(source.Time(), 0.8f, 1e-4f);
    Scheduler.SetTimeScale(1);

    // Twice the pitch, twice the pace; at its end the clip stops and rewinds.
    source.SetPitch(2);
    // Starting at 0.8 s, 12 frames at double pitch add 1.2 s and bring the two-second clip to its
    // end.
    Frames(12);
    EXPECT_EQ(source.State(), EAudioSourceState::Stopped);
    EXPECT_FLOAT_EQ(source.Time(), 0);

    source.SetPitch(1);
    source.SetLoop(true);
    source.Play();
    // 2.5 s of a two-second loop, so the position has wrapped to 0.5.
    Frames(50);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_NEAR(source.Time(), 0.5f, 1e-3f);
    source.Stop();
    EXPECT_EQ(source.State(), EAudioSourceState::Stopped);

    // A source with no clip, or a disabled one, does not play; disabling a playing one stops it.
    auto& empty = Source(nullptr);
    empty.Play();
    EXPECT_FALSE(empty.IsPlaying());
    source.Play();
    source.SetEnabled(false);
    EXPECT_EQ(source.State(), EAudioSourceState::Stopped);
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(LinesWith("no sound device"), 1) << "said once";
    // Voices belong to a device, so none was taken even while sources were playing.
    EXPECT_EQ(audio.VoiceCount(), 0);
}

TEST_F(CAudioTest, WithNoAudioSystemAtAllSourcesStillRun)
{
    auto& source = Source(TwoSeconds);
    source.SetPlayOnAwake(true);
    // Play on awake acts when the source becomes enabled. The flag was set on a source that was
    // already enabled, so it is switched off and on again.
    source.SetEnabled(false);
    source.SetEnabled(true);
    EXPECT_TRUE(source.IsPlaying()) << "plays when enabled";
    Frames(4);
    EXPECT_NEAR(source.Time(), 0.2f, 1e-4f);
    // With no system there is no mixer or listener volume to apply, and the source's own volume is
    // what remains.
    EXPECT_FLOAT_EQ(source.AudibleVolume(), 1.0f);
}

// The coroutine keeps references to the source and the flag, and callers detach it with Forget, so
// both must outlive the fade.
CTask<> FadeThenMark(CAudioSource& source, float to, float seconds, bool unscaled, bool& done)
{
    co_await source.FadeVolume(to, seconds, unscaled);
    done = true;
}

TEST_F(CAudioTest, FadesAreAwaitedAndFollowTheirClock)
{
    CAudioSystem audio(SAudioSettings{.UseDevice = false});
    auto& source = Source(TwoSeconds);
    source.Play();
    bool faded = false;
    FadeThenMark(source, 0, 0.5f, false, faded).Forget();
    // Half of the 0.5 s fade from 1 to 0.
    Frames(5);
    EXPECT_NEAR(source.Volume(), 0.5f, 1e-4f);
    EXPECT_FALSE(faded);
    // The scaled clock stops with the game, and the fade with it.
    Scheduler.SetTimeScale(0);
    Frames(5);
    EXPECT_NEAR(source.Volume(), 0.5f, 1e-4f);
    Scheduler.SetTimeScale(1);
    Frames(5);
    EXPECT_TRUE(faded);
    EXPECT_FLOAT_EQ(source.Volume(), 0);
    EXPECT_TRUE(source.IsPlaying()) << "a faded sound plays on, silently";

    // An unscaled fade runs through a pause; a new fade ends the one before where it stands.
    Scheduler.SetTimeScale(0);
    bool first = false;
    bool second = false;
    FadeThenMark(source, 1, 1.0f, true, first).Forget();
    // Ten unscaled frames are half of the one-second fade from 0 to 1, and they pass although the
    // game is paused.
    Frames(10);
    EXPECT_NEAR(source.Volume(), 0.5f, 1e-4f);
    FadeThenMark(source, 0.5f, 0.25f, true, second).Forget();
    // Checked before any frame runs: starting the second fade completes the first one's await at
    // once, so nobody waits for a fade that was replaced.
    EXPECT_TRUE(first);
    Frames(5);
    EXPECT_TRUE(second);
    EXPECT_FLOAT_EQ(source.Volume(), 0.5f);

    // Pitch fades the same way; StopFades leaves both where they stand.
    auto pitch = source.FadePitch(2, 1.0f, true);
    Frames(10);
    source.StopFades();
    // Stopping a fade also completes its task. The pitch had gone half the way from 1 to 2 and
    // stays at 1.5.
    EXPECT_TRUE(pitch.IsDone());
    EXPECT_NEAR(source.Pitch(), 1.5f, 1e-4f);
    Frames(5);
    EXPECT_NEAR(source.Pitch(), 1.5f, 1e-4f);
}

TEST_F(CAudioTest, MixerGroupsAndTheListenerSetWhatIsHeard)
{
    CAudioSystem audio(SAudioSettings{.UseDevice = false});
    auto& music = Source(TwoSeconds);
    music.SetOutput("Music");
    music.SetVolume(0.8f);
    auto& shot = Source(TwoSeconds);
    shot.SetOutput("Sounds");
    // Audible volume is read straight after each change, with no frame between, so it must follow
    // the mixer and listener at once. It is the product of the source's, the group's and the
    // listener's volume.
    audio.Mixer().SetParameter("musicVolume", -80);
    EXPECT_FLOAT_EQ(music.AudibleVolume(), 0);
    EXPECT_FLOAT_EQ(shot.AudibleVolume(), 1);
    audio.Mixer().SetParameter("musicVolume", 0);
    audio.SetListenerVolume(0);
    EXPECT_FLOAT_EQ(music.AudibleVolume(), 0);
    EXPECT_FLOAT_EQ(shot.AudibleVolume(), 0);
    audio.SetListenerVolume(1);
    EXPECT_FLOAT_EQ(music.AudibleVolume(), 0.8f);

    // A template's settings are copied, its clip is not.
    auto& copy = Source(nullptr);
    // The new source takes over output and volume from the other, while its own clip stays null.
    copy.CopySettingsFrom(music);
    EXPECT_EQ(copy.Output(), "Music");
    EXPECT_FLOAT_EQ(copy.Volume(), 0.8f);
    EXPECT_EQ(copy.Clip(), nullptr);
}

TEST_F(CAudioTest, OnANullDeviceVoicesAreTakenAndGivenBack)
{
    // The null backend mixes into nothing: a device without a sound card, as on build machines.
    setenv("ALSOFT_DRIVERS", "null", 1);
    const TestSupport::CTempFolder folder("audio");
    // 4000 frames at 8 kHz last half a second.
    WriteFile(folder / "sounds" / "beep.wav", MakeWav({.Frames = 4000}));
    {
        CAudioSystem audio(SAudioSettings{.ContentFolder = folder});
        ASSERT_TRUE(audio.HasDevice());
        CObject& camera = Scene.CreateObject("Camera");
        camera.AddComponent<CAudioListener>();
        auto& source = Scene.CreateObject("Speaker").AddComponent<CAudioSource>();
        // The asset gives a path and no clip, so the system has to load it from its content
        // folder.
        source.SetClip(SSoundAsset{"sounds/beep.wav", nullptr});
        source.SetSpatialBlend(1);
        source.Play();
        ASSERT_TRUE(source.Clip());
        EXPECT_EQ(source.Clip()->Frames(), 4000u);
        EXPECT_EQ(audio.VoiceCount(), 1);
        Frames(4);
        // A paused source keeps its voice, so the count is still 1 after it resumes.
        source.Pause();
        source.UnPause();
        EXPECT_EQ(audio.VoiceCount(), 1);
        // With the four frames before, 0.6 s have passed, more than the clip's half second, and
        // the voice has gone back.
        Frames(8);
        EXPECT_EQ(source.State(), EAudioSourceState::Stopped) << "half a second of sound has ended";
        EXPECT_EQ(audio.VoiceCount(), 0);
        EXPECT_EQ(audio.Clip("sounds/beep.wav"), source.Clip()) << "loaded once";

        // Bad paths are refused and said once.
        EXPECT_EQ(audio.Clip("../secret.wav"), nullptr);
        EXPECT_EQ(audio.Clip("sounds/missing.wav"), nullptr);
        // Asked for a second time on purpose: the miss must not be logged again.
        EXPECT_EQ(audio.Clip("sounds/missing.wav"), nullptr);
        EXPECT_EQ(LinesWith("inside the content folder"), 1);
        EXPECT_EQ(LinesWith("missing.wav"), 1);
        // Takes a voice again so that the source still holds one when the system is destroyed at
        // the end of this scope.
        source.Play();
        EXPECT_EQ(audio.VoiceCount(), 1);
    }
    // The source outlives the system: it forgets its voice without touching the closed device.
    Frames(2);
}

TEST_F(CAudioTest, ShortClipsStayLoadedAndLongOnesGoWhenNothingHoldsThem)
{
    const TestSupport::CTempFolder folder("audio-cache");
    // Writes a mono clip of the given number of frames, two bytes each, so 4000 frames are 8000
    // bytes.
    auto write = [&](const char* name, std::uint32_t frames) { WriteFile(folder / "sounds" / name, MakeWav({.Frames = frames})); };
    write("click.wav", 4000);
    // Two minutes of mono at 8 kHz: 1.9 MB of samples, past the megabyte that short clips stay under.
    write("ambience.wav", 8000 * 120);
    {
        CAudioSystem audio(SAudioSettings{.UseDevice = false, .ContentFolder = folder});
        // Held only weakly here, so the clip can survive this line only if the system itself keeps
        // hold of it.
        std::weak_ptr<CSoundClip> click = audio.Clip("sounds/click.wav");
        EXPECT_FALSE(click.expired()) << "an effect stays for the next object that plays it";

        auto ambience = audio.Clip("sounds/ambience.wav");
        ASSERT_TRUE(ambience);
        EXPECT_EQ(audio.Clip("sounds/ambience.wav"), ambience) << "shared while held";
        std::weak_ptr<CSoundClip> left = ambience;
        // Drops the only strong reference the test has. The long clip goes at once, which shows
        // the system does not own it.
        ambience.reset();
        EXPECT_TRUE(left.expired()) << "a long clip goes with the last holder";
        // The system must notice that its entry is gone and read the file again.
        auto again = audio.Clip("sounds/ambience.wav");
        ASSERT_TRUE(again);
        EXPECT_EQ(again->Frames(), 8000u * 120u);
    }
}

} // namespace
