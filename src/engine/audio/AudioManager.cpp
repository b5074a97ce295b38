/*
 * Routes flat sounds to one internal handle, and volume and mute settings to the audio system.
 * Construct builds that handle and must run before a flat sound is played or controlled. Handles
 * enroll themselves when they play, and Update passes each frame on to the list that recycles
 * their finished sources. Without an audio system, volume and mute calls do nothing.
 */
#include "engine/audio/AudioManager.h"

#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/content/Template.h"
#include "platform/core/lifetime/Errors.h"
#include "platform/scene/Object.h"
#include "engine/audio/AudioHandle.h"

#include <cmath>

namespace OrvaneEngine
{

REGISTER_COMPONENT(CAudioManager);

// A volume of 1 gives 0 dB and 0.1 gives -20 dB. Just above 0.01 the result is near -40, and from
// 0.01 down it is -80.
float IAudioManager::LinearToDecibels(float linear)
{
    // A negative volume would make no number at all; it is silence like every volume at or below 0.01.
    return linear > 0.01f ? 20.0f * std::log10(linear) : -80.0f;
}

// Undoes the conversion above the threshold only: -80 dB comes back as 0.0001, not 0.
float IAudioManager::DecibelsToLinear(float decibels)
{
    return std::pow(10.0f, decibels / 20.0f);
}

void CAudioManager::Construct()
{
    Platform::CObject& holder = Object().CreateChild("Internal2DAudioHandle");
    auto& handle = holder.AddComponent<CAudioHandle>();
    auto& source = holder.AddComponent<Platform::CAudioSource>();
    source.SetOutput(_audioMixer);
    source.SetSpatialBlend(0);
    // The template is set before PrepareTemplate, which acts on it. Output and spatial blend are
    // already in place, ready for the first source copied from it.
    handle.SetTemplate(Platform::CRef<Platform::CAudioSource>(&source));
    handle.Inject(*this);
    handle.PrepareTemplate();
    _internal2DHandle = Platform::CRef<CAudioHandle>(&handle);
}

// Throws a named error when used before Construct, or once the handle is gone.
CAudioHandle& CAudioManager::Internal2DHandle() const
{
    if (!_internal2DHandle)
    {
        throw Platform::CReferenceError("the audio manager on " + Object().Name() + " has not been constructed");
    }
    return *_internal2DHandle;
}

void CAudioManager::Update()
{
    _runningAudioHandles.Update();
}

void CAudioManager::DisableAudioHandle(CAudioHandle& handle)
{
    _runningAudioHandles.Disable(handle);
}

void CAudioManager::EnableAudioHandle(CAudioHandle& handle)
{
    _runningAudioHandles.Enable(handle);
}

SRunningSound CAudioManager::PlaySound2D(IAudioClip& clip, bool loop)
{
    return Internal2DHandle().Play(clip, loop);
}

// Looks only in the internal handle, as do the fades and the pause below; an id from an emitter's
// own handle is ignored here.
void CAudioManager::Stop(SSoundGuid guid)
{
    Internal2DHandle().Stop(guid);
}

void CAudioManager::FadeIn2D(SSoundGuid guid, float duration, bool ignoreTimeScale)
{
    Internal2DHandle().FadeIn(guid, duration, ignoreTimeScale);
}

void CAudioManager::FadeOut(SSoundGuid guid, float duration, bool ignoreTimeScale)
{
    Internal2DHandle().FadeOut(guid, duration, ignoreTimeScale);
}

void CAudioManager::PauseSound(SSoundGuid guid, bool pause)
{
    Internal2DHandle().Pause(guid, pause);
}

void CAudioManager::SetVolume(std::string_view group, std::string_view name, float volume)
{
    SetParameter(group, name, LinearToDecibels(volume));
}

void CAudioManager::SetParameter(std::string_view /*group*/, std::string_view name, float value)
{
    // The game has one mixer, which owns every group.
    if (Platform::CAudioSystem* system = Platform::CAudioSystem::Find())
    {
        system->Mixer().SetParameter(name, value);
    }
}

void CAudioManager::MuteAudio(bool mute)
{
    if (Platform::CAudioSystem* system = Platform::CAudioSystem::Find())
    {
        // Works on the listener, so mixer parameters stay as set. Unmuting sets full volume,
        // whatever it was before.
        system->SetListenerVolume(mute ? 0.0f : 1.0f);
    }
}

} // namespace OrvaneEngine
