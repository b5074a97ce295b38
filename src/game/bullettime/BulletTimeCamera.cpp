#include "game/bullettime/BulletTimeCamera.h"

#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/scene/Object.h"
#include "platform/scene/Transform.h"
#include "game/camera/VirtualCamera.h"
#include "game/world/Layer.h"

namespace Morvik
{

namespace
{
constexpr float HitCameraBlendSeconds = 0.35f;
// Beyond the hit zones: the body's mesh, the rifle in its hands and the lens's near plane all fit in it.
constexpr float BodyClearance = 0.4f;
} // namespace

CBulletTimeCamera::CBulletTimeCamera(CCameraBrain& brain, CVirtualCamera& bulletCamera, CVirtualCamera& hitCamera,
                                     Platform::CCamera& bulletTimeCamera, Platform::CTransform& defaultTransform)
    : _brain(brain),
      _bulletCamera(bulletCamera),
      _hitCamera(hitCamera),
      _bulletTimeCamera(bulletTimeCamera),
      _defaultTransform(defaultTransform)
{
}

void CBulletTimeCamera::SetActiveBulletCamera(bool active)
{
    _bulletTimeCamera.Object().SetActive(active);
}

void CBulletTimeCamera::Reset()
{
    _bulletCamera.SetTrackingTarget(&_defaultTransform);
    _bulletCamera.SetFollowTarget(&_defaultTransform);
    _hitCamera.SetEnabled(false);
    _hitCamera.SetFollowTarget(&_defaultTransform);
    _hitCamera.SetTrackingTarget(&_defaultTransform);
    _hitCamera.SetFramedBody({}, 0);
}

void CBulletTimeCamera::ChangeTrackingTarget(Platform::CTransform& target, Platform::vec3 start,
                                             std::vector<Platform::CRef<Platform::CCollider>> body)
{
    // The level, vehicles and their wrecks hide the lens; characters and bodies do not.
    const Platform::LayerMask occluders =
        CLayerMask::Environment() | CLayerMask::Of(CLayer::GameEntity) | CLayerMask::Of(CLayer::IgnoreRaycast);
    _hitCamera.SetFramedBody(std::move(body), BodyClearance, occluders);
    _hitCamera.SetFollowTarget(&target);
    _hitCamera.SetTrackingTarget(&target);
    // A drone is fast and small: cut in hard rather than drift toward it.
    _brain.SetDefaultBlend(_data.BulletTimeType == EBulletTimeType::Drone ? ECameraBlendStyle::HardOut : ECameraBlendStyle::EaseInOut,
                           HitCameraBlendSeconds);
    const Platform::vec3 toShooter = start - target.Position();
    const float length = glm::length(toShooter);
    _hitCamera.SetFollowOffset(length > 1e-5f ? toShooter / length * _data.RadiusCameraFollowOffset : Platform::vec3(0));
    _hitCamera.SetEnabled(false);
    _hitCamera.SetEnabled(true);
}

void CBulletTimeCamera::SetFarClipPlane(float farClip)
{
    _bulletTimeCamera.SetClipPlanes(_bulletTimeCamera.NearClip(), farClip);
    _bulletCamera.SetFarClipPlane(farClip);
    _hitCamera.SetFarClipPlane(farClip);
}

} // namespace Morvik
