#pragma once

#include "platform/core/UniqueId.h"
#include "platform/math/Math.h"

namespace OrvaneEngine
{
template <class T>
class CEvent;
}

namespace Platform
{
class CTransform;
}

namespace ServerData
{
enum class EBodyPart : int;
enum class ECharacterModelId : int;
} // namespace ServerData

namespace Morvik
{

/// The health of something the mission counts: it can die, be killed outright, and tells when it dies.
class IMissionTargetHealth
{
public:
    virtual ~IMissionTargetHealth() = default;
    virtual Platform::SUniqueId Id() const = 0;
    virtual OrvaneEngine::CEvent<void>& OnDeath() = 0;
    virtual bool IsDead() const = 0;
    virtual void Kill() = 0;
};

/// Something a shooter can aim at: an agent, or the player.
class ITargetable
{
public:
    virtual ~ITargetable() = default;
    virtual bool IsEnemy() const = 0;
    /// False once the target can no longer be shot at (dead, gone).
    virtual bool IsValid() const = 0;
    virtual bool IsPlayer() const = 0;
    virtual Platform::CTransform& Transform() = 0;
    /// The body part a shot at this target goes for.
    virtual ServerData::EBodyPart GetHitPart() = 0;
    /// Where a missed shot at this target lands.
    virtual Platform::vec3 GetMissPoint() = 0;
};

class IDamageableTransform;

/// A target whose hitting shots go for one damageable part of its own (a drone's body).
class ITargetHitPart
{
public:
    virtual ~ITargetHitPart() = default;
    virtual IDamageableTransform& HitPart() = 0;
};

/// An enemy, ally, drone or tank that a mission spawned and keeps until the mission is left.
class IMissionTarget
{
public:
    virtual ~IMissionTarget() = default;
    virtual IMissionTargetHealth& Health() = 0;
    /// Counts toward the mission's outcome (when it is an enemy too).
    virtual bool RequiredToMission() const = 0;
    virtual bool IsEnemy() const = 0;
    /// Releases the actor: its model and marker go back to their pools.
    virtual void Clear() = 0;
    /// The character model it shows: an agent's own, None for anything else.
    virtual ServerData::ECharacterModelId CharacterModelId() const;
};

/// A mission target that others can shoot at.
class ITargetableMissionTarget : public IMissionTarget
{
public:
    virtual ITargetable& Target() = 0;
};

/// Raises a target's alarm: a hit or a blast near it alerts it, and an alerted one alerts the unaware around it.
class IAlerter
{
public:
    virtual ~IAlerter() = default;
    virtual void TryAlert() = 0;
    /// Not alerted yet.
    virtual bool IsSafe() const = 0;
};

/// Something that can be alerted by the ones around it.
class IAlertable
{
public:
    virtual ~IAlertable() = default;
    virtual IAlerter& Alerter() = 0;
    virtual Platform::vec3 Position() const = 0;
};

} // namespace Morvik
