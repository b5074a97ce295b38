#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/scene/Component.h"
#include "engine/configs/SerializableDictionary.h"
#include "data/weapons/EWeaponPartType.h"
#include "game/camera/VirtualCamera.h"

#include <map>

namespace Morvik
{

class CArmoryWeaponModel;
class CCameraOrbitalFollow;
class CVirtualCamera;

/// The close-up cameras of the viewer, one for each part of the weapon: each circles its part's anchor on the model
/// shown, and the one of the part chosen on the parts panel goes live.
class CWeaponCameraParts final : public Platform::CComponent
{
public:
    /// Makes the part's camera the live close-up.
    void TargetTo(ServerData::EWeaponPartType partType);
    /// Off: the live close-up, if any, steps back.
    void SetActive(bool active);
    /// Every part camera circles its part on this model.
    void RefreshWeaponModel(const CArmoryWeaponModel& model);
    bool IsActive() const { return _isActive; }
    CVirtualCamera* ActiveCamera() const { return _activeCamera.Get(); }

protected:
    void Awake() override;

private:
    OrvaneEngine::CSerializableDictionary<ServerData::EWeaponPartType, Platform::CRef<CVirtualCamera>> _partCameras;

    std::map<ServerData::EWeaponPartType, Platform::CRef<CVirtualCamera>> _partCamerasMap;
    Platform::CRef<CVirtualCamera> _activeCamera;
    bool _isActive = false;

    AUTHORED_FIELDS(CWeaponCameraParts, _partCameras)
};

} // namespace Morvik
