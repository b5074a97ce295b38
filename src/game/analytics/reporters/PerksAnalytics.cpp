/*
 * Sends analytics events when a perk or a shop perk is switched on, or switched off by hand. Each
 * reporter subscribes its two handlers in Initialize and passes the perk to the senders of the
 * common base class under its own event names.
 */
#include "game/analytics/reporters/PerksAnalytics.h"

#include "platform/core/text/EnumNames.h"
#include "engine/events/EventBus.h"
#include "data/features/perks/PerkId.h"
#include "game/analytics/reporters/ShopPerksAnalytics.h"
#include "game/messages/economy/EconomySignals.h"

#include <cstdint>

namespace Morvik
{

void CPerkSwitchAnalytics::SendSwitchedOn(std::string_view eventName, ServerData::EPerkId perkId)
{
    // The set is reused between events: without clearing it, the TimeLeft of an earlier switch-off
    // would go out with this switch-on.
    _parameters.Clear();
    _parameters.Insert("Name", Platform::EnumName(perkId));
    _analytics.SendData(eventName, _parameters);
}

void CPerkSwitchAnalytics::SendSwitchedOff(std::string_view eventName, ServerData::EPerkId perkId, int timeLeftInSeconds)
{
    _parameters.Clear();
    _parameters.Insert("Name", Platform::EnumName(perkId));
    _parameters.Insert("TimeLeft", std::int64_t{timeLeftInSeconds});
    _analytics.SendData(eventName, _parameters);
}

void CPerksAnalytics::Initialize()
{
    _eventBus.Subscribe(this, &CPerksAnalytics::OnStatusChanged);
    _eventBus.Subscribe(this, &CPerksAnalytics::OnManuallyDeactivated);
}

void CPerksAnalytics::OnStatusChanged(const CPerkStatusChangedSignal& signal)
{
    // The status signal covers both directions. Only the activation is taken from it, because a
    // switch-off by hand comes with its remaining time in the other signal.
    if (signal.Activated)
    {
        SendSwitchedOn("PerkActivate", signal.PerkId);
    }
}

void CPerksAnalytics::OnManuallyDeactivated(const CPerkManuallyDeactivatedSignal& signal)
{
    SendSwitchedOff("PerkDeactivate", signal.PerkId, signal.TimeLeftInSeconds);
}

void CShopPerksAnalytics::Initialize()
{
    _eventBus.Subscribe(this, &CShopPerksAnalytics::OnStatusChanged);
    _eventBus.Subscribe(this, &CShopPerksAnalytics::OnManuallyDeactivated);
}

void CShopPerksAnalytics::OnStatusChanged(const CShopPerkStatusChangedSignal& signal)
{
    // As with the gameplay perks, a status change to inactive sends nothing from here.
    if (signal.Activated)
    {
        SendSwitchedOn("ShopPerkActivate", signal.PerkId);
    }
}

void CShopPerksAnalytics::OnManuallyDeactivated(const CShopPerkManuallyDeactivatedSignal& signal)
{
    SendSwitchedOff("ShopPerkDeactivate", signal.PerkId, signal.TimeLeftInSeconds);
}

} // namespace Morvik
