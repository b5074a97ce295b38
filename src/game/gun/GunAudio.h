#pragma once

#include "platform/audio/AudioSource.h"
#include "platform/audio/SoundClip.h"
#include "platform/content/Fields.h"
#include "platform/scene/Component.h"

#include <vector>

namespace Morvik
{

class CBaseBullet;

/// The rifle's shot sound: positional and with a little variation each time, flat and deep under the kill camera, soft
/// with a silencer.
// PENDING: only the shot; the reload clip map and the audio bank asset are to come with the audio entities.
class CGunAudio final : public Platform::CComponent
{
public:
    void Setup(const CBaseBullet& bullet);
    void PlayShootSound(bool withBulletTime);

    bool IsSilenceShoot() const { return _isSilenceShoot; }
    int ShotsPlayed() const { return _shotsPlayed; }

private:
    bool _isSilenceShoot = false;
    int _shotsPlayed = 0;

    Platform::CRef<Platform::CAudioSource> _source;
    Platform::SSoundAsset _shootClip{"sounds/rifle_shot_1.wav", nullptr};
    /// Further takes of the shot, played in turn with the first so that a run of shots does not grate.
    std::vector<Platform::SSoundAsset> _shootClipVariants;
    Platform::SSoundAsset _silencerShootClip;
    float _bulletTimePitch = 0.6f;
    float _silencedVolume = 0.35f;

    const Platform::SSoundAsset& NextShootClip();

    AUTHORED_FIELDS(CGunAudio, _source, _shootClip, _shootClipVariants, _silencerShootClip, _bulletTimePitch, _silencedVolume)
};

} // namespace Morvik
