#pragma once

#include "platform/core/lifetime/Lifetime.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/tasks/Cancellation.h"
#include "platform/core/tasks/Task.h"
#include "platform/math/Math.h"
#include "game/bullets/ShootImpactInfo.h"
#include "game/bullettime/BulletTimeController.h"

#include <functional>

namespace Platform
{
class CObject;
}

namespace Morvik
{

class CBaseBullet;
class CBulletTimeObject;
class CBulletTimeScaleHandler;
class CPostProcessingHandler;

/// The kill camera's rig mover: flies the rig from the muzzle toward the target, keeps the bullet's impacts fresh on
/// the way, then flies the bullet model the last stretch.
class CBulletTimeTransform final : public Platform::CLifetimeOwner
{
public:
    CBulletTimeTransform(CBulletTimeScaleHandler& scaleHandler, CPostProcessingHandler& postProcessingHandler,
                         CBulletTimeObject& bulletObject, Platform::CObject& moveTransform, Platform::CObject& bulletTransform,
                         Platform::CObject& pointTransform, float bulletSpeed, int raycastCount);

    void SetupBulletTimeTransform(Platform::CTransform& spawnPoint, const SBulletTimeOffsetCameraData& offset,
                                  const SShootImpactInfo& targetImpact, CBaseBullet& bullet);
    void Reset();
    Platform::CTask<> MoveTransform(float approachTime, Platform::CCancellationToken token, std::function<void(float)> progress);
    Platform::CTask<> MoveBulletTransform(Platform::CCancellationToken token);
    void ForceBulletToEndPosition();
    void RefreshImpactRaycast();
    void UpdateEndCameraPosition();
    static Platform::vec3 GetCameraStopPoint(Platform::vec3 start, Platform::vec3 target, float stopDistance);

    /// The beat between the bullet's landing and the end of the engine-time reset, in which the hit camera shows it.
    static constexpr float LandingSeconds = 0.15f;

private:
    Platform::CTask<> RunApproach(float approachTime, std::function<void(float)> progress);
    Platform::CTask<> RunFlight();
    /// How long the flight over that distance takes, in bullet-time seconds: the authored speed, but never so slow that
    /// it lands later than a short beat before the engine's time is back.
    float FlightDuration(float distance, float resetTime) const;

    CBulletTimeScaleHandler& _scaleHandler;
    CPostProcessingHandler& _postProcessingHandler;
    CBulletTimeObject& _bulletTimeObject;
    Platform::CObject& _moveTransform;
    Platform::CObject& _bulletTransform;
    Platform::CObject& _pointTransform;
    float _bulletSpeed;
    int _raycastCount;

    Platform::vec3 _endCameraPosition{0};
    Platform::vec3 _endBulletPosition{0};
    Platform::CRef<Platform::CObject> _spawnPoint;
    Platform::CRef<CBaseBullet> _bullet;
    SBulletTimeOffsetCameraData _bulletTimeData;
    Platform::CTask<> _flight;
};

} // namespace Morvik
