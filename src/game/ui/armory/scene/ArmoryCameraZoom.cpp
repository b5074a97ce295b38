/*
 * Eases a virtual camera's field of view towards a target that pinches move within bounds. Awake
 * records the starting field of view, and a weapon load puts both the lens and the target back to
 * it.
 */
#include "game/ui/armory/scene/ArmoryCameraZoom.h"

#include "platform/content/Template.h"
#include "platform/core/tasks/Scheduler.h"
#include "platform/scene/Object.h"
#include "engine/events/EventBus.h"
#include "game/camera/VirtualCamera.h"
#include "game/messages/economy/ArmorySignals.h"
#include "game/messages/gameplay/InputSignals.h"

#include <algorithm>

namespace Morvik
{

REGISTER_COMPONENT(CArmoryCameraZoom);

void CArmoryCameraZoom::Awake()
{
    if (!_camera)
    {
        _camera = Object().RequireComponent<CVirtualCamera>();
    }
    _defaultZoom = _camera->FieldOfView();
    _targetZoom = _defaultZoom;
}

void CArmoryCameraZoom::Initialize()
{
    _eventBus->Subscribe(this, &CArmoryCameraZoom::OnPinchUpdate);
    _eventBus->Subscribe(this, &CArmoryCameraZoom::OnLoadWeapon);
}

void CArmoryCameraZoom::OnPinchUpdate(const CPinchUpdateSignal& signal)
{
    // A spreading pinch (a positive delta) narrows the lens: the weapon comes closer.
    float zoom = _targetZoom - 10.0f * signal.Delta;
    // The target itself is bounded, so pinching past a limit doesn't pile up: from 30, a delta of
    // 2 asks for 10 and stops at 20.
    zoom = std::max(zoom, _minZoom);
    zoom = std::min(zoom, _maxZoom);
    _targetZoom = zoom;
}

void CArmoryCameraZoom::OnLoadWeapon(const CArmoryLoadWeaponSignal&)
{
    // Set directly as well, so the lens jumps to the default instead of easing there.
    _camera->SetFieldOfView(_defaultZoom);
    _targetZoom = _defaultZoom;
}

void CArmoryCameraZoom::Update()
{
    const float deltaTime = Platform::CScheduler::Current().DeltaTime();
    const float fieldOfView = _camera->FieldOfView();
    // At sensitivity 8 a frame of 0.025 seconds closes a fifth of the gap. The clamp stops frames
    // longer than 0.125 seconds from overshooting.
    _camera->SetFieldOfView(fieldOfView + (_targetZoom - fieldOfView) * std::clamp(deltaTime * _sensitivity, 0.0f, 1.0f));
}

} // namespace Morvik
