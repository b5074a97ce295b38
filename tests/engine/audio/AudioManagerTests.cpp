/*
 * Plays silent clips through the audio manager and its positional handles, and checks variants,
 * fades, recycling of sources, pausing and volumes. The manager plays 2D sounds itself, while a
 * handle plays them from a scene object and is listed with the manager as long as it has running
 * sounds. Both return a running sound whose id is used for later calls and whose source the tests
 * inspect. Time moves in frames of 0.1 seconds through the frame loop, which also drives the fades
 * and the recycling passes.
 */
#include "engine/audio/AudioManager.h"

#include "platform/app/FrameLoop.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/tasks/Scheduler.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioHandle.h"
#include "engine/audio/ManualClip.h"
#include "support/FrameSteps.h"

#include <gtest/gtest.h>

#include <set>

using namespace OrvaneEngine;
using namespace Platform;

namespace
{

std::shared_ptr<CSoundClip> Silence(std::string name, float seconds)
{
    std::vector<std::int16_t> samples(static_cast<std::size_t>(seconds * 1000), 0);
    return std::make_shared<CSoundClip>(std::move(name), 1, 1000, std::move(samples));
}

class CAudioManagerTest : public testing::Test, protected TestSupport::CFrameSteps
{
protected:
    // The base class is built before the members, so it receives Loop before Loop exists and may
    // do no more than keep the reference. With frames of 0.1 seconds, Frames(5) is half a second.
    CAudioManagerTest() : CFrameSteps(Loop, 0.1f)
    {
        CObject& root = Scene.CreateObject("Audio");
        Manager = &root.AddComponent<CAudioManager>();
        Manager->Construct();
    }
    // Unloads the scene while the audio system, the scheduler and the scene manager are still
    // there for its components to use; the members are destroyed only after this body.
    ~CAudioManagerTest() override { Scenes.Unload(Scene); }

    /// A positional emitter with its own handle and template source.
    CAudioHandle& Emitter(const std::string& name)
    {
        CObject& object = Scene.CreateObject(name);
        auto& source = object.AddComponent<CAudioSource>();
        source.SetSpatialBlend(1);
        // Set on the template on purpose: a test checks that the template stays silent all the
        // same.
        source.SetPlayOnAwake(true);
        auto& handle = object.AddComponent<CAudioHandle>();
        handle.SetTemplate(CRef<CAudioSource>(&source));
        // The handle needs its template and its manager before Construct, and Construct before the
        // first Play.
        handle.Inject(*Manager);
        handle.Construct();
        return handle;
    }
    // A clip with one variant and default ranges, which plays at volume 1.
    CAudioClip Sound(float seconds, std::string mixer = "Sounds")
    {
        return CAudioClip({SSoundAsset{"", Silence("one", seconds)}}, std::move(mixer));
    }

    // Runs without an output device, so the tests do not depend on the machine's sound hardware.
    CAudioSystem Audio{SAudioSettings{.UseDevice = false}};
    CScheduler Scheduler;
    CSceneManager Scenes;
    // Loop refers to the scheduler and the scene manager, and Scene to an object inside the
    // manager, so this order of declaration matters.
    CFrameLoop Loop{Scheduler, Scenes};
    CScene& Scene = Scenes.Create("Game");
    CAudioManager* Manager = nullptr;
};

TEST_F(CAudioManagerTest, AClipWithAStreamOfItsOwnLeavesTheGlobalDrawsAsTheyWere)
{
    // A sound added to a moment of the play must not move what the play draws next, or a seeded run takes another course.
    CAudioClip own({SSoundAsset{"", Silence("a", 1)}, SSoundAsset{"", Silence("b", 1)}}, "Sounds", RangedFloat(0.5f, 0.7f),
                   RangedFloat(0.9f, 1.1f));
    // With a named stream, the choice of variant, volume and pitch leaves the global generator
    // alone.
    own.SetRandomStream("Own");
    CRandomSource& global = CRandomSource::Global();
    global.Reseed(91);
    std::set<float> pitches;
    for (int play = 0; play < 6; ++play)
    {
        pitches.insert(Manager->PlaySound2D(own, false).AudioSource->Pitch());
    }
    EXPECT_GT(pitches.size(), 1u) << "the clip still varies";
    // A new generator with the same seed shows what the global one would give if nothing had drawn
    // from it. Equal next numbers mean that the six plays took none.
    CRandomSource untouched(91);
    EXPECT_EQ(global.NextUInt64(), untouched.NextUInt64());

    // One variant is enough here, as the volume and pitch ranges already make the play draw
    // numbers.
    CAudioClip shared({SSoundAsset{"", Silence("c", 1)}}, "Sounds", RangedFloat(0.5f, 0.7f), RangedFloat(0.9f, 1.1f));
    global.Reseed(91);
    Manager->PlaySound2D(shared, false);
    CRandomSource before(91);
    EXPECT_NE(global.NextUInt64(), before.NextUInt64()) << "a clip without a stream draws from the global generator";
}

TEST_F(CAudioManagerTest, VariantsNeverRepeatAndSoundsTakeTheirRanges)
{
    CAudioClip three({SSoundAsset{"", Silence("a", 1)}, SSoundAsset{"", Silence("b", 1)}, SSoundAsset{"", Silence("c", 1)}}, "UI",
                     RangedFloat(0.5f, 0.7f), RangedFloat(0.9f, 1.1f));
    // Starts as null, so the first play passes the comparison whichever variant it takes.
    std::shared_ptr<CSoundClip> last;
    for (int play = 0; play < 12; ++play)
    {
        SRunningSound sound = Manager->PlaySound2D(three, false);
        ASSERT_TRUE(sound.AudioSource);
        const auto& clip = sound.AudioSource->Clip();
        EXPECT_NE(clip, last) << "play " << play;
        last = clip;
        EXPECT_EQ(sound.AudioSource->Output(), "UI");
        EXPECT_TRUE(RangedFloat(0.5f, 0.7f).Contains(sound.InitialVolume));
        EXPECT_TRUE(RangedFloat(0.9f, 1.1f).Contains(sound.AudioSource->Pitch()));
        EXPECT_FALSE(sound.AudioSource->IsPositional());
    }
    EXPECT_TRUE(three.ContainsClip(three.Clips()[1]));
    EXPECT_FALSE(three.ContainsClip(SSoundAsset{"", Silence("d", 1)}));

    CAudioClip one = Sound(1);
    // A clip with a single variant has to repeat it; the rule against repeats must not leave it
    // without a sound.
    auto only = one.Clips().front().Clip;
    for (int play = 0; play < 3; ++play)
    {
        EXPECT_EQ(Manager->PlaySound2D(one, false).AudioSource->Clip(), only);
    }

    // No variants: a new id all the same, nothing heard, and the source comes back on the next pass.
    CAudioClip none({}, "Sounds");
    SRunningSound first = Manager->PlaySound2D(none, false);
    SRunningSound second = Manager->PlaySound2D(none, false);
    EXPECT_TRUE(first.Guid);
    EXPECT_NE(first.Guid, second.Guid);
    EXPECT_FALSE(second.AudioSource->IsPlaying());

    CManualClip manual(Silence("manual", 1));
    SRunningSound plain = Manager->PlaySound2D(manual, true);
    EXPECT_TRUE(plain.AudioSource->IsPlaying());
    EXPECT_TRUE(plain.AudioSource->IsLooping());
}

TEST_F(CAudioManagerTest, FadesTakeTheShareOfTimeThatIsLeft)
{
    CAudioClip clip = Sound(10);
    SRunningSound sound = Manager->PlaySound2D(clip, true);
    CAudioSource& source = *sound.AudioSource;
    EXPECT_FLOAT_EQ(sound.InitialVolume, 1);

    source.SetVolume(0.5f);
    // The time is scaled by the share of the initial volume that is left: 0.5 of 1 makes a fade of
    // 1 second last 0.5 seconds, which is the five frames below.
    Manager->FadeOut(sound.Guid, 1.0f, false);
    Frames(5);
    EXPECT_NEAR(source.Volume(), 0.0f, 1e-5f) << "half the volume, half the time";
    EXPECT_FALSE(source.IsFading());
    EXPECT_TRUE(source.IsPlaying()) << "a faded-out sound plays on silently";

    // A fade-in starts from silence even when the sound is audible.
    source.SetVolume(0.8f);
    // The last argument makes the fade ignore the time scale. It therefore reaches 0.5 after five
    // frames although the scale is 0.
    Manager->FadeIn2D(sound.Guid, 1.0f, true);
    EXPECT_FLOAT_EQ(source.Volume(), 0);
    Scheduler.SetTimeScale(0);
    Frames(5);
    EXPECT_NEAR(source.Volume(), 0.5f, 1e-4f) << "ignoring the time scale";
    Scheduler.SetTimeScale(1);

    // Unknown ids change nothing.
    SSoundGuid unknown = SSoundGuid::New();
    Manager->Stop(unknown);
    Manager->FadeOut(unknown, 1, false);
    Manager->FadeIn2D(unknown, 1, false);
    Manager->PauseSound(unknown, true);
    Manager->Stop(SSoundGuid{});
    Frames(1);
    EXPECT_TRUE(source.IsPlaying());
    // The fade-in is still running: one more frame of 0.1 seconds takes it from 0.5 to 0.6,
    // undisturbed by the calls with unknown ids.
    EXPECT_NEAR(source.Volume(), 0.6f, 1e-4f);

    // A sound that started silent fades out over the whole time asked.
    CAudioClip quiet({SSoundAsset{"", Silence("quiet", 10)}}, "Sounds", RangedFloat(0, 0));
    // An initial volume of 0 gives no share to scale by, so the fade takes the full second: half
    // of it brings 0.4 down to 0.2.
    SRunningSound silent = Manager->PlaySound2D(quiet, false);
    silent.AudioSource->SetVolume(0.4f);
    Manager->FadeOut(silent.Guid, 1.0f, false);
    Frames(5);
    EXPECT_NEAR(silent.AudioSource->Volume(), 0.2f, 1e-4f);
}

TEST_F(CAudioManagerTest, HandlesAreVisitedFiveAFrameInTurn)
{
    // At 100 seconds no sound ends by itself during the test, so the one stopped by hand is the
    // only one to recycle.
    CAudioClip clip = Sound(100);
    std::vector<CAudioHandle*> handles;
    std::vector<SRunningSound> sounds;
    for (int i = 0; i < 12; ++i)
    {
        handles.push_back(&Emitter("Emitter" + std::to_string(i)));
        sounds.push_back(handles.back()->Play(clip, false));
    }
    ASSERT_EQ(Manager->RunningHandles().Count(), 12u);
    // The eighth's sound ends early; it is recycled when the second pass of the round reaches it.
    sounds[7].AudioSource->Stop();
    EXPECT_EQ(Manager->RunningHandles().CurrentUpdateIndex(), 0);
    Frames(1);
    // The first pass visited handles 0 to 4. The second visits 5 to 9 and so finds the stopped
    // sound of handle 7.
    EXPECT_EQ(Manager->RunningHandles().CurrentUpdateIndex(), 5);
    EXPECT_EQ(handles[7]->RunningSounds().size(), 1u) << "not visited yet";
    Frames(1);
    EXPECT_EQ(handles[7]->RunningSounds().size(), 0u);
    EXPECT_EQ(handles[7]->FreeSourceCount(), 1u);
    // A handle with no running sounds left is dropped from the manager's list; its source stays
    // with the handle as a free one.
    EXPECT_FALSE(Manager->RunningHandles().Contains(*handles[7]));
    EXPECT_EQ(Manager->RunningHandles().CurrentUpdateIndex(), 10);
    Frames(1);
    // A pass stops at the end of the list and does not fill up its five from the start. With 11
    // handles left, going on would visit 10, 0, 1, 2 and 3 and leave the index at 4.
    EXPECT_EQ(Manager->RunningHandles().CurrentUpdateIndex(), 0) << "the last handle wraps to the first";
    Frames(1);
    EXPECT_EQ(Manager->RunningHandles().CurrentUpdateIndex(), 5);

    // Sources are pooled: the next play on that handle takes the idle one.
    CAudioSource* pooled = sounds[7].AudioSource.Get();
    EXPECT_EQ(handles[7]->Play(clip, false).AudioSource.Get(), pooled);
    EXPECT_TRUE(Manager->RunningHandles().Contains(*handles[7]));
    EXPECT_TRUE(pooled->IsPositional()) << "copied from the template";
    EXPECT_FALSE(handles[7]->Object().GetComponent<CAudioSource>()->IsPlaying()) << "the template itself never sounds";
}

TEST_F(CAudioManagerTest, APausedPositionalSoundWaitsToResume)
{
    CAudioHandle& emitter = Emitter("Truck");
    CAudioClip engine = Sound(1.0f);
    SRunningSound sound = emitter.Play(engine, false);
    // Two frames use up 0.2 seconds of the clip, which leaves 0.8.
    Frames(2);
    // The game pauses: the emitter's sound is paused, and many recycling passes go by.
    emitter.Pause(sound.Guid, true);
    // Three seconds pass, three times the clip's length, so a pause that let the clip run on would
    // have ended it.
    Frames(30);
    ASSERT_EQ(emitter.RunningSounds().size(), 1u) << "a paused sound is not a finished one";
    EXPECT_EQ(emitter.RunningSounds()[0].Guid, sound.Guid);
    EXPECT_TRUE(sound.AudioSource->IsPaused());
    EXPECT_TRUE(Manager->RunningHandles().Contains(emitter));

    // Resumed, it plays its remaining 0.8 s and only then goes back to the pool.
    emitter.Pause(sound.Guid, false);
    EXPECT_TRUE(sound.AudioSource->IsPlaying());
    // After 0.6 of the remaining 0.8 seconds the sound must still be running. The four frames that
    // follow take it past its end and give a pass the chance to recycle it.
    Frames(6);
    EXPECT_EQ(emitter.RunningSounds().size(), 1u);
    Frames(4);
    EXPECT_TRUE(emitter.RunningSounds().empty());
    EXPECT_FALSE(Manager->RunningHandles().Contains(emitter));

    // Stopping a paused sound does recycle it.
    SRunningSound again = emitter.Play(engine, false);
    emitter.Pause(again.Guid, true);
    Frames(2);
    // Stopping ends the paused state as well, so the next pass sees a finished sound.
    emitter.Stop(again.Guid);
    Frames(1);
    EXPECT_TRUE(emitter.RunningSounds().empty());

    // So does disabling the handle, paused or not.
    SRunningSound third = emitter.Play(engine, true);
    emitter.Pause(third.Guid, true);
    emitter.Object().SetActive(false);
    // No frame is stepped here: disabling recycles the sounds at once instead of waiting for a
    // pass.
    EXPECT_TRUE(emitter.RunningSounds().empty());
    EXPECT_FALSE(Manager->RunningHandles().Contains(emitter));
    // The source goes back to the pool unpaused, so that the next sound to use it does not start
    // out paused.
    EXPECT_FALSE(third.AudioSource->IsPaused());
}

TEST_F(CAudioManagerTest, VolumesAreSetInDecibelsAndMutingSilencesEverything)
{
    struct SCase
    {
        float Linear;
        float Decibels;
    };
    // The conversion is 20 times the base 10 logarithm, so 0.5 gives about -6.02. Zero, negative
    // and very small values are cut to -80: 0.01 would be -40 by the formula but counts as
    // silence.
    for (auto c : {SCase{1, 0}, SCase{0, -80}, SCase{0.01f, -80}, SCase{0.5f, -6.0206f}, SCase{-0.5f, -80}})
    {
        EXPECT_NEAR(IAudioManager::LinearToDecibels(c.Linear), c.Decibels, 1e-3f) << c.Linear;
    }
    EXPECT_NEAR(IAudioManager::DecibelsToLinear(-6.0206f), 0.5f, 1e-4f);

    CAudioClip music = Sound(30, "Music");
    SRunningSound loop = Manager->PlaySound2D(music, true);
    Manager->SetVolume("Music", "musicVolume", 0);
    EXPECT_FLOAT_EQ(Audio.Mixer().Parameter("musicVolume").value(), -80);
    // At -80 decibels the sound must be fully silent, not merely very quiet.
    EXPECT_FLOAT_EQ(loop.AudioSource->AudibleVolume(), 0);
    Manager->SetVolume("Music", "musicVolume", 1);
    EXPECT_FLOAT_EQ(loop.AudioSource->AudibleVolume(), 1);

    CAudioHandle& emitter = Emitter("Drone");
    CAudioClip buzz = Sound(30);
    SRunningSound positional = emitter.Play(buzz, true);
    // Muting reaches 2D and positional sounds alike, whatever their mixer group, and unmuting puts
    // the listener's volume back to 1.
    Manager->MuteAudio(true);
    EXPECT_FLOAT_EQ(loop.AudioSource->AudibleVolume(), 0);
    EXPECT_FLOAT_EQ(positional.AudioSource->AudibleVolume(), 0);
    Manager->MuteAudio(false);
    EXPECT_FLOAT_EQ(Audio.ListenerVolume(), 1);
    EXPECT_FLOAT_EQ(positional.AudioSource->AudibleVolume(), 1);
}

// Uses no fixture: reading and writing the record works without an audio system, since the assets
// are named by path.
TEST(CAudioClipTest, SoundAssetsAreAuthoredAsData)
{
    CAudioClip clip;
    ReadRecord(clip, CJson::Parse(R"({"clips": ["sounds/shots/crack_1.wav", "sounds/shots/crack_2.wav"], "mixer": "Sounds",
                                     "randomVolume": {"minValue": 0.9, "maxValue": 1}, "randomPitch": {"minValue": 0.95, "maxValue": 1.05}})"));
    ASSERT_EQ(clip.Clips().size(), 2u);
    EXPECT_EQ(clip.Clips()[1].Path, "sounds/shots/crack_2.wav");
    EXPECT_EQ(clip.Mixer(), "Sounds");
    // An asset without loaded sound data is still recognised by its path.
    EXPECT_TRUE(clip.ContainsClip(SSoundAsset{"sounds/shots/crack_1.wav", nullptr}));
    CJson written = WriteRecord(clip);
    // Compared as floats, because the pitch was held as one between reading and writing.
    EXPECT_EQ(written["randomPitch"]["maxValue"].AsFloat(), 1.05f);
}

} // namespace
