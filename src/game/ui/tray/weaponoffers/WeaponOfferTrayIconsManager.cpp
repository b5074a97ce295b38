/*
 * Decides which rifle icons the map shows and hands each its offer. Refresh is the centre: it
 * checks the connection, places the column below the bar, asks over the bus how many missions are
 * completed, and then walks the authored list, showing an icon only if the player is far enough
 * and holds an offer for its rifle. Nothing is remembered between refreshes except what the icons
 * themselves hold.
 */
#include "game/ui/tray/weaponoffers/WeaponOfferTrayIconsManager.h"

#include "platform/content/Template.h"
#include "platform/scene/Object.h"
#include "platform/ui/RectTransform.h"
#include "engine/events/EventBus.h"
#include "game/messages/account/EConnectionStatus.h"
#include "game/messages/account/UserRequests.h"
#include "game/player/IOffer.h"
#include "game/player/offers/UserWeaponOffers.h"
#include "game/shell/ConnectionStatusProvider.h"
#include "game/ui/tray/TrayIconsBar.h"
#include "game/ui/tray/weaponoffers/WeaponTrayIcon.h"

namespace Morvik
{

REGISTER_COMPONENT(CWeaponOfferTrayIconsManager);

void CWeaponOfferTrayIconsManager::Inject(CConnectionStatusProvider& connectionStatusProvider, CUserWeaponOffers& userWeaponOffers,
                                          OrvaneEngine::IEventBus& eventBus)
{
    _connectionStatusProvider = &connectionStatusProvider;
    _userWeaponOffers = &userWeaponOffers;
    _eventBus = &eventBus;
}

void CWeaponOfferTrayIconsManager::Initialize()
{
    // The icons stay hidden until a Refresh finds a reason to show them.
    SetActiveWeaponIcons(false);
}

// Each icon adds its height and one gap, the last one included: heights 32 and 85 give 32 + 125 +
// 85 + 125 = 367. An empty bar gives 0.
float CWeaponOfferTrayIconsManager::OffsetBelow(std::span<const int> barIconHeights)
{
    float offset = 0;
    for (const int height : barIconHeights)
    {
        offset += static_cast<float>(height) + BarIconSpacing;
    }
    return offset;
}

bool CWeaponOfferTrayIconsManager::IsServerReachable() const
{
    const EConnectionStatus status = _connectionStatusProvider->Status();
    // The test names the states that do not count, so a status added to the enum would count as
    // reachable unless it is listed here.
    return status != EConnectionStatus::None && status != EConnectionStatus::Offline && status != EConnectionStatus::Online;
}

void CWeaponOfferTrayIconsManager::MoveBelowBar()
{
    // The authored bar wins; without one the parents are searched, and with no bar there either
    // the column keeps its place.
    auto* bar = _trayIconsBar.Get() ? _trayIconsBar.Get() : Object().GetComponentInParent<CTrayIconsBar>();
    if (!bar)
    {
        return;
    }
    std::vector<int> heights;
    for (const auto& icon : bar->TrayIcons())
    {
        heights.push_back(icon->LayoutHeight());
    }
    auto& rect = Object().RequireComponent<Platform::CRectTransform>();
    // Up is positive in anchored positions, so the offset is negated to move down; x stays as
    // authored.
    rect.SetAnchoredPosition({rect.AnchoredPosition().x, -OffsetBelow(heights)});
}

void CWeaponOfferTrayIconsManager::Refresh()
{
    if (!IsServerReachable())
    {
        SetActiveWeaponIcons(false);
        return;
    }
    MoveBelowBar();
    const auto completed = _eventBus->ProcessTask<CGetCompletedNormalMissionsRequest, CGetCompletedNormalMissionsResponse>(
        CGetCompletedNormalMissionsRequest(true));
    // A count of 15 keeps the icons hidden and 16 shows them. A missing response counts as locked.
    const bool unlocked = completed && completed->CompletedNormalMissions >= FirstMissionWithIcons;
    for (const auto& entry : _weaponIconsMap)
    {
        auto* icon = entry._icon.Get();
        if (!icon)
        {
            continue;
        }
        std::shared_ptr<IOffer> offer;
        if (unlocked && _userWeaponOffers->TryGetWeaponOffer(entry._weaponId, offer))
        {
            // The offer goes in before the icon is shown, because showing it starts the countdown
            // on the timer's current offer.
            icon->SetOffer(offer);
            icon->SetActive(true);
        }
        else
        {
            icon->SetActive(false);
        }
    }
}

CWeaponTrayIcon* CWeaponOfferTrayIconsManager::GetTrayIcon(ServerData::EWeaponId weaponId) const
{
    // If a rifle is listed twice, the first entry is the one returned.
    const auto found = std::ranges::find(_weaponIconsMap, weaponId, &SWeaponIcon::_weaponId);
    return found == _weaponIconsMap.end() ? nullptr : found->_icon.Get();
}

void CWeaponOfferTrayIconsManager::SetActiveWeaponIcons(bool active)
{
    for (const auto& entry : _weaponIconsMap)
    {
        if (auto* icon = entry._icon.Get())
        {
            icon->SetActive(active);
        }
    }
}

} // namespace Morvik
