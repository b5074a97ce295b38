#pragma once

namespace ServerData
{
class CCampaignChapterConfig;
class CMissionConfig;
enum class EWeaponId : int;
} // namespace ServerData

namespace Morvik
{

/// Opens the lucky wheel before a mission when a free spin waits. When it opens its menu it starts the mission itself once the player is
/// done there.
// PENDING: the free spin's rules come with the lucky wheel; until then it never takes over a mission start.
class CLuckyWheelMenuTrigger final
{
public:
    /// True when it opened its menu.
    bool TryOpenMenu(const ServerData::CCampaignChapterConfig& chapterConfig, const ServerData::CMissionConfig& missionConfig) const
    {
        (void)chapterConfig;
        (void)missionConfig;
        return false;
    }
    /// The same, for a mission played with a rifle other than the one in hand.
    bool TryOpenMenu(const ServerData::CCampaignChapterConfig& chapterConfig, const ServerData::CMissionConfig& missionConfig,
                     ServerData::EWeaponId weaponId, int weaponTier, bool isWeaponPreview) const
    {
        (void)weaponId;
        (void)weaponTier;
        (void)isWeaponPreview;
        return TryOpenMenu(chapterConfig, missionConfig);
    }
};

} // namespace Morvik
