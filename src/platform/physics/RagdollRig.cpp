/*
 * Turns a list of bone descriptions into colliders, rigid bodies and joints on the objects below
 * the rig, and switches those bodies between following the bones and falling. Build runs in three
 * passes: it resolves the paths, adds a collider and a kinematic body for each bone, then joins
 * each bone to its parent. What it makes is recorded in _builtBones, which the lookups, the pushes
 * and the switch all read, so before Build the lookups find nothing.
 */
#include "platform/physics/RagdollRig.h"

#include "platform/content/Template.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/scene/Object.h"

namespace Platform
{

REGISTER_COMPONENT(CRagdollRig);

void CRagdollRig::Awake()
{
    // Building an empty list would still set _built, and bones given later through SetBones would
    // then never be built.
    if (!_bones.empty())
    {
        Build();
    }
}

CObject& CRagdollRig::FindBone(const std::string& path) const
{
    if (path.empty() || path == ".")
    {
        return Object();
    }
    CObject* bone = Object().FindPath(path);
    if (!bone)
    {
        throw CReferenceError("ragdoll of " + Object().Name() + " names a missing bone \"" + path + "\"");
    }
    return *bone;
}

void CRagdollRig::Build()
{
    if (_built)
    {
        return;
    }
    // Every bone is found before anything is added, so a wrong path leaves the character untouched.
    std::vector<CObject*> bones;
    for (const auto& bone : _bones)
    {
        if (bone._shape == EColliderShape::Mesh)
        {
            throw CContentError("ragdoll bone \"" + bone._bone + "\" asks for a mesh; bones are boxes, spheres or capsules");
        }
        // Kept in the same order as _bones, so the later passes pair the two by index.
        bones.push_back(&FindBone(bone._bone));
        if (!bone._parent.empty())
        {
            // Called only for its throw on a missing path; the parent's body is looked up in the
            // last pass.
            FindBone(bone._parent);
        }
    }
    for (std::size_t i = 0; i < _bones.size(); ++i)
    {
        const SRagdollBone& bone = _bones[i];
        CObject& object = *bones[i];
        CCollider* collider = nullptr;
        switch (bone._shape)
        {
        case EColliderShape::Box:
        {
            auto& box = object.AddComponent<CBoxCollider>();
            box.SetSize(bone._size);
            collider = &box;
            break;
        }
        case EColliderShape::Sphere:
        {
            auto& sphere = object.AddComponent<CSphereCollider>();
            sphere.SetRadius(bone._radius);
            collider = &sphere;
            break;
        }
        case EColliderShape::Capsule:
        case EColliderShape::Mesh: // refused above
        {
            auto& capsule = object.AddComponent<CCapsuleCollider>();
            capsule.SetRadius(bone._radius);
            capsule.SetHeight(bone._height);
            capsule.SetDirection(bone._direction);
            collider = &capsule;
            break;
        }
        }
        collider->SetCenter(bone._center);
        auto& body = object.AddComponent<CRigidBody>();
        body.SetMass(bone._mass);
        body.SetKinematic(true);
        _builtBones.push_back({bone._bone, CRef<CRigidBody>(body), CRef<CCollider>(collider)});
    }
    // Joints wait until every body exists, so a child may be listed before its parent:
    // "Hips/Spine" at index 0 can hang from "Hips" at index 1.
    for (std::size_t i = 0; i < _bones.size(); ++i)
    {
        const SRagdollBone& bone = _bones[i];
        if (bone._parent.empty())
        {
            continue;
        }
        // The match is on the path's text, so a parent has to be spelled as in its own entry. A
        // bone that exists in the scene but has no entry gives null here.
        CRigidBody* parent = BodyOf(bone._parent);
        if (!parent)
        {
            throw CReferenceError("ragdoll bone \"" + bone._bone + "\" hangs from \"" + bone._parent + "\", which has no body");
        }
        auto& joint = bones[i]->AddComponent<CJoint>();
        joint.SetKind(bone._joint);
        joint.SetAxis(bone._axis);
        joint.SetSwingLimits(bone._swingLimit1, bone._swingLimit2);
        joint.SetTwistLimit(bone._twistLimit);
        joint.SetHingeLimits(bone._lowLimit, bone._highLimit);
        joint.SetConnectedBody(CRef<CRigidBody>(parent));
    }
    _built = true;
}

void CRagdollRig::SetSimulated(bool simulated)
{
    // Does nothing once built, so a rig can be switched before or after Awake.
    Build();
    for (const auto& bone : _builtBones)
    {
        if (bone.Body)
        {
            bone.Body->SetKinematic(!simulated);
        }
    }
}

void CRagdollRig::AddImpulseAt(vec3 point, vec3 impulse)
{
    if (CRigidBody* body = BodyNearest(point))
    {
        body->AddImpulseAtPosition(impulse, point);
    }
}

CRigidBody* CRagdollRig::BodyOf(std::string_view bone) const
{
    for (const auto& built : _builtBones)
    {
        // If two entries share a path, the first one listed answers.
        if (built.Path == bone)
        {
            return built.Body.Get();
        }
    }
    return nullptr;
}

CRigidBody* CRagdollRig::BodyNearest(vec3 point) const
{
    CRigidBody* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (const auto& built : _builtBones)
    {
        if (!built.Body || !built.Collider)
        {
            continue;
        }
        // Measured to the collider's closest point rather than the body's centre, so a long limb
        // struck near its end can still win. The strict comparison keeps the earlier bone on a
        // tie: distances 0.3, 0.1, 0.1 pick the second.
        float distance = glm::length(built.Collider->ClosestPoint(point) - point);
        if (distance < best)
        {
            best = distance;
            nearest = built.Body.Get();
        }
    }
    return nearest;
}

std::vector<CRigidBody*> CRagdollRig::Bodies() const
{
    std::vector<CRigidBody*> bodies;
    for (const auto& built : _builtBones)
    {
        if (built.Body)
        {
            bodies.push_back(built.Body.Get());
        }
    }
    return bodies;
}

} // namespace Platform
