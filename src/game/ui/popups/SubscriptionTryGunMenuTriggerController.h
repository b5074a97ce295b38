#pragma once

namespace ServerData
{
class CCampaignChapterConfig;
class CMissionConfig;
} // namespace ServerData

namespace Morvik
{

/// Offers a subscription's trial rifle before a mission when the player's rifle falls behind it. When it opens its menu it starts the
/// mission itself once the player is done there.
// PENDING: the trial rifle's rules and its menu come with the subscription offer; until then it never takes over a mission start.
class CSubscriptionTryGunMenuTriggerController final
{
public:
    /// Subscription offers pop up on the main menu only from this many completed campaign missions on.
    static constexpr int FirstMissionTierForPopUp = 6;

    /// True when it opened its menu.
    bool TryOpenMenu(const ServerData::CCampaignChapterConfig& chapterConfig, const ServerData::CMissionConfig& missionConfig) const
    {
        (void)chapterConfig;
        (void)missionConfig;
        return false;
    }
};

} // namespace Morvik
