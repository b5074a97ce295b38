#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/scene/Component.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "game/camera/VirtualCamera.h"

namespace OrvaneEngine
{
class IEventBus;
}

namespace Morvik
{

class CVirtualCamera;
struct CArmoryLoadWeaponSignal;
struct CPinchUpdateSignal;

/// Pinch (or the wheel) narrows and widens a viewer camera's lens within its bounds, easing towards the aim; a new
/// weapon starts at the first lens again.
class CArmoryCameraZoom final : public Platform::CComponent, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    void Inject(OrvaneEngine::IEventBus& eventBus) { _eventBus = &eventBus; }
    void Initialize() override;

    float TargetZoom() const { return _targetZoom; }

protected:
    void Awake() override;
    void Update() override;

private:
    void OnPinchUpdate(const CPinchUpdateSignal& signal);
    void OnLoadWeapon(const CArmoryLoadWeaponSignal& signal);

    Platform::COptionalRef<CVirtualCamera> _camera;
    float _minZoom = 20;
    float _maxZoom = 45;
    float _sensitivity = 8;

    float _defaultZoom = 0;
    float _targetZoom = 0;
    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;

    AUTHORED_FIELDS(CArmoryCameraZoom, _camera, _minZoom, _maxZoom, _sensitivity)
};

} // namespace Morvik
