/*
 * Checks which sounds the rifle plays and by which route: positional ones run on the CAudioHandle,
 * flat ones go to the fake audio manager and are counted in its Played list. Shots are asked for
 * directly, while reload steps arrive as animation events whose text names the step. The clips
 * come from the shipped bank, so these tests also fail when the content and the code disagree
 * about step names.
 */
#include "game/gun/GunAudio.h"

#include "platform/animation/AnimationClip.h"
#include "platform/animation/Animator.h"
#include "platform/content/Template.h"
#include "platform/content/Yaml.h"
#include "platform/core/lifetime/Lifetime.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scene.h"
#include "engine/audio/AudioHandle.h"
#include "engine/audio/IAudioManager.h"
#include "engine/events/RootEventBus.h"
#include "support/ContentFolder.h"
#include "support/FakeAudio.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace
{

using namespace Morvik;
using namespace OrvaneEngine;
using TestSupport::ContentFolder;

/// The rifle's sounds with the shipped bank, as the rifle template wires them.
class CGunAudioTest : public testing::Test
{
protected:
    CGunAudioTest()
    {
        auto& rifle = Platform::CTemplateLoader().Instantiate(Platform::ParseYaml(R"(
name: Rifle
components:
  - {type: CAudioSource, fields: {spatialBlend: 1, playOnAwake: false}}
  - {type: OrvaneEngine::CAudioHandle, fields: {audioSourceTemplate: "#CAudioSource"}}
  - {type: CGunAudio, fields: {handle: "#CAudioHandle", shootClip: {clips: [sounds/own_shot.wav], mixer: Sounds}}}
)",
                                                                                  "rifle.yaml"),
                                                              Scene);
        // The handle is injected and constructed before the gun is initialized, since the gun
        // plays its positional sounds through it.
        Handle = &rifle.RequireComponent<CAudioHandle>();
        Handle->Inject(Flat);
        Handle->Construct();
        Gun = &rifle.RequireComponent<CGunAudio>();
        Gun->Inject(Bus, Bank, Flat);
        Gun->Initialize();
        // Not part of the rifle's template; it is here because OnAnimationEvent takes the animator
        // that fired the event.
        Animator = &rifle.AddComponent<Platform::CAnimator>();
    }
    // Scene is declared first and so would be destroyed last, after the bus, the bank and the fake
    // audio its components were given. Clearing it here ends the components while those still
    // exist.
    ~CGunAudioTest() override { Scene.DestroyAll(); }

    /// The clip of the positional sound started last, or nothing when none was.
    std::string LastPositional() const
    {
        const auto& sounds = Handle->RunningSounds();
        return sounds.empty() ? std::string() : sounds.back().AudioSource->ClipAsset().Path;
    }
    // Hands the gun an event as if a clip had just reached it, without playing a clip.
    void Event(std::string name, std::string text)
    {
        const Platform::SClipEvent event{0, std::move(name), std::move(text), 0};
        Platform::SAnimationEvent fired;
        // Only the address is kept, so the local event has to live until the handler returns.
        fired.Event = &event;
        Gun->OnAnimationEvent(*Animator, fired);
    }

    Platform::CScene Scene{"Gun"};
    CRootEventBus Bus;
    TestSupport::CFakeAudio Flat;
    CGunAudioBank Bank = CGunAudioBank::LoadShipped(ContentFolder());
    CAudioHandle* Handle = nullptr;
    CGunAudio* Gun = nullptr;
    Platform::CAnimator* Animator = nullptr;
};

TEST_F(CGunAudioTest, TheRiflesOwnShotSoundsFromItsPlaceAndUnderTheKillCameraTheBanksIsHeardFlat)
{
    Gun->PlayShootSound(false);
    EXPECT_EQ(LastPositional(), "sounds/own_shot.wav");
    // Remembered so that the flat shot below can be shown to leave the current sound untouched.
    const SSoundGuid shot = Gun->CurrentSound().Guid;
    EXPECT_EQ(Flat.Played.size(), 0u);

    Gun->PlayShootSound(true);
    EXPECT_EQ(Flat.Played.size(), 1u);
    EXPECT_EQ(Handle->RunningSounds().size(), 1u);
    EXPECT_EQ(Gun->CurrentSound().Guid, shot) << "a flat shot is not the rifle's own sound";
}

TEST_F(CGunAudioTest, TheReloadEventsPlayTheirStepsAndAnUnmappedOrUnknownStepPlaysNothing)
{
    Event("ReloadSound", "LoadReload");
    // A search from position 0 can match only at the start, so this tests the folder and file
    // prefix and accepts whichever variant the bank picks.
    EXPECT_EQ(LastPositional().rfind("sounds/reload_", 0), 0u) << LastPositional();
    Event("ReloadSound", "PullReload");
    EXPECT_EQ(LastPositional().rfind("sounds/bolt_cycle_", 0), 0u) << LastPositional();

    // The count is compared rather than the last clip, because LastPositional would go on naming
    // the bolt sound when nothing new starts.
    const std::size_t played = Handle->RunningSounds().size();
    Event("ReloadSound", "None");
    Event("ReloadSound", "NoSuchStep");
    // A known step under another event name: the name is checked as well as the text.
    Event("MagazineIn", "LoadReload");
    Gun->PlayReloadSound(EGunReloadAudioType::HitReload);
    EXPECT_EQ(Handle->RunningSounds().size(), played) << "no clip for these";
}

TEST_F(CGunAudioTest, EveryReloadSoundEventOfTheShippedClipsNamesAStepTheBankSounds)
{
    const auto folder = std::filesystem::path(ContentFolder()) / "animation" / "gun";
    int events = 0;
    for (const char* name : {"reload", "quick_reload"})
    {
        const auto clip =
            Platform::CAnimationClip::FromJson(Platform::LoadYamlFile((folder / (std::string(name) + ".yaml")).string()), name);
        for (const Platform::SClipEvent& event : clip->Events())
        {
            // Clips may carry events meant for other listeners; those are passed over and not
            // counted.
            if (event.Name != CGunAudio::ReloadSoundEvent)
            {
                continue;
            }
            ++events;
            const std::size_t before = Handle->RunningSounds().size();
            Event(event.Name, event.Text);
            // One sound more for each event: a step the bank lacks would leave the count as it
            // was.
            EXPECT_EQ(Handle->RunningSounds().size(), before + 1) << name << " at " << event.Time << ": " << event.Text;
        }
    }
    // Without this the test would pass on clips that had lost their reload events, as the loop
    // would then check nothing.
    EXPECT_GE(events, 3);
}

} // namespace
