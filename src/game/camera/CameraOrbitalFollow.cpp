#include "game/camera/CameraOrbitalFollow.h"

#include "platform/content/Template.h"
#include "platform/scene/Object.h"
#include "platform/scene/Transform.h"
#include "game/camera/VirtualCamera.h"

namespace Morvik
{

REGISTER_COMPONENT(CCameraOrbitalFollow);

void CCameraOrbitalFollow::Awake()
{
    Apply();
}

void CCameraOrbitalFollow::Update()
{
    Apply();
}

void CCameraOrbitalFollow::LateUpdate()
{
    // Again after every update of the frame has turned the axes, so the brain finds the latest pose.
    Apply();
}

void CCameraOrbitalFollow::SetHorizontalValue(float degrees)
{
    _horizontalAxis._value = degrees;
    Apply();
}

void CCameraOrbitalFollow::SetVerticalValue(float degrees)
{
    _verticalAxis._value = degrees;
    Apply();
}

void CCameraOrbitalFollow::SetTarget(Platform::CRef<Platform::CObject> target)
{
    _target = std::move(target);
    Apply();
}

Platform::vec3 CCameraOrbitalFollow::Offset() const
{
    const float yaw = glm::radians(_horizontalAxis._value);
    const float pitch = glm::radians(_verticalAxis._value);
    // At zero on both axes the camera stands behind the target (towards -z) and looks along +z.
    return Platform::vec3(-std::sin(yaw) * std::cos(pitch), std::sin(pitch), -std::cos(yaw) * std::cos(pitch)) * _radius;
}

CVirtualCamera& CCameraOrbitalFollow::Camera()
{
    if (!_camera)
    {
        _camera = Object().RequireComponent<CVirtualCamera>();
    }
    return *_camera;
}

void CCameraOrbitalFollow::Apply()
{
    CVirtualCamera& camera = Camera();
    Platform::CTransform* target = _target ? &_target->Transform() : nullptr;
    camera.SetFollowTarget(target);
    camera.SetTrackingTarget(target);
    camera.SetFollowOffset(Offset());
}

} // namespace Morvik
