#pragma once

namespace ServerData
{
class CCampaignChapterConfig;
class CMissionConfig;
} // namespace ServerData

namespace Morvik
{

/// Offers to try a stronger rifle before a mission. When it opens its menu it starts the mission itself once the player is done there.
// PENDING: the offer's schedule and its menu come with the rifle offers; until then it never takes over a mission start.
class CTryOfferGunMenuTriggerController final
{
public:
    /// True when it opened its menu.
    bool TryOpenMenu(const ServerData::CCampaignChapterConfig& chapterConfig, const ServerData::CMissionConfig& missionConfig) const
    {
        (void)chapterConfig;
        (void)missionConfig;
        return false;
    }
};

} // namespace Morvik
