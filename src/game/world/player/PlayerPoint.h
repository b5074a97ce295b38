#pragma once

#include "platform/content/Fields.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"

namespace Morvik
{

/// Where the player stands in a mission scene, which way they look at the start, and how far they may turn.
class CPlayerPoint final : public Platform::CComponent
{
public:
    Platform::CTransform& InitialRotationTransform() const;
    /// Degrees the yaw may turn either way.
    float RangeRotationXAngle() const { return _rangeRotationXAngle; }
    /// Degrees the pitch may turn either way.
    float RangeRotationYAngle() const { return _rangeRotationYAngle; }
    bool UseParentOverride() const { return _useParentOverride; }

    /// Whether a world position lies within `maxAngle` degrees of every direction the player may look in: actors
    /// must, so that none is ever behind the player (a content check).
    bool IsWithinLookRange(Platform::vec3 position, float maxAngle = 90.0f) const;

private:
    Platform::COptionalRef<Platform::CObject> _initialRotationTransform;
    float _rangeRotationXAngle = 45.0f;
    float _rangeRotationYAngle = 60.0f;
    bool _useParentOverride = false;
    Platform::vec4 _gizmoColor{0, 1, 0, 1};

    AUTHORED_FIELDS(CPlayerPoint, _initialRotationTransform, _rangeRotationXAngle, _rangeRotationYAngle, _useParentOverride, _gizmoColor)
};

} // namespace Morvik
