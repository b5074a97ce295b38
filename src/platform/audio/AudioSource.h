#pragma once

#include "platform/audio/SoundClip.h"
#include "platform/content/Fields.h"
#include "platform/core/tasks/Task.h"
#include "platform/scene/Component.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Platform
{

enum class EAudioSourceState
{
    Stopped,
    Playing,
    Paused,
};
ENUM_NAMES(EAudioSourceState, Stopped, Playing, Paused)

/// How a positional sound fades with distance beyond its minimum distance.
enum class EAudioRolloff
{
    /// Halves with each doubling of the distance, as sound does.
    Logarithmic,
    /// Falls straight to nothing at the maximum distance.
    Linear,
};
ENUM_NAMES(EAudioRolloff, Logarithmic, Linear)

/// Plays a clip, as a flat (2D) sound or from its object's place in the world (3D), through a mixer group. Its time
/// runs on the unscaled clock times its pitch, device or no device, so the game can rely on its state. A source that
/// is disabled stops.
///
///     {"type": "CAudioSource", "fields": {"clip": "sounds/ambience/wind.wav", "output": "Sounds", "loop": true,
///      "playOnAwake": true, "spatialBlend": 1, "minDistance": 2, "maxDistance": 80}}
class CAudioSource final : public CComponent
{
public:
    ~CAudioSource() override;

    /// The clip, loaded from its path when it is first needed; null without one.
    const std::shared_ptr<CSoundClip>& Clip();
    void SetClip(std::shared_ptr<CSoundClip> clip);
    void SetClip(SSoundAsset asset);
    /// The clip as it was named, whether or not it is loaded yet.
    const SSoundAsset& ClipAsset() const { return _clip; }

    /// Starts the clip from its beginning; nothing happens without a clip or while disabled.
    void Play();
    void Stop();
    void Pause();
    /// Goes on from where it was paused.
    void UnPause();
    EAudioSourceState State() const { return _state; }
    bool IsPlaying() const { return _state == EAudioSourceState::Playing; }
    bool IsPaused() const { return _state == EAudioSourceState::Paused; }
    /// Seconds into the clip.
    float Time() const { return _time; }
    void SetTime(float seconds);

    float Volume() const { return _volume; }
    void SetVolume(float volume);
    float Pitch() const { return _pitch; }
    void SetPitch(float pitch);
    bool IsLooping() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }
    void SetPlayOnAwake(bool playOnAwake) { _playOnAwake = playOnAwake; }
    /// 0 is flat (2D), 1 is from the object's position (3D); the source is positional from one half up.
    float SpatialBlend() const { return _spatialBlend; }
    void SetSpatialBlend(float blend) { _spatialBlend = std::clamp(blend, 0.0f, 1.0f); }
    bool IsPositional() const { return _spatialBlend >= 0.5f; }
    /// 0 is the most important; kept for when voices run short.
    int Priority() const { return _priority; }
    void SetPriority(int priority) { _priority = priority; }
    float MaxDistance() const { return _maxDistance; }
    /// The mixer group it plays through; empty plays straight to the listener.
    const std::string& Output() const { return _output; }
    void SetOutput(std::string group) { _output = std::move(group); }

    /// Takes every setting but the clip from another source (its template).
    void CopySettingsFrom(const CAudioSource& other);

    /// Tweens the volume to a value over some seconds of the scaled (or unscaled) clock; the task ends with the fade.
    /// A new fade of the same value, StopFades, or the source's end finishes it where it stands.
    CTask<> FadeVolume(float target, float duration, bool unscaled = false);
    CTask<> FadePitch(float target, float duration, bool unscaled = false);
    void StopFades();
    bool IsFading() const { return _volumeFade.Active || _pitchFade.Active; }

    /// What the listener hears it at: its volume through its mixer groups and the listener's volume.
    float AudibleVolume() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void LateUpdate() override;

private:
    struct SFade
    {
        bool Active = false;
        float From = 0;
        float To = 0;
        float Duration = 0;
        float Elapsed = 0;
        bool Unscaled = false;
        std::shared_ptr<CCompletionSource<>> Done;
    };
    CTask<> StartFade(SFade& fade, float& value, float target, float duration, bool unscaled);
    static void Finish(SFade& fade);
    void StepFade(SFade& fade, float& value, float scaledDelta, float unscaledDelta);
    void StartVoice();
    void ReleaseVoice();
    void ApplyToVoice();
    bool HasVoice() const;

    SSoundAsset _clip;
    std::string _output;
    float _volume = 1.0f;
    float _pitch = 1.0f;
    bool _loop = false;
    bool _playOnAwake = false;
    float _spatialBlend = 0.0f;
    float _stereoPan = 0.0f; // -1 is the left ear, 1 the right, for flat mono sounds
    int _priority = 128;
    float _minDistance = 1.0f;
    float _maxDistance = 500.0f;
    EAudioRolloff _rolloff = EAudioRolloff::Logarithmic;

    EAudioSourceState _state = EAudioSourceState::Stopped;
    float _time = 0;
    std::uint32_t _voice = 0;
    std::weak_ptr<void> _voiceDevice;
    SFade _volumeFade;
    SFade _pitchFade;

    AUTHORED_FIELDS(CAudioSource, _clip, _output, _volume, _pitch, _loop, _playOnAwake, _spatialBlend, _stereoPan, _priority, _minDistance,
                    _maxDistance, _rolloff)
};

} // namespace Platform
