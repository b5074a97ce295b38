/*
 * Copies the live player model into a single SUserData record marked as a local save.
 * TakeUserSnapshot goes through the sub-models and fills the record part by part. Some parts are
 * built by the helpers above it, some by the sub-model's own Record or a record type's
 * constructor, and the rest by the mapper passed in, which has to handle the type pairs asked of
 * it here. The user is taken as const and is only read.
 */
#include "game/save/UserSnapshot.h"

#include "game/player/info/UserInfo.h"

#include "engine/mapper/Mapper.h"
#include "game/player/EntityMapper.h"
#include "game/player/User.h"
#include "game/player/ads/UserAdsWatcher.h"
#include "game/player/bonus/UserBonusValues.h"
#include "game/player/chestroom/UserChestRoom.h"
#include "game/player/contracts/Contract.h"
#include "game/player/contracts/UserContracts.h"
#include "game/player/diorama/DioramaTownProgress.h"
#include "game/player/diorama/UserDiorama.h"
#include "game/player/events/LiveEventMappings.h"
#include "game/player/events/UserFakeEvents.h"
#include "game/player/holdings/EnergyGenerator.h"
#include "game/player/holdings/SavedEnergyData.h"
#include "game/player/holdings/UserOwnedValueEntities.h"
#include "game/player/info/UserIdentification.h"
#include "game/player/info/UserSpendInfo.h"
#include "game/player/leagues/LeagueMappings.h"
#include "game/player/leagues/UserLeagues.h"
#include "game/player/offers/UserExpirationOffers.h"
#include "game/player/perks/UserPerks.h"
#include "game/player/perks/UserShopPerks.h"
#include "game/player/rewards/UserDailyRewards.h"

namespace Morvik
{

using namespace ServerData;

namespace UserSnapshotDetail
{

// Keeps the order in which the chapter lists its missions and stores each index with its flag, so
// mission 0 done and mission 1 open give {0, true} and {1, false}. A type without missions gives
// an empty list.
std::vector<SMissionRecord> MissionsOf(const CCampaignChapter& chapter, EMissionType type)
{
    std::vector<SMissionRecord> missions;
    for (const auto& mission : chapter.GetMissions(type))
    {
        missions.push_back({mission->Index(), mission->IsComplete()});
    }
    return missions;
}

SPlayModesRecord PlayModesOf(const CUserPlayModes& playModes)
{
    SPlayModesRecord record;
    const CCampaign& campaign = playModes.GetCampaign();
    // Locked chapters are recorded too: Unlocked is stored as a value and does not filter the
    // list.
    for (const auto& chapter : campaign.AllChapters())
    {
        SCampaignChapterRecord chapterRecord;
        chapterRecord.ChapterId = chapter->Id();
        chapterRecord.Unlocked = chapter->IsUnlocked();
        chapterRecord.Complete = chapter->IsComplete();
        chapterRecord.CampaignMissionCount = chapter->CampaignMissionCount();
        // A mission record holds no type, so the list it sits in is the only thing that tells a
        // boss mission from a normal or grinding one.
        chapterRecord.Normal = MissionsOf(*chapter, EMissionType::Normal);
        chapterRecord.Bosses = MissionsOf(*chapter, EMissionType::Bosses);
        chapterRecord.Grinding = MissionsOf(*chapter, EMissionType::Grinding);
        record.CampaignPlayMode.Chapters.push_back(std::move(chapterRecord));
    }
    record.CampaignPlayMode.ChosenLocations = campaign.ChosenLocationSlots();
    // An empty reward list is treated like a missing one, so UnclaimedMissionReward is set only
    // when at least one reward is waiting.
    if (const auto& rewards = playModes.UnclaimedMissionRewards().UnclaimedMissionRewards(); rewards && !rewards->empty())
    {
        record.UnclaimedMissionReward = *rewards;
    }
    return record;
}

// Owned weapons are stored in full, while the equipped one is stored as an id and a tier beside
// them. With nothing equipped, those two fields keep their defaults.
SWeaponsRecord WeaponsOf(const CUserWeapons& weapons)
{
    SWeaponsRecord record;
    std::vector<SWeaponRecord> owned;
    for (const auto& weapon : weapons.Owned())
    {
        owned.push_back({weapon->Id(), weapon->Tier(), weapon->Parts()});
    }
    record.Weapons = std::move(owned);
    record.ShownTryGunOffersForChapter = weapons.ShownTryGunOffersForChapter();
    if (const auto& equipped = weapons.EquippedWeapon())
    {
        record.EquippedWeaponId = equipped->Id();
        record.EquippedWeaponTier = equipped->Tier();
    }
    return record;
}

} // namespace UserSnapshotDetail

namespace UserSnapshotParts
{

SPurchasesRecord PurchasesOf(const CUserPurchases& purchases)
{
    SPurchasesRecord record;
    std::vector<SPurchaseRecord> list;
    for (const auto& purchase : purchases.Purchases())
    {
        list.push_back(purchase->Record());
    }
    // The list is assigned even when the player has bought nothing, so the record then holds an
    // empty list.
    record.Purchases = std::move(list);
    const auto& free = purchases.FreePurchaseData();
    record.FreeOfferData = {free.LastClaimTime(), free.ClaimedFree(), free.ClaimedVideo()};
    const auto& adTray = purchases.AdTrayPurchaseData();
    // The middle value is the free claim, as in the free offer's record above. For the ad tray it
    // is fixed at false, and only the claim time and the video claim are copied.
    record.AdTrayOfferData = {adTray.LastClaimTime(), false, adTray.ClaimedVideo()};
    return record;
}

SSideJobRecord SideJobOf(const CUserSideJob& sideJob)
{
    SSideJobRecord record;
    for (const auto& client : sideJob.Clients())
    {
        // A client without a mission index is stored with -1, which keeps it apart from a client
        // on mission 0. The braces fill the record by position, so the values must follow the
        // order of its fields.
        record.Clients.push_back({client->Difficulty(), client->State(), client->MissionType(), client->MissionIndex().value_or(-1),
                                  client->AvatarIndex(), client->NameIndex()});
    }
    for (const auto& boost : sideJob.CareerBoosts())
    {
        record.CareerBoosts.push_back({boost.Id(), boost.TargetPerk(), boost.Value()});
    }
    // Target and survive missions each have their own next index, so both are stored.
    record.NextTargetMissionIndex = sideJob.GetNextMissionIndex(EMissionType::Target);
    record.NextSurviveMissionIndex = sideJob.GetNextMissionIndex(EMissionType::Survive);
    record.NextCareerRewardIndex = sideJob.NextCareerRewardIndex();
    record.ClientsGenerationTime = sideJob.ClientsGenerationTime();
    // Fixed at true, in line with the LocalSave source that TakeUserSnapshot sets on the whole
    // record.
    record.IsLocalSave = true;
    // The lookup can still come back empty, and -1 then stands for no background, here and for the
    // target map below.
    record.SurviveMapBackgroundIndex = sideJob.GetMapBackgroundIndexOrDefault(EMissionType::Survive).value_or(-1);
    record.TargetMapBackgroundIndex = sideJob.GetMapBackgroundIndexOrDefault(EMissionType::Target).value_or(-1);
    record.UsedMapBackgroundIndices = sideJob.UsedMapBackgroundIndices();
    record.UsedAvatarIndices = sideJob.UsedAvatarIndices();
    record.UsedNameIndices = sideJob.UsedNameIndices();
    record.ClientsSeen = sideJob.IsClientsSeen();
    return record;
}

CSavedContractsData ContractsOf(const CUserContracts& contracts)
{
    std::vector<CSavedContractData> records;
    for (const auto& contract : contracts.GetGeneratedContracts())
    {
        // The last two arguments are both claim flags, the contract's own first and the bonus
        // second; swapped, they would still compile and store the wrong state.
        records.emplace_back(contract->Id(), contract->Type(), contract->Progress(), contract->Slot(), contract->IsClaimed(),
                             contract->IsBonusClaimed());
    }
    // When there is no live event that contracts were generated for, the empty optional is written
    // as an empty string, since the record takes plain text here.
    return CSavedContractsData(std::move(records), contracts.DailyContractGenerationTime(),
                               contracts.LiveEventContractsGeneratedFor().value_or(""));
}

CSavedDioramaData DioramaOf(const CUserDiorama& diorama)
{
    std::vector<CSavedDioramaTownProgressData> towns;
    for (const auto& [townId, town] : diorama.TownProgresses())
    {
        // The map's key becomes the town's id inside its record, because the saved form is a flat
        // list. A player with no town progress gives an empty list.
        towns.emplace_back(townId, town->GetClaimedRewardsCopy(), town->Invested());
    }
    return CSavedDioramaData(std::move(towns));
}

} // namespace UserSnapshotParts

// Each part is read on its own from its sub-model, so no part depends on one filled earlier. A
// sub-model that gets no line here leaves its field at the default, and its state is then absent
// from the snapshot.
SUserData TakeUserSnapshot(const CUser& user, const OrvaneEngine::IMapper& mapper)
{
    using namespace UserSnapshotDetail;
    using namespace UserSnapshotParts;
    SUserData data;
    data.Source = SUserData::ESource::LocalSave;
    data.ProgressData = user.Progress().Tutorial().CompletedTutorials();
    // The mapper is given the element types but receives the whole collection, so each owned
    // entity is turned into one record.
    data.ValueEntitiesData = mapper.Map<POwnedValueEntity, SOwnedEntityRecord>(user.OwnedValueEntities().OwnedEntities());
    data.PlayModesData = PlayModesOf(user.PlayModes());
    // SUserData keeps only the time of the last generation, in seconds. The generator is mapped to
    // its saved record first, and that one value is taken from it.
    data.EnergyData = mapper.Map<CEnergyGenerator, CSavedEnergyData>(user.EnergyGenerator()).LastTimeGeneratedInSeconds();
    data.WeaponsData = WeaponsOf(user.Weapons());
    data.Settings = user.Settings().Record();
    data.InfoData = user.Info().Record();
    data.PurchasesData = PurchasesOf(user.Purchases());
    data.SideJobData = SideJobOf(user.SideJob());
    // The counters are flattened from pairs into a list of records, so a style counted 12 times
    // becomes {style, 12}.
    std::vector<SPlayStyleCounterRecord> counters;
    for (const auto& [style, counter] : user.PlayStyles().LifetimeCounters())
    {
        counters.push_back({style, counter});
    }
    data.PlayStylesData = std::move(counters);
    data.PerksData = mapper.Map<CUserPerks, CSavedPerksData>(user.Perks());
    data.ShopPerksData = mapper.Map<CUserShopPerks, CSavedPerksData>(user.ShopPerks());
    data.ExpirationOffersData = mapper.Map<CUserExpirationOffers, CSaveExpirationOffers>(user.ExpirationOffers());
    data.LeaguesData = LeagueMappings::ToSaved(user.Leagues());
    // The player's own league entry is converted only when there is one; otherwise LeagueUser
    // stays unset. The league tables above are stored in either case.
    if (user.Leagues().OwnPlayer())
    {
        data.LeagueUser = LeagueMappings::ToDto(user.Leagues());
    }
    data.FakeEventsData = mapper.Map<CUserFakeEvents, CSavedFakeEventsData>(user.FakeEvents());
    data.LiveEventsData = LiveEventMappings::ToSaved(user.LiveEvents());
    data.ChestRoomData = CSavedChestRoomData(user.ChestRoom().CollectedKeysCount());
    // The day's id comes first and the day second, as the record's constructor takes them.
    data.DailyRewardsData = CSavedDailyRewardsData(user.DailyRewards().LastClaimedDayId(), user.DailyRewards().LastClaimedDay());
    data.ContractsData = ContractsOf(user.Contracts());
    data.DioramaData = DioramaOf(user.Diorama());
    data.SpendInfoData = CSavedUserSpendData(user.SpendInfo());
    data.IdentificationData = mapper.Map<CUserIdentification, CSavedIdentificationData>(user.Identification());
    data.GlobalVariablesData = CSavedGlobalVariables::Of(user.GlobalVariables());
    data.BonusValuesData = mapper.Map<CUserBonusValues, CSavedBonusValuesData>(user.BonusValues());
    data.AdsWatcherData = mapper.Map<CUserAdsWatcher, CSavedAdsWatcherData>(user.AdsWatcher());
    return data;
}

} // namespace Morvik
