#pragma once

#include "platform/physics/Collider.h"

namespace Platform
{

/// A capsule along one axis of its object, around the centre: the height is from end to end, caps included.
/// People and limbs are capsules.
///
///     {"type": "CCapsuleCollider", "fields": {"radius": 0.3, "height": 1.8, "direction": "Y", "center": [0, 0.9, 0]}}
class CCapsuleCollider final : public CCollider
{
public:
    SColliderShape Shape() const override;
    float Radius() const { return _radius; }
    void SetRadius(float radius);
    float Height() const { return _height; }
    void SetHeight(float height);
    EColliderAxis Direction() const { return _direction; }
    void SetDirection(EColliderAxis direction);

private:
    float _radius = 0.5f;
    float _height = 2.0f;
    EColliderAxis _direction = EColliderAxis::Y;

    AUTHORED_FIELDS_EXTEND(CCapsuleCollider, CCollider, _radius, _height, _direction)
};

} // namespace Platform
