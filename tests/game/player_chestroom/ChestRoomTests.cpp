/*
 * Tests the chest room from collecting keys to claiming its best prize, mostly in a whole player
 * world driven over the event bus. Downed key drones fill the room, ConsumeKeys empties it, and a
 * CChestRoomSession then plays one visit with keys of its own. Other tests pin the choice of
 * prize, the unlock level and what a saved record brings back, by starting a second world from the
 * first one's snapshot. Order matters within a visit: the ninth chest holds the best prize and has
 * its own opening call.
 */
#include "platform/json/Json.h"
#include "data/records/user/UserDto.h"
#include "data/values/ConsumableValueEntity.h"
#include "data/values/TagValueEntity.h"
#include "game/messages/economy/EconomySignals.h"
#include "game/messages/economy/ProgressionSignals.h"
#include "game/modes/GameModeManager.h"
#include "game/player/campaign/Campaign.h"
#include "game/player/campaign/CampaignChapter.h"
#include "game/player/campaign/IMission.h"
#include "game/player/chestroom/ChestRoomSession.h"
#include "game/player/chestroom/SavedChestRoomData.h"
#include "game/player/globals/UserGlobalVariables.h"
#include "game/player/mapping/UserDtoMapping.h"
#include "game/save/SavedGameData.h"
#include "support/LogCapture.h"
#include "support/game/CampaignWins.h"
#include "support/game/PlayerWorld.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

using namespace Morvik;
using namespace ServerData;
using MorvikTest::CPlayerWorld;

namespace
{

class CChestRoomTest : public testing::Test
{
protected:
    CChestRoomTest()
    {
        World.Bus.Subscribe<CChestRoomKeysChangedSignal>([this](const auto&) { ++KeySignals; });
        // The main menu: rewards follow the campaign's current chapter.
        World.Bus.AddTaskHandler<CGetCurrentGameModeDataRequest, CGetCurrentGameModeDataResponse>(
            [](const CGetCurrentGameModeDataRequest&) { return CGetCurrentGameModeDataResponse(nullptr); });
        // Keeps just the source of a gain, so a test can count what was booked for the chest room
        // whatever the random rewards were.
        World.Bus.Subscribe<CEntitiesGainedSignal>([this](const CEntitiesGainedSignal& signal) { Gains.push_back(signal.Source); });
    }

    CUserChestRoom& Room() { return World.Get<CUserChestRoom>(); }
    void DownDrones(int count)
    {
        for (int i = 0; i < count; ++i)
        {
            World.Bus.Send(CChestRoomKeyDroneDownedSignal());
        }
    }
    void Own(std::shared_ptr<IValueEntity> entity)
    {
        World.Bus.Send(CEntitiesGainedSignal(EEntityModificationSource::None, "", std::move(entity)));
    }

    CPlayerWorld World;
    int KeySignals = 0;
    std::vector<EEntityModificationSource> Gains;
};

} // namespace

TEST_F(CChestRoomTest, KeyDronesFillTheRoomUpToItsKeysAndAVisitHandsThemIn)
{
    World.Start();
    ASSERT_EQ(Room().RequiredKeys(), 3);
    DownDrones(2);
    EXPECT_EQ(Room().CollectedKeysCount(), 2);
    EXPECT_FALSE(Room().HasAllRequiredKeys());
    DownDrones(2);
    // The fourth drone finds the room full: no key, no signal.
    EXPECT_EQ(Room().CollectedKeysCount(), 3);
    EXPECT_TRUE(Room().HasAllRequiredKeys());
    EXPECT_EQ(KeySignals, 3);

    Room().ConsumeKeys();
    EXPECT_EQ(Room().CollectedKeysCount(), 0);
    // The room is already empty, so this second call must stay silent: three signals for the keys
    // and one for the first emptying make four.
    Room().ConsumeKeys();
    EXPECT_EQ(KeySignals, 4);
}

TEST_F(CChestRoomTest, AVisitOpensTheChestsInOrderAndAdsBringTheKeysForTheBestPrize)
{
    World.Start();
    DownDrones(3);
    Room().ConsumeKeys();
    // The room holds no key any more at this point, yet the visit begins with 3: its keys are
    // counted by the session, not read from the room.
    CChestRoomSession visit(Room());
    ASSERT_EQ(Room().GetCountChestSlots(), 9);
    EXPECT_EQ(visit.AvailableKeys(), 3);
    EXPECT_EQ(visit.CurrentWaveKeysCount(), 3);
    for (int order = 1; order <= 3; ++order)
    {
        EXPECT_EQ(visit.NextOpenOrder(), order);
        const auto reward = visit.OpenCurrencyChest();
        ASSERT_TRUE(reward);
        EXPECT_TRUE(reward->Id() == EValueEntity::HardCurrency || reward->Id() == EValueEntity::SoftCurrency);
        visit.ClaimCurrencyReward(reward, {});
    }
    EXPECT_FALSE(visit.HasKeys());
    // Opening without a key throws and uses up no chest: the ads below still open chests 4 to 8
    // before the ninth comes up.
    EXPECT_THROW(visit.OpenCurrencyChest(), std::logic_error);
    EXPECT_EQ(Gains, std::vector<EEntityModificationSource>(3, EEntityModificationSource::ChestRoom));

    // Ads grant 3, then 1 each: enough for the five chests left.
    const std::vector<int> adKeys = {3, 1, 1};
    for (int keys : adKeys)
    {
        EXPECT_EQ(visit.NextAdKeysCount(), keys);
        visit.AddKeysForWatchedAd(keys);
        EXPECT_EQ(visit.CurrentWaveKeysCount(), keys);
        // Chests 4 to 6 use the first ad's keys, 7 and 8 one key each from the next two. The loop
        // must stop short of chest 9, because OpenCurrencyChest throws there.
        while (visit.HasKeys() && !visit.IsNextChestBestPrize())
        {
            visit.OpenCurrencyChest();
        }
    }
    EXPECT_EQ(visit.NextOpenOrder(), 9);
    EXPECT_TRUE(visit.IsNextChestBestPrize());
    EXPECT_EQ(visit.NextChestMultiplier(), 10);
    // A key spent on the best-prize chest as if it held currency is lost with the error.
    visit.AddKeysForWatchedAd(visit.NextAdKeysCount());
    EXPECT_THROW(visit.OpenCurrencyChest(), std::logic_error);
    // The failed call still counted the ninth chest as opened, so the right call for the best
    // prize comes too late and throws as well.
    EXPECT_TRUE(visit.IsAllChestsOpened());
    EXPECT_THROW(visit.OpenBestPrizeChest(), std::logic_error);
}

TEST_F(CChestRoomTest, TheBestPrizeIsTheCyclingWeaponThenTheUnownedAvatarsThenTheFallback)
{
    World.Start();
    EXPECT_EQ(Room().GetBestReward()->Id(), EValueEntity::DetonatorX33);
    // The prize is asked for again after each gain, so the choice has to follow what the player
    // owns now and not an earlier answer.
    World.Get<CUserWeapons>().AddDynamicWeapon(EWeaponId::DetonatorX33, 1, false);
    EXPECT_EQ(Room().GetBestReward()->Id(), EValueEntity::Avatar_KeyDrone);
    Own(CTagValueEntity::Avatar(EValueEntity::Avatar_KeyDrone));
    EXPECT_EQ(Room().GetBestReward()->Id(), EValueEntity::Avatar_KeyChest);
    Own(CTagValueEntity::Avatar(EValueEntity::Avatar_KeyChest));
    const auto fallback = Room().GetBestReward();
    EXPECT_EQ(fallback->Id(), EValueEntity::HardCurrency);
    EXPECT_EQ(Platform::Cast<const CConsumableValueEntity>(*fallback).Count(), 10);
}

TEST(ChestRoomPick, TheFirstVariantWhoseRunningWeightReachesTheRollWins)
{
    // The weights sum to 4, so a roll of 0.25 stands for 1.0 and just reaches the first variant's
    // running weight, while 0.26 gives 1.04 and falls to the second, whose running weight is 4.
    // The rolls 0 and 1 are both valid ends.
    const std::vector<CChestRewardVariant> variants = {{EValueEntity::HardCurrency, 1, 1, 1.0f}, {EValueEntity::SoftCurrency, 5, 10, 3.0f}};
    const struct
    {
        float Roll;
        EValueEntity Expected;
    } cases[] = {{0.0f, EValueEntity::HardCurrency},
                 {0.25f, EValueEntity::HardCurrency},
                 {0.26f, EValueEntity::SoftCurrency},
                 {1.0f, EValueEntity::SoftCurrency}};
    for (const auto& c : cases)
    {
        EXPECT_EQ(CUserChestRoom::PickVariantByWeight(variants, c.Roll).Type, c.Expected) << c.Roll;
    }
    EXPECT_THROW(CUserChestRoom::PickVariantByWeight({}, 0.5f), std::logic_error);
}

TEST_F(CChestRoomTest, TheRoomUnlocksFromTheMissionItsRemoteLevelNames)
{
    World.Start();
    auto& unlock = World.Get<CChestRoomUnlock>();
    EXPECT_FALSE(unlock.IsUnlocked());
    World.Remote.Overrides[ERemoteConfigKey::ChestRoomUnlockLevel] = "5";
    CCampaign& campaign = World.Get<CUserPlayModes>().GetCampaign();
    // Level 5 opens with four missions complete, when the fifth is next to play: the checks before
    // the wins see 0, 1, 2 and 3 complete and find the room locked.
    for (int i = 0; i < 4; ++i)
    {
        EXPECT_FALSE(unlock.IsUnlocked()) << i;
        MorvikTest::WinCampaignMissions(campaign, 1);
    }
    EXPECT_EQ(unlock.GetCompletedMissionsCount(), 4);
    EXPECT_TRUE(unlock.IsUnlocked());

    // A cycle count past all reason keeps the count at the largest int, and the room stays open.
    World.Get<CUserGlobalVariables>().SetVariable(EGlobalVariable::NewGamePlusCycle, std::numeric_limits<int>::max());
    EXPECT_EQ(unlock.GetCompletedMissionsCount(), std::numeric_limits<int>::max());
    EXPECT_TRUE(unlock.IsUnlocked());
}

TEST_F(CChestRoomTest, TheKeysSurviveTheSaveFileAndTheServersRecord)
{
    World.Start();
    DownDrones(2);
    CSavedGameData saved;
    saved.UserData = World.Snapshot();
    // The save goes through its text form and back, so a field that is written but not read, or
    // read under another name, shows up here.
    const auto read = CSavedGameData::FromJson(Platform::CJson::Parse(saved.ToJson().Dump()));
    ASSERT_TRUE(read.UserData && read.UserData->ChestRoomData);
    EXPECT_EQ(read.UserData->ChestRoomData->CollectedKeysCount(), 2);

    const CUserDto dto = UserDtoOf(*read.UserData);
    ASSERT_TRUE(dto.ChestRoom());
    EXPECT_EQ(dto.ChestRoom()->CollectedKeysCount(), 2);
    const SUserData fromServer = UserDataOf(dto);
    ASSERT_TRUE(fromServer.ChestRoomData);
    EXPECT_EQ(fromServer.ChestRoomData->CollectedKeysCount(), 2);

    // Runs on the first world's scheduler, so World has to live longer than this one.
    CPlayerWorld restored(CPlayerWorld::StartUnixMs, {}, &World.Scheduler);
    restored.Start(std::make_shared<SUserData>(*read.UserData));
    EXPECT_EQ(restored.Get<CUserChestRoom>().CollectedKeysCount(), 2);
}

TEST_F(CChestRoomTest, ARecordWithMoreKeysThanTheRoomTakesKeepsAFullRoomAndSaysSo)
{
    World.Start();
    struct SCase
    {
        int Stored;
        int Kept;
        bool Logged;
    };
    for (const SCase& c : {SCase{7, 3, true}, SCase{-2, 0, true}, SCase{3, 3, false}, SCase{1, 1, false}})
    {
        SCOPED_TRACE(c.Stored);
        // Opened before the restored world starts, since loading the record is what warns, and
        // made anew for each case so that its line count starts at zero.
        TestSupport::CLogCapture warnings(Platform::ELogSeverity::Warning);
        auto data = std::make_shared<SUserData>(World.Snapshot());
        data->ChestRoomData = CSavedChestRoomData(c.Stored);
        CPlayerWorld restored(CPlayerWorld::StartUnixMs, {}, &World.Scheduler);
        restored.Start(data);
        auto& room = restored.Get<CUserChestRoom>();
        EXPECT_EQ(room.CollectedKeysCount(), c.Kept);
        EXPECT_EQ(warnings.Lines().size(), c.Logged ? 1u : 0u);
        // A full room opens, and a drone on top of it adds nothing.
        EXPECT_EQ(room.HasAllRequiredKeys(), c.Kept == 3);
        restored.Bus.Send(CChestRoomKeyDroneDownedSignal());
        // A stored 7 is kept as 3 and stays there, -2 becomes 0 and then 1, and 1 becomes 2: a
        // corrected record leaves a room that goes on collecting.
        EXPECT_EQ(room.CollectedKeysCount(), std::min(c.Kept + 1, 3));
    }
}

TEST_F(CChestRoomTest, AnOpenedBestPrizeStaysOwedThroughASaveUntilTheClaimBooksIt)
{
    World.Start();
    DownDrones(3);
    Room().ConsumeKeys();
    CChestRoomSession visit(Room());
    // Plays chests 1 to 8 with the starting 3 keys and ads worth 3, 1 and 1. The loop ends with no
    // key left, hence one more ad below for the ninth chest.
    while (!visit.IsNextChestBestPrize())
    {
        if (!visit.HasKeys())
        {
            visit.AddKeysForWatchedAd(visit.NextAdKeysCount());
        }
        visit.ClaimCurrencyReward(visit.OpenCurrencyChest(), {});
    }
    visit.AddKeysForWatchedAd(visit.NextAdKeysCount());
    EXPECT_FALSE(Room().HasUnclaimedBestPrize());
    const auto prize = visit.OpenBestPrizeChest();
    EXPECT_TRUE(Room().HasUnclaimedBestPrize());
    // A chest's own booking that lands after the best chest opened is not the prize's claim.
    visit.ClaimCurrencyReward(CConsumableValueEntity::CreateNew(EValueEntity::SoftCurrency, 5), {});
    EXPECT_TRUE(Room().HasUnclaimedBestPrize());

    // A stop before the claim: the save and the server's record both keep the prize owed, and no key.
    CSavedGameData saved;
    saved.UserData = World.Snapshot();
    const auto read = CSavedGameData::FromJson(Platform::CJson::Parse(saved.ToJson().Dump()));
    const SUserData fromServer = UserDataOf(UserDtoOf(*read.UserData));
    // The server's record is a further conversion of the saved one, so the debt could be lost
    // there even when the save file keeps it.
    for (const auto& data : {*read.UserData, fromServer})
    {
        CPlayerWorld restored(CPlayerWorld::StartUnixMs, {}, &World.Scheduler);
        restored.Start(std::make_shared<SUserData>(data));
        auto& room = restored.Get<CUserChestRoom>();
        EXPECT_TRUE(room.HasUnclaimedBestPrize());
        EXPECT_EQ(room.CollectedKeysCount(), 0);
        EXPECT_EQ(room.GetBestReward()->Id(), prize->Id());
    }

    // The claim-prize screen books it under the room's source: owed no more.
    World.Bus.Send(CEntitiesGainedSignal(EEntityModificationSource::ChestRoom, "", std::vector<CRewardWithVisualSource>{},
                                         std::vector<std::shared_ptr<IValueEntity>>{}));
    // Both lists in the signal are empty, so the debt is settled without looking for the prize
    // among the gains. The source cannot be the whole rule either, since a currency claim is also
    // booked under ChestRoom and left the prize owed.
    EXPECT_FALSE(Room().HasUnclaimedBestPrize());
}
