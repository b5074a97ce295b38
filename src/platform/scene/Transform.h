#pragma once

#include "platform/math/Math.h"

#include <vector>

namespace Platform
{

class CObject;

/// Keeps a copy of where a transform stands (a collider in the physics world does) and is told when it changes, or
/// when its object's layer does, so that it need not compare every transform it copied before each use.
class ITransformFollower
{
public:
    virtual void OnFollowedChanged() = 0;

protected:
    ~ITransformFollower() = default;
};

/// Where an object stands: local position, rotation and scale under its parent. The world matrix, rotation and scale
/// are worked out together from the parent's when first read after a change here or above, and kept until the next.
class CTransform final
{
public:
    explicit CTransform(CObject& object) : _object(object) {}

    /// The object this transform places; tweens of the transform end with it.
    CObject& Object() const { return _object; }

    vec3 LocalPosition() const { return _localPosition; }
    quat LocalRotation() const { return _localRotation; }
    vec3 LocalScale() const { return _localScale; }
    void SetLocalPosition(vec3 position);
    void SetLocalRotation(quat rotation);
    void SetLocalScale(vec3 scale);
    vec3 LocalEulerAngles() const { return QuatToEuler(_localRotation); }
    void SetLocalEulerAngles(vec3 degrees) { SetLocalRotation(EulerToQuat(degrees)); }

    vec3 Position() const;
    quat Rotation() const;
    vec3 LossyScale() const;
    void SetPosition(vec3 position);
    void SetRotation(quat rotation);
    vec3 EulerAngles() const { return QuatToEuler(Rotation()); }
    void SetEulerAngles(vec3 degrees) { SetRotation(EulerToQuat(degrees)); }
    void SetPositionAndRotation(vec3 position, quat rotation);

    vec3 Forward() const { return Rotation() * vec3(0, 0, 1); }
    vec3 Right() const { return Rotation() * vec3(1, 0, 0); }
    vec3 Up() const { return Rotation() * vec3(0, 1, 0); }

    const mat4& LocalToWorld() const;
    mat4 WorldToLocal() const { return glm::inverse(LocalToWorld()); }
    vec3 TransformPoint(vec3 local) const { return vec3(LocalToWorld() * vec4(local, 1)); }
    vec3 InverseTransformPoint(vec3 world) const { return vec3(WorldToLocal() * vec4(world, 1)); }
    vec3 TransformDirection(vec3 local) const { return Rotation() * local; }

    void LookAt(vec3 target, vec3 up = vec3(0, 1, 0));

    /// Differs from every value read before once this transform or an ancestor changed; renderers compare it to skip
    /// work. Changes that nobody looked at in between share one bump.
    std::uint64_t Version() const;

    /// Followers hear of every bump of the version and every change of the object's layer, until they stop following.
    /// A follower that was told is told again only after the version was read: it reads it when it catches up.
    void AddFollower(ITransformFollower& follower);
    void RemoveFollower(ITransformFollower& follower);

private:
    friend class CObject;
    void MarkDirty();
    void TellFollowers();
    /// Something looked at this transform's version or world values: the next change must reach it again.
    void MarkSeen() const;
    const CTransform* Parent() const;
    /// This transform with its world values up to date.
    const CTransform& World() const;

    CObject& _object;
    vec3 _localPosition{0};
    quat _localRotation{1, 0, 0, 0};
    vec3 _localScale{1};
    mutable mat4 _localToWorld{1};
    mutable quat _rotation{1, 0, 0, 0};
    mutable vec3 _lossyScale{1};
    mutable bool _dirty = true;
    /// Changed since anyone looked, with the version bumped and the followers told. It holds for every descendant of
    /// a transform it holds for, so a change above stops walking down where it meets one.
    mutable bool _unseen = false;
    std::uint64_t _version = 1;
    std::vector<ITransformFollower*> _followers;
};

} // namespace Platform
