/*
 * Chooses and plays the rifle's reload and shot sounds from a bank of clips, with an optional shot
 * clip of the rifle's own. Initialize maps each reload step to its clip, and animation events then
 * name the step to play. Setup notes whether the bullet is silenced, which PlayShootSound reads on
 * each shot. The two PlayOnce helpers pass over empty clips, so callers need not check.
 */
#include "game/gun/GunAudio.h"

#include "platform/content/Template.h"
#include "platform/content/Yaml.h"
#include "platform/core/Log.h"
#include "engine/audio/IAudioManager.h"
#include "engine/events/EventBus.h"
#include "data/values/IBonusValue.h"
#include "game/bullets/BaseBullet.h"

namespace Morvik
{

CGunAudioBank CGunAudioBank::Load(const std::filesystem::path& file)
{
    CGunAudioBank bank;
    Platform::ReadRecord(bank, Platform::LoadYamlFile(file.string()));
    return bank;
}

CGunAudioBank CGunAudioBank::LoadShipped(const std::filesystem::path& contentFolder)
{
    return Load(contentFolder / "settings" / "gun_audio.yaml");
}

void CGunAudio::Inject(OrvaneEngine::IEventBus& eventBus, const CGunAudioBank& audioBank, OrvaneEngine::IAudioManager& audioManager)
{
    C3DAudioEntity::Inject(eventBus);
    _audioBank = &audioBank;
    _audioManager = &audioManager;
}

void CGunAudio::Initialize()
{
    C3DAudioEntity::Initialize();
    // Without a bank the map stays empty, so each reload step finds nothing and plays nothing.
    if (!_audioBank)
    {
        return;
    }
    // The older reload animations name their first and last steps by the older types.
    const CGunAudioBank& bank = *_audioBank;
    // Types and clips do not pair up by name throughout: InitReload plays the ExtendInitReload
    // clip, while the bank's InitReload clip belongs to Old_InitReload.
    _reloadAudioMap.Insert(EGunReloadAudioType::Old_BulletReload, bank.BulletReload());
    _reloadAudioMap.Insert(EGunReloadAudioType::Old_InitReload, bank.InitReload());
    _reloadAudioMap.Insert(EGunReloadAudioType::InitReload, bank.ExtendInitReload());
    _reloadAudioMap.Insert(EGunReloadAudioType::JingleReload, bank.JingleReload());
    _reloadAudioMap.Insert(EGunReloadAudioType::LoadReload, bank.LoadReload());
    _reloadAudioMap.Insert(EGunReloadAudioType::SpringReload, bank.SpringReload());
    _reloadAudioMap.Insert(EGunReloadAudioType::PullReload, bank.PullReload());
    _reloadAudioMap.Insert(EGunReloadAudioType::HitReload, bank.HitReload());
    _reloadAudioMap.Insert(EGunReloadAudioType::CompleteReload, bank.CompleteReload());
    _reloadAudioMap.Insert(EGunReloadAudioType::Old_FinishReload, bank.FinishReload());
}

void CGunAudio::Setup(const CBaseBullet& bullet)
{
    // Stored until the next Setup, so a change of bullet has to call it again for the shot to
    // sound right.
    _isSilenceShoot = bullet.HasBonus(ServerData::EBonusValueId::Silencer);
}

void CGunAudio::PlayReloadSound(EGunReloadAudioType type)
{
    // None and any other unmapped type find no clip and end here silently.
    if (const CGunAudioBank::CClip* clip = _reloadAudioMap.Find(type))
    {
        PlayOnce3D(*clip);
    }
}

void CGunAudio::PlayShootSound(bool withBulletTime)
{
    if (!_audioBank)
    {
        return;
    }
    // The silencer is tested first, so it wins over both the premium shot and the rifle's own
    // clip; bullet time then only decides between flat and placed sound.
    if (_isSilenceShoot)
    {
        if (withBulletTime)
        {
            PlayOnce2D(_audioBank->SilencerShoot());
        }
        else
        {
            PlayOnce3D(_audioBank->SilencerShoot());
        }
        return;
    }
    if (withBulletTime)
    {
        PlayOnce2D(_audioBank->PremiumShoot());
        return;
    }
    // The rifle's own clip counts only here, for a normal shot. With bullet time the bank's
    // premium shot has already played, even when _shootClip is set.
    PlayOnce3D(_shootClip ? _shootClip : _audioBank->Shoot());
}

void CGunAudio::OnAnimationEvent(Platform::CAnimator& /*animator*/, const Platform::SAnimationEvent& event)
{
    // Clips may carry events meant for other listeners; those are passed over without a warning.
    if (event.Event->Name != ReloadSoundEvent)
    {
        return;
    }
    // The text must spell an enumerator's name, so "PullReload" plays the pull step, while an
    // unknown word is logged with its clip and plays nothing.
    const auto type = Platform::EnumParse<EGunReloadAudioType>(event.Event->Text);
    if (!type)
    {
        Platform::LogWarning("The reload event of {} names no reload sound: \"{}\"", event.Clip ? event.Clip->Name() : "a clip",
                             event.Event->Text);
        return;
    }
    PlayReloadSound(*type);
}

void CGunAudio::PlayOnce3D(const CGunAudioBank::CClip& clip)
{
    if (clip)
    {
        PlaySound(*clip, false);
    }
}

void CGunAudio::PlayOnce2D(const CGunAudioBank::CClip& clip)
{
    // Heard flat under the kill camera, and not the entity's own sound: a freeze leaves it alone.
    if (clip && _audioManager)
    {
        _audioManager->PlaySound2D(*clip, false);
    }
}

REGISTER_COMPONENT(CGunAudio);

} // namespace Morvik
