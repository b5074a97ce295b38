#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/math/Math.h"
#include "platform/scene/Component.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "game/camera/CameraOrbitalFollow.h"

namespace OrvaneEngine
{
class IEventBus;
}

namespace Morvik
{

class CCameraOrbitalFollow;
struct CArmoryBackWeaponsPartSignal;
struct CArmoryContentVisibleChangedSignal;
struct CArmoryLoadWeaponSignal;
struct CArmoryWeaponPartSelectedSignal;
struct CDragUpdateSignal;
struct CPinchEndSignal;
struct CPinchStartSignal;
struct CTouchInputEndSignal;
struct CTouchInputStartSignal;

/// Turns an orbit of the viewer with the player's finger: a drag turns it at once and leaves it spinning on,
/// slowing every frame. The vertical turn stays within the orbit's range.
class CArmoryCameraRotator final : public Platform::CComponent, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    void Inject(OrvaneEngine::IEventBus& eventBus) { _eventBus = &eventBus; }
    void Initialize() override;

    /// Back to where the orbit stood when the scene began, at rest.
    void ResetView();
    Platform::vec2 InertiaVelocity() const { return _inertiaVelocity; }

protected:
    void Awake() override;
    void Update() override;

private:
    void OnContentVisibleChanged(const CArmoryContentVisibleChangedSignal& signal);
    void OnWeaponPartSelected(const CArmoryWeaponPartSelectedSignal& signal);
    void OnBackWeaponsPart(const CArmoryBackWeaponsPartSignal& signal);
    void OnLoadWeapon(const CArmoryLoadWeaponSignal& signal);
    void OnPinchStart(const CPinchStartSignal& signal);
    void OnPinchEnd(const CPinchEndSignal& signal);
    void OnDragUpdate(const CDragUpdateSignal& signal);
    void OnTouchStart(const CTouchInputStartSignal& signal);
    void OnTouchEnd(const CTouchInputEndSignal& signal);
    void ApplyVelocity(Platform::vec2 velocity);

    Platform::CRef<CCameraOrbitalFollow> _orbitalFollow;
    float _sensitivity = 1;
    float _inertiaDamping = 0.92f;
    bool _isWeaponPart = false;

    float _startHorizontalAxis = 0;
    float _startVerticalAxis = 0;
    Platform::vec2 _inertiaVelocity{0};
    Platform::vec2 _movementDelta{0};
    bool _isPinching = false;
    bool _isDragging = false;
    bool _isActive = false;
    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;

    AUTHORED_FIELDS(CArmoryCameraRotator, _orbitalFollow, _sensitivity, _inertiaDamping, _isWeaponPart)
};

} // namespace Morvik
