/*
 * Converts between the game's user record and the save file's player block. On saving, the
 * constructor turns each part of SUserData into its saved form and ToJson writes the parts in a
 * fixed key order. On loading, FromJson fills the same parts and ToUserData maps them back,
 * marking the result as coming from the local save. Three parts also have views derived from them,
 * which MakeViews must rebuild after those parts are filled. A new part has to be added to the
 * constructor, ToUserData, ToJson, FromJson and the key list alike.
 */
#include "game/save/SavedUserData.h"

#include "game/player/SaveJson.h"
#include "game/player/events/LiveEventMappings.h"
#include "game/player/mapping/UserDtoMapping.h"

#include <array>
#include <unordered_map>

namespace Morvik
{

using Platform::CJson;
using namespace ServerData;
namespace J = SaveJson;

namespace SavedUserDataDetail
{

// Flattens the three kinds into one saved form in which only the field of the record's kind
// carries a value. A consumable with Count 12 is saved as 12 with no expiration time and not
// owned.
CSavedOwnedEntityData SavedOwnedEntityOf(const SOwnedEntityRecord& record)
{
    switch (record.Kind)
    {
    case SOwnedEntityRecord::EKind::Consumable:
        return CSavedOwnedEntityData(record.Id, EEntityType::Consumable, record.Count, std::nullopt, false);
    case SOwnedEntityRecord::EKind::Expirable:
        return CSavedOwnedEntityData(record.Id, EEntityType::Expirable, 0, record.ExpirationTimeInMs, false);
    case SOwnedEntityRecord::EKind::Tag:
        // Tags leave the switch for the return below it, so the function returns a value on every
        // path.
        break;
    }
    return CSavedOwnedEntityData(record.Id, EEntityType::Tag, 0, std::nullopt, record.IsOwned);
}

// An absent list and an empty one both give an empty result, so the difference between them is not
// saved.
std::vector<CSavedMissionData> SavedMissionsOf(const std::optional<std::vector<SMissionRecord>>& missions)
{
    std::vector<CSavedMissionData> saved;
    // value_or returns a temporary copy, which the range-based for keeps alive until the loop
    // ends.
    for (const auto& mission : missions.value_or(std::vector<SMissionRecord>{}))
    {
        saved.emplace_back(mission.Index, mission.Complete);
    }
    return saved;
}

CSavedPlayModesData SavedPlayModesOf(const SPlayModesRecord& record)
{
    std::vector<CSavedCampaignChapterData> chapters;
    for (const auto& chapter : record.CampaignPlayMode.Chapters)
    {
        // The three mission lists are passed by position and have the same type, so the compiler
        // would not notice if two were swapped.
        chapters.emplace_back(chapter.ChapterId, SavedMissionsOf(chapter.Normal), SavedMissionsOf(chapter.Bosses),
                              SavedMissionsOf(chapter.Grinding), chapter.Unlocked, chapter.Complete, chapter.CampaignMissionCount);
    }
    std::vector<CSavedEntityData> rewards;
    for (const auto& reward : record.UnclaimedMissionReward.value_or(CUnclaimedMissionRewards::CRewards{}))
    {
        // Each reward is dereferenced without a check, so the list must hold no null pointers.
        rewards.push_back(CSavedEntityData::FromEntity(*reward));
    }
    return CSavedPlayModesData(CSavedCampaignData(std::move(chapters), record.CampaignPlayMode.ChosenLocations),
                               CSavedMissionReward(std::move(rewards)));
}

// Rebuilds the weapons with their parts nested inside. The record's IsLocalSave mark is not saved;
// ToUserData sets it again after loading.
CSavedWeaponsData SavedWeaponsOf(const SWeaponsRecord& record)
{
    std::vector<CSavedWeapon> weapons;
    for (const auto& weapon : record.Weapons.value_or(std::vector<SWeaponRecord>{}))
    {
        std::vector<CSavedWeaponPart> parts;
        for (const auto& part : weapon.Parts)
        {
            parts.emplace_back(part.Type, part.Level, part.MaxLevel);
        }
        weapons.emplace_back(weapon.Id, weapon.Tier, std::move(parts));
    }
    return CSavedWeaponsData(std::move(weapons), record.ShownTryGunOffersForChapter, record.EquippedWeaponId, record.EquippedWeaponTier);
}

CSavedPurchasesData SavedPurchasesOf(const SPurchasesRecord& record)
{
    std::vector<CSavedPurchaseData> purchases;
    for (const auto& purchase : record.Purchases.value_or(std::vector<SPurchaseRecord>{}))
    {
        // The fields are filled by position, so this list must follow the order in which SFields
        // declares them.
        purchases.emplace_back(CSavedPurchaseData::SFields{
            purchase.InAppPrice, purchase.AnalyticsId, purchase.PurchaseToken, purchase.Tags, purchase.PurchaseTimeInMs, purchase.OfferId,
            purchase.PurchaseId, purchase.StoreId, purchase.Validated, purchase.IsValid, purchase.Granted, purchase.Claimed});
    }
    const SDailyOfferClaimRecord& free = record.FreeOfferData;
    // Both offers use the same record type, but for this one only the claim time and the video
    // claim are saved; ClaimedFree is dropped.
    const SDailyOfferClaimRecord& adTray = record.AdTrayOfferData;
    return CSavedPurchasesData(std::move(purchases), CSavedFreeOfferData(free.LastClaimTime, free.ClaimedFree, free.ClaimedVideo),
                               CSavedAdTrayOfferData(adTray.LastClaimTime, adTray.ClaimedVideo));
}

// Collects everything in a fields object first and then moves it into the saved form. Assigning by
// name keeps the many similar index fields from being mixed up.
CSavedSideJobData SavedSideJobOf(const SSideJobRecord& record)
{
    CSavedSideJobData::SFields fields;
    for (const auto& client : record.Clients)
    {
        // The state is cast to the server's enumeration, so the numbers of the two enumerations
        // have to agree.
        fields.Clients.emplace_back(client.Difficulty, static_cast<ServerData::ESideJobClientState>(client.State), client.MissionType,
                                    client.MissionIndex, client.AvatarIndex, client.NameIndex);
    }
    for (const auto& boost : record.CareerBoosts)
    {
        fields.CareerBoosts.emplace_back(boost.Id, boost.TargetPerk, boost.Value);
    }
    fields.UsedMapBackgroundIndices = record.UsedMapBackgroundIndices;
    fields.SurviveMapBackgroundIndex = record.SurviveMapBackgroundIndex;
    fields.TargetMapBackgroundIndex = record.TargetMapBackgroundIndex;
    fields.ClientsGenerationTime = record.ClientsGenerationTime;
    fields.NextTargetMissionIndex = record.NextTargetMissionIndex;
    fields.NextSurviveMissionIndex = record.NextSurviveMissionIndex;
    fields.NextCareerRewardIndex = record.NextCareerRewardIndex;
    fields.UsedAvatarIndices = record.UsedAvatarIndices;
    fields.UsedNameIndices = record.UsedNameIndices;
    fields.IsClientsSeen = record.ClientsSeen;
    return CSavedSideJobData(std::move(fields));
}

/// The side job through its view, with what only the save keeps.
SSideJobRecord SideJobRecordOfSaved(const CSavedSideJobData& saved)
{
    // The shared mapping comes first because it creates the whole record; the lines after it add
    // to that record and would be lost if it ran later.
    SSideJobRecord record = SideJobRecordOf(saved);
    record.IsLocalSave = true;
    const CSavedSideJobData::SFields& fields = saved.Fields();
    // Pairs clients by position. This relies on the mapping giving one client for each saved one,
    // in the same order; the avatar and the name would otherwise go to the wrong client.
    for (std::size_t index = 0; index < record.Clients.size(); ++index)
    {
        record.Clients[index].AvatarIndex = fields.Clients[index].AvatarIndex();
        record.Clients[index].NameIndex = fields.Clients[index].NameIndex();
    }
    record.UsedMapBackgroundIndices = fields.UsedMapBackgroundIndices;
    record.SurviveMapBackgroundIndex = fields.SurviveMapBackgroundIndex;
    record.TargetMapBackgroundIndex = fields.TargetMapBackgroundIndex;
    record.UsedAvatarIndices = fields.UsedAvatarIndices;
    record.UsedNameIndices = fields.UsedNameIndices;
    record.ClientsSeen = fields.IsClientsSeen;
    return record;
}

// Keeps the order of the list and does not merge duplicates. The saved form takes the count first
// and the type second.
std::vector<CSavedTutorialData> SavedTutorialsOf(const std::vector<CCompletedTutorial>& tutorials)
{
    std::vector<CSavedTutorialData> saved;
    for (const auto& tutorial : tutorials)
    {
        saved.emplace_back(tutorial.CompletionsCount, tutorial.TutorialType);
    }
    return saved;
}

// Copies each counter with its id, in list order; repeated ids stay separate entries.
std::vector<CSavedPlayStyleCounter> SavedCountersOf(const std::vector<SPlayStyleCounterRecord>& counters)
{
    std::vector<CSavedPlayStyleCounter> saved;
    for (const auto& counter : counters)
    {
        saved.emplace_back(counter.PlayStyleId, counter.Counter);
    }
    return saved;
}

// Applies SavedOwnedEntityOf to each record in order, so an empty list stays empty.
std::vector<CSavedOwnedEntityData> SavedOwnedEntitiesOf(const std::vector<SOwnedEntityRecord>& records)
{
    std::vector<CSavedOwnedEntityData> saved;
    for (const auto& record : records)
    {
        saved.push_back(SavedOwnedEntityOf(record));
    }
    return saved;
}

// Goes from the read-only view back to the saved form, the reverse of PerksDtoOf in MakeViews.
// ToUserData uses it for both the perks and the shop perks, which share one type.
CSavedPerksData SavedPerksOfView(const IPerksData& perks)
{
    CSavedPerksData data;
    for (const ServerData::IPerk& perk : perks.Perks())
    {
        data.Perks.push_back({perk.PerkId(), perk.ActiveUntilTime(), perk.PerkDurationInMinutes()});
    }
    return data;
}

/// The player's records in the order of the format.
constexpr std::array<std::string_view, 25> UserDataKeys = {
    "_userInfoData",        "_progressData",   "_valueEntitiesData", "_spendInfoData", "_playModesData",
    "_energyData",          "_weaponsData",    "_settingsData",      "_purchasesData", "_identificationData",
    "_globalVariablesData", "_fakeEventsData", "_contractsData",     "_sideJobData",   "_chestRoomData",
    "_dioramaData",         "_bonusValues",    "_dailyRewardsData",  "_leaguesData",   "_adsWatcherData",
    "_expirationOffers",    "_liveEventsData", "_perksData",         "_shopPerksData", "_playStylesData"};

} // namespace SavedUserDataDetail

using namespace SavedUserDataDetail;

// One table of keys and members serves both writing and reading, so the two cannot drift apart.
// Its return type is deduced, which is why the definition has to stand above the code that uses
// it. The strings are the file's keys: after renaming one, older saves would no longer be matched
// by it.
auto CSavedPerk::SavedMembers()
{
    return std::tuple{SaveJson::SMember{"_perkId", &CSavedPerk::PerkId},
                      SaveJson::SMember{"_activeUntilTime", &CSavedPerk::ActiveUntilTime},
                      SaveJson::SMember{"_perkDurationInMinutes", &CSavedPerk::DurationInMinutes}};
}

// Names the list that wraps the perks; the same table is used for the blocks "_perksData" and
// "_shopPerksData".
auto CSavedPerksData::SavedMembers()
{
    return std::tuple{SaveJson::SMember{"_perks", &CSavedPerksData::Perks}};
}

// The key and member table of a single offer: its analytics id and its start time in milliseconds.
auto CSaveExpirationOffer::SavedMembers()
{
    return std::tuple{SaveJson::SMember{"_analyticsId", &CSaveExpirationOffer::AnalyticsId},
                      SaveJson::SMember{"_startTimeInMs", &CSaveExpirationOffer::StartTimeInMs}};
}

// Wraps the offers under one key, as the perks are wrapped above.
auto CSaveExpirationOffers::SavedMembers()
{
    return std::tuple{SaveJson::SMember{"_offers", &CSaveExpirationOffers::Offers}};
}

// Makes the views even for an empty object, so they exist before any part is filled. FromJson
// starts from this state.
CSavedUserData::CSavedUserData()
{
    MakeViews();
}

// Replaces each absent part by an empty or default one, so the file always has every block.
// Absence is therefore not kept: a player saved without EnergyData is stored with 0 and comes back
// with a value. Each initializer reads only from data and not from another member, so their order
// does not matter.
CSavedUserData::CSavedUserData(const SUserData& data)
    : _userInfoData(data.InfoData.value_or(CSavedUserInfoData{})),
      _progressData(SavedTutorialsOf(data.ProgressData.value_or(std::vector<CCompletedTutorial>{}))),
      _valueEntitiesData(SavedOwnedEntitiesOf(data.ValueEntitiesData.value_or(std::vector<SOwnedEntityRecord>{}))),
      _spendInfoData(data.SpendInfoData.value_or(CSavedUserSpendData{})),
      _playModesData(SavedPlayModesOf(data.PlayModesData.value_or(SPlayModesRecord{}))),
      _energyData(data.EnergyData.value_or(0)),
      _weaponsData(SavedWeaponsOf(data.WeaponsData.value_or(SWeaponsRecord{}))),
      // A player without settings keeps the game's defaults rather than the format's.
      _settingsData(data.Settings.value_or(SGameSettingsRecord{})),
      _purchasesData(SavedPurchasesOf(data.PurchasesData.value_or(SPurchasesRecord{}))),
      _identificationData(data.IdentificationData.value_or(CSavedIdentificationData{})),
      _globalVariablesData(data.GlobalVariablesData.value_or(CSavedGlobalVariables{})),
      _fakeEventsData(data.FakeEventsData.value_or(CSavedFakeEventsData{})),
      _contractsData(data.ContractsData.value_or(CSavedContractsData{})),
      _sideJobData(SavedSideJobOf(data.SideJobData.value_or(SSideJobRecord{}))),
      _chestRoomData(data.ChestRoomData.value_or(CSavedChestRoomData{})),
      _dioramaData(data.DioramaData.value_or(CSavedDioramaData{})),
      _bonusValues(data.BonusValuesData.value_or(CSavedBonusValuesData{})),
      _dailyRewardsData(data.DailyRewardsData.value_or(CSavedDailyRewardsData{})),
      _leaguesData(data.LeaguesData.value_or(CSavedLeaguesData{})),
      _adsWatcherData(data.AdsWatcherData.value_or(CSavedAdsWatcherData{})),
      _expirationOffers(data.ExpirationOffersData.value_or(CSaveExpirationOffers{})),
      _liveEventsData(data.LiveEventsData.value_or(CSavedLiveEventsData{})),
      _perksData(data.PerksData.value_or(CSavedPerksData{})),
      _shopPerksData(data.ShopPerksData.value_or(CSavedPerksData{})),
      _playStylesData(SavedCountersOf(data.PlayStylesData.value_or(std::vector<SPlayStyleCounterRecord>{})))
{
    // Runs in the body because the views are made from members that the initializer list has just
    // filled.
    MakeViews();
}

// Derives the views from the live events, perks and shop perks as they are at this moment. A later
// change to one of these parts does not pass through here by itself, so the code that makes it has
// to call this again.
void CSavedUserData::MakeViews()
{
    _liveEventsView = LiveEventMappings::ToDto(_liveEventsData);
    _perksView = PerksDtoOf(_perksData);
    _shopPerksView = PerksDtoOf(_shopPerksData);
}

// Builds the game's record in two ways: parts whose saved form is also the game's form are copied,
// and the others are mapped back through the interfaces that the accessors return. Every top-level
// part set here has a value, even when the file had no such block.
SUserData CSavedUserData::ToUserData() const
{
    SUserData data;
    // Tells the code that takes the record that it was loaded from the file and not received from
    // the server.
    data.Source = SUserData::ESource::LocalSave;
    data.InfoData = _userInfoData;
    data.ProgressData = CompletedTutorialsOf(*ProgressData());
    data.ValueEntitiesData = OwnedEntityRecordsOf(*ValueEntitiesData());
    data.SpendInfoData = _spendInfoData;
    SPlayModesRecord playModes;
    playModes.CampaignPlayMode = CampaignRecordOf(*PlayModesData()->CampaignPlayMode());
    // Set after the mapping, whose assignment replaces the whole campaign record and would wipe an
    // earlier mark.
    playModes.CampaignPlayMode.IsLocalSave = true;
    CUnclaimedMissionRewards::CRewards rewards;
    // Reads the saved rewards directly and makes an entity from each, the reverse of the loop in
    // SavedPlayModesOf.
    for (const auto& reward : _playModesData.UnclaimedMissionRewardData().SavedRewards())
    {
        rewards.push_back(reward.ToEntity());
    }
    // An empty list is left absent. Two saved rewards give a list of two, while none gives no
    // value, whether the list was empty or absent when it was saved.
    if (!rewards.empty())
    {
        playModes.UnclaimedMissionReward = std::move(rewards);
    }
    data.PlayModesData = std::move(playModes);
    data.EnergyData = EnergyData()->LastTimeGeneratedInSeconds();
    data.WeaponsData = WeaponsRecordOf(*WeaponsData());
    // Has to follow the line above, which creates the value that is marked here.
    data.WeaponsData->IsLocalSave = true;
    data.Settings = _settingsData.ToRecord();
    data.PurchasesData = PurchasesRecordOf(*PurchasesData());
    data.IdentificationData = _identificationData;
    data.GlobalVariablesData = _globalVariablesData;
    data.FakeEventsData = _fakeEventsData;
    data.ContractsData = _contractsData;
    // Uses the local wrapper rather than the shared mapping alone, so that avatars, names and map
    // backgrounds are restored as well.
    data.SideJobData = SideJobRecordOfSaved(_sideJobData);
    data.ChestRoomData = _chestRoomData;
    data.DioramaData = _dioramaData;
    data.BonusValuesData = _bonusValues;
    data.DailyRewardsData = _dailyRewardsData;
    data.LeaguesData = _leaguesData;
    data.AdsWatcherData = _adsWatcherData;
    data.ExpirationOffersData = _expirationOffers;
    data.LiveEventsData = _liveEventsData;
    // Perks are read through their accessors and turned back into the saved form, unlike the live
    // events above, which are copied straight from their part.
    data.PerksData = SavedPerksOfView(*PerksData());
    data.ShopPerksData = SavedPerksOfView(*ShopPerksData());
    data.PlayStylesData = PlayStyleRecordsOf(*PlayStylesData());
    return data;
}

// Makes each part's JSON under its key and then copies the parts into the object in the order of
// UserDataKeys, so that the text does not depend on the order of the hash map.
CJson CSavedUserData::ToJson() const
{
    // Built in any order, written in the format's order.
    std::unordered_map<std::string_view, CJson> parts;
    // The map's keys are views and own no text, so each one must be a constant or a literal that
    // outlives the map.
    parts.emplace(CSavedUserInfoData::MemberName, _userInfoData.ToJson());
    parts.emplace(CSavedUserProgressData::MemberName, _progressData.ToJson());
    parts.emplace(CSavedUserEntitiesData::MemberName, _valueEntitiesData.ToJson());
    parts.emplace(CSavedUserSpendData::MemberName, _spendInfoData.ToJson());
    parts.emplace(CSavedPlayModesData::MemberName, _playModesData.ToJson());
    parts.emplace(CSavedEnergyData::MemberName, _energyData.ToJson());
    parts.emplace(CSavedWeaponsData::MemberName, _weaponsData.ToJson());
    parts.emplace(CSavedSettingsData::MemberName, _settingsData.ToJson());
    parts.emplace(CSavedPurchasesData::MemberName, _purchasesData.ToJson());
    parts.emplace(CSavedIdentificationData::MemberName, _identificationData.ToJson());
    parts.emplace(CSavedGlobalVariables::MemberName, _globalVariablesData.ToJson());
    parts.emplace(CSavedFakeEventsData::MemberName, _fakeEventsData.ToJson());
    parts.emplace(CSavedContractsData::MemberName, _contractsData.ToJson());
    parts.emplace(CSavedSideJobData::MemberName, _sideJobData.ToJson());
    parts.emplace(CSavedChestRoomData::MemberName, _chestRoomData.ToJson());
    parts.emplace(CSavedDioramaData::MemberName, _dioramaData.ToJson());
    parts.emplace(CSavedBonusValuesData::MemberName, _bonusValues.ToJson());
    parts.emplace(CSavedDailyRewardsData::MemberName, _dailyRewardsData.ToJson());
    parts.emplace(CSavedLeaguesData::MemberName, _leaguesData.ToJson());
    parts.emplace(CSavedAdsWatcherData::MemberName, _adsWatcherData.ToJson());
    // This part has no ToJson of its own and is written through its member table. The key is a
    // literal, repeated in UserDataKeys and FromJson, and all three must match.
    parts.emplace("_expirationOffers", J::WriteMembers(_expirationOffers, CSaveExpirationOffers::SavedMembers()));
    parts.emplace(CSavedLiveEventsData::MemberName, _liveEventsData.ToJson());
    // The perks and the shop perks have the same type, so the type cannot name the block and each
    // key is spelled out.
    parts.emplace("_perksData", J::WriteMembers(_perksData, CSavedPerksData::SavedMembers()));
    parts.emplace("_shopPerksData", J::WriteMembers(_shopPerksData, CSavedPerksData::SavedMembers()));
    parts.emplace(CSavedPlayStylesData::MemberName, _playStylesData.ToJson());
    CJson json = CJson::MakeObject();
    // The list decides what is written. A listed key without a part makes at() throw
    // std::out_of_range, while a part whose key is not listed is left out without any error.
    for (const std::string_view key : UserDataKeys)
    {
        // Each part is moved out of the map, which is not used again, so no large block is copied.
        json.Set(key, std::move(parts.at(key)));
    }
    return json;
}

// Looks every part up by its key, so the order of the keys in the file does not matter. A missing
// block does not stop the load and reads as that part's defaults.
CSavedUserData CSavedUserData::FromJson(const CJson& json)
{
    CSavedUserData data;
    data._userInfoData = CSavedUserInfoData::FromJson(J::Object(json, CSavedUserInfoData::MemberName));
    data._progressData = CSavedUserProgressData::FromJson(J::Object(json, CSavedUserProgressData::MemberName));
    data._valueEntitiesData = CSavedUserEntitiesData::FromJson(J::Object(json, CSavedUserEntitiesData::MemberName));
    data._spendInfoData = CSavedUserSpendData::FromJson(J::Object(json, CSavedUserSpendData::MemberName));
    data._playModesData = CSavedPlayModesData::FromJson(J::Object(json, CSavedPlayModesData::MemberName));
    data._energyData = CSavedEnergyData::FromJson(J::Object(json, CSavedEnergyData::MemberName));
    data._weaponsData = CSavedWeaponsData::FromJson(J::Object(json, CSavedWeaponsData::MemberName));
    data._settingsData = CSavedSettingsData::FromJson(J::Object(json, CSavedSettingsData::MemberName));
    data._purchasesData = CSavedPurchasesData::FromJson(J::Object(json, CSavedPurchasesData::MemberName));
    data._identificationData = CSavedIdentificationData::FromJson(J::Object(json, CSavedIdentificationData::MemberName));
    data._globalVariablesData = CSavedGlobalVariables::FromJson(J::Object(json, CSavedGlobalVariables::MemberName));
    data._fakeEventsData = CSavedFakeEventsData::FromJson(J::Object(json, CSavedFakeEventsData::MemberName));
    data._contractsData = CSavedContractsData::FromJson(J::Object(json, CSavedContractsData::MemberName));
    data._sideJobData = CSavedSideJobData::FromJson(J::Object(json, CSavedSideJobData::MemberName));
    data._chestRoomData = CSavedChestRoomData::FromJson(J::Object(json, CSavedChestRoomData::MemberName));
    data._dioramaData = CSavedDioramaData::FromJson(J::Object(json, CSavedDioramaData::MemberName));
    data._bonusValues = CSavedBonusValuesData::FromJson(J::Object(json, CSavedBonusValuesData::MemberName));
    data._dailyRewardsData = CSavedDailyRewardsData::FromJson(J::Object(json, CSavedDailyRewardsData::MemberName));
    data._leaguesData = CSavedLeaguesData::FromJson(J::Object(json, CSavedLeaguesData::MemberName));
    data._adsWatcherData = CSavedAdsWatcherData::FromJson(J::Object(json, CSavedAdsWatcherData::MemberName));
    // Read through the same member table that ToJson writes with, since this part has no FromJson
    // of its own.
    data._expirationOffers =
        J::ReadMembers<CSaveExpirationOffers>(J::Object(json, "_expirationOffers"), CSaveExpirationOffers::SavedMembers());
    data._liveEventsData = CSavedLiveEventsData::FromJson(J::Object(json, CSavedLiveEventsData::MemberName));
    // The key alone separates this block from the shop perks in the next line; with the two
    // exchanged the code would still compile.
    data._perksData = J::ReadMembers<CSavedPerksData>(J::Object(json, "_perksData"), CSavedPerksData::SavedMembers());
    data._shopPerksData = J::ReadMembers<CSavedPerksData>(J::Object(json, "_shopPerksData"), CSavedPerksData::SavedMembers());
    data._playStylesData = CSavedPlayStylesData::FromJson(J::Object(json, CSavedPlayStylesData::MemberName));
    // The default constructor made the views from empty parts. Without this second call they would
    // still show no live events and no perks after loading.
    data.MakeViews();
    return data;
}

} // namespace Morvik
