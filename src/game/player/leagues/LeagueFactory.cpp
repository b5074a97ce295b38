/*
 * Builds league tables around the player's own entry. Both Create methods look up the league,
 * derive star counts from the stars needed to rank up and pass them to GenerateLeaguePlayer, which
 * adds rifle, kills, headshots, name, flag and avatar. In the current league most star counts are
 * random within a span; in the next one they rise in fixed steps. Kills are worked out from the
 * player's count at the time of the call, so existing opponents do not follow later changes.
 */
#include "game/player/leagues/LeagueFactory.h"

#include "platform/core/RandomSource.h"
#include "engine/math/Math.h"
#include "data/features/leagues/LeaguesConfig.h"
#include "data/weapons/WeaponsConfig.h"
#include "game/player/avatars/OpponentAvatarGenerator.h"
#include "game/player/info/UserNickNameGenerator.h"
#include "game/player/leagues/LeaguePlayer.h"
#include "game/player/weapons/UserWeapons.h"

#include <cmath>

namespace Morvik
{

using namespace ServerData;
using OrvaneEngine::CMath;

namespace LeagueFactoryDetail
{

/// Kills and headshots of an opponent: a share of the player's kills, and a share of those as headshots.
std::pair<int, int> GenerateRandomKillsAndHeadshot(const SRangeInt& percentKillRange, int ownKills, std::optional<int> kills)
{
    // Given kills are taken as they are; otherwise the share is drawn and cut down to a whole
    // number. With 45 own kills and a draw of 50 percent, 22.5 becomes 22, and 25 percent
    // headshots of those make 5.
    const int count =
        kills ? *kills
              : CMath::TruncateToInt(static_cast<float>(percentKillRange.GetRandomValue()) / 100.0f * static_cast<float>(ownKills));
    const int headshotPercent = CLeaguesConfig::GenerationRangeHeadshotCountPercent().GetRandomValue();
    return {count, CMath::TruncateToInt(static_cast<float>(headshotPercent) / 100.0f * static_cast<float>(count))};
}

EWeaponRarity GetRandomRarity()
{
    // Walks the running sum of the shares until it reaches the draw. With shares 0.5, 0.3 and 0.2
    // a draw of 0.6 passes the first and stops at the second, where the sum is 0.8. If the shares
    // add up to less than the draw, the result is Common.
    const float draw = Platform::CRandomSource::Global().Range(0.0f, 1.0f);
    float sum = 0.0f;
    for (const auto& [rarity, share] : CLeaguesConfig::GenerationPercentWeaponRarityMap())
    {
        sum += share;
        if (draw <= sum)
        {
            return rarity;
        }
    }
    return EWeaponRarity::Common;
}

/// The share of each candidate the rarity table does not list: what the listed ones leave, split equally.
float GetBaseWeaponPercent(float listedShare, int unlisted)
{
    // Listed shares of 0.4 and three unlisted candidates give 0.2 each. The test avoids dividing
    // by zero when the table lists every candidate.
    return unlisted > 0 ? (1.0f - listedShare) / static_cast<float>(unlisted) : 0.0f;
}

} // namespace LeagueFactoryDetail

using namespace LeagueFactoryDetail;

// Keeps references only, so all four objects must outlive the factory.
CLeagueFactory::CLeagueFactory(const CLeaguesConfigBase& leaguesConfig, const CWeaponsConfigBase& weaponsConfig,
                               const CUserWeapons& weapons, COpponentAvatarGenerator& avatarGenerator)
    : _leaguesConfig(leaguesConfig), _weaponsConfig(weaponsConfig), _weapons(weapons), _avatarGenerator(avatarGenerator)
{
}

// The own entry must not be null: it is dereferenced for the kill counts.
std::optional<CLeaguePlayers> CLeagueFactory::CreateCurrentLeaguePlayers(ELeagueRankId rankId, int countPlayers, int targetTier,
                                                                         const std::shared_ptr<CLeaguePlayer>& ownPlayer)
{
    const CLeagueConfig* league = _leaguesConfig.TryGetLeague(rankId);
    if (!league)
    {
        return std::nullopt;
    }
    // The league below is the rank's number minus one. The lowest rank has none, hence the check
    // before its stars are looked up.
    const auto previous = static_cast<ELeagueRankId>(static_cast<int>(rankId) - 1);
    // Both ends of the span are multiples of three. If this league takes 100 stars and the one
    // below 50, maxStars is 33 * 3 = 99 and minStars is 17 * 3 + 3 = 54.
    const int maxStars = CMath::FloorToInt(static_cast<float>(_leaguesConfig.GetStarsToRankUp(rankId)) / 3.0f) * 3;
    const int minStars = _leaguesConfig.IsLeagueExist(previous)
                             ? CMath::CeilToInt(static_cast<float>(_leaguesConfig.GetStarsToRankUp(previous)) / 3.0f) * 3 + 3
                             : 3;
    CLeaguePlayers players;
    for (int i = 0; i < countPlayers; ++i)
    {
        // Random opponents start one step of three above the bottom, at 57 in that example, which
        // leaves the lowest count to the entry placed there below.
        players.push_back(GenerateLeaguePlayer(rankId, GenerateRandomStars(minStars + 3, maxStars), targetTier, league->PercentKillRange,
                                               *ownPlayer, std::nullopt));
    }
    // The table shares the player's entry rather than copying it, so later changes to that entry
    // show here too.
    players.push_back(ownPlayer);
    // One opponent stands at the bottom of the league's span and one at its top. A table of fewer than two
    // opponents keeps the player's own entry rather than overwriting it.
    const int ownKills = ownPlayer->CountKills();
    if (countPlayers >= 1)
    {
        // Rounded, whereas random opponents' kills are cut down: 40 percent of 52 is 20.8 and
        // gives 21 here.
        const int kills = CMath::RoundToInt(static_cast<float>(league->PercentKillRange.Min()) / 100.0f * static_cast<float>(ownKills));
        players[0] = GenerateLeaguePlayer(rankId, minStars, targetTier, league->PercentKillRange, *ownPlayer, kills);
    }
    if (countPlayers >= 2)
    {
        const int kills = CMath::RoundToInt(static_cast<float>(league->PercentKillRange.Max()) / 100.0f * static_cast<float>(ownKills));
        players[1] = GenerateLeaguePlayer(rankId, maxStars, targetTier, league->PercentKillRange, *ownPlayer, kills);
    }
    return players;
}

std::optional<CLeaguePlayers> CLeagueFactory::CreateNextLeaguePlayers(ELeagueRankId rankId, int countPlayers, int targetTier,
                                                                      const std::shared_ptr<CLeaguePlayer>& ownPlayer)
{
    const CLeagueConfig* league = _leaguesConfig.TryGetLeague(rankId);
    if (!league)
    {
        return std::nullopt;
    }
    const auto previous = static_cast<ELeagueRankId>(static_cast<int>(rankId) - 1);
    // Halves go to the even neighbour here, unlike the game's usual rounding.
    const int n = static_cast<int>(std::nearbyint(static_cast<double>(_leaguesConfig.GetStarsToRankUp(previous)) / 3.0));
    CLeaguePlayers players;
    for (int i = 0; i < countPlayers; ++i)
    {
        // Each opponent stands three stars above the one before. If the league below takes 50
        // stars, n is 17 and the counts run 54, 57, 60.
        players.push_back(GenerateLeaguePlayer(rankId, n * 3 + 3 + i * 3, targetTier, league->PercentKillRange, *ownPlayer, std::nullopt));
    }
    return players;
}

int CLeagueFactory::GenerateRandomStars(int minStars, int maxStars)
{
    // In a narrow league the caller's raised lower bound can pass the upper one; the span then
    // shrinks to maxStars alone.
    if (minStars > maxStars)
    {
        minStars = maxStars;
    }
    // The rule rejects most small counts; a span where it rejects everything takes its last draw rather than
    // drawing for ever.
    int stars = minStars;
    for (int attempt = 0; attempt < 1000; ++attempt)
    {
        stars = Platform::CRandomSource::Global().Range(minStars, maxStars + 1);
        // Below 10 only multiples of three pass, from 10 to 19 those with a remainder of at most
        // one (12 and 13, but not 14), and from 20 on every count.
        if (stars / 10 >= stars % 3)
        {
            break;
        }
    }
    return stars;
}

EWeaponId CLeagueFactory::GenerateRandomWeaponId(int targetTier) const
{
    const int tier = std::min(targetTier, 30);
    const auto& idShares = CLeaguesConfig::GenerationPercentWeaponIdMap();
    // The shipped tables always offer candidates; a tier without any would draw for ever, so the search gives up
    // after many rounds and hands out the starting rifle.
    for (int round = 0; round < 100; ++round)
    {
        // Drawn anew each round, so a rarity without rifles at this tier costs one round and not
        // the whole search.
        const EWeaponRarity rarity = GetRandomRarity();
        const std::vector<EWeaponId> candidates = _weapons.GetWeaponsIdByTierAndRarity(tier, rarity);
        float listedShare = 0.0f;
        int unlisted = 0;
        // A first pass over the candidates, because the share of the unlisted ones is known only
        // after all listed shares are summed.
        for (const EWeaponId id : candidates)
        {
            if (const float* share = idShares.Find(id))
            {
                listedShare += *share;
            }
            else
            {
                ++unlisted;
            }
        }
        const float baseShare = GetBaseWeaponPercent(listedShare, unlisted);
        const float draw = Platform::CRandomSource::Global().Range(0.0f, 1.0f);
        float sum = 0.0f;
        for (const EWeaponId id : candidates)
        {
            const float* share = idShares.Find(id);
            sum += share ? *share : baseShare;
            // When the shares of the candidates add up to less than the draw, no rifle is picked
            // and the next round starts.
            if (draw <= sum)
            {
                return id;
            }
        }
    }
    return CWeaponsConfig::InitialWeaponId;
}

std::shared_ptr<CLeaguePlayer> CLeagueFactory::GenerateLeaguePlayer(ELeagueRankId rankId, int stars, int targetTier,
                                                                    const SRangeInt& percentKillRange, const CLeaguePlayer& ownPlayer,
                                                                    std::optional<int> kills) const
{
    // The rifle comes first because the premium mark is read from its configuration.
    const EWeaponId weaponId = GenerateRandomWeaponId(targetTier);
    const bool isPremium = _weaponsConfig.GetWeaponConfig(weaponId).IsPremium();
    const auto [countKills, countHeadshots] = GenerateRandomKillsAndHeadshot(percentKillRange, ownPlayer.CountKills(), kills);
    std::string nickName = CUserNickNameGenerator::Generate();
    const ECountryFlagIcon flag = CCountryFlagConfig::GetRandomFlag();
    const SOpponentAvatarData avatar = _avatarGenerator.GenerateNewData();
    // The false marks the entry as an opponent, so the setters that test this flag leave it
    // unchanged.
    return std::make_shared<CLeaguePlayer>(std::move(nickName), rankId, flag, weaponId, false, isPremium, stars, countKills, countHeadshots,
                                           avatar.Index, avatar.IsUserAvatar);
}

} // namespace Morvik
