/*
 * Keeps the chosen campaign locations and decides whether the location-choice campaign is on. Each
 * write to the slots goes through SanitizeSlots, and the locations still on offer are worked out
 * from the slots on request.
 */
#include "game/player/campaign/CampaignLocationChoiceProvider.h"

#include "data/campaign/CampaignConfigBase.h"
#include "data/campaign/CampaignEnvironmentResolver.h"
#include "game/config/remote/RemoteConfig.h"

#include <algorithm>

namespace Morvik
{

using ServerData::CCampaignConfigBase;
using ServerData::CCampaignEnvironmentResolver;

CCampaignLocationChoiceProvider::CCampaignLocationChoiceProvider(IRemoteConfig& remoteConfig)
    : _remoteConfig(remoteConfig), _slots(CCampaignEnvironmentResolver::SanitizeSlots({}))
{
}

bool CCampaignLocationChoiceProvider::IsChoiceCampaignActive()
{
    // Checked before the stored answer and without changing it, so lifting the lock brings back
    // the earlier answer.
    if (_veteranLock)
    {
        return false;
    }
    if (!_isActive)
    {
        // Kept for the object's lifetime, an off result included; a later change of the remote
        // value has no effect here.
        _isActive = _remoteConfig.GetValue(ERemoteConfigKey::CampaignLocationChoiceVariant).IntValue > 0;
    }
    return *_isActive;
}

void CCampaignLocationChoiceProvider::SetChosenSlots(std::span<const EMissionLocationId> slots)
{
    _slots = CCampaignEnvironmentResolver::SanitizeSlots(slots);
}

void CCampaignLocationChoiceProvider::SetSlot(int slot, EMissionLocationId location)
{
    if (slot < 0 || static_cast<std::size_t>(slot) >= _slots.size())
    {
        return;
    }
    // Edits a copy, so the stored slots change only once the whole list is sanitized.
    std::vector<EMissionLocationId> slots = _slots;
    slots[static_cast<std::size_t>(slot)] = location;
    SetChosenSlots(slots);
}

ServerData::EMissionLocationId CCampaignLocationChoiceProvider::GetSlotLocationOrNone(int slot) const
{
    return CCampaignEnvironmentResolver::GetSlotLocationOrNone(slot, _slots);
}

std::vector<ServerData::EMissionLocationId> CCampaignLocationChoiceProvider::GetRemainingLocations() const
{
    std::vector<EMissionLocationId> remaining;
    for (EMissionLocationId location : CCampaignConfigBase::ChoosableLocations)
    {
        if (std::find(_slots.begin(), _slots.end(), location) == _slots.end())
        {
            remaining.push_back(location);
        }
    }
    return remaining;
}

} // namespace Morvik
