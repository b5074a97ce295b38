#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/scene/Component.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "engine/menus/strategies/MenuCurve.h"
#include "game/camera/CameraOrbitalFollow.h"

namespace OrvaneEngine
{
class IEventBus;
}

namespace Morvik
{

class CCameraOrbitalFollow;
struct CArmoryBackWeaponsPartSignal;
struct CArmoryWeaponLoadedSignal;
struct CArmoryWeaponPanelChangedSignal;
struct CMainMenuHudTabSwitchedSignal;
struct CTouchInputStartSignal;

/// Turns the viewer slowly round the weapon once the player has left it alone for a while in the Armoury tab, and
/// eases the view back to its first height meanwhile. A touch stops it; the parts panel and other tabs lock it.
class CArmoryCameraAutoRotator final : public Platform::CComponent, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    void Inject(OrvaneEngine::IEventBus& eventBus) { _eventBus = &eventBus; }
    void Initialize() override;

    bool IsLocked() const { return _isLocked; }
    bool IsAutoOrbiting() const { return _isAutoOrbiting; }

protected:
    void Update() override;

private:
    void Lock();
    void Unlock();
    void OnTouchStart(const CTouchInputStartSignal& signal);
    void OnBackWeaponsPart(const CArmoryBackWeaponsPartSignal& signal);
    void OnWeaponPanelChanged(const CArmoryWeaponPanelChangedSignal& signal);
    void OnTabSwitched(const CMainMenuHudTabSwitchedSignal& signal);
    void OnWeaponLoaded(const CArmoryWeaponLoadedSignal& signal);
    CCameraOrbitalFollow& Orbit();

    Platform::COptionalRef<CCameraOrbitalFollow> _orbit;
    OrvaneEngine::SMenuCurve _verticalReturnCurve{Platform::EEase::InOutSine, 0, 1};
    float _autoOrbitSpeed = 10;
    float _inactivityTime = 5;

    float _verticalReturnTimer = 0;
    float _initialVerticalValue = 0;
    float _timeSinceLastInput = 0;
    bool _isActiveParentTab = false;
    bool _isAutoOrbiting = false;
    bool _isLocked = false;
    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;

    AUTHORED_FIELDS(CArmoryCameraAutoRotator, _orbit, _verticalReturnCurve, _autoOrbitSpeed, _inactivityTime)
};

} // namespace Morvik
