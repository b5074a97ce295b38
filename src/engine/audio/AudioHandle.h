#pragma once

#include "platform/content/Fields.h"
#include "platform/scene/Component.h"
#include "engine/audio/RunningSound.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"

#include <deque>
#include <vector>

namespace Platform
{
class CAudioSource;
class CObject;
} // namespace Platform

namespace OrvaneEngine
{

class IAudioClip;
class IAudioManager;

/// Plays sounds from its object on a pool of sources made from a template source (positional emitters, and the
/// audio manager's flat sounds). Each play is addressed by the id of its running sound; an unknown id is ignored.
/// Finished sounds go back to the pool when the manager's recycling pass visits the handle; a paused one stays until
/// it is stopped, resumes and ends, or the handle is disabled.
///
///     {"type": "CAudioHandle", "fields": {"audioSourceTemplate": "Emitter#CAudioSource"}}
class CAudioHandle final : public Platform::CComponent, public OrvaneFramework::IConstructable
{
public:
    void Inject(IAudioManager& audioManager);
    /// Silences the template, so that only its copies sound.
    void Construct() override;

    SRunningSound Play(IAudioClip& clip, bool loop);
    void FadeIn(SSoundGuid guid, float duration, bool ignoreTimeScale);
    void FadeOut(SSoundGuid guid, float duration, bool ignoreTimeScale);
    void SetPitch(SSoundGuid guid, float endValue, float duration, bool ignoreTimeScale);
    void Pause(SSoundGuid guid, bool pause);
    void Stop(SSoundGuid guid);

    /// Returns the sources of finished sounds to the pool, and leaves the manager's list when nothing plays.
    void RecycleFinished();

    void SetTemplate(Platform::CRef<Platform::CAudioSource> source) { _audioSourceTemplate = source; }
    const std::vector<SRunningSound>& RunningSounds() const { return _runningAudioSources; }
    std::size_t FreeSourceCount() const { return _freeAudioSources.size(); }

protected:
    void OnDisable() override;

private:
    friend class CAudioManager;

    void PrepareTemplate();
    SRunningSound* Find(SSoundGuid guid);
    Platform::CAudioSource& TakeFreeSource();
    Platform::CAudioSource& CreateSource();
    void ReturnToPool(Platform::CAudioSource& source);

    Platform::COptionalRef<Platform::CAudioSource> _audioSourceTemplate;
    std::vector<SRunningSound> _runningAudioSources;
    std::deque<Platform::CRef<Platform::CAudioSource>> _freeAudioSources;
    Platform::CRef<Platform::CObject> _audioSourcesParent;
    Platform::CRef<IAudioManager> _audioManager;

    AUTHORED_FIELDS(CAudioHandle, _audioSourceTemplate)
};

} // namespace OrvaneEngine
