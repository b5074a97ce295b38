#pragma once

#include "platform/audio/AudioSource.h"
#include "platform/content/Fields.h"
#include "platform/scene/Component.h"

#include <string>

namespace Platform
{
class CAudioSource;
}

namespace Morvik
{

class CBaseBullet;

/// The rifle's shot and reload sounds: a positional shot, a flat one under the kill camera, a silenced one with a
/// silencer.
// PENDING: only the shot sounds; the reload clip map and the audio bank asset are to come with the audio entities.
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
    std::string _shootClip = "sounds/gun/shot.wav";
    std::string _silencerShootClip = "sounds/gun/shot_silenced.wav";
    std::string _bulletTimeShootClip = "sounds/gun/shot_bullet_time.wav";

    AUTHORED_FIELDS(CGunAudio, _source, _shootClip, _silencerShootClip, _bulletTimeShootClip)
};

} // namespace Morvik
