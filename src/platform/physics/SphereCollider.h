#pragma once

#include "platform/physics/Collider.h"

namespace Platform
{

/// A ball around the centre; the largest axis of the object's scale sizes it.
class CSphereCollider final : public CCollider
{
public:
    SColliderShape Shape() const override;
    float Radius() const { return _radius; }
    void SetRadius(float radius);

private:
    float _radius = 0.5f;

    AUTHORED_FIELDS_EXTEND(CSphereCollider, CCollider, _radius)
};

} // namespace Platform
