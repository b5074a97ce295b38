/*
 * Turns drags into movement of one orbit and keeps it moving after the finger lifts. A drag moves
 * the orbit directly and stores a velocity; once the touch has ended, Update applies that velocity
 * and damps it every frame until it is small enough to drop. A new touch clears the velocity, and
 * ResetView restores the axes that Awake recorded. Visibility and pinching hold back new drags
 * only, so a spin already under way carries on.
 */
#include "game/ui/armory/scene/ArmoryCameraRotator.h"

#include "platform/content/Template.h"
#include "platform/core/tasks/Scheduler.h"
#include "engine/events/EventBus.h"
#include "game/camera/CameraOrbitalFollow.h"
#include "game/messages/economy/ArmorySignals.h"
#include "game/messages/gameplay/InputSignals.h"

#include <algorithm>
#include <cmath>

namespace Morvik
{

REGISTER_COMPONENT(CArmoryCameraRotator);

void CArmoryCameraRotator::Awake()
{
    // The orbit has to be authored, as it is used here with no lookup to fall back on.
    _startHorizontalAxis = _orbitalFollow->HorizontalValue();
    _startVerticalAxis = _orbitalFollow->VerticalValue();
}

void CArmoryCameraRotator::Initialize()
{
    _eventBus->Subscribe(this, &CArmoryCameraRotator::OnContentVisibleChanged);
    _eventBus->Subscribe(this, &CArmoryCameraRotator::OnWeaponPartSelected);
    _eventBus->Subscribe(this, &CArmoryCameraRotator::OnBackWeaponsPart);
    _eventBus->Subscribe(this, &CArmoryCameraRotator::OnLoadWeapon);
    _eventBus->Subscribe(this, &CArmoryCameraRotator::OnPinchStart);
    _eventBus->Subscribe(this, &CArmoryCameraRotator::OnPinchEnd);
    _eventBus->Subscribe(this, &CArmoryCameraRotator::OnDragUpdate);
    _eventBus->Subscribe(this, &CArmoryCameraRotator::OnTouchStart);
    _eventBus->Subscribe(this, &CArmoryCameraRotator::OnTouchEnd);
}

void CArmoryCameraRotator::ResetView()
{
    // Left in place, the velocity would carry the orbit away from the restored axes on the next
    // update.
    _inertiaVelocity = Platform::vec2(0);
    _movementDelta = Platform::vec2(0);
    _isDragging = false;
    _orbitalFollow->SetHorizontalValue(_startHorizontalAxis);
    _orbitalFollow->SetVerticalValue(_startVerticalAxis);
}

void CArmoryCameraRotator::OnContentVisibleChanged(const CArmoryContentVisibleChangedSignal& signal)
{
    _isActive = signal.IsVisible;
}

void CArmoryCameraRotator::OnWeaponPartSelected(const CArmoryWeaponPartSelectedSignal&)
{
    // Only a close-up's orbit resets here; one without the flag resets when a weapon is about to
    // load instead.
    if (_isWeaponPart)
    {
        ResetView();
    }
}

void CArmoryCameraRotator::OnBackWeaponsPart(const CArmoryBackWeaponsPartSignal&)
{
    ResetView();
}

void CArmoryCameraRotator::OnLoadWeapon(const CArmoryLoadWeaponSignal&)
{
    if (!_isWeaponPart)
    {
        ResetView();
    }
}

void CArmoryCameraRotator::OnPinchStart(const CPinchStartSignal&)
{
    _isPinching = true;
}

void CArmoryCameraRotator::OnPinchEnd(const CPinchEndSignal&)
{
    _isPinching = false;
}

void CArmoryCameraRotator::OnTouchStart(const CTouchInputStartSignal&)
{
    _inertiaVelocity = Platform::vec2(0);
    _movementDelta = Platform::vec2(0);
    _isDragging = true;
}

void CArmoryCameraRotator::OnTouchEnd(const CTouchInputEndSignal&)
{
    _isDragging = false;
}

void CArmoryCameraRotator::OnDragUpdate(const CDragUpdateSignal& signal)
{
    // A pinch moves the fingers too, so drags that arrive during one are ignored.
    if (!_isActive || _isPinching)
    {
        return;
    }
    _movementDelta = signal.MovementDelta;
    // At the default sensitivity k is 0.02. A delta of 10 in x moves the orbit by 0.2 and sets a
    // speed of 72 a second; a delta of 10 in y sets -36.
    const float k = _sensitivity * 0.02f;
    _orbitalFollow->SetHorizontalValue(_orbitalFollow->HorizontalValue() + k * signal.MovementDelta.x);
    _inertiaVelocity = Platform::vec2(k * signal.MovementDelta.x * 360.0f, k * signal.MovementDelta.y * -180.0f);
    // Needed during the drag itself, since Update does nothing while the finger is down.
    ApplyVelocity(_inertiaVelocity);
}

void CArmoryCameraRotator::ApplyVelocity(Platform::vec2 velocity)
{
    const float deltaTime = Platform::CScheduler::Current().DeltaTime();
    _orbitalFollow->SetHorizontalValue(_orbitalFollow->HorizontalValue() + velocity.x * deltaTime);
    // Only the vertical value is held to the orbit's range; the horizontal one is passed on
    // unbounded.
    float vertical = _orbitalFollow->VerticalValue() + velocity.y * deltaTime;
    vertical = std::max(vertical, _orbitalFollow->VerticalMin());
    vertical = std::min(vertical, _orbitalFollow->VerticalMax());
    _orbitalFollow->SetVerticalValue(vertical);
}

void CArmoryCameraRotator::Update()
{
    if (_isDragging)
    {
        return;
    }
    if (glm::dot(_inertiaVelocity, _inertiaVelocity) < 1e-10f)
    {
        return;
    }
    ApplyVelocity(_inertiaVelocity);
    // Damping counts frames, not seconds: at 0.92 a speed of 72 falls to about 66 after one frame
    // and 31 after ten.
    _inertiaVelocity *= _inertiaDamping;
    // Both axes have to be slow before the spin ends. From 72 on one axis that takes 79 frames at
    // the default damping.
    if (std::abs(_inertiaVelocity.x) < 0.1f && std::abs(_inertiaVelocity.y) < 0.1f)
    {
        _inertiaVelocity = Platform::vec2(0);
    }
}

} // namespace Morvik
