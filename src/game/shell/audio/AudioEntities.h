#pragma once

#include "platform/audio/AudioSource.h"
#include "platform/content/Fields.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/scene/Component.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioHandle.h"
#include "engine/audio/RunningSound.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "game/messages/modes/GameModeData.h"

#include <memory>
#include <optional>

namespace OrvaneEngine
{
class IAudioManager;
class IEventBus;
} // namespace OrvaneEngine

namespace Morvik
{

struct CGameModeActivatedSignal;
struct CGameModeDeactivatedSignal;
struct CSetFreezeStateSignal;

/// A sound player on a scene object that follows the game's freeze: while gameplay stands still its sound goes quiet,
/// and it comes back when play resumes.
class CAudioEntity : public Platform::CComponent, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    void Inject(OrvaneEngine::IEventBus& eventBus);
    void Initialize() override;

    const OrvaneEngine::SRunningSound& CurrentSound() const { return _currentSound; }

protected:
    virtual void OnPause(const CSetFreezeStateSignal& signal) = 0;

    OrvaneEngine::IEventBus* EventBus() const { return _eventBus.Get(); }

    OrvaneEngine::SRunningSound _currentSound;

private:
    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;
};

/// Plays flat, through the game's audio manager: music, ambience. A freeze fades the sound out in real time and
/// play fades it back.
class C2DAudioEntity : public CAudioEntity
{
public:
    void Inject(OrvaneEngine::IEventBus& eventBus, OrvaneEngine::IAudioManager& audioManager);

    void PlaySound(OrvaneEngine::IAudioClip& clip, bool loop);
    void StopCurrentSound();

protected:
    void OnPause(const CSetFreezeStateSignal& signal) override;

    OrvaneEngine::IAudioManager* AudioManager() const { return _audioManager.Get(); }

private:
    Platform::CServiceRef<OrvaneEngine::IAudioManager> _audioManager;
};

/// Plays from its object's place, through the object's audio handle; a freeze pauses the sound.
class C3DAudioEntity : public CAudioEntity
{
public:
    void PlaySound(OrvaneEngine::IAudioClip& clip, bool loop);
    void StopCurrentSound();
    void SetPitch(float endValue, float duration);
    void FadeOut(float duration);
    void FadeIn(float duration);

protected:
    void OnPause(const CSetFreezeStateSignal& signal) override;

private:
    Platform::CRef<OrvaneEngine::CAudioHandle> _handle;

    AUTHORED_FIELDS(C3DAudioEntity, _handle)
};

/// A location's or a screen's background sound, looped while its game mode is active.
class CAmbientSound final : public C2DAudioEntity
{
public:
    void Initialize() override;

private:
    void OnGameModeActivated(const CGameModeActivatedSignal& signal);
    void OnGameModeDeactivated(const CGameModeDeactivatedSignal& signal);

    std::shared_ptr<OrvaneEngine::CAudioClip> _audioClip;
    EGameMode _targetGameMode = EGameMode::None;

    AUTHORED_FIELDS(CAmbientSound, _audioClip, _targetGameMode)
};

/// The main menu's music: it fades in over a second when the menu opens and out over half a second when it closes.
class CMenuMusic final : public Platform::CComponent, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    void Inject(OrvaneEngine::IEventBus& eventBus, OrvaneEngine::IAudioManager& audioManager);
    void Initialize() override;

    bool IsPlaying() const { return _runningSound.has_value(); }

private:
    void OnGameModeActivated(const CGameModeActivatedSignal& signal);
    void OnGameModeDeactivated(const CGameModeDeactivatedSignal& signal);
    Platform::CTask<> StopAfterFadeAsync(OrvaneEngine::SSoundGuid guid);

    std::shared_ptr<OrvaneEngine::CAudioClip> _musicLoop;
    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;
    Platform::CServiceRef<OrvaneEngine::IAudioManager> _audioManager;
    std::optional<OrvaneEngine::SRunningSound> _runningSound;

    AUTHORED_FIELDS(CMenuMusic, _musicLoop)
};

} // namespace Morvik
