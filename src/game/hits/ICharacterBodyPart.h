#pragma once

#include "platform/math/Math.h"
#include "game/hits/IImpactable.h"

namespace ServerData
{
enum class EBodyPart : int;
}

namespace Morvik
{

/// Marks what an explosive bullet treats as its real target: characters, their armour, drones, vehicles and
/// explosive objects. It stops there and explodes; anything else it passes once it has such a target ahead.
class IExplosible
{
public:
    virtual ~IExplosible() = default;
};

/// What the shot, the bullet modifiers and the kill camera ask of a hit zone of a character. The character's body part
/// component implements it.
class ICharacterBodyPart : public IImpactDamageable, public IExplosible
{
public:
    virtual ServerData::EBodyPart BodyPart() const = 0;
    /// Share of the damage the zone absorbs, as a fraction.
    virtual float ResistancePercent() const = 0;
    /// The owning agent is an enemy that the mission requires to be killed.
    virtual bool IsEnemyRequiredToMission() const = 0;
    /// Always true before the tutorial mission is done; otherwise true when the damage takes a living agent to 0.
    virtual bool IsDeadlyDamage(float damage) const = 0;
    /// Forces the character's most detailed model, for the kill camera's close-up.
    virtual void ForceModelLOD() = 0;
    /// The character model's transform; its local position tells where the agent stands.
    virtual Platform::CTransform& ModelTransform() const = 0;
    /// Where the kill camera looks.
    virtual Platform::CTransform& CameraFocusTransform() const = 0;
};

/// A hit zone of a drone.
class IDronePart : public IImpactDamageable, public IExplosible
{
public:
    virtual bool IsDroneDead() const = 0;
};

/// A part of a vehicle that bullets and blasts strike.
class ITransportPart : public IImpactDamageable, public IExplosible
{
public:
    /// Bullets may hit this part.
    virtual bool BulletCanHit() const = 0;
    /// The vehicle is not destroyed yet and has less than 2 health left.
    virtual bool IsAboutToDie() const = 0;
};

class IHostageBinding;

/// A hostage's rope: shooting it frees the hostage.
class IHostageBinding : public IImpactDamageable
{
public:
    virtual bool IsRescueAvailable() const = 0;
    /// Centre of the rope collider's bounds.
    virtual Platform::vec3 RopeCenterPosition() const = 0;
};

/// A hostage's body: a hit there counts for the rope when the hostage can be freed.
class IHostageBodyPart : public IImpactDamageable
{
public:
    virtual bool IsRescueAvailable() const = 0;
    virtual IHostageBinding& Binding() const = 0;
};

} // namespace Morvik
