#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/scene/Component.h"
#include "platform/tween/Sequence.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "engine/widgets/UiButton.h"
#include "game/ui/tray/IDynamicTrayIcon.h"

namespace OrvaneEngine
{
class CUiComponentImage;
class IAnalytics;
class IEventBus;
} // namespace OrvaneEngine

namespace ServerData
{
class CWeaponConfig;
}

namespace Morvik
{

class CMainMenuHud;
class CUiMarker;
class CUser;
class CWeaponPropagationHelper;
class IRemoteConfig;
class CResourceConfigs;

/// The tray bar's promotion of the rifle the current chapter sells for gold: the rifle's picture, pulsing now and
/// then, with a badge until the player first taps it; a tap shows that rifle in the armory.
class CWeaponPropagationTrayIcon final : public Platform::CComponent,
                                         public OrvaneEngine::OrvaneFramework::IInitializable,
                                         public IDynamicTrayIcon
{
public:
    static constexpr int IconLayoutHeight = 32;
    static constexpr float PulseStartDelay = 5;
    static constexpr float PulsePunch = 0.3f;
    static constexpr float PulseDuration = 0.25f;

    void Inject(CWeaponPropagationHelper& weaponPropagation, const CResourceConfigs& resourceConfigs, IRemoteConfig& remoteConfig,
                CMainMenuHud& mainMenuHud, OrvaneEngine::IAnalytics& analytics, OrvaneEngine::IEventBus& eventBus, CUser& user);
    void Initialize() override;

    Platform::CRectTransform& RectTransform() override;
    Platform::CObject& GameObject() override { return Object(); }
    int LayoutHeight() const override { return IconLayoutHeight; }
    void SetTarget(Platform::CRectTransform& cell) override;
    /// The candidate says nothing more than the kind: the chapter decides the rifle.
    void Set(const CTrayIconCandidateData& candidate) override;
    void SetActive(bool value) override;
    CTrayIconKind GetIconType() const override { return CTrayIconKind::Of<CWeaponPropagationTrayIcon>(); }

    const ServerData::CWeaponConfig* Weapon() const { return _weaponCfg; }
    bool IsPulsing() const { return _iconTweenSequence.IsActive(); }
    /// The badge's count: the price scaling variant while the player has not tapped the icon yet, else 0.
    int MarkerCount() const;
    CUiMarker* Marker() const { return _marker.Get(); }
    OrvaneEngine::CUiButton& Button() const { return *_button; }

private:
    void ShowWeapon();
    void StartPulse();
    void KillPulse();
    void OnTap();

    Platform::CRef<OrvaneEngine::CUiButton> _button;
    Platform::CRef<OrvaneEngine::CUiComponentImage> _icon;
    Platform::CRef<Platform::CRectTransform> _markerHolder;

    Platform::CServiceRef<CWeaponPropagationHelper> _weaponPropagation;
    Platform::CServiceRef<const CResourceConfigs> _resourceConfigs;
    Platform::CServiceRef<IRemoteConfig> _remoteConfig;
    Platform::CServiceRef<CMainMenuHud> _mainMenuHud;
    Platform::CServiceRef<OrvaneEngine::IAnalytics> _analytics;
    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;
    Platform::CServiceRef<CUser> _user;
    Platform::CRef<CUiMarker> _marker;
    const ServerData::CWeaponConfig* _weaponCfg = nullptr;
    Platform::CSequence _iconTweenSequence;

    AUTHORED_FIELDS(CWeaponPropagationTrayIcon, _button, _icon, _markerHolder)
};

} // namespace Morvik
