#pragma once

#include "game/bullettime/BulletTimeController.h"

namespace Platform
{
class CCamera;
class CCollider;
class CTransform;
} // namespace Platform

namespace Morvik
{

class CCameraBrain;
class CVirtualCamera;

/// The kill camera's two virtual cameras (the bullet camera riding the rig, the hit camera watching the target) and
/// the camera that renders them.
class CBulletTimeCamera final
{
public:
    CBulletTimeCamera(CCameraBrain& brain, CVirtualCamera& bulletCamera, CVirtualCamera& hitCamera, Platform::CCamera& bulletTimeCamera,
                      Platform::CTransform& defaultTransform);

    void Setup(const SBulletTimeOffsetCameraData& data) { _data = data; }
    void SetActiveBulletCamera(bool active);
    /// The bullet camera tracks the rig; the hit camera is off.
    void Reset();
    /// Cuts or blends to the hit camera, watching the target from the shooter's side: the whole of its body (its hit
    /// zones), which may fall toward the camera, seen past the scenery and kept clear of.
    void ChangeTrackingTarget(Platform::CTransform& target, Platform::vec3 start,
                              std::vector<Platform::CRef<Platform::CCollider>> body = {});
    void SetFarClipPlane(float farClip);

    Platform::CCamera& RenderCamera() const { return _bulletTimeCamera; }
    const CVirtualCamera& HitCamera() const { return _hitCamera; }

private:
    CCameraBrain& _brain;
    CVirtualCamera& _bulletCamera;
    CVirtualCamera& _hitCamera;
    Platform::CCamera& _bulletTimeCamera;
    Platform::CTransform& _defaultTransform;
    SBulletTimeOffsetCameraData _data;
};

} // namespace Morvik
