/*
 * Checks the league table that a default-constructed CLeaguesConfig holds, the scaling of its star
 * counts and the nickname list shipped beside it. The first test pins the table row by row, and
 * the later ones lean on it: a coefficient is applied to those star counts, Bronze is added a
 * second time, and the player count of Godlike sets how many nicknames are needed. Each test
 * builds its own config, because SetStarsToRankUpCoefficient and AddLeague change the object they
 * are called on.
 */
#include "data/features/leagues/LeaguesConfig.h"

#include "platform/core/text/Format.h"
#include "platform/device/Files.h"
#include "data/features/FeatureTestSupport.h"
#include "data/values/ConsumableValueEntity.h"
#include "support/ContentFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

using namespace ServerData;

namespace
{

// A failed lookup is recorded without ending the test, and -1 is returned in place of reading
// through the null pointer. No expected star count is negative, so the caller's comparison fails
// as well.
int Stars(CLeaguesConfig& config, ELeagueRankId id)
{
    const auto* league = config.TryGetLeague(id);
    EXPECT_NE(league, nullptr);
    return league ? config.GetStarsToRankUp(*league) : -1;
}

} // namespace

TEST(LeaguesConfigTest, ShippedLeaguesInOrder)
{
    CLeaguesConfig config;
    struct SLeague
    {
        ELeagueRankId Id;
        // Stars is compared with MaxRank, the Kill pair with PercentKillRange and the Shown pair
        // with FakePlayerCountRange. Soft, Hard and Energy are the counts of the three rewards, in
        // that order.
        int Players, Stars, KillMin, KillMax, ShownMin, ShownMax, Soft, Hard, Energy;
    };
    using L = ELeagueRankId;
    const std::vector<SLeague> expected{
        {L::Bronze, 49, 25, 100, 200, 350000, 400000, 100, 3, 3},   {L::Silver, 49, 85, 90, 200, 550000, 600000, 100, 5, 5},
        {L::Gold, 49, 200, 90, 180, 450000, 550000, 200, 10, 5},    {L::Platinum, 99, 400, 80, 170, 260000, 290000, 250, 10, 5},
        {L::Emerald, 99, 800, 85, 140, 90000, 99000, 250, 10, 5},   {L::Diamond, 99, 1500, 88, 135, 50000, 55000, 300, 15, 10},
        {L::Mythic, 149, 2500, 90, 130, 25000, 30000, 300, 15, 10}, {L::Legendary, 199, 5000, 93, 120, 13000, 15000, 400, 15, 10},
        {L::Godlike, 299, 15000, 93, 110, 7000, 8000, 500, 20, 10},
    };
    // This must stop the test on a mismatch, since the loop uses one index for both the config and
    // the expected rows.
    ASSERT_EQ(config.Leagues().Size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
    {
        const auto& [id, league] = config.Leagues().AtIndex(i);
        const auto& want = expected[i];
        EXPECT_EQ(id, want.Id);
        EXPECT_EQ(league.Id, want.Id);
        EXPECT_EQ(league.PlayersCount, want.Players) << i;
        EXPECT_EQ(league.MaxRank, want.Stars) << i;
        EXPECT_EQ(std::pair(league.PercentKillRange.Min(), league.PercentKillRange.Max()), std::pair(want.KillMin, want.KillMax)) << i;
        EXPECT_EQ(std::pair(league.FakePlayerCountRange.Min(), league.FakePlayerCountRange.Max()), std::pair(want.ShownMin, want.ShownMax))
            << i;
        ASSERT_EQ(league.Rewards.size(), 3u);
        std::vector<std::pair<EValueEntity, int>> rewards;
        for (const auto& reward : league.Rewards)
        {
            rewards.emplace_back(reward->Id(), Platform::Cast<const CConsumableValueEntity>(*reward).Count());
        }
        // Vectors are compared, so the order of the rewards counts as well as their ids and
        // amounts.
        EXPECT_EQ(rewards, (std::vector<std::pair<EValueEntity, int>>{{EValueEntity::SoftCurrency, want.Soft},
                                                                      {EValueEntity::HardCurrency, want.Hard},
                                                                      {EValueEntity::Energy, want.Energy}}))
            << i;
    }
    EXPECT_FALSE(config.TryGetLeague(ELeagueRankId::None));
    EXPECT_FALSE(config.IsLeagueExist(ELeagueRankId::None));
    EXPECT_TRUE(config.IsLeagueExist(ELeagueRankId::Godlike));
}

TEST(LeaguesConfigTest, StarsToRankUpScaleEveryLeagueButTheFirst)
{
    struct SCase
    {
        float Coefficient;
        ELeagueRankId League;
        int Stars;
    };
    using L = ELeagueRankId;
    // For Silver, 85 * 0.5 = 42.5 is expected as 43, and 85 * 0.001 = 0.085 as 1, so a scaled
    // league never asks for zero stars here. Godlike at 0.001 gives 15, and Mythic at 1.5 gives
    // 2500 * 1.5 = 3750. Bronze keeps its 25 at both 0.5 and 0.001.
    const std::vector<SCase> cases{
        {1.0f, L::Silver, 85}, {1.0f, L::Godlike, 15000}, {0.5f, L::Bronze, 25},    {0.5f, L::Silver, 43},   {0.5f, L::Gold, 100},
        {0.01f, L::Silver, 1}, {0.001f, L::Silver, 1},    {0.001f, L::Godlike, 15}, {0.001f, L::Bronze, 25}, {1.5f, L::Mythic, 3750},
    };
    for (const auto& testCase : cases)
    {
        // A fresh config for each case keeps the coefficient of one case out of the next.
        CLeaguesConfig config;
        config.SetStarsToRankUpCoefficient(testCase.Coefficient);
        EXPECT_EQ(Stars(config, testCase.League), testCase.Stars) << testCase.Coefficient << " " << Platform::EnumName(testCase.League);
        // The player's model and the opponents' generator ask by the league's id.
        EXPECT_EQ(config.GetStarsToRankUp(testCase.League), testCase.Stars);
    }
    EXPECT_EQ(CLeaguesConfig().GetStarsToRankUp(L::None), 0) << "no league, no stars to reach";
}

TEST(LeaguesConfigTest, ALeagueAddedAgainReplacesTheEarlierOneAndTheFirstStaysFirst)
{
    CLeaguesConfig config;
    // Bronze is already in the default table, so the size stays at nine and the new values take
    // over the entry at index 0.
    config.AddLeague(ELeagueRankId::Bronze, 10, 8, {1, 2}, {3, 4}, {});
    EXPECT_EQ(config.Leagues().Size(), 9u);
    EXPECT_EQ(config.Leagues().AtIndex(0).first, ELeagueRankId::Bronze);
    EXPECT_EQ(config.TryGetLeague(ELeagueRankId::Bronze)->PlayersCount, 10);
    // The exemption from scaling follows the replaced league: with the coefficient applied, the 8
    // stars would become 4.
    config.SetStarsToRankUpCoefficient(0.5f);
    EXPECT_EQ(Stars(config, ELeagueRankId::Bronze), 8);
}

TEST(LeaguesConfigTest, OpponentGenerationConstants)
{
    EXPECT_EQ(CLeaguesConfig::CountPreviewNextLeaguePlayer, 3);
    using R = EWeaponRarity;
    const auto& rarities = CLeaguesConfig::GenerationPercentWeaponRarityMap();
    // Keys are compared as a vector, which fixes their order too; a change in the order of
    // insertion fails here.
    EXPECT_EQ(rarities.Keys(), (std::vector<R>{R::Common, R::Rare, R::Epic, R::HeadshotEvent, R::Legendary, R::LiveEvent}));
    EXPECT_EQ(rarities.At(R::Rare), 0.34f);
    EXPECT_EQ(rarities.At(R::LiveEvent), 0.01f);
    EXPECT_TRUE(CLeaguesConfig::GenerationPercentWeaponIdMap().Empty());
    EXPECT_EQ(CLeaguesConfig::GenerationRangeHeadshotCountPercent().Min(), 10);
    EXPECT_EQ(CLeaguesConfig::GenerationRangeHeadshotCountPercent().Max(), 60);
}

TEST(LeaguesConfigTest, ShippedNicknamesFillTheLargestLeague)
{
    // The generated opponents take their names from the game's nickname list; the largest league alone needs 299.
    const auto path = TestSupport::ContentFolder() + "/texts/NickNames.txt";
    const auto text = Platform::ReadFile(path);
    ASSERT_TRUE(text) << path;
    // Names are stored in lower case, so two that differ only in case count as one and are
    // reported as a repeat.
    std::set<std::string> distinct;
    for (std::string& line : Platform::Split(*text, '\n'))
    {
        // Splitting at '\n' leaves a '\r' on lines that end in CRLF. Left in place, it would fail
        // the character check and add one to the length.
        if (!line.empty() && line.back() == '\r')
        {
            line.pop_back();
        }
        if (line.empty())
        {
            continue;
        }
        EXPECT_GE(line.size(), 3u) << line;
        EXPECT_LE(line.size(), 16u) << line;
        // The parameter is unsigned char because std::isalnum is undefined for negative values,
        // which a plain char may hold for bytes above 127.
        EXPECT_TRUE(std::all_of(line.begin(), line.end(), [](unsigned char c) { return std::isalnum(c) || c == '_'; })) << line;
        EXPECT_TRUE(distinct.insert(Platform::ToLower(line)).second) << "twice: " << line;
    }
    CLeaguesConfig config;
    EXPECT_GE(static_cast<int>(distinct.size()), config.TryGetLeague(ELeagueRankId::Godlike)->PlayersCount);
}
