/*
 * Flies one tracer on tick signals: Step moves the trail object, CheckSegment raycasts the stretch
 * just covered, and the flight ends at something solid or once the travelled distance reaches
 * _maxDistance. The bullet then lives on for the trail's emit time before the trail is returned
 * and Finish marks it done. The hit held in _playerHit runs only if the whole distance is flown
 * with nothing solid in the way. Initialize must be called for ticks to arrive, while Follow is
 * optional and fixes the length of the flight.
 */
#include "game/actors/shooting/AgentBullet.h"

#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/Object.h"
#include "engine/events/EventBus.h"
#include "game/hits/HitInfo.h"
#include "game/hits/IImpactable.h"
#include "game/messages/gameplay/GameplaySignals.h"
#include "game/messages/modes/LoadingSignals.h"
#include "game/vfx/VisualTrail.h"
#include "game/world/Layer.h"

#include <vector>

namespace Morvik
{

namespace
{
Platform::vec3 UnitOrZero(Platform::vec3 v)
{
    const float length = glm::length(v);
    return length < 1e-5f ? Platform::vec3(0) : v / length;
}

std::vector<Platform::SRaycastHit>& SegmentHits()
{
    // One buffer for every bullet: they step one after another on the main thread.
    static std::vector<Platform::SRaycastHit> hits;
    return hits;
}
} // namespace

CAgentBullet::CAgentBullet(OrvaneEngine::IEventBus& eventBus, CVisualTrail& trail, Platform::vec3 startPoint, Platform::vec3 endPoint,
                           float damage, float ragdollForce, Platform::SUniqueId shooterId, bool dealsDamage)
    : _eventBus(eventBus), _trail(trail), _damage(damage), _ragdollForce(ragdollForce), _dealsDamage(dealsDamage)
{
    // Entering the shooter as already damaged makes the check in CheckSegment skip it without a
    // special case.
    _damagedIds.insert(shooterId);
    Platform::CTransform& transform = trail.Object().Transform();
    transform.SetPosition(startPoint);
    if (glm::length(endPoint - startPoint) > 1e-5f)
    {
        transform.LookAt(endPoint);
    }
    trail.Setup();
    _returnTime = trail.EmitTime();
}

void CAgentBullet::Initialize()
{
    _eventBus.Subscribe(this, &CAgentBullet::OnTimeTick);
    _eventBus.Subscribe(this, &CAgentBullet::OnGameModeDeactivated);
}

void CAgentBullet::Follow(Platform::CRef<Platform::CObject> target, Platform::vec3 startPoint)
{
    _follow = target;
    // The length is measured once and does not grow if the target runs away. A target 50 units off
    // is reached after 50 / 250 = 0.2 s; without a target the bullet flies 500 units, or 2 s.
    _maxDistance = target ? glm::length(target->Transform().Position() - startPoint) : MissDistance;
}

void CAgentBullet::OnTimeTick(const CTimeTickSignal& signal)
{
    Step(signal.DeltaTime);
}

void CAgentBullet::OnGameModeDeactivated(const CGameModeDeactivatedSignal& /*signal*/)
{
    // The effects collection takes its visuals back itself.
    _trail.Reset();
    Finish();
}

void CAgentBullet::Finish()
{
    _finished = true;
    _damagedIds.clear();
    _playerHit = nullptr;
    Lifetime().End();
}

void CAgentBullet::Step(float deltaTime)
{
    if (_finished)
    {
        return;
    }
    CVisualTrail* trail = _trail.Get();
    if (!trail)
    {
        Finish();
        return;
    }
    if (_reachedTarget)
    {
        // The flight is over and only the fade is left: no movement and no more raycasts.
        _returnTime -= deltaTime;
        if (_returnTime <= 0)
        {
            trail->SetEmitting(false);
            trail->Return();
            Finish();
        }
        return;
    }
    Platform::CTransform& transform = trail->Object().Transform();
    const Platform::vec3 from = transform.Position();
    Platform::vec3 direction = transform.Forward();
    if (Platform::CObject* follow = _follow.Get())
    {
        direction = follow->Transform().Position() - from;
    }
    direction = UnitOrZero(direction);
    const float step = deltaTime * BulletSpeed;
    // The distance grows by the full step even when the direction is zero, so a bullet sitting
    // exactly on its target still arrives.
    _distanceTravelled += step;
    const Platform::vec3 to = from + direction * step;
    transform.SetPosition(to);
    // Has to come before the arrival test: a solid hit in this last stretch sets _reachedTarget
    // and drops _playerHit, so the player behind cover is not hit.
    CheckSegment(from, to);
    if (!_reachedTarget && _distanceTravelled >= _maxDistance)
    {
        _reachedTarget = true;
        trail->SetEmitting(false);
        if (auto hit = std::exchange(_playerHit, nullptr))
        {
            hit();
        }
    }
}

void CAgentBullet::CheckSegment(Platform::vec3 from, Platform::vec3 to)
{
    const Platform::vec3 segment = to - from;
    const float length = glm::length(segment);
    if (length <= 1e-5f || !Platform::CPhysicsWorld::HasCurrent())
    {
        return;
    }
    auto& hits = SegmentHits();
    Platform::CPhysicsWorld::Current().RaycastAll(from, segment / length, length, hits, CLayerMask::Hittable());
    // A copy of what is needed: hitting something may move or destroy colliders.
    struct SSegmentHit
    {
        Platform::CRef<Platform::CObject> Object;
        Platform::vec3 Point;
        Platform::vec3 Normal;
    };
    std::vector<SSegmentHit> ordered;
    ordered.reserve(hits.size());
    for (const auto& hit : hits)
    {
        // The entries keep the order RaycastAll wrote them in, and the loop below stops at the
        // first solid one, so that order decides what is hit.
        ordered.push_back({hit.Object(), hit.Point, hit.Normal});
    }
    for (const auto& hit : ordered)
    {
        Platform::CObject* object = hit.Object.Get();
        IImpactable* impactable = object ? object->GetComponent<IImpactable>() : nullptr;
        if (!impactable)
        {
            continue;
        }
        _eventBus.Send(CHitImpactSignal(hit.Point, hit.Normal, impactable->ImpactId(), impactable->ImpactScale(),
                                        Platform::CRef<Platform::CObject>(impactable->Transform().Object())));
        if (auto* damageable = dynamic_cast<IImpactDamageable*>(impactable); damageable && !_damagedIds.contains(damageable->HitId()))
        {
            // The id is recorded for the whole flight, so a body whose colliders are crossed in
            // several steps is damaged once, though each crossing still sends its impact signal.
            _damagedIds.insert(damageable->HitId());
            // A bullet that deals no damage still calls Hit, with damage 0 and the full ragdoll
            // force.
            damageable->Hit(CHitInfo(_dealsDamage ? _damage : 0.0f, _ragdollForce, this, EDamageSourceType::Agent, hit.Point, hit.Normal,
                                     from, length));
        }
        if (!impactable->IsShootThrough())
        {
            _reachedTarget = true;
            _playerHit = nullptr;
            if (CVisualTrail* trail = _trail.Get())
            {
                trail->SetEmitting(false);
            }
            return;
        }
    }
}

} // namespace Morvik
