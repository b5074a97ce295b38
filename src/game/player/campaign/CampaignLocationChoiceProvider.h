#pragma once

#include "data/campaign/CampaignIds.h"

#include <optional>
#include <span>
#include <vector>

namespace Morvik
{

class IRemoteConfig;

/// The locations the player chose for the campaign, one per slot, and whether the location-choice campaign is on.
/// The slots are always sanitized: slot 0 holds the first choosable location, the others none or a location no
/// other slot holds.
class CCampaignLocationChoiceProvider final
{
public:
    using EMissionLocationId = ServerData::EMissionLocationId;

    explicit CCampaignLocationChoiceProvider(IRemoteConfig& remoteConfig);

    /// Off while the veteran lock is set; otherwise the remote variant is above 0, read once.
    bool IsChoiceCampaignActive();
    const std::vector<EMissionLocationId>& ChosenSlots() const { return _slots; }
    void SetChosenSlots(std::span<const EMissionLocationId> slots);
    /// Ignored for a slot outside the slots.
    void SetSlot(int slot, EMissionLocationId location);
    EMissionLocationId GetSlotLocationOrNone(int slot) const;
    /// The choosable locations, in their configured order, that no slot holds.
    std::vector<EMissionLocationId> GetRemainingLocations() const;
    void SetVeteranLock(bool isLocked) { _veteranLock = isLocked; }

private:
    IRemoteConfig& _remoteConfig;
    std::vector<EMissionLocationId> _slots;
    std::optional<bool> _isActive;
    bool _veteranLock = false;
};

} // namespace Morvik
