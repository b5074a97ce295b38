/*
 * Counts the time without input and, once it reaches the inactivity limit, turns the orbit
 * horizontally every frame while easing its vertical value back to the one read in Initialize.
 * Signals from the event bus set and clear a lock that Update checks before anything else. A touch
 * stops the turning and restarts the wait but leaves the lock as it is.
 */
#include "game/ui/armory/scene/ArmoryCameraAutoRotator.h"

#include "platform/content/Template.h"
#include "platform/core/tasks/Scheduler.h"
#include "platform/scene/Object.h"
#include "engine/events/EventBus.h"
#include "game/camera/CameraOrbitalFollow.h"
#include "game/messages/economy/ArmorySignals.h"
#include "game/messages/gameplay/InputSignals.h"
#include "game/messages/ui/UiSignals.h"
#include "game/ui/mainmenu/MainMenuHudTabId.h"

#include <algorithm>

namespace Morvik
{

REGISTER_COMPONENT(CArmoryCameraAutoRotator);

// An authored orbit is used if there is one; otherwise the first call requires it on the same
// object and keeps it.
CCameraOrbitalFollow& CArmoryCameraAutoRotator::Orbit()
{
    if (!_orbit)
    {
        _orbit = Object().RequireComponent<CCameraOrbitalFollow>();
    }
    return *_orbit;
}

void CArmoryCameraAutoRotator::Initialize()
{
    // Taken once here, so later returns ease to this height however far the player has tilted the
    // view.
    _initialVerticalValue = Orbit().VerticalValue();
    _eventBus->Subscribe(this, &CArmoryCameraAutoRotator::OnTouchStart);
    _eventBus->Subscribe(this, &CArmoryCameraAutoRotator::OnBackWeaponsPart);
    _eventBus->Subscribe(this, &CArmoryCameraAutoRotator::OnWeaponPanelChanged);
    _eventBus->Subscribe(this, &CArmoryCameraAutoRotator::OnTabSwitched);
    _eventBus->Subscribe(this, &CArmoryCameraAutoRotator::OnWeaponLoaded);
    Lock();
}

void CArmoryCameraAutoRotator::Lock()
{
    _timeSinceLastInput = 0;
    _isAutoOrbiting = false;
    _isLocked = true;
    _verticalReturnTimer = 0;
}

void CArmoryCameraAutoRotator::Unlock()
{
    // With the Armoury tab closed the lock stays on, so a loaded weapon or a back signal can't
    // start the turning there.
    if (!_isActiveParentTab)
    {
        return;
    }
    _timeSinceLastInput = 0;
    _isAutoOrbiting = false;
    _isLocked = false;
    _verticalReturnTimer = 0;
}

void CArmoryCameraAutoRotator::OnTabSwitched(const CMainMenuHudTabSwitchedSignal& signal)
{
    if (signal.OpenedTab == EMainMenuHudTabId::Armoury)
    {
        _isActiveParentTab = true;
        Unlock();
    }
    else if (signal.ClosedTab == EMainMenuHudTabId::Armoury)
    {
        _isActiveParentTab = false;
        Lock();
    }
}

void CArmoryCameraAutoRotator::OnWeaponLoaded(const CArmoryWeaponLoadedSignal&)
{
    // Lock stops a running turn even when Unlock returns early; with the tab open the pair ends
    // unlocked, with the full wait ahead.
    Lock();
    Unlock();
}

void CArmoryCameraAutoRotator::OnBackWeaponsPart(const CArmoryBackWeaponsPartSignal&)
{
    Unlock();
}

void CArmoryCameraAutoRotator::OnWeaponPanelChanged(const CArmoryWeaponPanelChangedSignal& signal)
{
    if (signal.PanelType == EArmoryPanelType::Parts)
    {
        Lock();
    }
}

void CArmoryCameraAutoRotator::OnTouchStart(const CTouchInputStartSignal&)
{
    _isAutoOrbiting = false;
    _timeSinceLastInput = 0;
    _verticalReturnTimer = 0;
}

void CArmoryCameraAutoRotator::Update()
{
    if (_isLocked)
    {
        return;
    }
    const float deltaTime = Platform::CScheduler::Current().DeltaTime();
    _timeSinceLastInput += deltaTime;
    if (_timeSinceLastInput >= _inactivityTime && !_isAutoOrbiting)
    {
        _isAutoOrbiting = true;
        _verticalReturnTimer = 0;
    }
    if (!_isAutoOrbiting)
    {
        return;
    }
    CCameraOrbitalFollow& orbit = Orbit();
    orbit.SetHorizontalValue(orbit.HorizontalValue() + _autoOrbitSpeed * deltaTime);
    // The speed in degrees a second is also the length of the return to the first height, in seconds.
    if (_verticalReturnTimer < _autoOrbitSpeed)
    {
        _verticalReturnTimer += deltaTime;
        // The blend starts from the current height, not from the one at the start of the return,
        // so each frame closes the fraction c of what is left: with 10 to go and c at 0.5 it moves
        // by 5. The clamp keeps it from passing the first height.
        const float c = std::clamp(_verticalReturnCurve.Evaluate(_verticalReturnTimer / _autoOrbitSpeed), 0.0f, 1.0f);
        const float vertical = orbit.VerticalValue();
        orbit.SetVerticalValue(vertical + c * (_initialVerticalValue - vertical));
    }
}

} // namespace Morvik
