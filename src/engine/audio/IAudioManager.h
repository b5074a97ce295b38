#pragma once

#include "engine/audio/RunningSound.h"

#include <string_view>

namespace OrvaneEngine
{

class CAudioHandle;
class IAudioClip;

/// The game's way to sound: flat (2D) sounds, mixer volumes and muting, and the list of handles whose finished
/// sources are recycled. Positional emitters own a CAudioHandle and call it directly.
class IAudioManager
{
public:
    virtual ~IAudioManager() = default;

    virtual void DisableAudioHandle(CAudioHandle& handle) = 0;
    virtual void EnableAudioHandle(CAudioHandle& handle) = 0;
    virtual SRunningSound PlaySound2D(IAudioClip& clip, bool loop) = 0;
    virtual void Stop(SSoundGuid guid) = 0;
    virtual void FadeIn2D(SSoundGuid guid, float duration, bool ignoreTimeScale) = 0;
    virtual void FadeOut(SSoundGuid guid, float duration, bool ignoreTimeScale) = 0;
    virtual void PauseSound(SSoundGuid guid, bool pause) = 0;
    /// A linear volume (0 to 1) for a group's exposed parameter.
    virtual void SetVolume(std::string_view group, std::string_view name, float volume) = 0;
    virtual void SetParameter(std::string_view group, std::string_view name, float value) = 0;
    virtual void MuteAudio(bool mute) = 0;

    /// 20 log10 of a volume above 0.01; -80 (silence) for anything lower, negative volumes included.
    static float LinearToDecibels(float linear);
    static float DecibelsToLinear(float decibels);
};

} // namespace OrvaneEngine
