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

/// The map's rifle icons: one a rifle that can be sold as a weapon offer, each shown while the player holds an offer
/// for it, from the sixteenth mission on and only while the game server can be reached. The tray bar refreshes them
/// after each of its own refreshes. Hung under a bar, they start below its icons; the map gives them a column of
/// their own instead, as the tray's column has no room for them under the bar.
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
    /// The bar whose icons they start below, when they hang under one.
    Platform::COptionalRef<CTrayIconsBar> _trayIconsBar;
    Platform::CServiceRef<CConnectionStatusProvider> _connectionStatusProvider;
    Platform::CServiceRef<CUserWeaponOffers> _userWeaponOffers;
    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;

    AUTHORED_FIELDS(CWeaponOfferTrayIconsManager, _weaponIconsMap, _trayIconsBar)
};

} // namespace Morvik
