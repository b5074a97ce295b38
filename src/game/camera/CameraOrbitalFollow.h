#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/math/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"

namespace Platform
{
class CObject;
}

namespace Morvik
{

class CVirtualCamera;

/// One axis of an orbit: its value in degrees and, for the vertical one, the range it is kept in.
struct SOrbitAxis
{
    float _value = 0;
    float _min = -180;
    float _max = 180;

    AUTHORED_FIELDS(SOrbitAxis, _value, _min, _max)
};

/// Stands its virtual camera on a sphere around a target, looking at it: the horizontal axis turns about the
/// target's up, the vertical one raises the camera over it. The target may go (a model that is replaced); the camera
/// then keeps its own pose until it has another.
class CCameraOrbitalFollow final : public Platform::CComponent
{
public:
    float HorizontalValue() const { return _horizontalAxis._value; }
    void SetHorizontalValue(float degrees);
    float VerticalValue() const { return _verticalAxis._value; }
    void SetVerticalValue(float degrees);
    float VerticalMin() const { return _verticalAxis._min; }
    float VerticalMax() const { return _verticalAxis._max; }
    float Radius() const { return _radius; }

    void SetTarget(Platform::CRef<Platform::CObject> target);
    Platform::CRef<Platform::CObject> Target() const { return _target; }
    /// Where the camera stands from its target for the axes' values now.
    Platform::vec3 Offset() const;

protected:
    void Awake() override;
    void Update() override;
    void LateUpdate() override;

private:
    void Apply();
    CVirtualCamera& Camera();

    Platform::COptionalRef<Platform::CObject> _target;
    float _radius = 2;
    SOrbitAxis _horizontalAxis;
    SOrbitAxis _verticalAxis{0, -80, 80};

    Platform::CRef<CVirtualCamera> _camera;

    AUTHORED_FIELDS(CCameraOrbitalFollow, _target, _radius, _horizontalAxis, _verticalAxis)
};

} // namespace Morvik
