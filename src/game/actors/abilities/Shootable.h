#pragma once

#include "platform/math/Math.h"

namespace Platform
{
class CTransform;
}

namespace Morvik
{

/// A weapon an agent mans: a mounted machine gun, a vehicle's gun. The gun aims itself; the agent only asks it to.
class IShootable
{
public:
    virtual ~IShootable() = default;
    virtual Platform::CTransform& RotationPoint() const = 0;
    /// Where its bullets start.
    virtual Platform::CTransform& ShootingPoint() const = 0;
    virtual float Accuracy() const = 0;
    virtual float Damage() const = 0;
    virtual float ShootForce() const = 0;
    virtual void RotateTowards(Platform::vec3 point, float deltaTime) = 0;
    virtual bool IsLookingAt(Platform::vec3 point) const = 0;
};

} // namespace Morvik
