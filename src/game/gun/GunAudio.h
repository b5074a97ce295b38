#pragma once

#include "platform/animation/Animator.h"
#include "platform/content/Fields.h"
#include "platform/core/OrderedMap.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/core/text/EnumNames.h"
#include "engine/audio/AudioClip.h"
#include "game/shell/audio/AudioEntities.h"

#include <filesystem>
#include <memory>

namespace OrvaneEngine
{
class IAudioManager;
class IEventBus;
} // namespace OrvaneEngine

namespace Morvik
{

class CBaseBullet;

/// The step of a reload a sound belongs to; the reload animations name it in their "ReloadSound" events.
enum class EGunReloadAudioType : int
{
    None = 0,
    Old_InitReload = 1,
    Old_BulletReload = 2,
    JingleReload = 3,
    LoadReload = 4,
    SpringReload = 5,
    PullReload = 6,
    HitReload = 7,
    CompleteReload = 8,
    Old_FinishReload = 9,
    InitReload = 10,
};

ENUM_NAMES(EGunReloadAudioType, None, Old_InitReload, Old_BulletReload, JingleReload, LoadReload, SpringReload, PullReload, HitReload,
           CompleteReload, Old_FinishReload, InitReload)

/// The clips every rifle plays for its reload steps and its shots; the shipped bank is content/settings/gun_audio.yaml.
/// A clip left out plays nothing.
class CGunAudioBank final
{
public:
    using CClip = std::shared_ptr<OrvaneEngine::CAudioClip>;

    static CGunAudioBank Load(const std::filesystem::path& file);
    static CGunAudioBank LoadShipped(const std::filesystem::path& contentFolder);

    const CClip& InitReload() const { return _initReload; }
    const CClip& BulletReload() const { return _bulletReload; }
    const CClip& ExtendInitReload() const { return _extendInitReload; }
    const CClip& JingleReload() const { return _jingleReload; }
    const CClip& LoadReload() const { return _loadReload; }
    const CClip& SpringReload() const { return _springReload; }
    const CClip& PullReload() const { return _pullReload; }
    const CClip& HitReload() const { return _hitReload; }
    const CClip& CompleteReload() const { return _completeReload; }
    const CClip& FinishReload() const { return _finishReload; }
    const CClip& Shoot() const { return _shoot; }
    const CClip& PremiumShoot() const { return _premiumShoot; }
    const CClip& SilencerShoot() const { return _silencerShoot; }

private:
    CClip _initReload;
    CClip _bulletReload;
    CClip _extendInitReload;
    CClip _jingleReload;
    CClip _loadReload;
    CClip _springReload;
    CClip _pullReload;
    CClip _hitReload;
    CClip _completeReload;
    CClip _finishReload;
    CClip _shoot;
    CClip _premiumShoot;
    CClip _silencerShoot;

    AUTHORED_FIELDS(CGunAudioBank, _initReload, _bulletReload, _extendInitReload, _jingleReload, _loadReload, _springReload, _pullReload,
                    _hitReload, _completeReload, _finishReload, _shoot, _premiumShoot, _silencerShoot)
};

/// The rifle's sounds: its reload steps and its shot from the rifle's place, and under the kill camera the shot
/// heard flat. A rifle may carry a shot of its own in place of the bank's.
class CGunAudio final : public C3DAudioEntity, public Platform::IAnimationEventListener
{
public:
    /// The name of the reload animations' events; their text names the EGunReloadAudioType to play.
    static constexpr std::string_view ReloadSoundEvent = "ReloadSound";

    void Inject(OrvaneEngine::IEventBus& eventBus, const CGunAudioBank& audioBank, OrvaneEngine::IAudioManager& audioManager);
    void Initialize() override;

    void Setup(const CBaseBullet& bullet);
    void PlayReloadSound(EGunReloadAudioType type);
    void PlayShootSound(bool withBulletTime);

    void OnAnimationEvent(Platform::CAnimator& animator, const Platform::SAnimationEvent& event) override;

private:
    void PlayOnce3D(const CGunAudioBank::CClip& clip);
    void PlayOnce2D(const CGunAudioBank::CClip& clip);

    Platform::CServiceRef<const CGunAudioBank> _audioBank;
    Platform::CServiceRef<OrvaneEngine::IAudioManager> _audioManager;
    bool _isSilenceShoot = false;
    Platform::COrderedMap<EGunReloadAudioType, CGunAudioBank::CClip> _reloadAudioMap;
    /// The rifle's own shot (its action and barrel make it), played in place of the bank's.
    CGunAudioBank::CClip _shootClip;

    AUTHORED_FIELDS_EXTEND(CGunAudio, C3DAudioEntity, _shootClip)
};

} // namespace Morvik
