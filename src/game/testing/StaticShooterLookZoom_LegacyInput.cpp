/*
 * Turns mouse movement into a yaw and a pitch, and the wheel into a field of view that the camera
 * eases towards. Start fills in missing references and reads the starting values; from then on the
 * stored angles are the source, and Look overwrites the rotation from them. Update does this work
 * only while it has both a camera and an input system.
 */
#include "game/testing/StaticShooterLookZoom_LegacyInput.h"

#include "platform/content/Template.h"
#include "platform/core/tasks/Scheduler.h"
#include "platform/input/InputSystem.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderRegistry.h"
#include "platform/scene/Object.h"
#include "game/world/player/PlayerRotation.h"

#include <algorithm>
#include <cmath>

namespace Morvik
{

namespace Detail
{
/// The camera that draws to the screen beneath all others.
Platform::CCamera* MainCamera()
{
    Platform::CCamera* main = nullptr;
    for (Platform::CCamera* camera : Platform::CEnabledComponents<Platform::CCamera>::All())
    {
        // A camera with a target does not draw to the screen. The strict comparison keeps the
        // first camera met at equal depth: of depths 0, -1 and -1 the second wins.
        if (!camera->Target() && (!main || camera->Depth() < main->Depth()))
        {
            main = camera;
        }
    }
    return main;
}
} // namespace Detail

void StaticShooterLookZoom_LegacyInput::Reset()
{
    _yawTransform = Platform::CRef<Platform::CObject>(Object());
    _pitchTransform = Platform::CRef<Platform::CObject>(Object());
    Platform::CCamera* main = Detail::MainCamera();
    _targetCamera = main ? Platform::CRef<Platform::CCamera>(*main) : Platform::CRef<Platform::CCamera>();
}

Platform::CTransform& StaticShooterLookZoom_LegacyInput::YawTransform() const
{
    return _yawTransform ? _yawTransform->Transform() : Object().Transform();
}

Platform::CTransform& StaticShooterLookZoom_LegacyInput::PitchTransform() const
{
    return _pitchTransform ? _pitchTransform->Transform() : YawTransform();
}

Platform::CCamera* StaticShooterLookZoom_LegacyInput::Camera() const
{
    return _targetCamera ? &*_targetCamera : nullptr;
}

void StaticShooterLookZoom_LegacyInput::Start()
{
    if (!_yawTransform)
    {
        _yawTransform = Platform::CRef<Platform::CObject>(Object());
    }
    // The yaw reference is settled first, because a missing pitch reference copies it; both then
    // share one object.
    if (!_pitchTransform)
    {
        _pitchTransform = _yawTransform;
    }
    if (!_targetCamera)
    {
        if (Platform::CCamera* main = Detail::MainCamera())
        {
            _targetCamera = Platform::CRef<Platform::CCamera>(*main);
        }
    }
    _yaw = YawTransform().EulerAngles().y;
    const float pitch = PitchTransform().LocalEulerAngles().x;
    // Brings the angle into the signed range of the pitch limits: 350 becomes -10. Left at 350,
    // the first Look would clamp it to _pitchMax.
    _pitch = pitch > 180 ? pitch - 360 : pitch;
    _targetFov = Camera() ? Camera()->FieldOfView() : 60.0f;
}

void StaticShooterLookZoom_LegacyInput::OnEnable()
{
    if (_lockCursor && _input)
    {
        _input->SetCursorLocked(true);
    }
}

void StaticShooterLookZoom_LegacyInput::OnDisable()
{
    if (_lockCursor && _input)
    {
        _input->SetCursorLocked(false);
    }
}

void StaticShooterLookZoom_LegacyInput::Update()
{
    Platform::CCamera* camera = Camera();
    if (!camera || !_input)
    {
        return;
    }
    if (!_requireRightMouseButton || _input->IsSecondaryButtonHeld())
    {
        Look(_input->MouseAxis());
    }
    // Zooming does not depend on the right button, and the easing below runs on without new scroll
    // until the target is reached.
    Zoom(_input->ScrollAxis());
    // _fovVelocity carries the easing speed from one frame to the next.
    camera->SetFieldOfView(CPlayerRotation::SmoothDamp(camera->FieldOfView(), _targetFov, _fovVelocity, _zoomSmoothTime,
                                                       Platform::CScheduler::Current().DeltaTime()));
}

void StaticShooterLookZoom_LegacyInput::Look(Platform::vec2 mouse)
{
    _yaw += mouse.x * _sensitivity;
    // Without inversion a positive mouse.y lowers the pitch: at sensitivity 3, a movement of 2
    // takes 10 to 4.
    _pitch += (_invertY ? mouse.y : -mouse.y) * _sensitivity;
    _pitch = std::clamp(_pitch, _pitchMin, _pitchMax);
    Platform::CTransform& yaw = YawTransform();
    Platform::CTransform& pitch = PitchTransform();
    // With one shared transform both angles must go into a single write, since a second write
    // would replace the first.
    if (&yaw == &pitch)
    {
        yaw.SetLocalEulerAngles({_pitch, _yaw, 0});
        return;
    }
    yaw.SetEulerAngles({0, _yaw, 0});
    pitch.SetLocalEulerAngles({_pitch, 0, 0});
}

void StaticShooterLookZoom_LegacyInput::Zoom(float scroll)
{
    if (std::abs(scroll) > 1e-4f)
    {
        // Scrolling up narrows the view: at speed 20, a scroll of 0.1 takes 60 to 40, and 1 would
        // give -140, held at _fovMin.
        _targetFov = std::clamp(_targetFov - scroll * _zoomSpeed * 10, _fovMin, _fovMax);
    }
}

REGISTER_COMPONENT(StaticShooterLookZoom_LegacyInput);

} // namespace Morvik
