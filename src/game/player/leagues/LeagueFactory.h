#pragma once

#include "data/features/leagues/LeaguesConfigBase.h"
#include "data/weapons/EWeaponId.h"

#include <memory>
#include <optional>
#include <vector>

namespace ServerData
{
class CWeaponsConfigBase;
}

namespace Morvik
{

class CLeaguePlayer;
class COpponentAvatarGenerator;
class CUserWeapons;

using CLeaguePlayers = std::vector<std::shared_ptr<CLeaguePlayer>>;

/// Makes the generated opponents of the league tables.
class ILeagueFactory
{
public:
    virtual ~ILeagueFactory() = default;

    /// The table of the player's league: the opponents, the own entry last; none when the league is not in the table.
    virtual std::optional<CLeaguePlayers> CreateCurrentLeaguePlayers(ServerData::ELeagueRankId rankId, int countPlayers, int targetTier,
                                                                     const std::shared_ptr<CLeaguePlayer>& ownPlayer) = 0;
    /// A few opponents of the next league, for its preview; none when the league is not in the table.
    virtual std::optional<CLeaguePlayers> CreateNextLeaguePlayers(ServerData::ELeagueRankId rankId, int countPlayers, int targetTier,
                                                                  const std::shared_ptr<CLeaguePlayer>& ownPlayer) = 0;
};

/// The opponents follow the player: their stars span the league, their kills are a share of the player's, and they
/// carry rifles of the player's tier.
class CLeagueFactory final : public ILeagueFactory
{
public:
    CLeagueFactory(const ServerData::CLeaguesConfigBase& leaguesConfig, const ServerData::CWeaponsConfigBase& weaponsConfig,
                   const CUserWeapons& weapons, COpponentAvatarGenerator& avatarGenerator);

    std::optional<CLeaguePlayers> CreateCurrentLeaguePlayers(ServerData::ELeagueRankId rankId, int countPlayers, int targetTier,
                                                             const std::shared_ptr<CLeaguePlayer>& ownPlayer) override;
    std::optional<CLeaguePlayers> CreateNextLeaguePlayers(ServerData::ELeagueRankId rankId, int countPlayers, int targetTier,
                                                          const std::shared_ptr<CLeaguePlayer>& ownPlayer) override;

    /// A rifle for an opponent of the tier: a rarity by its weight, then a rifle of that rarity by its weight.
    ServerData::EWeaponId GenerateRandomWeaponId(int targetTier) const;
    /// A star count between the bounds (both included) that the rejection rule lets through.
    static int GenerateRandomStars(int minStars, int maxStars);

private:
    std::shared_ptr<CLeaguePlayer> GenerateLeaguePlayer(ServerData::ELeagueRankId rankId, int stars, int targetTier,
                                                        const ServerData::SRangeInt& percentKillRange, const CLeaguePlayer& ownPlayer,
                                                        std::optional<int> kills) const;

    const ServerData::CLeaguesConfigBase& _leaguesConfig;
    const ServerData::CWeaponsConfigBase& _weaponsConfig;
    const CUserWeapons& _weapons;
    COpponentAvatarGenerator& _avatarGenerator;
};

} // namespace Morvik
