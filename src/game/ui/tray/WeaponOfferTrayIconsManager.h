#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/scene/Component.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "data/weapons/EWeaponId.h"

#include <span>
#include <vector>

namespace OrvaneEngine
{
class IEventBus;
}

namespace Platform
{
class CRectTransform;
}

namespace Morvik
{

class CConnectionStatusProvider;
class CTrayIconsBar;
class CUserWeaponOffers;
class CWeaponTrayIcon;

/// The map's rifle icons below the tray bar: one a rifle that can be sold as a weapon offer, each shown while the
/// player holds an offer for it, from the sixteenth mission on and only while the game server can be reached. The bar
/// refreshes them after each of its own refreshes; they start below the bar's icons.
class CWeaponOfferTrayIconsManager final : public Platform::CComponent, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    static constexpr int FirstMissionWithIcons = 16;
    /// The gap kept below each of the bar's icons.
    static constexpr float BarIconSpacing = 125;

    /// The icon a rifle is shown by.
    struct SWeaponIcon
    {
        ServerData::EWeaponId _weaponId = ServerData::EWeaponId::None;
        Platform::CRef<CWeaponTrayIcon> _icon;

        AUTHORED_FIELDS(SWeaponIcon, _weaponId, _icon)
    };

    void Inject(CConnectionStatusProvider& connectionStatusProvider, CUserWeaponOffers& userWeaponOffers,
                OrvaneEngine::IEventBus& eventBus);
    void Initialize() override;

    void Refresh();
    /// The icon of that rifle, or null.
    CWeaponTrayIcon* GetTrayIcon(ServerData::EWeaponId weaponId) const;
    void SetActiveWeaponIcons(bool active);
    const std::vector<SWeaponIcon>& WeaponIcons() const { return _weaponIconsMap; }

    /// How far below the bar's top the rifle icons start, for bar icons of those heights.
    static float OffsetBelow(std::span<const int> barIconHeights);

private:
    bool IsServerReachable() const;
    void MoveBelowBar();

    std::vector<SWeaponIcon> _weaponIconsMap;
    Platform::COptionalRef<CTrayIconsBar> _trayIconsBar;
    /// How far down the icons may go before the map's dock would cover them (0: no limit); past it they stand beside
    /// the bar instead, from its top, moved sideways by the second value.
    float _maxOffset = 0;
    float _besideOffset = 0;
    float _homeX = 0;
    Platform::CServiceRef<CConnectionStatusProvider> _connectionStatusProvider;
    Platform::CServiceRef<CUserWeaponOffers> _userWeaponOffers;
    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;

    AUTHORED_FIELDS(CWeaponOfferTrayIconsManager, _weaponIconsMap, _trayIconsBar, _maxOffset, _besideOffset)
};

} // namespace Morvik
