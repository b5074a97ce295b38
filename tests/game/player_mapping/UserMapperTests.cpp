#include "game/player/User.h"

#include "data/features/contracts/ContractsConfigBase.h"
#include "data/features/dailyrewards/DailyRewardsConfigBase.h"
#include "data/features/diorama/DioramaParts.h"
#include "data/records/user/IdentificationDto.h"
#include "data/records/user/UserDto.h"
#include "data/values/ConsumableValueEntity.h"
#include "game/player/bonus/SavedBonusValuesData.h"
#include "game/player/chestroom/SavedChestRoomData.h"
#include "game/player/chestroom/UserChestRoom.h"
#include "game/player/contracts/SavedContractsData.h"
#include "game/player/contracts/UserContracts.h"
#include "game/player/diorama/SavedDioramaData.h"
#include "game/player/diorama/UserDiorama.h"
#include "game/player/events/SavedFakeEventsData.h"
#include "game/player/rewards/SavedDailyRewardsData.h"
#include "game/player/rewards/UserDailyRewards.h"
#include "game/player/sidejob/UserSideJob.h"
#include "game/save/SavedGameData.h"
#include "game/save/SavedUserData.h"
#include "support/game/PlayerWorld.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

using namespace Morvik;
using namespace ServerData;
using MorvikTest::CPlayerWorld;

namespace
{

/// One part of the save, filled with values that a narrowing, a dropped member or a model that rebuilds itself would
/// change on the way from the file through the player and back into the file.
struct SSavedPartCase
{
    const char* Key;
    std::function<void(SUserData&)> Fill;
};

CSavedHeadshotManiaData HeadshotEventRecord()
{
    CSavedHeadshotManiaData record;
    record.EventState = EHeadshotManiaEventState::InQueue;
    record.CycleIndexValue = 5;
    record.StartTimeInSeconds = CPlayerWorld::StartUnixMs / 1000 - 3'600;
    record.EndTimeInSeconds = CPlayerWorld::StartUnixMs / 1000 + 86'400;
    record.InitialQueuePosition = 800;
    record.Positions = {{1, 40, false, 55, 5'000'000'000, 3, false, EFakeEventBotType::Competitive, 61},
                        {2, 12, true, 12, 0, -1, true, EFakeEventBotType::Standard, 0}};
    record.PrizePoolRewards = {CSavedEntityData::FromEntity(*CConsumableValueEntity::CreateNew(EValueEntity::SoftCurrency, 1'500))};
    record.IsEventRewardClaimed = true;
    record.LastClaimedPersonalRewardTier = 3;
    record.LastReachedPersonalRewardTier = 4;
    return record;
}

/// The configured perks from the first to the last id, the last one active until the given time.
CSavedPerksData ConfiguredPerks(int first, int last, float durationInMinutes, double lastActiveUntil)
{
    CSavedPerksData perks;
    for (int id = first; id <= last; ++id)
    {
        perks.Perks.push_back({static_cast<EPerkId>(id), id == last ? lastActiveUntil : 0.0, durationInMinutes});
    }
    return perks;
}

const std::vector<SSavedPartCase>& SavedPartCases()
{
    static const std::vector<SSavedPartCase> cases{
        {"_energyData", [](SUserData& data) { data.EnergyData = CPlayerWorld::StartUnixMs / 1000 - 60; }},
        {"_identificationData", [](SUserData& data)
         { data.IdentificationData = CSavedIdentificationData(CIdentificationDto("spieler-ä-1234", "P1234", "fb-77")); }},
        {"_fakeEventsData", [](SUserData& data) { data.FakeEventsData = CSavedFakeEventsData(HeadshotEventRecord()); }},
        {"_bonusValues",
         [](SUserData& data)
         {
             data.BonusValuesData =
                 CSavedBonusValuesData({CSavedBonusValue(EBonusValueId::FireAmmo)}, {CSavedCountBonusValue(EBonusValueId::MagazineSize, 2)},
                                       {CSavedPercentBonusValue(EBonusValueId::BonusCash, 12.5f)});
         }},
        {"_adsWatcherData",
         [](SUserData& data) { data.AdsWatcherData = CSavedAdsWatcherData(CPlayerWorld::StartUnixMs / 1000 + 3'600, 4); }},
        // Milliseconds well past what 32 bits hold, and two keys whose order the file keeps.
        {"_expirationOffers",
         [](SUserData& data)
         {
             data.ExpirationOffersData = CSaveExpirationOffers{
                 {{"WeekendPack", CPlayerWorld::StartUnixMs + 7}, {"Starter", CPlayerWorld::StartUnixMs - 86'400'000}}};
         }},
        // The model keeps one perk for each configured one, with the configured duration; the active-until time is
        // the player's own, a fraction of a millisecond included.
        {"_perksData", [](SUserData& data) { data.PerksData = ConfiguredPerks(1, 10, 5.0f, CPlayerWorld::StartUnixMs + 300'000.5); }},
        {"_shopPerksData",
         [](SUserData& data) { data.ShopPerksData = ConfiguredPerks(1000, 1001, 10.0f, CPlayerWorld::StartUnixMs + 600'000.25); }},
        {"_chestRoomData", [](SUserData& data) { data.ChestRoomData = CSavedChestRoomData(2); }},
        {"_dailyRewardsData", [](SUserData& data)
         { data.DailyRewardsData = CSavedDailyRewardsData(EDailyRewardId::Day3, CPlayerWorld::StartUnixMs / 1000 - 86'400); }},
        // A claimed flag after an unclaimed one, which a record that rebuilt the flags from a count would lose.
        {"_dioramaData",
         [](SUserData& data)
         {
             data.DioramaData = CSavedDioramaData({CSavedDioramaTownProgressData(EDioramaTownId::Armoury, {true, false, true, false}, 80)});
         }},
        // Contracts of two kinds, one claimed with its bonus, and the instance of the event they were made for.
        {"_contractsData",
         [](SUserData& data)
         {
             data.ContractsData =
                 CSavedContractsData({CSavedContractData(EContractId::GetXHeadshots, EContractType::Daily, 3, 0, false, false),
                                      CSavedContractData(EContractId::GetXHeadshots, EContractType::Weekly, 12, 0, true, true)},
                                     CPlayerWorld::StartUnixMs + 86'400'000, "BlacklistEvent_5");
         }},
        // A client without a mission and a job type without a background keep their -1; the looks, the rotations and
        // the seen flag stay on the device.
        {"_sideJobData",
         [](SUserData& data)
         {
             SSideJobRecord sideJob;
             sideJob.Clients = {{ESideJobDifficulty::Hard, Morvik::ESideJobClientState::Chosen, EMissionType::Target, 4, 6, 9},
                                {ESideJobDifficulty::Medium, Morvik::ESideJobClientState::NotChosen, EMissionType::Survive, -1, 2, 1}};
             sideJob.CareerBoosts = {{ECareerBoostId::MagazineSize, static_cast<EPerkId>(3), 1.5f}};
             sideJob.NextTargetMissionIndex = 5;
             sideJob.NextSurviveMissionIndex = 2;
             sideJob.NextCareerRewardIndex = 1;
             sideJob.ClientsGenerationTime = CPlayerWorld::StartUnixMs + 86'400'000;
             sideJob.SurviveMapBackgroundIndex = -1;
             sideJob.TargetMapBackgroundIndex = 3;
             sideJob.UsedMapBackgroundIndices = {3, 0};
             sideJob.UsedAvatarIndices = {6, 2};
             sideJob.UsedNameIndices = {9, 1};
             sideJob.ClientsSeen = true;
             data.SideJobData = sideJob;
         }},
    };
    return cases;
}

/// A player with every part of the table written.
SUserData EveryPartWritten()
{
    SUserData written;
    for (const SSavedPartCase& row : SavedPartCases())
    {
        row.Fill(written);
    }
    return written;
}

} // namespace

// Each part is read by the player from a save, taken again through the mapper, written to a file and read back: the
// part must arrive as it was written, and must differ from a new player's, or the row would test nothing.
TEST(CUserMapperTest, EachSavedPartGoesThroughThePlayerAndTheFileUnchanged)
{
    const Platform::CJson defaults = SavedUserDataToJson(SUserData{});
    for (const SSavedPartCase& row : SavedPartCases())
    {
        SCOPED_TRACE(row.Key);
        SUserData written;
        row.Fill(written);
        const Platform::CJson expected = SavedUserDataToJson(written).At(row.Key);
        ASSERT_NE(expected.Dump(), defaults.At(row.Key).Dump());

        CPlayerWorld world;
        world.Start(std::make_shared<SUserData>(written));
        const CSavedGameData file{CSavedGameData::CurrentSaveVersion, world.Snapshot(), {}};
        const CSavedGameData reread = CSavedGameData::FromJson(file.ToJson());
        ASSERT_TRUE(reread.UserData);
        EXPECT_EQ(SavedUserDataToJson(*reread.UserData).At(row.Key).Dump(), expected.Dump());
    }
}

// The server's record is read from the same picture as the save, so the parts that both carry agree.
TEST(CUserMapperTest, TheServersRecordCarriesTheEnergyTheWatchedAdsAndTheShopPerksAsTheSaveDoes)
{
    CPlayerWorld world;
    const CUser& user = world.Start(std::make_shared<SUserData>(EveryPartWritten()));
    const auto& mapper = world.Get<OrvaneEngine::IMapper>();
    const CUserDto record = mapper.Map<CUser, CUserDto>(user);
    const SUserData saved = world.Snapshot();

    ASSERT_TRUE(record.EnergyData() && record.AdsWatcherData() && record.ShopPerksData());
    EXPECT_EQ(record.EnergyData()->LastTimeGeneratedInSeconds(), saved.EnergyData);
    EXPECT_EQ(record.AdsWatcherData()->TargetMidnightToResetProgress(), saved.AdsWatcherData->TargetMidnightToResetProgress());
    EXPECT_EQ(record.AdsWatcherData()->CountWatchedAds(), 4);
    ASSERT_EQ(record.ShopPerksData()->Perks().size(), saved.ShopPerksData->Perks.size());
    for (std::size_t i = 0; i < saved.ShopPerksData->Perks.size(); ++i)
    {
        EXPECT_EQ(record.ShopPerksData()->Perks()[i].PerkId(), saved.ShopPerksData->Perks[i].PerkId);
        EXPECT_DOUBLE_EQ(record.ShopPerksData()->Perks()[i].ActiveUntilTime(), saved.ShopPerksData->Perks[i].ActiveUntilTime);
    }
    EXPECT_EQ(record.IdentificationData(), nullptr) << "identification, fake events and won bonuses stay on the device";
    EXPECT_EQ(record.FakeEventsData(), nullptr);
    EXPECT_EQ(record.BonusValuesData(), nullptr);
}

// The batch sends a changed feature through that feature's own pair, which reads the saved record: what it sends is
// what the whole-player record carries and the save keeps.
TEST(CUserMapperTest, TheBatchSendsEachFeatureAsTheWholePlayersRecordCarriesIt)
{
    CPlayerWorld world;
    const CUser& user = world.Start(std::make_shared<SUserData>(EveryPartWritten()));
    const auto& mapper = world.Get<OrvaneEngine::IMapper>();
    const CUserDto record = mapper.Map<CUser, CUserDto>(user);
    ASSERT_TRUE(record.Contracts() && record.SideJob() && record.Diorama() && record.ChestRoom() && record.DailyRewards());

    EXPECT_EQ(WriteWireText(mapper.Map<CUserContracts, CContractsDto>(user.Contracts())), WriteWireText(*record.Contracts()));
    EXPECT_EQ(WriteWireText(mapper.Map<CUserSideJob, CSideJobDto>(user.SideJob())), WriteWireText(*record.SideJob()));
    EXPECT_EQ(WriteWireText(mapper.Map<CUserDiorama, CDioramaDto>(user.Diorama())), WriteWireText(*record.Diorama()));
    EXPECT_EQ(WriteWireText(mapper.Map<CUserChestRoom, CChestRoomDto>(user.ChestRoom())), WriteWireText(*record.ChestRoom()));
    EXPECT_EQ(WriteWireText(mapper.Map<CUserDailyRewards, CDailyRewardsDto>(user.DailyRewards())), WriteWireText(*record.DailyRewards()));
    // The values a loose conversion would drop: a client without a mission, the claimed bonus and the event instance.
    EXPECT_EQ(record.SideJob()->ClientsDto()->at(1).MissionIndex(), -1);
    EXPECT_TRUE(record.Contracts()->ContractsDto()->at(1).IsBonusClaimed());
    EXPECT_EQ(record.Contracts()->LiveEventContractsGeneratedFor(), "BlacklistEvent_5");
    EXPECT_EQ(record.Diorama()->TownsDto()->at(0).ClaimedRewards(), (std::vector<bool>{true, false, true, false}));
}
