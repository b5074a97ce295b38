#pragma once

#include "platform/content/Fields.h"
#include "platform/scene/Component.h"
#include "engine/audio/IAudioManager.h"
#include "engine/audio/RunningAudioHandles.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"

#include <string>

namespace OrvaneEngine
{

/// The scene's sound desk: plays flat (2D) sounds on its own handle, sets mixer volumes, mutes everything, and each
/// frame recycles the finished sources of a few running handles, its own and the positional emitters'.
///
///     {"type": "CAudioManager", "fields": {"audioMixer": "Sounds"}}
class CAudioManager final : public Platform::CComponent, public IAudioManager, public OrvaneFramework::IConstructable
{
public:
    /// Makes the handle for flat sounds, "Internal2DAudioHandle", under the manager's object.
    void Construct() override;

    void DisableAudioHandle(CAudioHandle& handle) override;
    void EnableAudioHandle(CAudioHandle& handle) override;
    SRunningSound PlaySound2D(IAudioClip& clip, bool loop) override;
    void Stop(SSoundGuid guid) override;
    void FadeIn2D(SSoundGuid guid, float duration, bool ignoreTimeScale) override;
    void FadeOut(SSoundGuid guid, float duration, bool ignoreTimeScale) override;
    void PauseSound(SSoundGuid guid, bool pause) override;
    void SetVolume(std::string_view group, std::string_view name, float volume) override;
    void SetParameter(std::string_view group, std::string_view name, float value) override;
    void MuteAudio(bool mute) override;

    const CRunningAudioHandles& RunningHandles() const { return _runningAudioHandles; }
    CAudioHandle& Internal2DHandle() const;

protected:
    void Update() override;

private:
    std::string _audioMixer;
    CRunningAudioHandles _runningAudioHandles;
    Platform::CRef<CAudioHandle> _internal2DHandle;

    AUTHORED_FIELDS(CAudioManager, _audioMixer)
};

} // namespace OrvaneEngine
