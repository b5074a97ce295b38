/*
 * Keeps a playback state and time of its own and mirrors them onto an OpenAL voice when one can be
 * had. Play resolves the clip and tries to start a voice; Update steps the fades and advances the
 * time, and LateUpdate pushes the current settings to the voice. Without a device or a free voice
 * the source still counts as playing and ends on time. Each fade owns a completion source that its
 * waiting task shares, and Finish releases that task however the fade ends.
 */
#include "platform/audio/AudioSource.h"

#include "platform/audio/AudioSystem.h"
#include "platform/content/Template.h"
#include "platform/core/tasks/Scheduler.h"
#include "platform/scene/Object.h"

#include <AL/al.h>
#include <AL/alext.h>

namespace Platform
{

REGISTER_COMPONENT(CAudioSource);

namespace
{

// The pointer is taken by value so the coroutine keeps the completion source alive after the fade,
// or the whole audio source, has let go of it.
CTask<> WaitForFade(std::shared_ptr<CCompletionSource<>> done)
{
    co_await done->Wait();
}

void ToOpenAlSpace(vec3 v, float* out)
{
    // Mirrored depth: see the listener.
    out[0] = v.x;
    out[1] = v.y;
    out[2] = -v.z;
}

} // namespace

CAudioSource::~CAudioSource()
{
    // Gives the voice back and finishes both fades, so that tasks awaiting them do not wait
    // forever.
    ReleaseVoice();
    Finish(_volumeFade);
    Finish(_pitchFade);
}

const std::shared_ptr<CSoundClip>& CAudioSource::Clip()
{
    if (!_clip.Clip && !_clip.Path.empty())
    {
        if (CAudioSystem* system = CAudioSystem::Find())
        {
            system->Resolve(_clip);
        }
    }
    return _clip.Clip;
}

void CAudioSource::SetClip(std::shared_ptr<CSoundClip> clip)
{
    // Braces evaluate their members left to right, so the name is read before the pointer is moved
    // away.
    SetClip(SSoundAsset{clip ? clip->Name() : std::string(), std::move(clip)});
}

void CAudioSource::SetClip(SSoundAsset asset)
{
    if (asset == _clip)
    {
        return;
    }
    // A new clip does not carry on from the old one's time.
    Stop();
    _clip = std::move(asset);
}

void CAudioSource::Play()
{
    if (!IsActiveAndEnabled())
    {
        return;
    }
    // The old voice goes back first, since StartVoice overwrites the id and the voice would be
    // lost.
    ReleaseVoice();
    _time = 0;
    // Clip() loads a clip known only by its path; StartVoice and Update look only at the loaded
    // pointer.
    if (!Clip())
    {
        _state = EAudioSourceState::Stopped;
        return;
    }
    _state = EAudioSourceState::Playing;
    StartVoice();
}

void CAudioSource::Stop()
{
    _state = EAudioSourceState::Stopped;
    _time = 0;
    ReleaseVoice();
}

void CAudioSource::Pause()
{
    if (_state != EAudioSourceState::Playing)
    {
        return;
    }
    _state = EAudioSourceState::Paused;
    if (HasVoice())
    {
        alSourcePause(_voice);
    }
}

void CAudioSource::UnPause()
{
    if (_state != EAudioSourceState::Paused)
    {
        return;
    }
    _state = EAudioSourceState::Playing;
    if (HasVoice())
    {
        alSourcePlay(_voice);
    }
    else
    {
        // No voice was held, so a new one is sought; StartVoice begins it at the stored time.
        StartVoice();
    }
}

void CAudioSource::SetTime(float seconds)
{
    // Until the clip is loaded its length counts as 0, so any time asked for becomes 0.
    float length = _clip.Clip ? _clip.Clip->Length() : 0.0f;
    _time = std::clamp(seconds, 0.0f, length);
    if (HasVoice())
    {
        alSourcef(_voice, AL_SEC_OFFSET, _time);
    }
}

void CAudioSource::SetVolume(float volume)
{
    _volume = std::max(0.0f, volume);
}

void CAudioSource::SetPitch(float pitch)
{
    _pitch = std::max(0.0f, pitch);
}

void CAudioSource::CopySettingsFrom(const CAudioSource& other)
{
    _output = other._output;
    _volume = other._volume;
    _pitch = other._pitch;
    _loop = other._loop;
    _playOnAwake = other._playOnAwake;
    _spatialBlend = other._spatialBlend;
    _stereoPan = other._stereoPan;
    _priority = other._priority;
    _minDistance = other._minDistance;
    _maxDistance = other._maxDistance;
    _rolloff = other._rolloff;
}

CTask<> CAudioSource::FadeVolume(float target, float duration, bool unscaled)
{
    return StartFade(_volumeFade, _volume, std::max(0.0f, target), duration, unscaled);
}

CTask<> CAudioSource::FadePitch(float target, float duration, bool unscaled)
{
    return StartFade(_pitchFade, _pitch, std::max(0.0f, target), duration, unscaled);
}

CTask<> CAudioSource::StartFade(SFade& fade, float& value, float target, float duration, bool unscaled)
{
    Finish(fade);
    // Written as a negation so that a NaN duration also sets the value at once, rather than
    // dividing by it later.
    if (!(duration > 0))
    {
        value = target;
        return CompletedTask();
    }
    fade.Active = true;
    fade.From = value;
    fade.To = target;
    fade.Duration = duration;
    fade.Elapsed = 0;
    fade.Unscaled = unscaled;
    fade.Done = std::make_shared<CCompletionSource<>>();
    return WaitForFade(fade.Done);
}

void CAudioSource::Finish(SFade& fade)
{
    fade.Active = false;
    // Moving the pointer out first leaves the fade empty, so a second Finish does nothing and a
    // waiter that starts a new fade finds a clean slot.
    if (auto done = std::move(fade.Done))
    {
        done->SetResult();
    }
}

void CAudioSource::StopFades()
{
    Finish(_volumeFade);
    Finish(_pitchFade);
}

void CAudioSource::StepFade(SFade& fade, float& value, float scaledDelta, float unscaledDelta)
{
    if (!fade.Active)
    {
        return;
    }
    fade.Elapsed += fade.Unscaled ? unscaledDelta : scaledDelta;
    // From 1 to 0 over 2 seconds, half a second in gives t 0.25 and a value of 0.75. Capping t at
    // 1 makes a long frame land on the target instead of past it.
    float t = std::min(1.0f, fade.Elapsed / fade.Duration);
    value = fade.From + (fade.To - fade.From) * t;
    if (t >= 1.0f)
    {
        Finish(fade);
    }
}

void CAudioSource::OnEnable()
{
    if (_playOnAwake)
    {
        Play();
    }
}

void CAudioSource::OnDisable()
{
    Stop();
    // A disabled source no longer runs its fades: they end where they were going.
    if (_volumeFade.Active)
    {
        _volume = _volumeFade.To;
    }
    if (_pitchFade.Active)
    {
        _pitch = _pitchFade.To;
    }
    // Comes last because Finish clears the Active flags tested above.
    StopFades();
}

void CAudioSource::Update()
{
    if (!CScheduler::HasCurrent())
    {
        return;
    }
    const CScheduler& scheduler = CScheduler::Current();
    float unscaled = scheduler.UnscaledDeltaTime();
    StepFade(_volumeFade, _volume, scheduler.DeltaTime(), unscaled);
    StepFade(_pitchFade, _pitch, scheduler.DeltaTime(), unscaled);
    // Fades have already stepped by now, so they also run while the source is paused or stopped.
    if (_state != EAudioSourceState::Playing || !_clip.Clip)
    {
        return;
    }
    float length = _clip.Clip->Length();
    _time += unscaled * _pitch;
    if (_time < length)
    {
        return;
    }
    if (_loop && length > 0)
    {
        // Keeps the overshoot: a 3 second clip that reaches 3.2 goes on from 0.2.
        _time = std::fmod(_time, length);
        return;
    }
    Stop();
}

void CAudioSource::LateUpdate()
{
    // Volume, pitch and loop setters change only fields; this is where a sounding voice picks them
    // up.
    ApplyToVoice();
}

float CAudioSource::AudibleVolume() const
{
    CAudioSystem* system = CAudioSystem::Find();
    if (!system)
    {
        return _volume;
    }
    return _volume * system->Mixer().Volume(_output) * system->ListenerVolume();
}

bool CAudioSource::HasVoice() const
{
    // A voice id means something only while the device it came from lives; once the token expires
    // the id is ignored and never handed back.
    return _voice != 0 && !_voiceDevice.expired();
}

void CAudioSource::StartVoice()
{
    CAudioSystem* system = CAudioSystem::Find();
    if (!system || !_clip.Clip || !system->HasDevice())
    {
        return;
    }
    ALuint buffer = system->BufferOf(*_clip.Clip);
    if (buffer == 0)
    {
        return;
    }
    _voice = system->AcquireVoice();
    if (_voice == 0)
    {
        return;
    }
    _voiceDevice = system->DeviceToken();
    alSourcei(_voice, AL_BUFFER, static_cast<ALint>(buffer));
    // Settings and offset are applied before playing, so the first samples are heard at the right
    // volume, place and time.
    ApplyToVoice();
    alSourcef(_voice, AL_SEC_OFFSET, _time);
    alSourcePlay(_voice);
}

void CAudioSource::ReleaseVoice()
{
    if (HasVoice())
    {
        if (CAudioSystem* system = CAudioSystem::Find())
        {
            system->ReleaseVoice(_voice);
        }
    }
    _voice = 0;
    _voiceDevice.reset();
}

void CAudioSource::ApplyToVoice()
{
    if (!HasVoice())
    {
        return;
    }
    CAudioSystem& system = CAudioSystem::Current();
    // The listener's volume is the listener's gain; the source carries its own and its groups'.
    alSourcef(_voice, AL_GAIN, _volume * system.Mixer().Volume(_output));
    alSourcef(_voice, AL_PITCH, std::max(0.01f, _pitch));
    alSourcei(_voice, AL_LOOPING, _loop ? AL_TRUE : AL_FALSE);
    float position[3];
    if (IsPositional())
    {
        ToOpenAlSpace(Transform().Position(), position);
        alSourcei(_voice, AL_SOURCE_RELATIVE, AL_FALSE);
        alSourcef(_voice, AL_REFERENCE_DISTANCE, std::max(0.01f, _minDistance));
        // Keeps the far limit from falling below the near one when the settings are crossed.
        alSourcef(_voice, AL_MAX_DISTANCE, std::max(_minDistance, _maxDistance));
        alSourcef(_voice, AL_ROLLOFF_FACTOR, 1.0f);
        if (system.HasSourceDistanceModels())
        {
            alSourcei(_voice, AL_DISTANCE_MODEL,
                      _rolloff == EAudioRolloff::Linear ? AL_LINEAR_DISTANCE_CLAMPED : AL_INVERSE_DISTANCE_CLAMPED);
        }
    }
    else
    {
        // Flat sounds sit just before the listener, to the side their pan says.
        ToOpenAlSpace(vec3(_stereoPan, 0, std::sqrt(std::max(0.0f, 1.0f - _stereoPan * _stereoPan))), position);
        alSourcei(_voice, AL_SOURCE_RELATIVE, AL_TRUE);
        alSourcef(_voice, AL_ROLLOFF_FACTOR, 0.0f);
    }
    alSourcefv(_voice, AL_POSITION, position);
}

} // namespace Platform
