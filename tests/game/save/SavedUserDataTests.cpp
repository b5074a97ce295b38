/*
 * Reads the player block of a save from JSON into a CSavedUserData, turns it into the plain
 * records of SUserData, and writes it out as JSON again. Two tests take whole save files from the
 * fuzz corpus; the others write small blocks inline or fill an SUserData in code. Stability is
 * judged by comparing dumped text, so member order and number formatting count as much as values.
 * The tests share no state and can run in any order.
 */
#include "game/save/SavedUserData.h"

#include "platform/device/Files.h"
#include "platform/json/Json.h"
#include "data/records/values/ValueEntityDto.h"
#include "data/values/ConsumableValueEntity.h"
#include "game/save/SavedGameData.h"
#include "support/ContentFolder.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace Morvik;
using namespace ServerData;
using Platform::CJson;

namespace
{

// Takes the bare player block, not the whole file that CSavedGameData reads. Exceptions from
// parsing or reading pass straight out, which the test of unknown kinds relies on.
CSavedUserData ReadUser(const std::string& userJson)
{
    return CSavedUserData::FromJson(CJson::Parse(userJson));
}

} // namespace

// A save as the game wrote it before its records had classes of their own, and before they listed their members
// once: it reads and is written back byte for byte, so an update neither loses a player nor changes their file. Its
// contracts, play styles, bonuses, league tables and offer countdowns are lists of records, read element by element.
TEST(CSavedUserDataTest, AFileOfTheCurrentFormatIsWrittenBackByteForByte)
{
    // The corpus is looked up beside the content folder, under its parent. A file that cannot be
    // read becomes an empty string, so the assertion below reports it before the parser is handed
    // nothing.
    const std::string text = Platform::ReadFile(std::filesystem::path(TestSupport::ContentFolder()).parent_path() /
                                                "tests/fuzz/corpus/save_file/save-current.json")
                                 .value_or(std::string());
    ASSERT_FALSE(text.empty());
    const CSavedGameData data = CSavedGameData::FromJson(CJson::Parse(text));
    // ASSERT leaves the test at once, while EXPECT would carry on and dereference an empty member.
    // That is why presence and sizes are asserted here and values are merely expected.
    ASSERT_TRUE(data.UserData);
    const SUserData& user = *data.UserData;
    ASSERT_TRUE(user.ContractsData && user.PlayStylesData && user.DailyRewardsData && user.AdsWatcherData);
    const auto& contracts = user.ContractsData->ContractRecords();
    ASSERT_EQ(contracts.size(), 2u);
    EXPECT_EQ(contracts[1].Id(), EContractId::CompleteAllWeeklyContracts);
    EXPECT_EQ(contracts[1].Type(), EContractType::Weekly);
    EXPECT_EQ(contracts[1].Progress(), 5);
    EXPECT_EQ(contracts[1].Slot(), 1);
    EXPECT_TRUE(contracts[1].IsClaimed() && contracts[1].IsBonusClaimed());
    // The two contracts differ in their claimed flag, so a flag read once and applied to the whole
    // list would fail on one of them.
    EXPECT_FALSE(contracts[0].IsClaimed());
    ASSERT_EQ(user.PlayStylesData->size(), 2u);
    EXPECT_EQ(user.PlayStylesData->at(0).PlayStyleId, EPlayStyleId::HeadHunter);
    EXPECT_EQ(user.PlayStylesData->at(0).Counter, 4);
    EXPECT_EQ(user.DailyRewardsData->ClaimedDayId(), EDailyRewardId::Day2);
    EXPECT_EQ(user.AdsWatcherData->CountWatchedAds(), 3);
    ASSERT_TRUE(user.BonusValuesData && user.LeaguesData);
    ASSERT_EQ(user.BonusValuesData->PercentBonusValues().size(), 1u);
    // 12.5 has an exact binary form, so comparing floats with == is reliable here; a value such as
    // 12.6f would depend on how it was rounded on the way.
    EXPECT_EQ(user.BonusValuesData->PercentBonusValues()[0].Percent(), 12.5f);
    ASSERT_EQ(user.BonusValuesData->CountBonusValues().size(), 1u);
    EXPECT_EQ(user.BonusValuesData->CountBonusValues()[0].Count(), 2);
    ASSERT_EQ(user.LeaguesData->League().size(), 2u);
    EXPECT_EQ(user.LeaguesData->League()[1].FakeCountPlayers(), 35);
    EXPECT_EQ(user.LeaguesData->LeaguePlayers()[0].NickName(), "xHollowRavenx");
    ASSERT_TRUE(user.ExpirationOffersData && user.ExpirationOffersData->Offers.size() == 1);
    // This number is far above 2,147,483,647, so a start time passed through a 32-bit integer
    // anywhere on the way would not compare equal.
    EXPECT_EQ(user.ExpirationOffersData->Offers[0].StartTimeInMs, 1780304400000);
    // Covers the members not looked at above: a dropped, added or moved member, or a number
    // printed another way, changes the text. The corpus file has to keep exactly the layout Dump()
    // produces, so reformatting it in an editor breaks this line.
    EXPECT_EQ(data.ToJson().Dump(), text);
}

// A version-4 save of an earlier build, whose records come in another order and lack some members: it still sets the
// player up, and once written again it reads back to the same text.
TEST(CSavedUserDataTest, AnEarlierBuildsFileStillLoadsAndIsRewrittenStably)
{
    const std::string text =
        Platform::ReadFile(std::filesystem::path(TestSupport::ContentFolder()).parent_path() / "tests/fuzz/corpus/save_file/save.json")
            .value_or(std::string());
    ASSERT_FALSE(text.empty());
    const CSavedGameData data = CSavedGameData::FromJson(CJson::Parse(text));
    ASSERT_TRUE(data.UserData);
    const SUserData& user = *data.UserData;
    EXPECT_EQ(user.InfoData->NickName(), "xHollowRavenx");
    EXPECT_EQ(user.InfoData->PrivacyConsent(), EPrivacyConsentStatus::Accepted);
    ASSERT_EQ(user.ValueEntitiesData->size(), 5u);
    EXPECT_EQ(user.ValueEntitiesData->at(3).Count, 113);
    EXPECT_EQ(user.PlayModesData->CampaignPlayMode.Chapters.size(), 30u);
    EXPECT_EQ(user.PlayModesData->CampaignPlayMode.Chapters.at(0).Bosses->size(), 2u);
    EXPECT_EQ(user.WeaponsData->EquippedWeaponTier, 1);
    EXPECT_EQ(user.SideJobData->Clients.size(), 6u);
    EXPECT_EQ(user.SideJobData->ClientsGenerationTime, 1798588800);
    EXPECT_EQ(user.EnergyData, 1798567539);
    EXPECT_EQ(user.Settings->Language, static_cast<OrvaneEngine::ELanguageCode>(41));
    // The comparison is with the rewritten text and not with the file, because the first write
    // already brings the records into the current order and form. From then on, another read and
    // write must change nothing.
    const std::string rewritten = data.ToJson().Dump();
    EXPECT_EQ(CSavedGameData::FromJson(CJson::Parse(rewritten)).ToJson().Dump(), rewritten);
}

// Starts from an object without a single section. The views must still offer empty lists and
// defaults, apart from the league user data, which is null. The records and the written JSON are
// then checked from that same object.
TEST(CSavedUserDataTest, ABlockWithoutRecordsReadsAsDefaultsAndIsWrittenWholeWithoutNulls)
{
    const CSavedUserData user = ReadUser("{}");
    EXPECT_EQ(user.UserInfoData()->NickName(), "");
    // The pointer is tested first, so a null list fails the expectation instead of crashing in
    // empty(). What is required is a list that exists and has no entries.
    EXPECT_TRUE(user.ValueEntitiesData()->Entities() && user.ValueEntitiesData()->Entities()->empty());
    EXPECT_EQ(user.PlayModesData()->CampaignPlayMode()->Id(), EPlayModeId::Campaign);
    EXPECT_TRUE(user.PlayModesData()->UnclaimedMissionReward()->Rewards()->empty());
    EXPECT_TRUE(user.WeaponsData()->ShownTryGunOffersForChapter().has_value());
    EXPECT_EQ(user.LeagueUserData(), nullptr);
    EXPECT_FALSE(user.SettingsData().IsMusicOn()) << "a missing setting reads as the format's default";

    const SUserData data = user.ToUserData();
    EXPECT_EQ(data.Source, SUserData::ESource::LocalSave);
    ASSERT_TRUE(data.SideJobData);
    // A zero here would be a usable index, the first entry of a list, so a block that says nothing
    // must come back as -1 for both backgrounds.
    EXPECT_EQ(data.SideJobData->SurviveMapBackgroundIndex, -1);
    EXPECT_EQ(data.SideJobData->TargetMapBackgroundIndex, -1);
    // The view above shows an empty list, while the records hold no reward at all. Code working on
    // the records can therefore test for a reward without also looking at its size.
    EXPECT_FALSE(data.PlayModesData->UnclaimedMissionReward) << "an empty reward list is no reward";

    const CJson written = user.ToJson();
    const std::string text = written.Dump();
    // Searching the text finds a null at any depth, which a walk over the top-level keys would
    // miss. The league user data, null above, therefore must not be written as a null member.
    EXPECT_EQ(text.find("null"), std::string::npos) << text;
    std::vector<std::string> keys;
    for (const auto& [key, value] : written.AsObject())
    {
        keys.push_back(key);
    }
    // The 25 sections in the order they are written. Comparing vectors checks the order as well as
    // the names, so adding, renaming or moving a section means changing this list too.
    const std::vector<std::string> expected = {
        "_userInfoData",        "_progressData",   "_valueEntitiesData", "_spendInfoData", "_playModesData",
        "_energyData",          "_weaponsData",    "_settingsData",      "_purchasesData", "_identificationData",
        "_globalVariablesData", "_fakeEventsData", "_contractsData",     "_sideJobData",   "_chestRoomData",
        "_dioramaData",         "_bonusValues",    "_dailyRewardsData",  "_leaguesData",   "_adsWatcherData",
        "_expirationOffers",    "_liveEventsData", "_perksData",         "_shopPerksData", "_playStylesData"};
    EXPECT_EQ(keys, expected);
}

// Which holdings a file restores: files of earlier builds keep three lists, which win over the current one.
TEST(CSavedUserDataTest, HoldingsComeFromTheEarlierListsWhenTheyHaveEntriesAndFromTheCurrentOneOtherwise)
{
    // One row of the table. Holdings is the JSON placed under "_valueEntitiesData"; Expected gives
    // the id and kind of the restored holdings, in order. Counts, ownership and expiry are checked
    // after the loop.
    struct SCase
    {
        const char* Name;
        const char* Holdings;
        std::vector<std::pair<EValueEntity, SOwnedEntityRecord::EKind>> Expected;
    };
    // The first row lists expirables, tags and consumables, yet expects consumable, tag,
    // expirable: the order does not follow the file. In the second, 1001 from the earlier list
    // wins and 1000 from the current one is dropped. In the third, the earlier list is present but
    // empty, so the current one is used in its own order, with EntityType 2, 3 and 8 read as
    // Consumable, Expirable and Tag.
    const std::vector<SCase> cases = {
        {"earlier lists only",
         R"({"_expirable":[{"_id":1003,"_expirationTimeInMs":77}],"_tags":[{"_id":1004,"_isOwned":true}],"_consumables":[{"_id":1001,"_count":5}]})",
         {{EValueEntity::SoftCurrency, SOwnedEntityRecord::EKind::Consumable},
          {static_cast<EValueEntity>(1004), SOwnedEntityRecord::EKind::Tag},
          {static_cast<EValueEntity>(1003), SOwnedEntityRecord::EKind::Expirable}}},
        {"both forms",
         R"({"_consumables":[{"_id":1001,"_count":5}],"_ownedEntities":[{"_id":1000,"EntityType":2,"Count":9,"IsOwned":false}]})",
         {{EValueEntity::SoftCurrency, SOwnedEntityRecord::EKind::Consumable}}},
        {"current list only",
         R"({"_consumables":[],"_ownedEntities":[{"_id":1000,"EntityType":2,"Count":9},{"_id":1003,"EntityType":3},{"_id":1004,"EntityType":8,"IsOwned":true}]})",
         {{EValueEntity::HardCurrency, SOwnedEntityRecord::EKind::Consumable},
          {static_cast<EValueEntity>(1003), SOwnedEntityRecord::EKind::Expirable},
          {static_cast<EValueEntity>(1004), SOwnedEntityRecord::EKind::Tag}}},
    };
    for (const SCase& test : cases)
    {
        const SUserData data = ReadUser(std::string(R"({"_valueEntitiesData":)") + test.Holdings + "}").ToUserData();
        ASSERT_TRUE(data.ValueEntitiesData) << test.Name;
        // The size has to match before the loop below indexes both lists. A failed assertion ends
        // the whole test, so rows after the failing one are not run; the name in the message tells
        // which row it was.
        ASSERT_EQ(data.ValueEntitiesData->size(), test.Expected.size()) << test.Name;
        for (std::size_t index = 0; index < test.Expected.size(); ++index)
        {
            EXPECT_EQ((*data.ValueEntitiesData)[index].Id, test.Expected[index].first) << test.Name << " #" << index;
            EXPECT_EQ((*data.ValueEntitiesData)[index].Kind, test.Expected[index].second) << test.Name << " #" << index;
        }
    }
    // Reads the first row again for the value that belongs to each kind: the count of the
    // consumable at 0, the ownership of the tag at 1 and the expiry of the expirable at 2.
    const SUserData earlier = ReadUser(std::string(R"({"_valueEntitiesData":)") + cases[0].Holdings + "}").ToUserData();
    EXPECT_EQ((*earlier.ValueEntitiesData)[0].Count, 5);
    EXPECT_TRUE((*earlier.ValueEntitiesData)[1].IsOwned);
    EXPECT_EQ((*earlier.ValueEntitiesData)[2].ExpirationTimeInMs, 77);
    const SUserData current = ReadUser(std::string(R"({"_valueEntitiesData":)") + cases[2].Holdings + "}").ToUserData();
    EXPECT_EQ((*current.ValueEntitiesData)[1].ExpirationTimeInMs, std::nullopt) << "an absent expiry is none, not 0";
}

// The holdings table above reads types 2, 3 and 8; here 5 in a holding and 9 in a reward must
// throw. The exception ends the whole read, so one such entry costs the caller the entire block
// rather than giving a quietly shorter list.
TEST(CSavedUserDataTest, AHoldingOrARewardOfAKindTheSaveNeverWritesFailsTheRead)
{
    EXPECT_THROW(ReadUser(R"({"_valueEntitiesData":{"_ownedEntities":[{"_id":1001,"EntityType":5,"Count":1}]}})"), std::invalid_argument);
    EXPECT_THROW(ReadUser(R"({"_playModesData":{"_unclaimedMissionReward":{"_rewards":[{"_id":1001,"EntityType":9}]}}})"),
                 std::invalid_argument);
}

// The block written from a player's stored data and read back gives that data again, through the views the server's
// player record shares.
TEST(CSavedUserDataTest, APlayersRecordsComeBackThroughTheirViews)
{
    SUserData data;
    SCampaignChapterRecord chapter;
    chapter.ChapterId = EChapterId::Chapter2;
    chapter.Unlocked = true;
    chapter.CampaignMissionCount = 6;
    // The three lists hold 3, 1 and 2 missions. As the sizes differ, a list read back into the
    // place of another fails on its size.
    chapter.Normal = std::vector<SMissionRecord>{{0, true}, {1, true}, {2, false}};
    chapter.Bosses = std::vector<SMissionRecord>{{0, false}};
    chapter.Grinding = std::vector<SMissionRecord>{{0, false}, {1, false}};
    SPlayModesRecord playModes;
    playModes.CampaignPlayMode.Chapters = {chapter};
    playModes.CampaignPlayMode.ChosenLocations = {static_cast<EMissionLocationId>(3)};
    playModes.UnclaimedMissionReward =
        CUnclaimedMissionRewards::CRewards{std::make_shared<CConsumableValueEntity>(EValueEntity::SoftCurrency, 40)};
    data.PlayModesData = playModes;
    SWeaponsRecord weapons;
    // A part is its type, level and maximum level. The barrel's level 5 is read back through the
    // view, and the body's maximum 10 through the records.
    weapons.Weapons =
        std::vector<SWeaponRecord>{{EWeaponId::SteyrScout, 3, {{EWeaponPartType::Body, 2, 10}, {EWeaponPartType::Barrel, 5, 10}}}};
    weapons.EquippedWeaponId = EWeaponId::SteyrScout;
    weapons.EquippedWeaponTier = 3;
    data.WeaponsData = weapons;
    SSideJobRecord sideJob;
    // Only the avatar is set on this client, so its mission index keeps the default of -1. That
    // value must appear in the written text and come back unchanged.
    sideJob.Clients.push_back({});
    sideJob.Clients.back().AvatarIndex = 4;
    sideJob.UsedNameIndices = {2, 7};
    data.SideJobData = sideJob;
    SPurchaseRecord purchase;
    purchase.PurchaseId = "tx-1";
    purchase.Tags = {static_cast<EOfferTag>(2)};
    SPurchasesRecord purchases;
    purchases.Purchases = std::vector<SPurchaseRecord>{purchase};
    purchases.FreeOfferData = {123, true, false};
    data.PurchasesData = purchases;
    data.PlayStylesData = std::vector<SPlayStyleCounterRecord>{{EPlayStyleId::Ghost, 4}, {static_cast<EPlayStyleId>(3), 1}};
    data.EnergyData = 1'700'000'000;

    const CJson written = CSavedUserData(data).ToJson();
    EXPECT_NE(written.Dump().find(R"("_missionIndex":-1)"), std::string::npos) << "a client without a mission";
    // Parsing the dumped text, instead of passing the CJson object on, makes the values go through
    // real text as they would in a file.
    const CSavedUserData saved = CSavedUserData::FromJson(CJson::Parse(written.Dump()));

    const ICampaignChapterData& savedChapter = saved.PlayModesData()->CampaignPlayMode()->ChaptersData()[0];
    EXPECT_EQ(savedChapter.ChapterId(), EChapterId::Chapter2);
    EXPECT_EQ(savedChapter.NormalMissionData().size(), 3u);
    EXPECT_EQ(savedChapter.BossesMissionData().size(), 1u);
    EXPECT_EQ(savedChapter.GrindingMissionData().size(), 2u);
    EXPECT_EQ(savedChapter.CampaignMissionCount(), 6);
    const auto& rewards = *saved.PlayModesData()->UnclaimedMissionReward()->Rewards();
    ASSERT_EQ(rewards.size(), 1u);
    // The list holds base pointers, so the cast proves that the reward was rebuilt as a
    // consumable. It went in as a CConsumableValueEntity and is seen here as the Dto type; a
    // failed cast gives nullptr, which the assertion stops before Count() is called.
    const auto* reward = dynamic_cast<const CConsumableValueEntityDto*>(rewards[0].get());
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->Count(), 40);
    EXPECT_EQ(saved.EnergyData()->LastTimeGeneratedInSeconds(), 1'700'000'000);
    EXPECT_EQ(saved.WeaponsData()->Weapons()[0].Parts()[1].Level(), 5);

    const SUserData back = saved.ToUserData();
    const SCampaignChapterRecord& backChapter = back.PlayModesData->CampaignPlayMode.Chapters.at(0);
    EXPECT_EQ(backChapter.Normal->size(), 3u);
    EXPECT_FALSE(backChapter.Normal->at(2).Complete);
    // The records filled in above did not set IsLocalSave. It is expected to be true after the
    // trip through the save block, here and for the weapons.
    EXPECT_TRUE(back.PlayModesData->CampaignPlayMode.IsLocalSave);
    ASSERT_TRUE(back.PlayModesData->UnclaimedMissionReward);
    EXPECT_EQ(back.PlayModesData->UnclaimedMissionReward->size(), 1u);
    EXPECT_EQ(back.PlayModesData->CampaignPlayMode.ChosenLocations, playModes.CampaignPlayMode.ChosenLocations);
    EXPECT_TRUE(back.WeaponsData->IsLocalSave);
    EXPECT_EQ(back.WeaponsData->Weapons->at(0).Tier, 3);
    EXPECT_EQ(back.WeaponsData->Weapons->at(0).Parts.at(0).MaxLevel, 10);
    EXPECT_EQ(back.SideJobData->Clients.at(0).MissionIndex, -1);
    EXPECT_EQ(back.SideJobData->Clients.at(0).AvatarIndex, 4);
    EXPECT_EQ(back.SideJobData->UsedNameIndices, sideJob.UsedNameIndices);
    const SPurchaseRecord& backPurchase = back.PurchasesData->Purchases->at(0);
    EXPECT_EQ(backPurchase.PurchaseId, "tx-1");
    EXPECT_EQ(backPurchase.Tags, purchase.Tags);
    EXPECT_TRUE(back.PurchasesData->FreeOfferData.ClaimedFree);
    EXPECT_EQ(back.PurchasesData->FreeOfferData.LastClaimTime, 123);
    ASSERT_EQ(back.PlayStylesData->size(), 2u);
    EXPECT_EQ(back.PlayStylesData->at(0).Counter, 4);
    // Covers what the single checks leave out, such as the last free-offer value or the completion
    // of the grinding missions: a difference in any written member shows up in the text.
    EXPECT_EQ(CSavedUserData(back).ToJson().Dump(), written.Dump()) << "what was read is written again unchanged";
}
