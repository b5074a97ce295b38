/*
 * Turns shot commands into bullets. A change into a shooting state resets the burst and decides
 * hit or miss, Shoot fires the first bullet, and Tick counts down _shotDelay to fire the later
 * ones. ShootBullet chooses between a bullet at a miss point and one that chases a body part,
 * using the decision left in _hitTarget. Setup must come before any shooting, as it fills the
 * shoot info and subscribes to the state; after Clear, Shoot and Tick do nothing.
 */
#include "game/actors/shooting/AgentShootHandler.h"

#include "platform/core/RandomSource.h"
#include "platform/scene/Object.h"
#include "game/actors/abilities/AgentSkillHandler.h"
#include "game/actors/shooting/AgentBulletFactory.h"
#include "game/actors/shooting/AgentTarget.h"
#include "game/actors/shooting/AgentTargetHandler.h"
#include "game/actors/states/AgentState.h"
#include "game/characters/CharacterBodyPart.h"
#include "game/mission/targets/ShowAgent.h"
#include "game/vfx/TimedVisual.h"
#include "game/vfx/VfxCollection.h"
#include "game/vfx/VisualTrail.h"

namespace Morvik
{

CAgentShootHandler::CAgentShootHandler(CAgentTargetHandler& targetHandler, CAgentBulletFactory& bulletFactory,
                                       CAgentSkillHandler* skillHandler, CVfxCollection& vfxCollection, const IMissionTargetHealth& health,
                                       CAgentState& state, IShowAgent* marker, OrvaneEngine::IEventBus& eventBus)
    : _targetHandler(targetHandler),
      _bulletFactory(bulletFactory),
      _skillHandler(skillHandler),
      _vfxCollection(vfxCollection),
      _health(health),
      _state(state),
      _shootingMarker(dynamic_cast<IShowAgentShooting*>(marker)),
      _eventBus(eventBus)
{
}

void CAgentShootHandler::Setup(const SAgentShootInfo& shootInfo)
{
    _defaultInfo = shootInfo;
    _currentInfo = shootInfo;
    _state.OnStateChanged.Subscribe(this, &CAgentShootHandler::OnStateChanged);
}

void CAgentShootHandler::Clear()
{
    _cleared = true;
    _shotDelay = 0;
    _shootingMarker = nullptr;
    _currentInfo.ShootPoint.Reset();
    _defaultInfo.ShootPoint.Reset();
}

void CAgentShootHandler::OnStateChanged()
{
    const EAgentState state = _state.State();
    const bool shooting = state == EAgentState::AlertShooting || state == EAgentState::DriveShooting ||
                          state == EAgentState::MountedSpecial ||
                          (state == EAgentState::Special && _skillHandler && _skillHandler->ShootOnSpecial());
    if (shooting)
    {
        _shotCount = 0;
        _damageArmed = true;
        DecideHit(true);
    }
    // Runs for every state change, shooting or not, so bullets still pending from an earlier burst
    // are cancelled.
    _shotDelay = 0;
}

void CAgentShootHandler::DecideHit(bool againstPlayerAlwaysHits)
{
    ITargetable* target = _targetHandler.CurrentTarget();
    if (againstPlayerAlwaysHits && target && target->IsPlayer())
    {
        _hitTarget = true;
        return;
    }
    // The comparison is strict: with an accuracy of 0.3 a draw of 0.29 hits and a draw of 0.3
    // misses, and an accuracy of 0 misses even on a draw of 0.
    _hitTarget = static_cast<float>(Platform::CRandomSource::Global().NextDouble()) < _currentInfo.Accuracy;
}

void CAgentShootHandler::StartOfShoot()
{
    if (_shootingMarker)
    {
        _shootingMarker->ShowShooting();
    }
}

void CAgentShootHandler::ShowMuzzle()
{
    Platform::CObject* shootPoint = _currentInfo.ShootPoint.Get();
    if (!shootPoint)
    {
        return;
    }
    auto& muzzle = _vfxCollection.Get<CTimedVisual>(_currentInfo.ShootVfx);
    muzzle.Setup(_vfxCollection);
    muzzle.SetParent(shootPoint->Transform());
}

void CAgentShootHandler::Shoot()
{
    if (_cleared)
    {
        return;
    }
    if (!_currentInfo.ShowVfxOnEachShot)
    {
        ShowMuzzle();
    }
    ShootBullet();
    SetupNextBullet();
}

void CAgentShootHandler::SetupNextBullet()
{
    ++_shotCount;
    // After the last bullet no delay is added, so _shotDelay stays at or below 0 and Tick idles.
    // With ShotCount 3, Shoot leaves the count at 1 and two bullets remain for Tick.
    if (_shotCount >= _currentInfo.ShotCount)
    {
        return;
    }
    // Adding instead of assigning carries the overshoot of a frame along: at -0.02 with a delay of
    // 0.1 the next wait is 0.08, so the burst keeps its rhythm.
    _shotDelay += _currentInfo.ShotDelay;
    if (_currentInfo.ProcessEachShot)
    {
        _damageArmed = true;
        DecideHit(false);
    }
}

void CAgentShootHandler::ShootBullet()
{
    Platform::CObject* shootPoint = _currentInfo.ShootPoint.Get();
    ITargetable* target = _targetHandler.CurrentTarget();
    if (!shootPoint || !target || !target->IsValid())
    {
        return;
    }
    if (_currentInfo.ShowVfxOnEachShot)
    {
        ShowMuzzle();
    }
    const Platform::vec3 start = shootPoint->Transform().Position();
    // Taken only after the early returns above, because from here on each path hands the trail to
    // a bullet, which gives it back later.
    auto& trail = _vfxCollection.Get<CVisualTrail>(EVfxId::Trail);
    if (!_hitTarget)
    {
        _bulletFactory.CreateBullet(trail, target->GetMissPoint(), start, _currentInfo.Damage, _currentInfo.ShootForce, _health.Id());
        return;
    }
    IDamageableTransform* part = nullptr;
    if (auto* agentTarget = dynamic_cast<CAgentTarget*>(target))
    {
        part = &agentTarget->HitBodyPart();
    }
    else if (auto* withPart = dynamic_cast<ITargetHitPart*>(target))
    {
        part = &withPart->HitPart();
    }
    else
    {
        part = dynamic_cast<IDamageableTransform*>(target);
    }
    // A target that exposes no damageable part cannot be chased, so even a decided hit flies
    // toward the miss point.
    if (!part)
    {
        _bulletFactory.CreateBullet(trail, target->GetMissPoint(), start, _currentInfo.Damage, _currentInfo.ShootForce, _health.Id());
        return;
    }
    // Reading the flag also clears it, so one bullet of a burst carries the damage and the rest
    // are for show, unless SetupNextBullet arms it again for each shot.
    const bool dealsDamage = std::exchange(_damageArmed, false);
    _bulletFactory.CreateBullet(trail, *part, start, _currentInfo.Damage, _currentInfo.ShootForce, _health.Id(), target->IsPlayer(),
                                dealsDamage);
}

void CAgentShootHandler::Tick(float deltaTime)
{
    if (_cleared || _shotDelay <= 0)
    {
        return;
    }
    _shotDelay -= deltaTime;
    if (_shotDelay > 0)
    {
        return;
    }
    ShootBullet();
    while (_shotDelay <= 0 && _shotCount < _currentInfo.ShotCount)
    {
        const int before = _shotCount;
        SetupNextBullet();
        if (_shotCount == before || _currentInfo.ShotDelay <= 0)
        {
            break;
        }
    }
}

} // namespace Morvik
