#pragma once

#include <memory>
#include <vector>

namespace ServerData
{
class IValueEntity;
}

namespace Morvik
{

class CNewGamePlusProvider;
class CUserPlayModes;
class IRemoteConfig;

/// Scales soft-currency rewards, which the balance tables write for the first chapter, to a chapter's worth: by the
/// inflation multiplier of its display tier (new-game-plus cycles included) in the economy variant the remote
/// configuration chooses. Other rewards pass through as they are. Stateless: the campaign, the cycle and the remote
/// value are read at every call, so nothing is cached before the global variables are set up.
class CSoftCurrencyInflationHandler
{
public:
    using CEntities = std::vector<std::shared_ptr<ServerData::IValueEntity>>;

    /// A chapter tier below zero stands for the player's current chapter, the last one unlocked.
    static constexpr int CurrentChapter = -1;

    CSoftCurrencyInflationHandler(CNewGamePlusProvider& newGamePlus, CUserPlayModes& playModes, IRemoteConfig& remoteConfig);

    /// The multiplier of a chapter tier in the current cycle. Throws std::runtime_error "AB Variant {0} not found in
    /// ExponentialInflationVariants" when the remote value names no variant.
    float GetChapterMultiplayer(int chapterTier) const;
    /// The multiplier of a chapter tier in a given cycle: a mission pays as the cycle it was started in, also when its
    /// win, the campaign's last, has moved the campaign on to the next one.
    float GetChapterMultiplayer(int chapterTier, int cycle) const;
    /// Soft currency scaled for the current chapter, as a new entity; any other entity comes back as it is.
    std::shared_ptr<ServerData::IValueEntity> GetModifiedReward(const std::shared_ptr<ServerData::IValueEntity>& entity) const
    {
        return GetModifiedReward(entity, CurrentChapter);
    }
    /// Soft currency scaled by the multiplier of a chapter tier, as a new entity truncated toward zero; any other
    /// entity comes back as it is. Throws CCastError for soft currency that is no consumable.
    std::shared_ptr<ServerData::IValueEntity> GetModifiedReward(const std::shared_ptr<ServerData::IValueEntity>& entity,
                                                                int chapterTier) const;
    /// A new list of the same length, each entity scaled for the current chapter.
    CEntities GetModifiedRewards(const CEntities& entities) const;

private:
    CNewGamePlusProvider& _newGamePlus;
    CUserPlayModes& _playModes;
    IRemoteConfig& _remoteConfig;
};

} // namespace Morvik
