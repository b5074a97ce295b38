/*
 * Plays a whole simulated player through campaign wins, bus signals and clock steps, then reads
 * the league model to check how tables are built, ranked up, saved and rewarded. A league starts
 * with the own player alone. A game-mode load, a new local day, a rank-up or the opening of the
 * second chapter fills in the opponents. Config overrides go in before the world starts, and
 * campaign wins come after it. Tests that restore a save build further worlds on the first world's
 * scheduler, so the first one has to outlive them.
 */
#include "data/values/ConsumableValueEntity.h"
#include "game/messages/economy/EconomySignals.h"
#include "game/messages/economy/ProgressionSignals.h"
#include "game/messages/modes/LoadingSignals.h"
#include "game/player/campaign/Campaign.h"
#include "game/player/campaign/CampaignChapter.h"
#include "game/player/campaign/IMission.h"
#include "game/player/inflation/SoftCurrencyInflationHandler.h"
#include "game/player/leagues/LeaguePlayer.h"
#include "game/save/SavedGameData.h"
#include "support/game/CampaignWins.h"
#include "support/game/PlayerWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>

using namespace Morvik;
using namespace ServerData;
using MorvikTest::CPlayerWorld;

namespace
{

class CLeaguesTest : public testing::Test
{
protected:
    // Runs before any test calls World.Start(), so the override is in place when the player is
    // built and the subscription sees rank-ups from the very start.
    CLeaguesTest()
    {
        World.Remote.Overrides[ERemoteConfigKey::LeagueUnlockLevel] = "1";
        World.Bus.Subscribe<CLeagueRankUpSignal>([this](const auto&) { ++RankUps; });
    }

    /// Starts the player and plays the mission that opens the league.
    void StartUnlocked()
    {
        World.Start();
        CCampaign& campaign = World.Get<CUserPlayModes>().GetCampaign();
        MorvikTest::WinCampaignMissions(campaign, 1);
    }

    CUserLeagues& Leagues() { return World.Get<CUserLeagues>(); }
    /// Every entry of every league, by value, in the model's order.
    static std::vector<CLeaguePlayer> Copies(const CUserLeagues& leagues)
    {
        // Copying the entries themselves lets two worlds be compared by content, and keeps the
        // copy unchanged when the model later moves on.
        std::vector<CLeaguePlayer> copies;
        for (const auto& player : leagues.LeaguePlayersCollection())
        {
            copies.push_back(*player);
        }
        return copies;
    }
    // Stars arrive as an economy signal and not through a call on the model, so the tests cover
    // the league's own reaction to the bus. They read the result straight after Send, which relies
    // on the handler having run by then.
    void GainStars(int count)
    {
        World.Bus.Send(CEntitiesGainedSignal(EEntityModificationSource::None, "", CConsumableValueEntity::Stars(count)));
    }

    CPlayerWorld World;
    int RankUps = 0;
};

} // namespace

// Follows the Bronze table from one entry to 50, through a second load on the same day that must
// leave it alone, to the rebuild on the next day.
TEST_F(CLeaguesTest, ANewPlayerStandsAloneUntilTheFirstLoadBuildsTheTables)
{
    StartUnlocked();
    ASSERT_TRUE(Leagues().OwnPlayer());
    EXPECT_EQ(Leagues().OwnPlayer()->LeagueId(), ELeagueRankId::Bronze);
    EXPECT_TRUE(Leagues().IsInitialized());
    EXPECT_EQ(Leagues().GetRealCountPlayersForRank(ELeagueRankId::Bronze), 1);
    EXPECT_EQ(Leagues().GetCurrentPlayerPosition(), 1);

    World.Bus.Send(CGameModeLoadedSignal());
    EXPECT_EQ(Leagues().GetRealCountPlayersForRank(ELeagueRankId::Bronze), 50);
    const CLeaguePlayers* preview = Leagues().TryGetLeaguePlayers(ELeagueRankId::Silver);
    ASSERT_TRUE(preview);
    ASSERT_EQ(preview->size(), 3u);
    // The Bronze threshold over three goes to 8, so the preview starts at 27 stars.
    EXPECT_EQ((*preview)[0]->CountStars(), 27);
    EXPECT_EQ((*preview)[1]->CountStars(), 30);
    EXPECT_EQ((*preview)[2]->CountStars(), 33);
    const CLeaguePlayers& bronze = *Leagues().TryGetLeaguePlayers(ELeagueRankId::Bronze);
    // The own player sits at the end of the table whatever the opponents' stars are, so entries
    // are not simply sorted by star count here.
    EXPECT_TRUE(bronze.back()->IsPlayer());
    // The first two entries hold the lowest and highest star counts an opponent may have, 3 and
    // 24; the loop below checks that the others stay within them.
    EXPECT_EQ(bronze[0]->CountStars(), 3);
    EXPECT_EQ(bronze[1]->CountStars(), 24);
    for (const auto& player : bronze)
    {
        // A player with no kills meets opponents without kills.
        EXPECT_EQ(player->CountKills(), 0);
        EXPECT_EQ(player->CountHeadshots(), 0);
        if (!player->IsPlayer())
        {
            EXPECT_GE(player->CountStars(), 3);
            EXPECT_LE(player->CountStars(), 24);
        }
    }
    // The name bronze refers into the model, so a copy is needed: without it a rebuild would
    // change both sides of the comparisons below.
    const auto firstTable = bronze;
    World.Bus.Send(CGameModeLoadedSignal());
    EXPECT_EQ(*Leagues().TryGetLeaguePlayers(ELeagueRankId::Bronze), firstTable) << "one rebuild a local day";
    // 24 × 3,600,000 ms is one full day. No load signal follows, so the new table must come from
    // the passing of midnight itself.
    World.Advance(24 * 3'600'000LL);
    EXPECT_NE(*Leagues().TryGetLeaguePlayers(ELeagueRankId::Bronze), firstTable) << "midnight rebuilds at once";
    EXPECT_GE(Leagues().GetPercentInGlobalPosition(), 0.001f);
}

// Gains stars up to one short of the threshold, then one more, then far too many, to show that a
// gain moves the player up by a single league and never resets the star count.
TEST_F(CLeaguesTest, StarsRankUpOneLeagueAGainAndStayCumulative)
{
    StartUnlocked();
    World.Bus.Send(CGameModeLoadedSignal());
    // The threshold is read from the model, so the test holds for whatever the league table
    // configures.
    const int bronze = Leagues().GetRemainingStarsForNextRank();
    GainStars(bronze - 1);
    EXPECT_EQ(RankUps, 0);
    EXPECT_EQ(Leagues().GetRemainingStarsForNextRank(), 1);
    GainStars(1);
    EXPECT_EQ(RankUps, 1);
    EXPECT_EQ(Leagues().OwnPlayer()->LeagueId(), ELeagueRankId::Silver);
    // The total is kept across the promotion: after bronze - 1 and then 1 more star, the count is
    // bronze and not 0.
    EXPECT_EQ(Leagues().OwnPlayer()->CountStars(), bronze);
    // The configured count covers opponents alone; the own player is the extra one. The Silver
    // table is already full here without another load signal.
    EXPECT_EQ(Leagues().GetRealCountPlayersForRank(ELeagueRankId::Silver),
              World.Tables.Leagues.TryGetLeague(ELeagueRankId::Silver)->PlayersCount + 1);
    const CLeaguePlayers& silver = *Leagues().TryGetLeaguePlayers(ELeagueRankId::Silver);
    EXPECT_EQ(silver[0]->CountStars(), 30);
    EXPECT_EQ(silver[1]->CountStars(), 84);

    // Far past two thresholds: still one league.
    GainStars(10'000);
    // The counter was 1 before this gain and goes to 2, although 10,000 stars would cover more
    // than one threshold.
    EXPECT_EQ(RankUps, 2);
    EXPECT_EQ(Leagues().OwnPlayer()->LeagueId(), ELeagueRankId::Gold);
}

// Sends a played league through the JSON text of a save into a fresh world, then repeats it with
// the premium flag cut out of the text.
TEST_F(CLeaguesTest, TheTablesComeBackFromTheSaveFileAsTheyWere)
{
    CSavedGameData saved;
    {
        StartUnlocked();
        World.Bus.Send(CGameModeLoadedSignal());
        GainStars(5);
        Leagues().OwnPlayer()->AddKillsAndHeadshots(12, 4);
        saved.UserData = World.Snapshot();
    }
    const std::vector<CLeaguePlayer> before = Copies(Leagues());
    // The table must hold opponents of both kinds, or a lost badge could not show.
    const auto premium = std::count_if(before.begin(), before.end(), [](const auto& p) { return !p.IsPlayer() && p.IsPremium(); });
    ASSERT_GT(premium, 0);
    // The own player is taken off the size, so this demands at least one opponent without the
    // badge, as the line above demands one with it.
    ASSERT_LT(premium, static_cast<long>(before.size()) - 1);

    // Builds a new world from nothing but the file text and the shared scheduler. The user data is
    // copied out of the reread save, which ends with the lambda, and the caller must hold the
    // returned world while it uses references into it.
    auto restore = [this](const std::string& file)
    {
        const CSavedGameData reread = CSavedGameData::FromJson(Platform::CJson::Parse(file));
        auto second = std::make_unique<CPlayerWorld>(CPlayerWorld::StartUnixMs, std::filesystem::path{}, &World.Scheduler);
        second->Start(std::make_shared<SUserData>(*reread.UserData));
        return second;
    };
    const auto second = restore(saved.ToJson().Dump());
    auto& restored = second->Get<CUserLeagues>();
    EXPECT_EQ(Copies(restored), before);
    EXPECT_EQ(restored.LeagueFakeCountPlayersMap(), Leagues().LeagueFakeCountPlayersMap());
    EXPECT_EQ(restored.LeagueGenerationTime(), Leagues().LeagueGenerationTime());
    // Kills and headshots were added as 12 and 4, two different numbers, so a swap of the two on
    // the way to the wire would show as 12 here.
    const auto wire = World.Get<OrvaneEngine::IMapper>().Map<CUserLeagues, CLeagueUserDto>(restored);
    EXPECT_EQ(wire.RankId(), ELeagueRankId::Bronze);
    EXPECT_EQ(wire.CountHeadshots(), 4);

    // A save of a build that kept no badges: the opponents read as not premium, the player as ever premium.
    const std::string old = std::regex_replace(saved.ToJson().Dump(), std::regex(R"(,"_isPremium":(true|false))"), "");
    // The pattern takes the comma before the key with it to keep the JSON valid, and so misses a
    // flag that comes first in its object. This check makes sure none was left behind.
    ASSERT_EQ(old.find("_isPremium"), std::string::npos);
    const auto third = restore(old);
    const std::vector<CLeaguePlayer> fromOld = Copies(third->Get<CUserLeagues>());
    ASSERT_EQ(fromOld.size(), before.size());
    for (const CLeaguePlayer& player : fromOld)
    {
        EXPECT_EQ(player.IsPremium(), player.IsPlayer()) << player.NickName();
    }
}

// Fills the tables by campaign progress alone, drops the league part of the save, and expects the
// next load to fill them again with the player at the same position.
TEST_F(CLeaguesTest, APlayerPastTheFirstChapterWhoLostTheSaveGetsTheTablesBackAtTheNextLoad)
{
    // Locked, so the daily rebuild does not make them: only the opening of the second chapter did.
    World.Remote.Overrides[ERemoteConfigKey::LeagueUnlockLevel] = "40";
    World.Start();
    MorvikTest::WinCampaignMissions(World.Get<CUserPlayModes>().GetCampaign(), 15);
    ASSERT_EQ(Leagues().GetRealCountPlayersForRank(ELeagueRankId::Bronze), 50);
    const int position = Leagues().GetCurrentPlayerPosition();

    // The server keeps the player's rank alone: a device without the save starts with the player on its own.
    auto data = std::make_shared<SUserData>(World.Snapshot());
    data->LeaguesData.reset();
    CPlayerWorld restored(CPlayerWorld::StartUnixMs, {}, &World.Scheduler);
    // The second world has its own remote config, so the lock must be repeated, and before Start;
    // otherwise the daily rebuild could fill the table and hide what is tested.
    restored.Remote.Overrides[ERemoteConfigKey::LeagueUnlockLevel] = "40";
    restored.Start(data);
    auto& leagues = restored.Get<CUserLeagues>();
    ASSERT_EQ(leagues.GetRealCountPlayersForRank(ELeagueRankId::Bronze), 1);
    restored.Bus.Send(CGameModeLoadedSignal());
    EXPECT_EQ(leagues.GetRealCountPlayersForRank(ELeagueRankId::Bronze), 50);
    EXPECT_EQ(leagues.GetCurrentPlayerPosition(), position);
}

TEST(CLeagueFactoryTest, TheStarRuleRejectsSmallCountsThatBreakIt)
{
    // A fixed seed makes the 2,000 draws the same in each run, so the check for values that must
    // turn up cannot fail by chance.
    Platform::CRandomSource::Global().Reseed(11);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i)
    {
        seen.insert(CLeagueFactory::GenerateRandomStars(1, 30));
    }
    for (int rejected : {1, 2, 4, 5, 7, 8, 11, 14, 17})
    {
        EXPECT_FALSE(seen.contains(rejected)) << rejected;
    }
    // Each count from 20 to 30 has to appear, which also shows that the upper bound is inclusive.
    // Counts in neither list, such as 10, are left open.
    for (int accepted = 20; accepted <= 30; ++accepted)
    {
        EXPECT_TRUE(seen.contains(accepted)) << accepted;
    }
    // A span the rule rejects entirely still ends.
    EXPECT_EQ(CLeagueFactory::GenerateRandomStars(1, 1), 1);
}

TEST_F(CLeaguesTest, PromotionPaysTheOwnLeaguesRewardsWithCashScaledToTheCampaignAndNothingOutsideTheTable)
{
    StartUnlocked();
    // Far enough into the campaign that cash is worth more than at its start.
    MorvikTest::WinCampaignMissions(World.Get<CUserPlayModes>().GetCampaign(), 30);
    const float multiplier = World.Get<CSoftCurrencyInflationHandler>().GetChapterMultiplayer(-1);
    // With a multiplier of 1 scaled and unscaled cash would be equal, and the loop below could not
    // tell them apart.
    ASSERT_GT(multiplier, 1.0f);
    for (const ELeagueRankId league : {ELeagueRankId::Bronze, ELeagueRankId::Silver})
    {
        Leagues().OwnPlayer()->SetLeagueId(league);
        const auto& configured = World.Tables.Leagues.TryGetLeague(league)->Rewards;
        const auto rewards = Leagues().GetPlayerRewards();
        ASSERT_EQ(rewards.size(), configured.size());
        for (std::size_t i = 0; i < rewards.size(); ++i)
        {
            // A cast to a reference throws std::bad_cast if a reward is of another kind, so the
            // test fails there instead of reading a wrong object.
            const auto& paid = dynamic_cast<const CConsumableValueEntity&>(*rewards[i]);
            const auto& promised = dynamic_cast<const CConsumableValueEntity&>(*configured[i]);
            EXPECT_EQ(paid.Id(), promised.Id());
            const bool cash = paid.Id() == EValueEntity::SoftCurrency;
            // The scaled amount is cut toward zero, not rounded: 101 cash at a multiplier of 1.5
            // gives 151.5 and pays 151. Other rewards keep their configured count.
            EXPECT_EQ(paid.Count(), cash ? static_cast<int>(static_cast<float>(promised.Count()) * multiplier) : promised.Count())
                << Platform::EnumName(paid.Id());
        }
    }
    Leagues().OwnPlayer()->SetLeagueId(ELeagueRankId::None);
    EXPECT_TRUE(Leagues().GetPlayerRewards().empty());
}
