/*
 * Decides whether a shot earns the kill camera and returns the kind together with the impact to
 * follow. GetBulletTimeType looks for a hostage rescue first, then tries the scripted trigger, the
 * kill roll and an explosive's blast on each impact in turn, and ends with the blasts of explosive
 * ammo. These steps share a local count of enemies left and a set of hit ids that keeps an enemy
 * from rolling twice before Reset. The chances start at 0, so SetChances has to run before a roll
 * can pass by chance.
 */
#include "game/bullettime/BulletTimeChanceGenerator.h"

#include "platform/core/RandomSource.h"
#include "platform/scene/Object.h"
#include "platform/scene/Transform.h"
#include "data/missions/EBodyPart.h"
#include "data/missions/MissionScriptIds.h"
#include "data/values/IBonusValue.h"
#include "game/bullets/BaseBullet.h"
#include "game/bullets/ExplosiveBulletModifier.h"
#include "game/hits/ExplosionHandler.h"
#include "game/hits/Explosive.h"
#include "game/hits/ICharacterBodyPart.h"

namespace Morvik
{

using ServerData::EBodyPart;

CBulletTimeChanceGenerator::CBulletTimeChanceGenerator(IBulletTimeMissionState& missionEventHandler, CExplosionHandler& explosionHandler)
    : _missionEventHandler(missionEventHandler),
      _explosionHandler(explosionHandler),
      _random([] { return static_cast<float>(Platform::CRandomSource::Global().NextDouble()); }),
      _alwaysBulletTime([] { return false; })
{
}

void CBulletTimeChanceGenerator::SetChances(float firstHeadshot, float lastKill, float headshot, float kill)
{
    _firstHeadshotKillBulletTimeChance = firstHeadshot;
    _lastKillBulletTimeChance = lastKill;
    _headshotKillBulletTimeChance = headshot;
    _killBulletTimeChance = kill;
}

void CBulletTimeChanceGenerator::SetupForcedTriggers(std::vector<Platform::vec3> waypointPositions,
                                                     std::set<ServerData::ESceneObject> explosives)
{
    _forcedBulletTimeWaypointPositions = std::move(waypointPositions);
    _forcedBulletTimeExplosives = std::move(explosives);
    // Each call arms the trigger afresh, so a scripted kill camera can fire once per call.
    _forcedBulletTimeFired = false;
    _scriptedBulletTimeActive = true;
}

void CBulletTimeChanceGenerator::Reset()
{
    // After this an enemy may roll again and the next headshot counts as the first. The trigger
    // lists and the fired flag are left alone, so closing a kill camera does not re-arm the
    // scripted trigger.
    _generatedChanceDeadlyEnemies.clear();
    _currentHeadShotCount = 0;
}

void CBulletTimeChanceGenerator::Dispose()
{
    // Disarms the scripted trigger at the end of a game mode, so its waypoints and explosives
    // cannot act in the next one. The roll chances stay until SetChances replaces them.
    _forcedBulletTimeWaypointPositions.clear();
    _forcedBulletTimeExplosives.clear();
    _scriptedBulletTimeActive = false;
}

EBulletTimeType CBulletTimeChanceGenerator::GetBulletTimeType(const std::vector<SShootImpactInfo>& impacts, const CBaseBullet& bullet,
                                                              SShootImpactInfo& targetImpact)
{
    // The output is cleared first, so a result of None never leaves an earlier target in the
    // caller's variable.
    targetImpact = SShootImpactInfo();
    if (impacts.empty())
    {
        return EBulletTimeType::None;
    }

    // A freed hostage always gets the kill camera, whatever else the shot passes; it flies to the rope, not to the point hit.
    for (const auto& impact : impacts)
    {
        if (!impact.IsValid())
        {
            continue;
        }
        IHostageBinding* binding = nullptr;
        if (auto* rope = dynamic_cast<IHostageBinding*>(impact.Impactable.Get()); rope && rope->IsRescueAvailable())
        {
            binding = rope;
        }
        else if (auto* body = dynamic_cast<IHostageBodyPart*>(impact.Impactable.Get()); body && body->IsRescueAvailable())
        {
            // A hit on the hostage's body is redirected to its binding, so both ways of freeing a
            // hostage return the same kind of target.
            binding = &body->Binding();
        }
        if (binding)
        {
            targetImpact = SShootImpactInfo(Platform::CRef<IImpactable>(binding), impact.Damage, impact.RagdollForce,
                                            binding->RopeCenterPosition(), impact.HitNormal, impact.HitDirection, impact.HitDistance);
            return EBulletTimeType::HostageRescue;
        }
    }

    // Read once and then lowered locally for each victim rolled. With 2 enemies left and both
    // killed by one bullet, the first rolls with 1 remaining and the second with 0, which opens
    // the last-kill chance to it.
    int remaining = _missionEventHandler.RemainingEnemyCount();
    for (const auto& impact : impacts)
    {
        if (!impact.IsValid())
        {
            continue;
        }
        // The scripted trigger goes before the roll, so a kill it claims draws no random numbers
        // and cannot be turned down by chance.
        EBulletTimeType type = TryScripted(impact, bullet);
        if (type == EBulletTimeType::None)
        {
            type = TryKillRoll(impact, bullet, remaining);
        }
        if (type == EBulletTimeType::None)
        {
            auto* explosive = dynamic_cast<CExplosive*>(impact.Impactable.Get());
            if (explosive && explosive->CanExplodeByShoot() &&
                TryExplosion(explosive->Transform().Position(), explosive->Damage(), explosive->RadiusExplosion(), remaining))
            {
                type = EBulletTimeType::ExplosiveObject;
            }
        }
        if (type != EBulletTimeType::None)
        {
            targetImpact = impact;
            return type;
        }
    }

    auto* explosiveModifier = dynamic_cast<const CExplosiveBulletModifier*>(&bullet.BulletModifier());
    // Reached only when no impact was chosen above. Enemies that already rolled for the direct hit
    // are passed over in the blast, because their ids are in the set.
    if (bullet.HasBonus(ServerData::EBonusValueId::ExplosiveAmmo) && explosiveModifier)
    {
        for (const auto& impact : impacts)
        {
            if (impact.IsValid() && TryExplosion(impact.HitPoint, bullet.Damage(), CExplosiveBulletModifier::RadiusExplosion, remaining))
            {
                targetImpact = impact;
                return EBulletTimeType::ExplosiveBullet;
            }
        }
    }
    return EBulletTimeType::None;
}

EBulletTimeType CBulletTimeChanceGenerator::TryScripted(const SShootImpactInfo& impact, const CBaseBullet& bullet)
{
    if (!_scriptedBulletTimeActive || _forcedBulletTimeFired)
    {
        return EBulletTimeType::None;
    }
    IImpactable* impactable = impact.Impactable.Get();
    if (auto* explosive = dynamic_cast<CExplosive*>(impactable))
    {
        // The lookup is tested because calling an empty std::function throws.
        if (explosive->CanExplodeByShoot() && !_forcedBulletTimeExplosives.empty() && _sceneObjectOf)
        {
            auto id = _sceneObjectOf(explosive->Object());
            if (id && _forcedBulletTimeExplosives.contains(*id))
            {
                _forcedBulletTimeFired = true;
                return EBulletTimeType::ExplosiveObject;
            }
        }
        // None only passes the explosive on: the caller still tries its blast for victims.
        return EBulletTimeType::None;
    }
    if (auto* bodyPart = dynamic_cast<ICharacterBodyPart*>(impactable))
    {
        if (bodyPart->IsEnemyRequiredToMission() && bullet.IsDeadlyDamage(*bodyPart, impact) &&
            IsAtTriggerWaypoint(bodyPart->ModelTransform().LocalPosition()))
        {
            // Marks the enemy as having had its turn, so it gets no ordinary roll before the next
            // Reset.
            _generatedChanceDeadlyEnemies.insert(bodyPart->HitId());
            _forcedBulletTimeFired = true;
            return EBulletTimeType::General;
        }
        return EBulletTimeType::None;
    }
    if (auto* transport = dynamic_cast<ITransportPart*>(impactable))
    {
        if (transport->BulletCanHit() && transport->IsAboutToDie() && IsAtTriggerWaypoint(transport->Transform().Position()))
        {
            _forcedBulletTimeFired = true;
            return EBulletTimeType::ExplosiveObject;
        }
    }
    return EBulletTimeType::None;
}

EBulletTimeType CBulletTimeChanceGenerator::TryKillRoll(const SShootImpactInfo& impact, const CBaseBullet& bullet, int& remaining)
{
    IImpactable* impactable = impact.Impactable.Get();
    EBodyPart part = EBodyPart::None;
    EBulletTimeType kind = EBulletTimeType::None;
    if (auto* drone = dynamic_cast<IDronePart*>(impactable))
    {
        if (drone->IsDroneDead())
        {
            return EBulletTimeType::None;
        }
        // A drone keeps the body part None, so neither headshot chance can apply to it; the
        // last-kill and any-kill chances still can.
        kind = EBulletTimeType::Drone;
    }
    else if (auto* bodyPart = dynamic_cast<ICharacterBodyPart*>(impactable))
    {
        // The id is inserted last, so a hit that is not deadly does not use up the enemy's single
        // roll. When one bullet passes through two parts of the same enemy and both hits are
        // deadly, the second insert fails and returns None.
        if (!bodyPart->IsEnemyRequiredToMission() || !bullet.IsDeadlyDamage(*bodyPart, impact) ||
            !_generatedChanceDeadlyEnemies.insert(bodyPart->HitId()).second)
        {
            return EBulletTimeType::None;
        }
        part = bodyPart->BodyPart();
        kind = EBulletTimeType::General;
    }
    else
    {
        return EBulletTimeType::None;
    }
    // Lowered before the roll, so the count is of enemies left after this kill.
    --remaining;
    return GenerateBulletTimeChance(remaining, part) ? kind : EBulletTimeType::None;
}

// Rolls for the victims of a blast one by one and stops at the first that is granted. The
// remaining count is taken by reference, so it carries over from direct hits and from one blast to
// the next.
bool CBulletTimeChanceGenerator::TryExplosion(Platform::vec3 position, float damage, float radius, int& remaining)
{
    for (const auto& damageable : _explosionHandler.GetDamageableExplosion(position, radius, std::nullopt))
    {
        IDamageableTransform* target = damageable.Get();
        if (!target)
        {
            continue;
        }
        if (auto* transport = dynamic_cast<ITransportPart*>(target))
        {
            if (_scriptedBulletTimeActive && !_forcedBulletTimeFired && transport->IsAboutToDie() &&
                IsAtTriggerWaypoint(transport->Transform().Position()))
            {
                _forcedBulletTimeFired = true;
                return true;
            }
            // Transport never takes an ordinary roll and does not lower the enemy count; it can
            // only set off the scripted trigger.
            continue;
        }
        EBodyPart part = EBodyPart::None;
        if (dynamic_cast<IDronePart*>(target))
        {
            // A blast rolls for a drone whether or not it is already down.
        }
        else if (auto* bodyPart = dynamic_cast<ICharacterBodyPart*>(target))
        {
            if (!bodyPart->IsEnemyRequiredToMission() || !bodyPart->IsDeadlyDamage(damage) ||
                !_generatedChanceDeadlyEnemies.insert(bodyPart->HitId()).second)
            {
                continue;
            }
            part = bodyPart->BodyPart();
        }
        else
        {
            continue;
        }
        --remaining;
        if (GenerateBulletTimeChance(remaining, part))
        {
            return true;
        }
    }
    return false;
}

// Tests independent chances, of which one is enough. A chance of 0 never passes and a chance of 1
// passes whenever its other conditions hold, since the draws lie in [0, 1) and the comparison is
// strict.
bool CBulletTimeChanceGenerator::GenerateBulletTimeChance(int remainingEnemyCount, EBodyPart bodyPart)
{
    // All four numbers are drawn on every roll, so one roll consumes the same randomness whatever can pass.
    const float first = _random();
    const float last = _random();
    const float head = _random();
    const float kill = _random();

    bool firstHeadshot = false;
    if (bodyPart == EBodyPart::Head)
    {
        // The count rises with every headshot rolled, even when the draw fails. If the first
        // headshot draws 0.8 against a chance of 0.5, later ones cannot use this chance until
        // Reset.
        firstHeadshot = _currentHeadShotCount++ == 0 && first < _firstHeadshotKillBulletTimeChance;
    }
    const bool lastKill = remainingEnemyCount == 0 && _missionEventHandler.IsLastWave() && last < _lastKillBulletTimeChance;
    const bool headshot = bodyPart == EBodyPart::Head && head < _headshotKillBulletTimeChance;
    const bool anyKill = kill < _killBulletTimeChance;
    return firstHeadshot || lastKill || headshot || anyKill || _alwaysBulletTime();
}

bool CBulletTimeChanceGenerator::IsAtTriggerWaypoint(Platform::vec3 position) const
{
    for (const auto& waypoint : _forcedBulletTimeWaypointPositions)
    {
        const Platform::vec3 d = position - waypoint;
        // Both sides are squared, which saves a square root: the limit of 0.5 is a radius of about
        // 0.71 units, so an offset of (0.5, 0.5, 0) still counts.
        if (glm::dot(d, d) <= ProximityDistanceKillToTargetPoint)
        {
            return true;
        }
    }
    return false;
}

} // namespace Morvik
