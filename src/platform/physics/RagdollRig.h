#pragma once

#include "platform/content/Fields.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Joint.h"
#include "platform/scene/Component.h"

#include <string>
#include <string_view>
#include <vector>

namespace Platform
{

class CRigidBody;

/// One body of a ragdoll: the bone it lies on, its shape and weight, and how it hangs from its parent's body.
/// The joint's pivot is the bone's origin, where it meets its parent.
struct SRagdollBone
{
    /// Path from the rig's object ("Hips/Spine/Chest"); "." is the rig's object itself.
    std::string _bone;
    /// The bone whose body this one hangs from; empty for the root body.
    std::string _parent;
    EColliderShape _shape = EColliderShape::Capsule;
    vec3 _center{0, 0, 0};
    float _radius = 0.1f;
    float _height = 0.4f;
    EColliderAxis _direction = EColliderAxis::Y;
    vec3 _size{0.2f, 0.2f, 0.2f};
    float _mass = 5.0f;
    EJointKind _joint = EJointKind::ConeTwist;
    /// The joint's twist or hinge axis, in the bone's space.
    vec3 _axis{0, 1, 0};
    float _swingLimit1 = 30.0f;
    float _swingLimit2 = 30.0f;
    float _twistLimit = 20.0f;
    float _lowLimit = -90.0f;
    float _highLimit = 0.0f;

    AUTHORED_FIELDS(SRagdollBone, _bone, _parent, _shape, _center, _radius, _height, _direction, _size, _mass, _joint, _axis, _swingLimit1,
                    _swingLimit2, _twistLimit, _lowLimit, _highLimit)
};

/// Lays rigid bodies, colliders and joints over a character's bones from a description, animated (kinematic) until
/// it is switched to simulated; then the bones fall with the physics and the animation must leave them alone.
///
///     {"type": "CRagdollRig", "fields": {"bones": [
///         {"bone": "Hips", "shape": "Box", "size": [0.3, 0.2, 0.2], "mass": 12},
///         {"bone": "Hips/Spine", "parent": "Hips", "radius": 0.14, "height": 0.5, "center": [0, 0.25, 0], "mass": 14}]}}
class CRagdollRig final : public CComponent
{
public:
    void SetBones(std::vector<SRagdollBone> bones) { _bones = std::move(bones); }
    const std::vector<SRagdollBone>& Bones() const { return _bones; }

    /// Adds the colliders, bodies and joints (once; Awake does it when the description is authored).
    void Build();
    bool IsBuilt() const { return _built; }

    /// Simulated bodies fall from the bones' present pose, at rest; animated ones follow the bones again.
    void SetSimulated(bool simulated);
    /// Pushes the body nearest to a world point (a bullet's hit) at that point.
    void AddImpulseAt(vec3 point, vec3 impulse);

    /// The body on a bone, by its path in the description; null when the rig has none there.
    CRigidBody* BodyOf(std::string_view bone) const;
    CRigidBody* BodyNearest(vec3 point) const;
    std::vector<CRigidBody*> Bodies() const;

protected:
    void Awake() override;

private:
    CObject& FindBone(const std::string& path) const;

    struct SBuiltBone
    {
        std::string Path;
        CRef<CRigidBody> Body;
        CRef<CCollider> Collider;
    };

    std::vector<SRagdollBone> _bones;
    std::vector<SBuiltBone> _builtBones;
    bool _built = false;

    AUTHORED_FIELDS(CRagdollRig, _bones)
};

} // namespace Platform
