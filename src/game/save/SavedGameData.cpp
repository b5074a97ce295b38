#include "game/save/SavedGameData.h"

#include "data/records/user/EAvatarIcon.h"
#include "data/records/user/UserInfoDto.h"
#include "engine/locale/CountryCodes.h"
#include "game/save/SaveJson.h"
#include "game/save/SavedEntityData.h"

#include <array>
#include <stdexcept>
#include <string_view>
#include <unordered_map>

namespace Morvik
{

using Platform::CJson;
using namespace ServerData;
namespace J = SaveJson;

namespace SavedGameDataDetail
{

CJson OwnedEntityToJson(const SOwnedEntityRecord& record)
{
    CJson json = CJson::MakeObject();
    json.Set("_id", static_cast<int>(record.Id));
    switch (record.Kind)
    {
    case SOwnedEntityRecord::EKind::Consumable:
        json.Set("EntityType", static_cast<int>(EEntityType::Consumable));
        break;
    case SOwnedEntityRecord::EKind::Expirable:
        json.Set("EntityType", static_cast<int>(EEntityType::Expirable));
        break;
    case SOwnedEntityRecord::EKind::Tag:
        json.Set("EntityType", static_cast<int>(EEntityType::Tag));
        break;
    }
    json.Set("Count", record.Count);
    if (record.ExpirationTimeInMs)
    {
        json.Set("ExpirationTimeInMs", *record.ExpirationTimeInMs);
    }
    json.Set("IsOwned", record.IsOwned);
    return json;
}

std::optional<std::int64_t> OptionalLong(const CJson& json, std::string_view key)
{
    const auto* value = J::Member(json, key);
    return value && value->IsInteger() ? std::optional<std::int64_t>(value->AsInt()) : std::nullopt;
}

std::vector<SOwnedEntityRecord> OwnedEntitiesFromJson(const CJson& json)
{
    std::vector<SOwnedEntityRecord> records;
    const auto& consumables = J::Array(json, "_consumables");
    const auto& tags = J::Array(json, "_tags");
    const auto& expirables = J::Array(json, "_expirable");
    // Files of earlier builds hold three lists; when any of them has entries they alone count.
    if (!consumables.empty() || !tags.empty() || !expirables.empty())
    {
        for (const auto& item : consumables)
        {
            records.push_back(SOwnedEntityRecord::Consumable(J::Enum<EValueEntity>(item, "_id"), J::Int(item, "_count")));
        }
        for (const auto& item : tags)
        {
            records.push_back(SOwnedEntityRecord::Tag(J::Enum<EValueEntity>(item, "_id"), J::Bool(item, "_isOwned")));
        }
        for (const auto& item : expirables)
        {
            records.push_back(SOwnedEntityRecord::Expirable(J::Enum<EValueEntity>(item, "_id"), OptionalLong(item, "_expirationTimeInMs")));
        }
        return records;
    }
    for (const auto& item : J::Array(json, "_ownedEntities"))
    {
        const auto id = J::Enum<EValueEntity>(item, "_id");
        switch (J::Enum<EEntityType>(item, "EntityType"))
        {
        case EEntityType::Consumable:
            records.push_back(SOwnedEntityRecord::Consumable(id, J::Int(item, "Count")));
            break;
        case EEntityType::Expirable:
            records.push_back(SOwnedEntityRecord::Expirable(id, OptionalLong(item, "ExpirationTimeInMs")));
            break;
        case EEntityType::Tag:
            records.push_back(SOwnedEntityRecord::Tag(id, J::Bool(item, "IsOwned")));
            break;
        default:
            throw std::invalid_argument("a saved holding of the invalid type " + std::to_string(J::Int(item, "EntityType")));
        }
    }
    return records;
}

CJson MissionsToJson(const std::optional<std::vector<SMissionRecord>>& missions)
{
    return J::ArrayOf(missions.value_or(std::vector<SMissionRecord>{}),
                      [](const SMissionRecord& mission)
                      {
                          CJson json = CJson::MakeObject();
                          json.Set("MissionIndex", mission.Index);
                          json.Set("IsComplete", mission.Complete);
                          return json;
                      });
}

std::vector<SMissionRecord> MissionsFromJson(const CJson& json, std::string_view key)
{
    std::vector<SMissionRecord> missions;
    for (const auto& item : J::Array(json, key))
    {
        missions.push_back({J::Int(item, "MissionIndex"), J::Bool(item, "IsComplete")});
    }
    return missions;
}

CJson PlayModesToJson(const SPlayModesRecord& record)
{
    CJson campaign = CJson::MakeObject();
    campaign.Set("Chapters", J::ArrayOf(record.CampaignPlayMode.Chapters,
                                        [](const SCampaignChapterRecord& chapter)
                                        {
                                            CJson json = CJson::MakeObject();
                                            json.Set("Id", static_cast<int>(chapter.ChapterId));
                                            json.Set("NormalMissions", MissionsToJson(chapter.Normal));
                                            json.Set("BossesMissions", MissionsToJson(chapter.Bosses));
                                            json.Set("GrindingMissions", MissionsToJson(chapter.Grinding));
                                            json.Set("IsUnlocked", chapter.Unlocked);
                                            json.Set("IsComplete", chapter.Complete);
                                            json.Set("MissionCount", chapter.CampaignMissionCount);
                                            return json;
                                        }));
    campaign.Set("ChosenLocations", J::EnumArray(record.CampaignPlayMode.ChosenLocations));
    CJson reward = CJson::MakeObject();
    reward.Set("_rewards", J::ArrayOf(record.UnclaimedMissionReward.value_or(CUnclaimedMissionRewards::CRewards{}),
                                      [](const auto& entity) { return CSavedEntityData::FromEntity(*entity).ToJson(); }));
    CJson json = CJson::MakeObject();
    json.Set("_campaignData", std::move(campaign));
    json.Set("_unclaimedMissionReward", std::move(reward));
    return json;
}

SPlayModesRecord PlayModesFromJson(const CJson& json)
{
    SPlayModesRecord record;
    const CJson& campaign = J::Object(json, "_campaignData");
    for (const auto& item : J::Array(campaign, "Chapters"))
    {
        SCampaignChapterRecord chapter;
        chapter.ChapterId = J::Enum<EChapterId>(item, "Id");
        chapter.Unlocked = J::Bool(item, "IsUnlocked");
        chapter.Complete = J::Bool(item, "IsComplete");
        chapter.CampaignMissionCount = J::Int(item, "MissionCount");
        chapter.Normal = MissionsFromJson(item, "NormalMissions");
        chapter.Bosses = MissionsFromJson(item, "BossesMissions");
        chapter.Grinding = MissionsFromJson(item, "GrindingMissions");
        record.CampaignPlayMode.Chapters.push_back(std::move(chapter));
    }
    record.CampaignPlayMode.ChosenLocations = J::ReadEnumArray<EMissionLocationId>(campaign, "ChosenLocations");
    record.CampaignPlayMode.IsLocalSave = true;
    CUnclaimedMissionRewards::CRewards rewards;
    for (const auto& item : J::Array(J::Object(json, "_unclaimedMissionReward"), "_rewards"))
    {
        rewards.push_back(CSavedEntityData::FromJson(item).ToEntity());
    }
    if (!rewards.empty())
    {
        record.UnclaimedMissionReward = std::move(rewards);
    }
    return record;
}

CJson WeaponsToJson(const SWeaponsRecord& record)
{
    CJson json = CJson::MakeObject();
    json.Set("_weapons", J::ArrayOf(record.Weapons.value_or(std::vector<SWeaponRecord>{}),
                                    [](const SWeaponRecord& weapon)
                                    {
                                        CJson item = CJson::MakeObject();
                                        item.Set("_id", static_cast<int>(weapon.Id));
                                        item.Set("_tier", weapon.Tier);
                                        item.Set("_parts", J::ArrayOf(weapon.Parts,
                                                                      [](const SWeaponPartRecord& part)
                                                                      {
                                                                          CJson partJson = CJson::MakeObject();
                                                                          partJson.Set("_Part", static_cast<int>(part.Type));
                                                                          partJson.Set("_Level", part.Level);
                                                                          partJson.Set("_MaxLevel", part.MaxLevel);
                                                                          return partJson;
                                                                      }));
                                        return item;
                                    }));
    json.Set("_shownTryGunOffersForChapter", J::EnumArray(record.ShownTryGunOffersForChapter));
    json.Set("_equippedWeaponId", static_cast<int>(record.EquippedWeaponId));
    json.Set("_equippedWeaponTier", record.EquippedWeaponTier);
    return json;
}

SWeaponsRecord WeaponsFromJson(const CJson& json)
{
    SWeaponsRecord record;
    std::vector<SWeaponRecord> weapons;
    for (const auto& item : J::Array(json, "_weapons"))
    {
        SWeaponRecord weapon{J::Enum<EWeaponId>(item, "_id"), J::Int(item, "_tier"), {}};
        for (const auto& part : J::Array(item, "_parts"))
        {
            weapon.Parts.push_back({J::Enum<EWeaponPartType>(part, "_Part"), J::Int(part, "_Level", 1), J::Int(part, "_MaxLevel")});
        }
        weapons.push_back(std::move(weapon));
    }
    record.Weapons = std::move(weapons);
    record.ShownTryGunOffersForChapter = J::ReadEnumArray<EWeaponId>(json, "_shownTryGunOffersForChapter");
    record.EquippedWeaponId = J::Enum<EWeaponId>(json, "_equippedWeaponId");
    record.EquippedWeaponTier = J::Int(json, "_equippedWeaponTier");
    record.IsLocalSave = true;
    return record;
}

CJson SettingsToJson(const SGameSettingsRecord& record)
{
    CJson json = CJson::MakeObject();
    json.Set("_isMusicOn", record.IsMusicOn);
    json.Set("_isSoundOn", record.IsSoundOn);
    json.Set("_canShowFps", record.CanShowFps);
    json.Set("_canVibrate", record.CanVibrate);
    json.Set("_isNotificationOn", record.IsNotificationOn);
    json.Set("_aimSensitivity", record.AimSensitivity);
    json.Set("_frameRate", static_cast<int>(record.FrameRate));
    json.Set("_language", static_cast<int>(record.Language));
    json.Set("_graphicQuality", static_cast<int>(record.GraphicQuality));
    return json;
}

SGameSettingsRecord SettingsFromJson(const CJson& json)
{
    // A missing setting reads as the format's default (false, 0), as every other member does.
    SGameSettingsRecord record;
    record.IsMusicOn = J::Bool(json, "_isMusicOn");
    record.IsSoundOn = J::Bool(json, "_isSoundOn");
    record.CanShowFps = J::Bool(json, "_canShowFps");
    record.CanVibrate = J::Bool(json, "_canVibrate");
    record.IsNotificationOn = J::Bool(json, "_isNotificationOn");
    record.AimSensitivity = J::Float(json, "_aimSensitivity");
    record.FrameRate = J::Enum<EGameFrameRate>(json, "_frameRate");
    record.Language = J::Enum<OrvaneEngine::ELanguageCode>(json, "_language");
    record.GraphicQuality = J::Enum<EGraphicsQuality>(json, "_graphicQuality");
    return record;
}

CJson ClaimToJson(const SDailyOfferClaimRecord& record, bool withFree)
{
    CJson json = CJson::MakeObject();
    json.Set("_lastClaimTime", record.LastClaimTime);
    if (withFree)
    {
        json.Set("_claimedFree", record.ClaimedFree);
    }
    json.Set("_claimedVideo", record.ClaimedVideo);
    return json;
}

SDailyOfferClaimRecord ClaimFromJson(const CJson& json)
{
    return {J::Long(json, "_lastClaimTime"), J::Bool(json, "_claimedFree"), J::Bool(json, "_claimedVideo")};
}

CJson PurchasesToJson(const SPurchasesRecord& record)
{
    CJson json = CJson::MakeObject();
    json.Set("_purchases", J::ArrayOf(record.Purchases.value_or(std::vector<SPurchaseRecord>{}),
                                      [](const SPurchaseRecord& purchase)
                                      {
                                          CJson item = CJson::MakeObject();
                                          item.Set("_inAppPrice", static_cast<int>(purchase.InAppPrice));
                                          item.Set("_analyticsId", purchase.AnalyticsId);
                                          item.Set("_purchaseToken", purchase.PurchaseToken);
                                          item.Set("_tags", J::EnumArray(purchase.Tags));
                                          item.Set("_purchaseTimeInMs", purchase.PurchaseTimeInMs);
                                          item.Set("_offerId", purchase.OfferId);
                                          item.Set("_purchaseId", purchase.PurchaseId);
                                          item.Set("_storeId", static_cast<int>(purchase.StoreId));
                                          // PENDING: the server's validation answer is not kept by the purchases yet.
                                          item.Set("_validated", false);
                                          item.Set("_isValid", false);
                                          return item;
                                      }));
    json.Set("_freeOffer", ClaimToJson(record.FreeOfferData, true));
    json.Set("_adTrayOffer", ClaimToJson(record.AdTrayOfferData, false));
    return json;
}

SPurchasesRecord PurchasesFromJson(const CJson& json)
{
    SPurchasesRecord record;
    std::vector<SPurchaseRecord> purchases;
    for (const auto& item : J::Array(json, "_purchases"))
    {
        SPurchaseRecord purchase;
        purchase.InAppPrice = J::Enum<EInAppPrice>(item, "_inAppPrice");
        purchase.AnalyticsId = J::String(item, "_analyticsId");
        purchase.PurchaseToken = J::String(item, "_purchaseToken");
        purchase.Tags = J::ReadEnumArray<EOfferTag>(item, "_tags");
        purchase.PurchaseTimeInMs = J::Long(item, "_purchaseTimeInMs");
        purchase.OfferId = J::String(item, "_offerId");
        purchase.PurchaseId = J::String(item, "_purchaseId");
        purchase.StoreId = J::Enum<EStoreId>(item, "_storeId");
        purchases.push_back(std::move(purchase));
    }
    record.Purchases = std::move(purchases);
    record.FreeOfferData = ClaimFromJson(J::Object(json, "_freeOffer"));
    record.AdTrayOfferData = ClaimFromJson(J::Object(json, "_adTrayOffer"));
    record.AdTrayOfferData.ClaimedFree = false;
    return record;
}

CJson IntArray(const std::vector<int>& values)
{
    return J::ArrayOf(values, [](int value) { return CJson(value); });
}

std::vector<int> ReadIntArray(const CJson& json, std::string_view key)
{
    return J::ReadEnumArray<int>(json, key);
}

CJson SideJobToJson(const SSideJobRecord& record)
{
    CJson json = CJson::MakeObject();
    json.Set("_clients", J::ArrayOf(record.Clients,
                                    [](const SSideJobClientRecord& client)
                                    {
                                        CJson item = CJson::MakeObject();
                                        item.Set("_difficulty", static_cast<int>(client.Difficulty));
                                        item.Set("_state", static_cast<int>(client.State));
                                        item.Set("_missionType", static_cast<int>(client.MissionType));
                                        item.Set("_missionIndex", client.MissionIndex);
                                        item.Set("_avatarIndex", client.AvatarIndex);
                                        item.Set("_nameIndex", client.NameIndex);
                                        return item;
                                    }));
    json.Set("_careerBoosts", J::ArrayOf(record.CareerBoosts,
                                         [](const SCareerBoostRecord& boost)
                                         {
                                             CJson item = CJson::MakeObject();
                                             item.Set("_id", static_cast<int>(boost.Id));
                                             item.Set("_targetPerk", static_cast<int>(boost.TargetPerk));
                                             item.Set("_value", boost.Value);
                                             return item;
                                         }));
    json.Set("_usedMapBackgroundIndices", IntArray(record.UsedMapBackgroundIndices));
    json.Set("_surviveMapBackgroundIndex", record.SurviveMapBackgroundIndex);
    json.Set("_targetMapBackgroundIndex", record.TargetMapBackgroundIndex);
    json.Set("_clientsGenerationTime", record.ClientsGenerationTime);
    json.Set("_nextTargetMissionIndex", record.NextTargetMissionIndex);
    json.Set("_nextSurviveMissionIndex", record.NextSurviveMissionIndex);
    json.Set("_nextCareerRewardIndex", record.NextCareerRewardIndex);
    json.Set("_usedAvatarIndices", IntArray(record.UsedAvatarIndices));
    json.Set("_usedNameIndices", IntArray(record.UsedNameIndices));
    json.Set("_isClientsSeen", record.ClientsSeen);
    return json;
}

CJson PerksToJson(const CSavedPerksData& data)
{
    CJson json = CJson::MakeObject();
    json.Set("_perks", J::ArrayOf(data.Perks,
                                  [](const CSavedPerk& perk)
                                  {
                                      CJson item = CJson::MakeObject();
                                      item.Set("_perkId", static_cast<int>(perk.PerkId));
                                      item.Set("_activeUntilTime", perk.ActiveUntilTime);
                                      item.Set("_perkDurationInMinutes", perk.DurationInMinutes);
                                      return item;
                                  }));
    return json;
}

CSavedPerksData PerksFromJson(const CJson& json)
{
    CSavedPerksData data;
    for (const auto& item : J::Array(json, "_perks"))
    {
        data.Perks.push_back(
            {J::Enum<EPerkId>(item, "_perkId"), J::Double(item, "_activeUntilTime"), J::Float(item, "_perkDurationInMinutes")});
    }
    return data;
}

CJson ExpirationOffersToJson(const CSaveExpirationOffers& data)
{
    CJson json = CJson::MakeObject();
    json.Set("_offers", J::ArrayOf(data.Offers,
                                   [](const CSaveExpirationOffer& offer)
                                   {
                                       CJson item = CJson::MakeObject();
                                       item.Set("_analyticsId", offer.AnalyticsId);
                                       item.Set("_startTimeInMs", offer.StartTimeInMs);
                                       return item;
                                   }));
    return json;
}

CSaveExpirationOffers ExpirationOffersFromJson(const CJson& json)
{
    CSaveExpirationOffers data;
    for (const auto& item : J::Array(json, "_offers"))
    {
        data.Offers.push_back({J::String(item, "_analyticsId"), J::Long(item, "_startTimeInMs")});
    }
    return data;
}

SSideJobRecord SideJobFromJson(const CJson& json)
{
    SSideJobRecord record;
    for (const auto& item : J::Array(json, "_clients"))
    {
        record.Clients.push_back({J::Enum<ESideJobDifficulty>(item, "_difficulty"), J::Enum<ESideJobClientState>(item, "_state"),
                                  J::Enum<EMissionType>(item, "_missionType"), J::Int(item, "_missionIndex", -1),
                                  J::Int(item, "_avatarIndex"), J::Int(item, "_nameIndex")});
    }
    for (const auto& item : J::Array(json, "_careerBoosts"))
    {
        record.CareerBoosts.push_back(
            {J::Enum<ECareerBoostId>(item, "_id"), J::Enum<EPerkId>(item, "_targetPerk"), J::Float(item, "_value")});
    }
    record.UsedMapBackgroundIndices = ReadIntArray(json, "_usedMapBackgroundIndices");
    record.SurviveMapBackgroundIndex = J::Int(json, "_surviveMapBackgroundIndex", -1);
    record.TargetMapBackgroundIndex = J::Int(json, "_targetMapBackgroundIndex", -1);
    record.ClientsGenerationTime = J::Long(json, "_clientsGenerationTime");
    record.NextTargetMissionIndex = J::Int(json, "_nextTargetMissionIndex");
    record.NextSurviveMissionIndex = J::Int(json, "_nextSurviveMissionIndex");
    record.NextCareerRewardIndex = J::Int(json, "_nextCareerRewardIndex");
    record.UsedAvatarIndices = ReadIntArray(json, "_usedAvatarIndices");
    record.UsedNameIndices = ReadIntArray(json, "_usedNameIndices");
    record.ClientsSeen = J::Bool(json, "_isClientsSeen");
    record.IsLocalSave = true;
    return record;
}

/// The player's records in the order of the format.
constexpr std::array<std::string_view, 25> UserDataKeys = {
    "_userInfoData",        "_progressData",   "_valueEntitiesData", "_spendInfoData", "_playModesData",
    "_energyData",          "_weaponsData",    "_settingsData",      "_purchasesData", "_identificationData",
    "_globalVariablesData", "_fakeEventsData", "_contractsData",     "_sideJobData",   "_chestRoomData",
    "_dioramaData",         "_bonusValues",    "_dailyRewardsData",  "_leaguesData",   "_adsWatcherData",
    "_expirationOffers",    "_liveEventsData", "_perksData",         "_shopPerksData", "_playStylesData"};

} // namespace SavedGameDataDetail

using namespace SavedGameDataDetail;

CJson SavedUserDataToJson(const SUserData& data)
{
    // Built in any order, written in the format's order.
    std::unordered_map<std::string_view, CJson> parts;
    CJson progress = CJson::MakeObject();
    progress.Set("_completedTutorialData", J::ArrayOf(data.ProgressData.value_or(std::vector<CCompletedTutorial>{}),
                                                      [](const CCompletedTutorial& tutorial)
                                                      {
                                                          CJson item = CJson::MakeObject();
                                                          item.Set("_completionsCount", tutorial.CompletionsCount);
                                                          item.Set("_tutorialType", static_cast<int>(tutorial.TutorialType));
                                                          return item;
                                                      }));
    parts.emplace("_progressData", std::move(progress));
    CJson entities = CJson::MakeObject();
    entities.Set("_consumables", CJson::MakeArray());
    entities.Set("_tags", CJson::MakeArray());
    entities.Set("_expirable", CJson::MakeArray());
    entities.Set("_ownedEntities", J::ArrayOf(data.ValueEntitiesData.value_or(std::vector<SOwnedEntityRecord>{}), OwnedEntityToJson));
    parts.emplace("_valueEntitiesData", std::move(entities));
    parts.emplace("_playModesData", PlayModesToJson(data.PlayModesData.value_or(SPlayModesRecord{})));
    CJson energy = CJson::MakeObject();
    energy.Set("_lastTimeGeneratedInSeconds", data.EnergyData.value_or(0));
    parts.emplace("_energyData", std::move(energy));
    parts.emplace("_weaponsData", WeaponsToJson(data.WeaponsData.value_or(SWeaponsRecord{})));
    parts.emplace("_settingsData", SettingsToJson(data.Settings.value_or(SGameSettingsRecord{})));
    const SUserInfoRecord info = data.InfoData.value_or(SUserInfoRecord{});
    CJson infoJson = CJson::MakeObject();
    infoJson.Set("_saveCreatedAt", info.SaveCreatedAtSec);
    infoJson.Set("_storeVersion", info.StoreVersion);
    infoJson.Set("_nickName", info.NickName);
    infoJson.Set("_country", static_cast<int>(info.Country));
    infoJson.Set("_timeZoneOffsetInMs", info.TimeZoneOffsetInMs);
    infoJson.Set("_privacyConsent", static_cast<int>(info.PrivacyConsent));
    infoJson.Set("_avatarIcon", static_cast<int>(info.AvatarIcon));
    parts.emplace("_userInfoData", std::move(infoJson));
    parts.emplace("_purchasesData", PurchasesToJson(data.PurchasesData.value_or(SPurchasesRecord{})));
    parts.emplace("_sideJobData", SideJobToJson(data.SideJobData.value_or(SSideJobRecord{})));
    CJson playStyles = CJson::MakeObject();
    playStyles.Set("_counters", J::ArrayOf(data.PlayStylesData.value_or(std::vector<SPlayStyleCounterRecord>{}),
                                           [](const SPlayStyleCounterRecord& counter)
                                           {
                                               CJson item = CJson::MakeObject();
                                               item.Set("_playStyleId", static_cast<int>(counter.PlayStyleId));
                                               item.Set("_counter", counter.Counter);
                                               return item;
                                           }));
    parts.emplace("_playStylesData", std::move(playStyles));
    parts.emplace("_perksData", PerksToJson(data.PerksData.value_or(CSavedPerksData{})));
    parts.emplace("_shopPerksData", PerksToJson(data.ShopPerksData.value_or(CSavedPerksData{})));
    parts.emplace("_expirationOffers", ExpirationOffersToJson(data.ExpirationOffersData.value_or(CSaveExpirationOffers{})));
    parts.emplace(CSavedLeaguesData::MemberName, data.LeaguesData.value_or(CSavedLeaguesData{}).ToJson());
    parts.emplace(CSavedFakeEventsData::MemberName, data.FakeEventsData.value_or(CSavedFakeEventsData{}).ToJson());
    parts.emplace(CSavedLiveEventsData::MemberName, data.LiveEventsData.value_or(CSavedLiveEventsData{}).ToJson());
    parts.emplace(CSavedChestRoomData::MemberName, data.ChestRoomData.value_or(CSavedChestRoomData{}).ToJson());
    parts.emplace(CSavedDailyRewardsData::MemberName, data.DailyRewardsData.value_or(CSavedDailyRewardsData{}).ToJson());
    parts.emplace(CSavedContractsData::MemberName, data.ContractsData.value_or(CSavedContractsData{}).ToJson());
    parts.emplace(CSavedDioramaData::MemberName, data.DioramaData.value_or(CSavedDioramaData{}).ToJson());
    parts.emplace(CSavedUserSpendData::MemberName, data.SpendInfoData.value_or(CSavedUserSpendData{}).ToJson());
    parts.emplace(CSavedIdentificationData::MemberName, data.IdentificationData.value_or(CSavedIdentificationData{}).ToJson());
    parts.emplace(CSavedGlobalVariables::MemberName, data.GlobalVariablesData.value_or(CSavedGlobalVariables{}).ToJson());
    parts.emplace(CSavedBonusValuesData::MemberName, data.BonusValuesData.value_or(CSavedBonusValuesData{}).ToJson());
    parts.emplace(CSavedAdsWatcherData::MemberName, data.AdsWatcherData.value_or(CSavedAdsWatcherData{}).ToJson());
    CJson json = CJson::MakeObject();
    for (const std::string_view key : UserDataKeys)
    {
        json.Set(key, std::move(parts.at(key)));
    }
    return json;
}

SUserData SavedUserDataFromJson(const CJson& json)
{
    SUserData data;
    data.Source = SUserData::ESource::LocalSave;
    std::vector<CCompletedTutorial> tutorials;
    for (const auto& item : J::Array(J::Object(json, "_progressData"), "_completedTutorialData"))
    {
        tutorials.push_back({J::Enum<ETutorialType>(item, "_tutorialType"), J::Int(item, "_completionsCount")});
    }
    data.ProgressData = std::move(tutorials);
    data.ValueEntitiesData = OwnedEntitiesFromJson(J::Object(json, "_valueEntitiesData"));
    data.PlayModesData = PlayModesFromJson(J::Object(json, "_playModesData"));
    data.EnergyData = J::Long(J::Object(json, "_energyData"), "_lastTimeGeneratedInSeconds");
    data.WeaponsData = WeaponsFromJson(J::Object(json, "_weaponsData"));
    data.Settings = SettingsFromJson(J::Object(json, "_settingsData"));
    const CJson& info = J::Object(json, "_userInfoData");
    data.InfoData = SUserInfoRecord{J::Long(info, "_saveCreatedAt"),
                                    J::Int(info, "_storeVersion"),
                                    J::String(info, "_nickName"),
                                    J::Enum<OrvaneEngine::ECountryCode>(info, "_country"),
                                    J::Long(info, "_timeZoneOffsetInMs"),
                                    J::Enum<ServerData::EPrivacyConsentStatus>(info, "_privacyConsent"),
                                    J::Enum<ServerData::EAvatarIcon>(info, "_avatarIcon")};
    data.PurchasesData = PurchasesFromJson(J::Object(json, "_purchasesData"));
    data.SideJobData = SideJobFromJson(J::Object(json, "_sideJobData"));
    std::vector<SPlayStyleCounterRecord> counters;
    for (const auto& item : J::Array(J::Object(json, "_playStylesData"), "_counters"))
    {
        counters.push_back({J::Enum<EPlayStyleId>(item, "_playStyleId"), J::Int(item, "_counter")});
    }
    data.PlayStylesData = std::move(counters);
    data.PerksData = PerksFromJson(J::Object(json, "_perksData"));
    data.ShopPerksData = PerksFromJson(J::Object(json, "_shopPerksData"));
    data.ExpirationOffersData = ExpirationOffersFromJson(J::Object(json, "_expirationOffers"));
    data.LeaguesData = CSavedLeaguesData::FromJson(J::Object(json, CSavedLeaguesData::MemberName));
    data.FakeEventsData = CSavedFakeEventsData::FromJson(J::Object(json, CSavedFakeEventsData::MemberName));
    data.LiveEventsData = CSavedLiveEventsData::FromJson(J::Object(json, CSavedLiveEventsData::MemberName));
    data.ChestRoomData = CSavedChestRoomData::FromJson(J::Object(json, CSavedChestRoomData::MemberName));
    data.DailyRewardsData = CSavedDailyRewardsData::FromJson(J::Object(json, CSavedDailyRewardsData::MemberName));
    data.ContractsData = CSavedContractsData::FromJson(J::Object(json, CSavedContractsData::MemberName));
    data.DioramaData = CSavedDioramaData::FromJson(J::Object(json, CSavedDioramaData::MemberName));
    data.SpendInfoData = CSavedUserSpendData::FromJson(J::Object(json, CSavedUserSpendData::MemberName));
    data.IdentificationData = CSavedIdentificationData::FromJson(J::Object(json, CSavedIdentificationData::MemberName));
    data.GlobalVariablesData = CSavedGlobalVariables::FromJson(J::Object(json, CSavedGlobalVariables::MemberName));
    data.BonusValuesData = CSavedBonusValuesData::FromJson(J::Object(json, CSavedBonusValuesData::MemberName));
    data.AdsWatcherData = CSavedAdsWatcherData::FromJson(J::Object(json, CSavedAdsWatcherData::MemberName));
    return data;
}

CJson CSavedGameData::ToJson() const
{
    CJson json = CJson::MakeObject();
    json.Set("SaveVersion", SaveVersion);
    if (UserData)
    {
        json.Set("UserData", SavedUserDataToJson(*UserData));
    }
    CJson sprites = CJson::MakeObject();
    sprites.Set("Sprites", J::ArrayOf(SpritesData.Sprites,
                                      [](const CSavedSprite& sprite)
                                      {
                                          CJson item = CJson::MakeObject();
                                          item.Set("Type", static_cast<int>(sprite.Type));
                                          item.Set("TextureWidth", sprite.TextureWidth);
                                          item.Set("TextureHeight", sprite.TextureHeight);
                                          item.Set("TextureData",
                                                   J::ArrayOf(sprite.TextureData, [](std::uint8_t byte) { return CJson(int(byte)); }));
                                          return item;
                                      }));
    json.Set("SpritesData", std::move(sprites));
    return json;
}

CSavedGameData CSavedGameData::FromJson(const CJson& json)
{
    if (!json.IsObject())
    {
        throw std::invalid_argument("the saved game is not a JSON object");
    }
    CSavedGameData data;
    data.SaveVersion = J::Int(json, "SaveVersion");
    if (J::Has(json, "UserData"))
    {
        data.UserData = SavedUserDataFromJson(J::Object(json, "UserData"));
    }
    for (const auto& item : J::Array(J::Object(json, "SpritesData"), "Sprites"))
    {
        CSavedSprite sprite;
        sprite.Type = J::Enum<EPersistentSpriteType>(item, "Type");
        sprite.TextureWidth = J::Int(item, "TextureWidth");
        sprite.TextureHeight = J::Int(item, "TextureHeight");
        for (const auto& byte : J::Array(item, "TextureData"))
        {
            sprite.TextureData.push_back(static_cast<std::uint8_t>(byte.IsInteger() ? byte.AsInt() : 0));
        }
        data.SpritesData.Sprites.push_back(std::move(sprite));
    }
    return data;
}

} // namespace Morvik
