#include "platform/scene/Transform.h"

#include "platform/scene/Object.h"

#include <algorithm>

namespace Platform
{

namespace
{

/// A translation times a rotation times a scale, laid out at once rather than multiplied: the same values.
mat4 TranslationRotationScale(vec3 position, quat rotation, vec3 scale)
{
    const glm::mat3 turn = glm::mat3_cast(rotation);
    mat4 matrix;
    matrix[0] = vec4(turn[0] * scale.x, 0);
    matrix[1] = vec4(turn[1] * scale.y, 0);
    matrix[2] = vec4(turn[2] * scale.z, 0);
    matrix[3] = vec4(position, 1);
    return matrix;
}

/// The product of two such matrices, without the terms that their bottom row (0, 0, 0, 1) makes zero.
mat4 AffineProduct(const mat4& parent, const mat4& local)
{
    mat4 matrix;
    for (int column = 0; column < 3; ++column)
    {
        matrix[column] = parent[0] * local[column][0] + parent[1] * local[column][1] + parent[2] * local[column][2];
    }
    matrix[3] = parent[0] * local[3][0] + parent[1] * local[3][1] + parent[2] * local[3][2] + parent[3];
    return matrix;
}

} // namespace

// Setting what a transform already holds changes nothing: many parts place their object every frame, and dirtying
// a whole tree for that would make every renderer and collider under it do its work again.

void CTransform::SetLocalPosition(vec3 position)
{
    if (position == _localPosition)
    {
        return;
    }
    _localPosition = position;
    MarkDirty();
}

void CTransform::SetLocalRotation(quat rotation)
{
    rotation = glm::normalize(rotation);
    if (rotation == _localRotation)
    {
        return;
    }
    _localRotation = rotation;
    MarkDirty();
}

void CTransform::SetLocalScale(vec3 scale)
{
    if (scale == _localScale)
    {
        return;
    }
    _localScale = scale;
    MarkDirty();
}

const CTransform& CTransform::World() const
{
    if (_dirty)
    {
        mat4 local = TranslationRotationScale(_localPosition, _localRotation, _localScale);
        if (const CTransform* parent = Parent())
        {
            const CTransform& above = parent->World();
            _localToWorld = AffineProduct(above._localToWorld, local);
            _rotation = above._rotation * _localRotation;
            _lossyScale = above._lossyScale * _localScale;
        }
        else
        {
            _localToWorld = local;
            _rotation = _localRotation;
            _lossyScale = _localScale;
        }
        _dirty = false;
        _unseen = false;
    }
    return *this;
}

const mat4& CTransform::LocalToWorld() const
{
    return World()._localToWorld;
}

vec3 CTransform::Position() const
{
    return vec3(LocalToWorld()[3]);
}

quat CTransform::Rotation() const
{
    return World()._rotation;
}

vec3 CTransform::LossyScale() const
{
    return World()._lossyScale;
}

void CTransform::SetPosition(vec3 position)
{
    const CObject* parent = _object.Parent();
    SetLocalPosition(parent ? parent->Transform().InverseTransformPoint(position) : position);
}

void CTransform::SetRotation(quat rotation)
{
    const CObject* parent = _object.Parent();
    SetLocalRotation(parent ? glm::inverse(parent->Transform().Rotation()) * rotation : rotation);
}

void CTransform::SetPositionAndRotation(vec3 position, quat rotation)
{
    SetPosition(position);
    SetRotation(rotation);
}

void CTransform::LookAt(vec3 target, vec3 up)
{
    vec3 direction = target - Position();
    if (glm::length(direction) < 1e-6f)
    {
        return;
    }
    SetRotation(glm::quatLookAtLH(glm::normalize(direction), up));
}

std::uint64_t CTransform::Version() const
{
    MarkSeen();
    return _version;
}

void CTransform::MarkSeen() const
{
    // Every ancestor of an unseen transform that is unseen itself would skip it on its next change; above the first
    // seen one, none is unseen.
    for (const CTransform* transform = this; transform && transform->_unseen; transform = transform->Parent())
    {
        transform->_unseen = false;
    }
}

const CTransform* CTransform::Parent() const
{
    const CObject* parent = _object.Parent();
    return parent ? &parent->Transform() : nullptr;
}

void CTransform::AddFollower(ITransformFollower& follower)
{
    MarkSeen();
    if (std::find(_followers.begin(), _followers.end(), &follower) == _followers.end())
    {
        _followers.push_back(&follower);
    }
}

void CTransform::RemoveFollower(ITransformFollower& follower)
{
    std::erase(_followers, &follower);
}

void CTransform::TellFollowers()
{
    for (ITransformFollower* follower : _followers)
    {
        follower->OnFollowedChanged();
    }
}

void CTransform::MarkDirty()
{
    // Already changed and not looked at since: its version moved, its followers were told, and all below it too.
    if (_unseen)
    {
        return;
    }
    _dirty = true;
    _unseen = true;
    ++_version;
    TellFollowers();
    for (std::size_t i = 0; i < _object.ChildCount(); ++i)
    {
        _object.Child(i).Transform().MarkDirty();
    }
}

} // namespace Platform
