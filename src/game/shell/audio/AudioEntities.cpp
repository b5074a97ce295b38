/*
 * Connects scene audio to the event bus: freeze signals quieten and restore sounds, and game mode
 * signals start and stop them. The base entity makes the freeze subscription, and its subclasses
 * answer it through either the audio manager or the object's audio handle. Sounds are addressed by
 * the guid kept from the latest play call. Injection has to come before Initialize, because the
 * subscriptions are made there. Menu music stands apart from these entities and takes no freeze
 * signal.
 */
#include "game/shell/audio/AudioEntities.h"

#include "platform/content/Template.h"
#include "platform/core/tasks/Task.h"
#include "engine/audio/AudioHandle.h"
#include "engine/audio/IAudioManager.h"
#include "engine/events/EventBus.h"
#include "game/messages/gameplay/GameplaySignals.h"
#include "game/messages/modes/LoadingSignals.h"

namespace Morvik
{

namespace
{

/// How long a flat sound takes to fade for a freeze and back.
constexpr float FreezeFadeSeconds = 0.5f;
constexpr float MusicFadeInSeconds = 1.0f;
// StopAfterFadeAsync waits this same time, so the stop keeps step with the fade when the value
// changes.
constexpr float MusicFadeOutSeconds = 0.5f;

// A signal without a mode matches nothing, not even EGameMode::None.
bool IsMode(const std::shared_ptr<IGameModeData>& mode, EGameMode id)
{
    return mode && mode->Id() == id;
}

} // namespace

void CAudioEntity::Inject(OrvaneEngine::IEventBus& eventBus)
{
    _eventBus = &eventBus;
}

void CAudioEntity::Initialize()
{
    // OnPause is virtual, so this one subscription reaches the subclass's own answer.
    if (_eventBus)
    {
        // Ends with the component.
        _eventBus->Subscribe(this, &CAudioEntity::OnPause);
    }
}

void C2DAudioEntity::Inject(OrvaneEngine::IEventBus& eventBus, OrvaneEngine::IAudioManager& audioManager)
{
    CAudioEntity::Inject(eventBus);
    _audioManager = &audioManager;
}

void C2DAudioEntity::PlaySound(OrvaneEngine::IAudioClip& clip, bool loop)
{
    if (_audioManager)
    {
        // Only the latest sound is remembered, so stopping and freezing act on that one.
        _currentSound = _audioManager->PlaySound2D(clip, loop);
    }
}

void C2DAudioEntity::StopCurrentSound()
{
    if (_audioManager)
    {
        _audioManager->Stop(_currentSound.Guid);
    }
}

void C2DAudioEntity::OnPause(const CSetFreezeStateSignal& signal)
{
    if (!_audioManager)
    {
        return;
    }
    if (signal.Freeze)
    {
        _audioManager->FadeOut(_currentSound.Guid, FreezeFadeSeconds, true);
    }
    else
    {
        _audioManager->FadeIn2D(_currentSound.Guid, FreezeFadeSeconds, false);
    }
}

void C3DAudioEntity::PlaySound(OrvaneEngine::IAudioClip& clip, bool loop)
{
    if (_handle)
    {
        _currentSound = _handle->Play(clip, loop);
    }
}

void C3DAudioEntity::StopCurrentSound()
{
    if (_handle)
    {
        _handle->Stop(_currentSound.Guid);
    }
}

void C3DAudioEntity::SetPitch(float endValue, float duration)
{
    if (_handle)
    {
        _handle->SetPitch(_currentSound.Guid, endValue, duration, false);
    }
}

void C3DAudioEntity::FadeOut(float duration)
{
    if (_handle)
    {
        _handle->FadeOut(_currentSound.Guid, duration, false);
    }
}

void C3DAudioEntity::FadeIn(float duration)
{
    if (_handle)
    {
        _handle->FadeIn(_currentSound.Guid, duration, false);
    }
}

void C3DAudioEntity::OnPause(const CSetFreezeStateSignal& signal)
{
    if (_handle)
    {
        // One call serves both directions, since the signal's flag is passed straight on.
        _handle->Pause(_currentSound.Guid, signal.Freeze);
    }
}

void CAmbientSound::Initialize()
{
    // The override replaces the base's Initialize; without this call the ambience would not hear
    // of a freeze.
    C2DAudioEntity::Initialize();
    if (auto* bus = EventBus())
    {
        bus->Subscribe(this, &CAmbientSound::OnGameModeActivated);
        bus->Subscribe(this, &CAmbientSound::OnGameModeDeactivated);
    }
}

void CAmbientSound::OnGameModeActivated(const CGameModeActivatedSignal& signal)
{
    if (IsMode(signal.GameMode, _targetGameMode) && _audioClip)
    {
        PlaySound(*_audioClip, true);
    }
}

void CAmbientSound::OnGameModeDeactivated(const CGameModeDeactivatedSignal& signal)
{
    // The end of some other mode leaves the sound playing.
    if (IsMode(signal.GameMode, _targetGameMode))
    {
        StopCurrentSound();
    }
}

void CMenuMusic::Inject(OrvaneEngine::IEventBus& eventBus, OrvaneEngine::IAudioManager& audioManager)
{
    _eventBus = &eventBus;
    _audioManager = &audioManager;
}

void CMenuMusic::Initialize()
{
    _eventBus->Subscribe(this, &CMenuMusic::OnGameModeActivated);
    _eventBus->Subscribe(this, &CMenuMusic::OnGameModeDeactivated);
}

void CMenuMusic::OnGameModeActivated(const CGameModeActivatedSignal& signal)
{
    if (!IsMode(signal.GameMode, EGameMode::MainMenu) || !_musicLoop)
    {
        return;
    }
    _runningSound = _audioManager->PlaySound2D(*_musicLoop, true);
    _audioManager->FadeIn2D(_runningSound->Guid, MusicFadeInSeconds, true);
}

void CMenuMusic::OnGameModeDeactivated(const CGameModeDeactivatedSignal& signal)
{
    if (!IsMode(signal.GameMode, EGameMode::MainMenu) || !_runningSound)
    {
        return;
    }
    // The guid is copied out first because the reset destroys the record that holds it. With the
    // record gone, IsPlaying is false from the start of the fade and a repeated deactivation
    // returns early.
    const auto guid = _runningSound->Guid;
    _runningSound.reset();
    _audioManager->FadeOut(guid, MusicFadeOutSeconds, true);
    StopAfterFadeAsync(guid).OwnedBy(*this).Forget();
}

Platform::CTask<> CMenuMusic::StopAfterFadeAsync(OrvaneEngine::SSoundGuid guid)
{
    co_await Platform::DelayUnscaled(MusicFadeOutSeconds);
    _audioManager->Stop(guid);
}

REGISTER_COMPONENT(C3DAudioEntity);
REGISTER_COMPONENT(CAmbientSound);
REGISTER_COMPONENT(CMenuMusic);

} // namespace Morvik
