#include "game/gun/GunAudio.h"

#include "data/values/IBonusValue.h"
#include "game/bullets/BaseBullet.h"
#include "platform/content/Template.h"
#include "platform/core/RandomSource.h"

namespace Morvik
{

void CGunAudio::Setup(const CBaseBullet& bullet)
{
    _isSilenceShoot = bullet.HasBonus(ServerData::EBonusValueId::Silencer);
}

void CGunAudio::PlayShootSound(bool withBulletTime)
{
    ++_shotsPlayed;
    if (!_source)
    {
        return;
    }
    Platform::CAudioSource& source = *_source;
    const bool silenced = _isSilenceShoot && !withBulletTime;
    source.SetClip(silenced && _silencerShootClip.IsSet() ? _silencerShootClip : NextShootClip());
    if (withBulletTime)
    {
        // Under the kill camera the shot is heard flat and stretched, as the world slows around it.
        source.SetSpatialBlend(0);
        source.SetPitch(_bulletTimePitch);
        source.SetVolume(1);
    }
    else
    {
        // A little variation so that repeated shots do not grate.
        source.SetSpatialBlend(1);
        source.SetPitch(Platform::CRandomSource::Global().Range(0.94f, 1.06f));
        source.SetVolume(silenced && !_silencerShootClip.IsSet() ? _silencedVolume : 1.0f);
    }
    source.Stop();
    source.Play();
}

const Platform::SSoundAsset& CGunAudio::NextShootClip()
{
    // The shot count has already moved on, so the first shot takes the first take.
    const std::size_t takes = _shootClipVariants.size() + 1;
    const std::size_t take = static_cast<std::size_t>(_shotsPlayed - 1) % takes;
    return take == 0 ? _shootClip : _shootClipVariants[take - 1];
}

REGISTER_COMPONENT(CGunAudio);

} // namespace Morvik
