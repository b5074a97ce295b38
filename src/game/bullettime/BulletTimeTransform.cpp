/*
 * Moves the kill camera's rig and bullet in two stages that share one marker on the target. Setup
 * places the marker and rig, then the approach runs frame by frame, working out the stop point
 * anew, moving the rig and casting for impacts at intervals. Those casts update the bullet's end
 * position, which the flight reads once when it starts, so the approach should come before the
 * flight. Reset drops the references, stops the flight and takes the marker back from the target.
 */
#include "game/bullettime/BulletTimeTransform.h"

#include "platform/core/tasks/Task.h"
#include "platform/scene/Object.h"
#include "platform/scene/Transform.h"
#include "game/bullets/BaseBullet.h"
#include "game/bullets/SortedRaycastHits.h"
#include "game/bullettime/BulletTimeObject.h"
#include "game/bullettime/BulletTimeScaleHandler.h"
#include "game/bullettime/PostProcessingHandler.h"

#include <algorithm>

namespace Morvik
{

namespace
{
constexpr float DegenerateLength = 1e-5f;
// Blur strength per unit the bullet moves in a frame: 0.05 units give 3, and 0.1 would give 6 but
// is capped at RadialBlurMaxStrength, 5.
constexpr float BlurPerUnit = 60.0f;
} // namespace

// The raycast count is raised to at least 1 because RunApproach divides by it.
CBulletTimeTransform::CBulletTimeTransform(CBulletTimeScaleHandler& scaleHandler, CPostProcessingHandler& postProcessingHandler,
                                           CBulletTimeObject& bulletObject, Platform::CObject& moveTransform,
                                           Platform::CObject& bulletTransform, Platform::CObject& pointTransform, float bulletSpeed,
                                           int raycastCount)
    : _scaleHandler(scaleHandler),
      _postProcessingHandler(postProcessingHandler),
      _bulletTimeObject(bulletObject),
      _moveTransform(moveTransform),
      _bulletTransform(bulletTransform),
      _pointTransform(pointTransform),
      _bulletSpeed(bulletSpeed),
      _raycastCount(std::max(1, raycastCount))
{
}

// The spawn point, the offset and the marker's position must be set before
// UpdateEndCameraPosition, which reads all three.
void CBulletTimeTransform::SetupBulletTimeTransform(Platform::CTransform& spawnPoint, const SBulletTimeOffsetCameraData& offset,
                                                    const SShootImpactInfo& targetImpact, CBaseBullet& bullet)
{
    _moveTransform.SetActive(true);
    _bulletTransform.SetActive(true);
    _spawnPoint = spawnPoint.Object();
    _bullet = bullet;
    _bulletTimeData = offset;
    // The marker rides on the target, so a falling or driving target is still where the camera flies.
    _pointTransform.Transform().SetPosition(targetImpact.HitPoint);
    if (targetImpact.IsValid())
    {
        _pointTransform.SetParent(&targetImpact.Impactable->Transform().Object(), true);
    }
    _moveTransform.Transform().SetPosition(spawnPoint.Position());
    // Turned down the line of fire now: the kill camera's first frame is drawn before the approach's first step.
    UpdateEndCameraPosition();
    // The hit point is the fallback end: the flight uses it when no later cast finds anything.
    _endBulletPosition = targetImpact.HitPoint;
}

// Steps back from the target along the line of fire: with the target 100 units away and a stop
// distance of 10, the result lies 90 units from the start. When start and target coincide there is
// no direction to step along, so the target itself is returned.
Platform::vec3 CBulletTimeTransform::GetCameraStopPoint(Platform::vec3 start, Platform::vec3 target, float stopDistance)
{
    const Platform::vec3 line = target - start;
    const float length = glm::length(line);
    if (length <= DegenerateLength)
    {
        return target;
    }
    return target - line / length * stopDistance;
}

// Runs at setup and again on each approach frame, because both the muzzle and the marker may have
// moved. Without a spawn point the last end position and rotation stay in force.
void CBulletTimeTransform::UpdateEndCameraPosition()
{
    if (!_spawnPoint)
    {
        return;
    }
    const Platform::vec3 spawn = _spawnPoint->Transform().Position();
    const Platform::vec3 stop = GetCameraStopPoint(spawn, _pointTransform.Transform().Position(), _bulletTimeData.CameraStopDistance);
    const Platform::vec3 look = stop - spawn;
    // A stop point that falls on the muzzle gives no direction to look in, so the rig keeps its
    // rotation.
    if (glm::length(look) > DegenerateLength)
    {
        // The look vector is added to the rig's own position, so the rig stays parallel to the
        // line of fire wherever it is on the way.
        _moveTransform.Transform().LookAt(_moveTransform.Transform().Position() + look, Platform::Up);
    }
    _endCameraPosition = stop;
}

Platform::CTask<> CBulletTimeTransform::MoveTransform(float approachTime, Platform::CCancellationToken token,
                                                      std::function<void(float)> progress)
{
    auto task = RunApproach(approachTime, std::move(progress));
    task.CancelledBy(token);
    return task;
}

Platform::CTask<> CBulletTimeTransform::RunApproach(float approachTime, std::function<void(float)> progress)
{
    // With an approach of 1 second and a count of 4 the interval is 0.25. The first cast comes on
    // the first frame, since next starts at 0, and later ones on the first frame at or past 0.25,
    // 0.5 and so on, at most one a frame.
    const float interval = approachTime / static_cast<float>(_raycastCount);
    float elapsed = 0;
    float next = 0;
    while (elapsed < approachTime)
    {
        co_await Platform::NextFrame();
        UpdateEndCameraPosition();
        elapsed += _scaleHandler.BulletDeltaTimeScale();
        const float t = elapsed / approachTime;
        // Read after the rig has been turned, so the blur follows the move alone and not the turn.
        const Platform::vec3 before = _bulletTransform.Transform().Position();
        const Platform::vec3 spawn = _spawnPoint ? _spawnPoint->Transform().Position() : _moveTransform.Transform().Position();
        _moveTransform.Transform().SetPosition(glm::mix(spawn, _endCameraPosition, std::clamp(t, 0.0f, 1.0f)));
        const float moved = glm::distance(before, _bulletTransform.Transform().Position());
        _postProcessingHandler.SetRadialBlurStrength(std::min(BlurPerUnit * moved, CPostProcessingHandler::RadialBlurMaxStrength));
        if (progress)
        {
            // The callback gets t unclamped, so on the last frame it can be slightly above 1.
            progress(t);
        }
        if (elapsed >= next)
        {
            RefreshImpactRaycast();
            next += interval;
        }
    }
    _postProcessingHandler.SetRadialBlurStrength(0);
}

// Finding no hits keeps the previous end position, so one empty cast does not lose the landing
// point.
void CBulletTimeTransform::RefreshImpactRaycast()
{
    if (!_bullet)
    {
        return;
    }
    const Platform::vec3 from = _bulletTransform.Transform().Position();
    const Platform::vec3 to = _pointTransform.Transform().Position();
    const CSortedRaycastHits& hits = _bullet->BulletTimeRaycast(from, to);
    if (hits.Size() == 0)
    {
        return;
    }
    // Copied before the impacts are refreshed; it serves as the end only if the bullet object then
    // reports no landing point.
    const Platform::vec3 farthest = hits.FromEnd(1).Point;
    const Platform::vec3 line = to - from;
    const float length = glm::length(line);
    const Platform::vec3 direction = length > DegenerateLength ? line / length : Platform::vec3(0);
    _bulletTimeObject.RefreshShootImpact(hits, direction);
    // The cast runs far past the target, through what the bullet cannot pass: the flight ends where the bullet does.
    _endBulletPosition = _bulletTimeObject.LandingPoint().value_or(farthest);
}

// The shorter of two times wins: 100 units at speed 50 take 2 seconds, but with 1 second left
// until the reset the flight gets 0.85. A speed of 0 or less, or a reset due within
// LandingSeconds, gives 0.
float CBulletTimeTransform::FlightDuration(float distance, float resetTime) const
{
    const float authored = _bulletSpeed > 0 ? distance / _bulletSpeed : 0.0f;
    return std::min(authored, std::max(0.0f, resetTime - LandingSeconds));
}

Platform::CTask<> CBulletTimeTransform::MoveBulletTransform(Platform::CCancellationToken token)
{
    // Any earlier flight is stopped first, or two flights would both write the bullet's position.
    _flight.Cancel();
    _flight = RunFlight();
    _flight.CancelledBy(token);
    return _flight;
}

Platform::CTask<> CBulletTimeTransform::RunFlight()
{
    Platform::CTransform& bullet = _bulletTransform.Transform();
    const Platform::vec3 start = bullet.Position();
    // Copied once, so a later impact refresh does not bend a flight already under way.
    const Platform::vec3 end = _endBulletPosition;
    // What lies far behind the target is reached sooner than the authored speed would, so that the bullet lands
    // before the engine's time is back and the camera cuts away.
    const float duration = FlightDuration(glm::distance(start, end), _scaleHandler.TimeToResetPhysicalTime());
    float elapsed = 0;
    // A duration of 0 skips the loop, and with it the division, and puts the bullet straight at
    // its end.
    while (elapsed < duration)
    {
        // Bullet-time seconds: a frozen game holds the bullet in the air.
        elapsed += _scaleHandler.BulletDeltaTimeScale();
        bullet.SetPosition(glm::mix(start, end, std::clamp(elapsed / duration, 0.0f, 1.0f)));
        co_await Platform::NextFrame();
    }
    bullet.SetPosition(end);
}

void CBulletTimeTransform::ForceBulletToEndPosition()
{
    _bulletTimeObject.ForceBulletToEnd();
}

void CBulletTimeTransform::Reset()
{
    _spawnPoint.Reset();
    _bullet.Reset();
    // Stopped before the positions are cleared, so the flight does not move the bullet again
    // afterwards.
    _flight.Cancel();
    _flight = {};
    _moveTransform.SetActive(false);
    // Setup may have hung the marker on the target; it must not stay attached there between shots.
    _pointTransform.SetParent(&_moveTransform, true);
    _moveTransform.Transform().SetRotation(Platform::quat(1, 0, 0, 0));
    _moveTransform.Transform().SetPosition(Platform::vec3(0));
    _bulletTransform.Transform().SetPosition(Platform::vec3(0));
}

} // namespace Morvik
