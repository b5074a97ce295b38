#pragma once

#include "game/world/points/Mountable.h"
#include "game/world/points/Waypoint.h"

namespace Morvik
{

/// A waypoint (id 1200 and above) that an agent reserves and then mounts, such as a machine-gun nest.
class CMountPoint : public CWaypoint, public IReservableMountable
{
public:
    bool IsReserved() const override { return _isReserved; }
    void Reserve(CAgent& agent) override;
    void CancelReservation() override;
    Platform::CTransform& MountTransform() const override;
    bool CanBeMounted(Platform::vec3 sourcePosition) const override;

protected:
    virtual void OnReservation(CAgent& /*agent*/) {}
    virtual void OnReservationCanceled() {}

private:
    bool _isReserved = false;
};

} // namespace Morvik
