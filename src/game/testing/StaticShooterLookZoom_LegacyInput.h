#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/scene/Component.h"

namespace Platform
{
class CCamera;
class CInputSystem;
class CTransform;
} // namespace Platform

namespace Morvik
{

/// A desktop testing aid for a scene with a fixed shooter camera: the mouse turns the view (while the right button is
/// held, unless that is switched off) and the wheel zooms it.
class StaticShooterLookZoom_LegacyInput final : public Platform::CComponent
{
public:
    void Inject(Platform::CInputSystem* inputSystem) { _input = inputSystem; }

    /// Both transforms become this object's own and the camera the main one, as when the component is first added.
    void Reset();

    float Yaw() const { return _yaw; }
    float Pitch() const { return _pitch; }
    float TargetFov() const { return _targetFov; }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    Platform::CTransform& YawTransform() const;
    Platform::CTransform& PitchTransform() const;
    Platform::CCamera* Camera() const;
    void Look(Platform::vec2 mouse);
    void Zoom(float scroll);

    Platform::CServiceRef<Platform::CInputSystem> _input;

    Platform::COptionalRef<Platform::CObject> _yawTransform;
    Platform::COptionalRef<Platform::CObject> _pitchTransform;
    Platform::COptionalRef<Platform::CCamera> _targetCamera;
    bool _requireRightMouseButton = true;
    float _sensitivity = 3;
    float _pitchMin = -75;
    float _pitchMax = 75;
    bool _invertY = false;
    bool _lockCursor = true;
    float _fovMin = 15;
    float _fovMax = 60;
    float _zoomSpeed = 20;
    float _zoomSmoothTime = 0.08f;

    float _yaw = 0;
    float _pitch = 0;
    float _targetFov = 60;
    float _fovVelocity = 0;

    AUTHORED_FIELDS(StaticShooterLookZoom_LegacyInput, _yawTransform, _pitchTransform, _targetCamera, _requireRightMouseButton,
                    _sensitivity, _pitchMin, _pitchMax, _invertY, _lockCursor, _fovMin, _fovMax, _zoomSpeed, _zoomSmoothTime)
};

} // namespace Morvik
