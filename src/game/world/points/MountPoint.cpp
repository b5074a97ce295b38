/*
 * Keeps a reservation flag that decides whether the point can be mounted; the flag changes before
 * the matching notification call, which therefore sees the new state.
 */
#include "game/world/points/MountPoint.h"

#include "platform/scene/Transform.h"

namespace Morvik
{

void CMountPoint::Reserve(CAgent& agent)
{
    _isReserved = true;
    OnReservation(agent);
}

void CMountPoint::CancelReservation()
{
    _isReserved = false;
    OnReservationCanceled();
}

Platform::CTransform& CMountPoint::MountTransform() const
{
    return Transform();
}

bool CMountPoint::CanBeMounted(Platform::vec3 /*sourcePosition*/) const
{
    return !_isReserved;
}

} // namespace Morvik
