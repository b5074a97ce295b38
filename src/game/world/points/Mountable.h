#pragma once

#include "platform/math/Math.h"

namespace Platform
{
class CTransform;
}

namespace Morvik
{

class CAgent;

/// Something an agent mounts: its model is parented to the mount transform.
class IMountable
{
public:
    virtual ~IMountable() = default;
    virtual Platform::CTransform& MountTransform() const = 0;
};

/// A mountable that agents reserve before they walk to it.
class IReservableMountable : public virtual IMountable
{
public:
    virtual bool IsReserved() const = 0;
    virtual bool CanBeMounted(Platform::vec3 sourcePosition) const = 0;
    virtual void Reserve(CAgent& agent) = 0;
    virtual void CancelReservation() = 0;
    /// Takes it out of the mission (a nest that the variant does not use).
    virtual void Disable() = 0;
};

} // namespace Morvik
