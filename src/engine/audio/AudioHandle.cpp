/*
 * Plays clips on pooled audio sources and keeps a list of the sounds in progress. Play takes a
 * source from the free queue, or makes one, and records it under a new id; the other controls look
 * that id up and do nothing if it or its source is gone. RecycleFinished and OnDisable move
 * sources back to the queue. While sounds run, the handle is enrolled with the audio manager, if
 * one was injected.
 */
#include "engine/audio/AudioHandle.h"

#include "platform/audio/AudioSource.h"
#include "platform/content/Template.h"
#include "platform/scene/Object.h"
#include "engine/audio/IAudioClip.h"
#include "engine/audio/IAudioManager.h"

namespace OrvaneEngine
{

REGISTER_COMPONENT(CAudioHandle);

using Platform::CAudioSource;

void CAudioHandle::Inject(IAudioManager& audioManager)
{
    _audioManager = Platform::CRef<IAudioManager>(&audioManager);
}

void CAudioHandle::Construct()
{
    PrepareTemplate();
}

// The template is optional; without one there is nothing to silence, and new sources keep their
// own defaults.
void CAudioHandle::PrepareTemplate()
{
    if (CAudioSource* source = _audioSourceTemplate.Get())
    {
        source->SetPlayOnAwake(false);
        source->SetEnabled(false);
    }
}

// The result points into the running list, so it holds only until a sound is added or removed.
SRunningSound* CAudioHandle::Find(SSoundGuid guid)
{
    for (auto& sound : _runningAudioSources)
    {
        // The empty id is turned down even if an entry carried it.
        if (sound.Guid == guid && guid)
        {
            return &sound;
        }
    }
    return nullptr;
}

CAudioSource& CAudioHandle::CreateSource()
{
    // The parent object is made on first need and sits at the local origin, so its sources sound
    // from the handle's own position.
    if (!_audioSourcesParent)
    {
        Platform::CObject& parent = Object().CreateChild("AudioSources");
        parent.Transform().SetLocalPosition(Platform::vec3(0));
        _audioSourcesParent = Platform::CRef<Platform::CObject>(&parent);
    }
    auto& source = _audioSourcesParent->AddComponent<CAudioSource>();
    if (CAudioSource* sourceTemplate = _audioSourceTemplate.Get())
    {
        source.CopySettingsFrom(*sourceTemplate);
    }
    return source;
}

CAudioSource& CAudioHandle::TakeFreeSource()
{
    // A source destroyed from outside is skipped.
    while (!_freeAudioSources.empty() && !_freeAudioSources.front())
    {
        _freeAudioSources.pop_front();
    }
    // Tested after the skipping above, so a queue that held only destroyed sources also leads to a
    // new one.
    if (_freeAudioSources.empty())
    {
        _freeAudioSources.emplace_back(&CreateSource());
    }
    CAudioSource& source = *_freeAudioSources.front();
    _freeAudioSources.pop_front();
    return source;
}

// The source must already be off the running list, or a later play could take it while an old id
// still controls it.
void CAudioHandle::ReturnToPool(CAudioSource& source)
{
    source.SetLoop(false);
    source.SetEnabled(false);
    _freeAudioSources.emplace_back(&source);
}

SRunningSound CAudioHandle::Play(IAudioClip& clip, bool loop)
{
    CAudioSource& source = TakeFreeSource();
    source.SetEnabled(true);
    source.SetLoop(loop);
    clip.Play(source);
    // The volume is read after the clip has started, because the clip may set it. This value is
    // what FadeIn climbs to and FadeOut measures against.
    SRunningSound sound{SSoundGuid::New(), Platform::CRef<CAudioSource>(&source), source.Volume()};
    _runningAudioSources.push_back(sound);
    if (_audioManager)
    {
        // Called on each play; the running list ignores a handle it already holds.
        _audioManager->EnableAudioHandle(*this);
    }
    return sound;
}

void CAudioHandle::FadeIn(SSoundGuid guid, float duration, bool ignoreTimeScale)
{
    SRunningSound* sound = Find(guid);
    if (!sound || !sound->AudioSource)
    {
        return;
    }
    CAudioSource& source = *sound->AudioSource;
    source.SetVolume(0);
    source.StopFades();
    // The fade ends at the volume drawn for this play, say 0.9, not at full volume. Nothing waits
    // for it to finish.
    source.FadeVolume(sound->InitialVolume, duration, ignoreTimeScale).Forget();
}

void CAudioHandle::FadeOut(SSoundGuid guid, float duration, bool ignoreTimeScale)
{
    SRunningSound* sound = Find(guid);
    if (!sound || !sound->AudioSource)
    {
        return;
    }
    CAudioSource& source = *sound->AudioSource;
    source.StopFades();
    // A sound already partly faded takes the matching part of the time. One that started silent takes all of it,
    // rather than a time divided by zero.
    float share = sound->InitialVolume > 0 ? source.Volume() / sound->InitialVolume : 1.0f;
    // For a sound started at 0.8 and now at 0.4, the share is 0.5, so a 2 s fade takes 1 s.
    source.FadeVolume(0, duration * share, ignoreTimeScale).Forget();
}

void CAudioHandle::SetPitch(SSoundGuid guid, float endValue, float duration, bool ignoreTimeScale)
{
    SRunningSound* sound = Find(guid);
    if (!sound || !sound->AudioSource)
    {
        return;
    }
    sound->AudioSource->StopFades();
    sound->AudioSource->FadePitch(endValue, duration, ignoreTimeScale).Forget();
}

void CAudioHandle::Pause(SSoundGuid guid, bool pause)
{
    SRunningSound* sound = Find(guid);
    if (!sound || !sound->AudioSource)
    {
        return;
    }
    if (pause)
    {
        sound->AudioSource->Pause();
    }
    else
    {
        sound->AudioSource->UnPause();
    }
}

// Only halts the source. The entry stays listed until RecycleFinished finds it neither playing nor
// paused and returns the source to the pool.
void CAudioHandle::Stop(SSoundGuid guid)
{
    SRunningSound* sound = Find(guid);
    if (sound && sound->AudioSource)
    {
        sound->AudioSource->Stop();
    }
}

void CAudioHandle::RecycleFinished()
{
    // Paused sounds stay: a sound paused with the game must be there to resume.
    std::vector<SRunningSound> finished;
    std::erase_if(_runningAudioSources,
                  [&](const SRunningSound& sound)
                  {
                      // A destroyed source counts as done, so its entry is dropped, but there is
                      // nothing to return to the pool.
                      bool done = !sound.AudioSource || (!sound.AudioSource->IsPlaying() && !sound.AudioSource->IsPaused());
                      if (done)
                      {
                          finished.push_back(sound);
                      }
                      return done;
                  });
    for (const auto& sound : finished)
    {
        if (sound.AudioSource)
        {
            ReturnToPool(*sound.AudioSource);
        }
    }
    // Leaving the list spares the manager visits to an idle handle; the next Play enrolls it
    // again.
    if (_runningAudioSources.empty() && _audioManager)
    {
        _audioManager->DisableAudioHandle(*this);
    }
}

// Takes back every running source, paused and looping ones included, so ids given out earlier no
// longer find a sound.
void CAudioHandle::OnDisable()
{
    if (_audioManager)
    {
        _audioManager->DisableAudioHandle(*this);
    }
    auto running = std::move(_runningAudioSources);
    // A moved-from vector has no guaranteed contents, so it is emptied explicitly.
    _runningAudioSources.clear();
    for (const auto& sound : running)
    {
        if (sound.AudioSource)
        {
            ReturnToPool(*sound.AudioSource);
        }
    }
}

} // namespace OrvaneEngine
