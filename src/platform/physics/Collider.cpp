/*
 * Ties a collider to the physics world and answers geometric questions about it. Enabling enlists
 * it, while disabling or destroying delists it, and shape changes raise a version number before
 * touching the world. Placed combines the derived class's Shape with the object's transform;
 * WorldBounds and ClosestPoint both start from that result, so they see scaled sizes and a world
 * pose computed afresh on each call.
 */
#include "platform/physics/Collider.h"

#include "platform/physics/PhysicsEntries.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/Object.h"

namespace Platform
{

namespace
{

int AxisIndex(EColliderAxis axis)
{
    return static_cast<int>(axis);
}

float LargestOf(vec3 v)
{
    return std::max(v.x, std::max(v.y, v.z));
}

/// The two ends of a capsule's inner segment.
std::pair<vec3, vec3> CapsuleSegment(const SPlacedShape& placed)
{
    vec3 axis(0);
    axis[AxisIndex(placed.Shape.Axis)] = 1;
    // Height includes the caps, so height 2 and radius 0.5 put each end 0.5 from the centre, and
    // the caps reach out to 1. A height below twice the radius gives 0, which leaves a sphere.
    float half = std::max(0.0f, placed.Shape.Height * 0.5f - placed.Shape.Radius);
    vec3 direction = placed.Rotation * axis;
    return {placed.Position - direction * half, placed.Position + direction * half};
}

SBounds BoundsOf(vec3 min, vec3 max)
{
    return SBounds((min + max) * 0.5f, max - min);
}

SBounds MeshBounds(const SPlacedShape& placed)
{
    const auto& mesh = placed.Shape.Mesh;
    if (!mesh || mesh->Vertices.empty())
    {
        // Without vertices the limits below would stay inverted, so an empty mesh gets a box of no
        // size at its position.
        return SBounds(placed.Position, vec3(0));
    }
    vec3 min(std::numeric_limits<float>::max());
    vec3 max(std::numeric_limits<float>::lowest());
    for (vec3 vertex : mesh->Vertices)
    {
        vec3 world = placed.Position + placed.Rotation * (vertex * placed.MeshScale);
        min = glm::min(min, world);
        max = glm::max(max, world);
    }
    return BoundsOf(min, max);
}

vec3 OutToRadius(vec3 point, vec3 center, float radius)
{
    vec3 offset = point - center;
    float distance = glm::length(offset);
    // A point at the centre returns early for any radius of 0 or more, which keeps the division
    // away from zero. With radius 2, a point 4 away has its offset halved.
    return distance <= radius ? point : center + offset * (radius / distance);
}

} // namespace

CCollider::~CCollider()
{
    // A scene torn down without disabling its objects still leaves the world.
    CPhysicsWorld::Delist(*this);
}

void CCollider::OnEnable()
{
    CPhysicsWorld::Enlist(*this);
}

void CCollider::OnDisable()
{
    CPhysicsWorld::Delist(*this);
}

void CCollider::ShapeChanged()
{
    ++_shapeVersion;
    CPhysicsWorld::Touch(*this);
}

void CCollider::SetTrigger(bool trigger)
{
    ChangeShape(_trigger, trigger);
}

void CCollider::SetCenter(vec3 center)
{
    ChangeShape(_center, center);
}

CRef<CRigidBody> CCollider::AttachedBody() const
{
    if (_entry && _entry->Body)
    {
        return CRef<CRigidBody>(_entry->Body->Body);
    }
    return {};
}

SPlacedShape CCollider::Placed() const
{
    const CTransform& transform = Object().Transform();
    // Mirrored objects have negative scale, which must not turn into negative sizes or radii.
    vec3 scale = glm::abs(transform.LossyScale());
    SPlacedShape placed;
    placed.Shape = Shape();
    SColliderShape& shape = placed.Shape;
    switch (shape.Kind)
    {
    case EColliderShape::Box:
        shape.Size = glm::abs(shape.Size) * scale;
        break;
    case EColliderShape::Sphere:
        shape.Radius *= LargestOf(scale);
        break;
    case EColliderShape::Capsule:
    {
        int axis = AxisIndex(shape.Axis);
        shape.Height *= scale[axis];
        // Zeroing the lengthwise scale leaves the two cross axes to decide the radius. For a Y
        // capsule scaled by (2, 3, 1), the height grows by 3 and the radius by 2.
        scale[axis] = 0;
        shape.Radius *= LargestOf(scale);
        break;
    }
    case EColliderShape::Mesh:
        placed.MeshScale = scale;
        break;
    }
    placed.Position = transform.TransformPoint(_center);
    placed.Rotation = transform.Rotation();
    return placed;
}

SBounds CCollider::WorldBounds() const
{
    SPlacedShape placed = Placed();
    const SColliderShape& shape = placed.Shape;
    switch (shape.Kind)
    {
    case EColliderShape::Box:
    {
        glm::mat3 rotation = glm::mat3_cast(placed.Rotation);
        vec3 half = shape.Size * 0.5f;
        vec3 extents(0);
        for (int column = 0; column < 3; ++column)
        {
            // Each rotated half-edge adds its absolute reach along the world axes. A unit box
            // turned 45 degrees about Y reaches about 0.707 along X and Z, so its bounds are about
            // 1.414 wide there and still 1 high.
            extents += glm::abs(rotation[column]) * half[column];
        }
        return SBounds(placed.Position, extents * 2.0f);
    }
    case EColliderShape::Sphere:
        return SBounds(placed.Position, vec3(shape.Radius * 2.0f));
    case EColliderShape::Capsule:
    {
        auto [a, b] = CapsuleSegment(placed);
        return BoundsOf(glm::min(a, b) - vec3(shape.Radius), glm::max(a, b) + vec3(shape.Radius));
    }
    case EColliderShape::Mesh:
        return MeshBounds(placed);
    }
    return {};
}

vec3 CCollider::ClosestPoint(vec3 point) const
{
    SPlacedShape placed = Placed();
    const SColliderShape& shape = placed.Shape;
    switch (shape.Kind)
    {
    case EColliderShape::Box:
    {
        vec3 half = shape.Size * 0.5f;
        // In the box's own frame the nearest point is a clamp on each axis; a point inside is
        // unchanged by it and returns to where it was, up to rounding.
        vec3 local = glm::inverse(placed.Rotation) * (point - placed.Position);
        return placed.Position + placed.Rotation * glm::clamp(local, -half, half);
    }
    case EColliderShape::Sphere:
        return OutToRadius(point, placed.Position, shape.Radius);
    case EColliderShape::Capsule:
    {
        auto [a, b] = CapsuleSegment(placed);
        return OutToRadius(point, Detail::ClosestOnSegment(point, a, b), shape.Radius);
    }
    case EColliderShape::Mesh:
    {
        SBounds bounds = MeshBounds(placed);
        return glm::clamp(point, bounds.Min(), bounds.Max());
    }
    }
    return point;
}

} // namespace Platform
