/*
 * Switches between close-up cameras, one for each weapon part. TargetTo raises the chosen camera's
 * priority and lowers the former one's, SetActive(false) gives the close-up up, and
 * RefreshWeaponModel aims the cameras at a new model's anchors.
 */
#include "game/ui/armory/scene/WeaponCameraParts.h"

#include "platform/content/Template.h"
#include "platform/scene/Object.h"
#include "game/camera/CameraOrbitalFollow.h"
#include "game/camera/VirtualCamera.h"
#include "game/ui/armory/scene/ArmoryWeaponModel.h"

namespace Morvik
{

REGISTER_COMPONENT(CWeaponCameraParts);

void CWeaponCameraParts::Awake()
{
    using ServerData::EWeaponPartType;
    for (EWeaponPartType part : {EWeaponPartType::Ammo, EWeaponPartType::Body, EWeaponPartType::Stock, EWeaponPartType::Scope,
                                 EWeaponPartType::Barrel, EWeaponPartType::Magazine})
    {
        _partCamerasMap[part] = _partCameras.Get(part);
    }
}

void CWeaponCameraParts::TargetTo(ServerData::EWeaponPartType partType)
{
    _isActive = true;
    // The former camera drops to 0 first, so only one part camera holds priority 1. Choosing the
    // same part again lowers and raises the same camera.
    if (_activeCamera)
    {
        _activeCamera->SetPriority(0);
        _activeCamera->SetEnabled(true);
    }
    _activeCamera = _partCameras.Get(partType);
    _activeCamera->SetPriority(1);
    // Of cameras of one priority the brain shows the one enabled last; the orbit keeps its priority.
    _activeCamera->SetEnabled(false);
    _activeCamera->SetEnabled(true);
}

void CWeaponCameraParts::SetActive(bool active)
{
    _isActive = active;
    // Switching on picks no camera; that is left to TargetTo.
    if (!active && _activeCamera)
    {
        _activeCamera->SetPriority(0);
        _activeCamera = nullptr;
    }
}

void CWeaponCameraParts::RefreshWeaponModel(const CArmoryWeaponModel& model)
{
    for (const auto& [part, camera] : _partCamerasMap)
    {
        const Platform::CRef<Platform::CObject> anchor = model.GetPartTransform(part);
        // A camera with an orbit component is aimed through it, any other through its follow and
        // tracking targets. A missing anchor is passed on as empty, which replaces the target on
        // the former model.
        if (auto* orbit = camera->Object().GetComponent<CCameraOrbitalFollow>())
        {
            orbit->SetTarget(anchor);
        }
        else
        {
            Platform::CTransform* target = anchor ? &anchor->Transform() : nullptr;
            camera->SetFollowTarget(target);
            camera->SetTrackingTarget(target);
        }
    }
}

} // namespace Morvik
