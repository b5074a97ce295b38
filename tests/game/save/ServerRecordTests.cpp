/*
 * Carries a player through the whole-player record and starts a second player from the result. The
 * mapper turns the CUser of one world into a CUserDto, which is written as wire text, read again
 * and turned by UserDataOf into the SUserData that a second world starts with. The checks then
 * read the second world's live objects, so mapping, wire format and loading are tested together.
 */
#include "data/records/user/UserDto.h"
#include "game/player/ads/UserAdsWatcher.h"
#include "game/player/events/UserLiveEventData.h"
#include "game/player/events/UserLiveEvents.h"
#include "game/player/globals/UserGlobalVariables.h"
#include "game/player/holdings/EnergyGenerator.h"
#include "game/player/info/UserSpendInfo.h"
#include "game/player/leagues/LeaguePlayer.h"
#include "game/player/leagues/UserLeagues.h"
#include "game/player/mapping/UserDtoMapping.h"
#include "game/player/progress/UserPlayStyles.h"
#include "support/game/PlayerWorld.h"

#include <gtest/gtest.h>

using namespace Morvik;
using namespace ServerData;
using MorvikTest::CPlayerWorld;

namespace
{

/// A player with a league rank, play styles, progress in a live event and an energy clock ten minutes old, as the local save would hold
/// them.
std::shared_ptr<SUserData> PlayerWithLeagueStylesAndEvents()
{
    auto data = std::make_shared<SUserData>();
    data->LeagueUser = CLeagueUserDto(ELeagueRankId::Silver, 40, 12);
    // StartUnixMs is in milliseconds and the energy clock in seconds, hence the division; 600
    // seconds are the ten minutes.
    data->EnergyData = CPlayerWorld::StartUnixMs / 1000 - 600;
    data->PlayStylesData = std::vector<SPlayStyleCounterRecord>{{EPlayStyleId::Ghost, 3}, {EPlayStyleId::HeadHunter, 1}};
    // The test later asks for the event by this id and for the id of the active event, so it
    // stands in both places. The claim flags differ, which makes a swapped or lost flag visible.
    data->LiveEventsData =
        CSavedLiveEventsData({CSavedLiveEventData("event-7", {}, "", {true, false})}, "event-7", "event-7", std::nullopt);
    return data;
}

} // namespace

TEST(CServerRecordTest, TheLeagueThePlayStylesTheLiveEventsAndTheEnergyClockComeBackFromTheServersRecord)
{
    CPlayerWorld device;
    // Set before Start(), so that live events are already switched on when the player's data is
    // loaded. The second world has overrides of its own and needs the same line.
    device.Remote.Overrides[ERemoteConfigKey::LiveEventsEnabled] = "true";
    device.Start(PlayerWithLeagueStylesAndEvents());

    // The whole-player record goes over the wire and comes back as the server's player.
    const CUserDto sent = device.Get<OrvaneEngine::IMapper>().Map<CUser, CUserDto>(device.Get<CUser>());
    const auto back = std::make_shared<SUserData>(UserDataOf(ReadWireText<CUserDto>(WriteWireText(sent))));
    ASSERT_TRUE(back->LeagueUser && back->PlayStylesData && back->LiveEventsData);

    // The second world borrows the scheduler of the first by address. Declaring device earlier
    // means it is destroyed later, which keeps that pointer valid.
    CPlayerWorld restored(CPlayerWorld::StartUnixMs, {}, &device.Scheduler);
    restored.Remote.Overrides[ERemoteConfigKey::LiveEventsEnabled] = "true";
    restored.Start(back);

    const auto& own = restored.Get<CUserLeagues>().OwnPlayer();
    ASSERT_TRUE(own);
    EXPECT_EQ(own->LeagueId(), ELeagueRankId::Silver);
    EXPECT_EQ(own->CountKills(), 40);
    EXPECT_EQ(own->CountHeadshots(), 12);

    // Copied into a vector of pairs so that one comparison covers styles, counts and order.
    std::vector<std::pair<EPlayStyleId, int>> styles;
    for (const auto& [style, counter] : restored.Get<CUserPlayStyles>().LifetimeCounters())
    {
        styles.emplace_back(style, counter);
    }
    EXPECT_EQ(styles, (std::vector<std::pair<EPlayStyleId, int>>{{EPlayStyleId::Ghost, 3}, {EPlayStyleId::HeadHunter, 1}}));

    EXPECT_EQ(restored.Get<CEnergyGenerator>().LastTimeGeneratedInSeconds(), CPlayerWorld::StartUnixMs / 1000 - 600);

    const auto& events = restored.Get<CUserLiveEvents>();
    const auto data = events.TryGetEventDataByInstanceId("event-7");
    ASSERT_TRUE(data);
    EXPECT_EQ(data->ProgressRewardClaimStates(), (std::vector<bool>{true, false}));
    EXPECT_EQ(events.ActiveEventInstanceId().value_or(""), "event-7");
}

TEST(CServerRecordTest, SpendingGlobalVariablesAndWatchedAdsTravelInTheWholePlayerRecord)
{
    CPlayerWorld device;
    CUser& user = device.Start();
    // One integer and one boolean, so both forms of a variable have to survive the wire.
    user.GlobalVariables().SetVariable(EGlobalVariable::NewGamePlusCycle, 1);
    user.GlobalVariables().SetVariable(EGlobalVariable::SurveyCompleted2, true);
    // Six different amounts: the first comes back as Total() and the last as Past90Days(), so a
    // shift at either end shows up.
    const CSpendInfoDto spend(30.0f, 1.0f, 2.0f, 3.0f, 4.0f, 5.0f);
    user.SpendInfo().Sync(&spend);
    const CAdsWatcherDataDto ads(1234, 6);
    user.AdsWatcher().Setup(&ads);

    const CUserDto sent = device.Get<OrvaneEngine::IMapper>().Map<CUser, CUserDto>(user);
    const auto back = std::make_shared<SUserData>(UserDataOf(ReadWireText<CUserDto>(WriteWireText(sent))));
    CPlayerWorld restored(CPlayerWorld::StartUnixMs, {}, &device.Scheduler);
    CUser& other = restored.Start(back);
    EXPECT_EQ(other.GlobalVariables().GetOrCreate(EGlobalVariable::NewGamePlusCycle).IntValue(), 1);
    EXPECT_TRUE(other.GlobalVariables().GetOrCreate(EGlobalVariable::SurveyCompleted2).BoolValue());
    EXPECT_FLOAT_EQ(other.SpendInfo().Total(), 30.0f);
    EXPECT_FLOAT_EQ(other.SpendInfo().Past90Days(), 5.0f);
    EXPECT_EQ(other.AdsWatcher().TargetMidnightToResetProgress(), 1234);
    EXPECT_EQ(other.AdsWatcher().CountAdsWatchedToday(), 6);
}
