/*
 * Translates a user's whole state between the wire records and the records the game keeps.
 * UserDtoOf builds the outgoing user and UserDataOf reads an incoming one; both put it together
 * from the small converters above them, which can also be used singly. Most parts are optional,
 * and an absent part stays absent, while an absent list inside a present part often becomes an
 * empty one. The directions are not exact mirrors: the incoming one also marks its data as coming
 * from the server and fills parts that the outgoing one does not send.
 */
#include "game/player/mapping/UserDtoMapping.h"

#include "data/records/user/UserDto.h"
#include "game/player/events/LiveEventMappings.h"
#include "game/player/holdings/ValueEntityMappings.h"

#include <algorithm>

namespace Morvik
{

using namespace ServerData;

namespace UserDtoMappingDetail
{

/// A stored part converted to its other shape; a part that is absent (an empty optional or a null view) stays absent.
template <typename TPart, typename TConvert>
auto PartOf(const TPart& part, TConvert&& convert) -> std::optional<std::decay_t<std::invoke_result_t<TConvert, decltype(*part)>>>
{
    if (!part)
    {
        return std::nullopt;
    }
    // The converted value is wrapped into the optional on return. The declared return type strips
    // reference and const, because an optional cannot hold a reference.
    return convert(*part);
}

/// Converts a part by its record's constructor.
template <typename TRecord>
constexpr auto MakeAs = [](const auto& part) { return TRecord(part); };

std::optional<SOwnedEntityRecord> OwnedEntityRecordOf(const IOwnedValueEntityDto& dto)
{
    // Casting the address gives null on a mismatch, where casting the reference would throw, so
    // the kinds can be tried one after another.
    if (const auto* consumable = dynamic_cast<const IConsumableOwnedValueEntity*>(&dto))
    {
        return SOwnedEntityRecord::Consumable(dto.Id(), consumable->Count());
    }
    if (const auto* expirable = dynamic_cast<const IExpirableOwnedValueEntity*>(&dto))
    {
        return SOwnedEntityRecord::Expirable(dto.Id(), expirable->ExpirationTimeInMs());
    }
    if (const auto* tag = dynamic_cast<const ITagOwnedValueEntity*>(&dto))
    {
        return SOwnedEntityRecord::Tag(dto.Id(), tag->IsOwned());
    }
    // An unknown kind is reported as no record and not as an error, unlike in the entity mapper;
    // OwnedEntityRecordsOf then leaves the item out.
    return std::nullopt;
}

std::vector<CMissionDto> MissionDtosOf(EMissionType type, const std::optional<std::vector<SMissionRecord>>& missions)
{
    std::vector<CMissionDto> dtos;
    // An absent list is sent as an empty one. The type comes from the caller, since the stored
    // missions carry none: it is implied by which of the chapter's three lists they are in.
    for (const auto& mission : missions.value_or(std::vector<SMissionRecord>{}))
    {
        dtos.emplace_back(type, mission.Index, mission.Complete);
    }
    return dtos;
}

std::optional<std::vector<SMissionRecord>> MissionRecordsOf(const CViewArray<IMissionData>& missions)
{
    // A null view and an empty one are kept apart: the first gives no list, the second a list
    // without missions. MissionDtosOf turns both into an empty list on the way out.
    if (missions.IsNull())
    {
        return std::nullopt;
    }
    std::vector<SMissionRecord> records;
    for (const IMissionData& mission : missions)
    {
        records.push_back({mission.Index(), mission.Complete()});
    }
    return records;
}

CSavedPerksData SavedPerksOf(const IPerksData& dto)
{
    // The regular perks and the shop perks have the same shape, so UserDataOf uses this for both.
    CSavedPerksData data;
    for (const ServerData::IPerk& perk : dto.Perks())
    {
        data.Perks.push_back({perk.PerkId(), perk.ActiveUntilTime(), perk.PerkDurationInMinutes()});
    }
    return data;
}

} // namespace UserDtoMappingDetail

SPurchasesRecord PurchasesRecordOf(const IUserPurchasesData& dto)
{
    SPurchasesRecord record;
    std::vector<SPurchaseRecord> purchases;
    for (const IUserPurchaseData& purchase : dto.Purchases())
    {
        purchases.push_back(SPurchaseRecord::Of(purchase));
    }
    // The list is set even when there are no purchases, so the record then holds an empty list and
    // not an absent one.
    record.Purchases = std::move(purchases);
    // When the offer's state is missing, the record keeps its default claim data; the same goes
    // for the ad tray below.
    if (const auto* free = dto.FreeOfferData())
    {
        record.FreeOfferData = {free->LastClaimTime(), free->ClaimedFree(), free->ClaimedVideo()};
    }
    if (const auto* adTray = dto.AdTrayOfferData())
    {
        // The ad tray shares its record type with the free offer but has no free claim, so that
        // field is fixed to false, and PurchasesDtoOf leaves it out again.
        record.AdTrayOfferData = {adTray->LastClaimTime(), false, adTray->ClaimedVideo()};
    }
    return record;
}

std::vector<CCompletedTutorial> CompletedTutorialsOf(const IUserProgressData& data)
{
    std::vector<CCompletedTutorial> tutorials;
    // The view is walked without a null test; UserDataOf calls this only after checking that the
    // list is there.
    for (const ICompletedTutorialData& tutorial : data.CompletedTutorialData())
    {
        tutorials.push_back({tutorial.TutorialType(), tutorial.CompletionsCount()});
    }
    return tutorials;
}

std::vector<SOwnedEntityRecord> OwnedEntityRecordsOf(const IOwnedValueEntitiesData& data)
{
    std::vector<SOwnedEntityRecord> records;
    for (const auto& item : data.Entities().value_or(std::vector<std::shared_ptr<IOwnedValueEntityDto>>{}))
    {
        // Null items and items of unknown kind are dropped, so the result can be shorter than the
        // input: three items with one null give two records.
        if (auto record = item ? UserDtoMappingDetail::OwnedEntityRecordOf(*item) : std::nullopt)
        {
            records.push_back(*record);
        }
    }
    return records;
}

SCampaignRecord CampaignRecordOf(const ICampaignPlayModeData& campaign)
{
    using UserDtoMappingDetail::MissionRecordsOf;
    SCampaignRecord record;
    // No chosen locations and an empty choice become the same here, unlike the mission lists
    // below, which keep the difference.
    record.ChosenLocations = campaign.ChosenLocations().value_or(std::vector<EMissionLocationId>{});
    for (const ICampaignChapterData& chapter : campaign.ChaptersData())
    {
        SCampaignChapterRecord item;
        item.ChapterId = chapter.ChapterId();
        item.Unlocked = chapter.Unlocked();
        item.Complete = chapter.Complete();
        item.CampaignMissionCount = chapter.CampaignMissionCount();
        // Each mission type goes to its own list, and the list a mission lands in is what
        // remembers its type.
        item.Normal = MissionRecordsOf(chapter.NormalMissionData());
        item.Bosses = MissionRecordsOf(chapter.BossesMissionData());
        item.Grinding = MissionRecordsOf(chapter.GrindingMissionData());
        record.Chapters.push_back(std::move(item));
    }
    return record;
}

SWeaponsRecord WeaponsRecordOf(const IWeaponsData& data)
{
    SWeaponsRecord record;
    record.ShownTryGunOffersForChapter = data.ShownTryGunOffersForChapter().value_or(std::vector<EWeaponId>{});
    record.EquippedWeaponId = data.EquippedWeaponId();
    record.EquippedWeaponTier = data.EquippedWeaponTier();
    // Without a weapons list the record's own list stays unset, which keeps "nothing was sent"
    // apart from "owns no weapon".
    if (const auto weapons = data.Weapons(); !weapons.IsNull())
    {
        std::vector<SWeaponRecord> owned;
        for (const IWeapon& weapon : weapons)
        {
            // The item starts with no parts, which the inner loop then adds in the order they were
            // sent.
            SWeaponRecord item{weapon.Id(), weapon.Tier(), {}};
            for (const IWeaponPart& part : weapon.Parts())
            {
                item.Parts.push_back({part.Type(), part.Level(), part.MaxLevel()});
            }
            owned.push_back(std::move(item));
        }
        record.Weapons = std::move(owned);
    }
    return record;
}

CWeaponDto WeaponDtoOf(const SWeaponRecord& record)
{
    std::vector<CWeaponPartDto> parts;
    for (const auto& part : record.Parts)
    {
        parts.emplace_back(part.Type, part.Level, part.MaxLevel);
    }
    return CWeaponDto(record.Id, record.Tier, std::move(parts));
}

// The weapons are passed beside the record, and the list inside the record is not read, so a
// caller can send a selection together with the full equipment state.
CWeaponsDto WeaponsDtoOf(const SWeaponsRecord& record, const std::vector<SWeaponRecord>& weapons)
{
    std::vector<CWeaponDto> dtos;
    for (const auto& weapon : weapons)
    {
        dtos.push_back(WeaponDtoOf(weapon));
    }
    return CWeaponsDto(std::move(dtos), record.ShownTryGunOffersForChapter, record.EquippedWeaponId, record.EquippedWeaponTier);
}

CCompletedTutorialDto CompletedTutorialDtoOf(const CCompletedTutorial& tutorial)
{
    return CCompletedTutorialDto(tutorial.TutorialType, tutorial.CompletionsCount);
}

CCampaignChapterDto CampaignChapterDtoOf(const SCampaignChapterRecord& chapter)
{
    using namespace UserDtoMappingDetail;
    // The three lists are flattened into typed missions, so each one has to be paired with its own
    // mission type here.
    return CCampaignChapterDto(CCampaignChapterCoreDto(chapter.ChapterId, chapter.Unlocked, chapter.Complete, chapter.CampaignMissionCount),
                               MissionDtosOf(EMissionType::Normal, chapter.Normal), MissionDtosOf(EMissionType::Bosses, chapter.Bosses),
                               MissionDtosOf(EMissionType::Grinding, chapter.Grinding));
}

std::shared_ptr<IOwnedValueEntityDto> OwnedEntityDtoOf(const SOwnedEntityRecord& record)
{
    // The kind decides which field of the record counts: a consumable passes on its count, an
    // expirable its end time and a tag its owned flag, and the other fields are ignored.
    switch (record.Kind)
    {
    case SOwnedEntityRecord::EKind::Consumable:
        return std::make_shared<CConsumableOwnedValueEntityDto>(record.Id, record.Count);
    case SOwnedEntityRecord::EKind::Expirable:
        return std::make_shared<CExpirableOwnedValueEntityDto>(record.Id, record.ExpirationTimeInMs);
    case SOwnedEntityRecord::EKind::Tag:
        return std::make_shared<CTagOwnedValueEntityDto>(record.Id, record.IsOwned);
    }
    // Reached only if the kind holds a value outside the three cases; the caller then gets a null
    // pointer.
    return nullptr;
}

CPurchaseDto PurchaseDtoOf(const SPurchaseRecord& record)
{
    return CPurchaseDto(record.InAppPrice, record.AnalyticsId, record.PurchaseToken, record.Tags, record.PurchaseTimeInMs, record.OfferId,
                        record.PurchaseId, record.StoreId);
}

CPurchasesDto PurchasesDtoOf(const SPurchasesRecord& record)
{
    std::vector<CPurchaseDto> purchases;
    // The copy made by value_or lives as long as the loop, so walking it directly is fine. An
    // absent list is sent as an empty one.
    for (const auto& purchase : record.Purchases.value_or(std::vector<SPurchaseRecord>{}))
    {
        purchases.push_back(PurchaseDtoOf(purchase));
    }
    const SDailyOfferClaimRecord& free = record.FreeOfferData;
    const SDailyOfferClaimRecord& adTray = record.AdTrayOfferData;
    // Both offers are written in any case, with the record's default claim data if nothing was
    // ever claimed.
    return CPurchasesDto(std::move(purchases), CFreeOfferDto(free.LastClaimTime, free.ClaimedFree, free.ClaimedVideo),
                         CAdTrayOfferDto(adTray.LastClaimTime, adTray.ClaimedVideo));
}

CPerksDto PerksDtoOf(const CSavedPerksData& perks, const std::vector<EPerkId>* only)
{
    std::vector<CPerkDto> dtos;
    for (const auto& perk : perks.Perks)
    {
        // A null filter lets all perks through, while an empty filter lets none through. With
        // perks A, B and C and a filter holding just B, one perk is sent.
        if (!only || std::ranges::find(*only, perk.PerkId) != only->end())
        {
            dtos.emplace_back(perk.PerkId, perk.ActiveUntilTime, perk.DurationInMinutes);
        }
    }
    return CPerksDto(std::move(dtos));
}

CPlayStylesDto PlayStylesDtoOf(const std::vector<SPlayStyleCounterRecord>& counters)
{
    std::vector<CPlayStyleCounterDto> dtos;
    for (const auto& counter : counters)
    {
        dtos.emplace_back(counter.PlayStyleId, counter.Counter);
    }
    return CPlayStylesDto(std::move(dtos));
}

std::vector<SPlayStyleCounterRecord> PlayStyleRecordsOf(const IPlayStylesData& data)
{
    std::vector<SPlayStyleCounterRecord> counters;
    for (const IPlayStyleCounterData& counter : data.Counters())
    {
        // The counters keep their order and are not merged, so a style sent twice is also stored
        // twice; PlayStylesDtoOf writes them back the same way.
        counters.push_back({counter.PlayStyleId(), counter.Counter()});
    }
    return counters;
}

CChestRoomDto ChestRoomDtoOf(const IChestRoomData& data)
{
    // The source is read through its data interface, so the saved record inside SUserData can be
    // passed directly. The converters for daily rewards, contracts, the diorama and global
    // variables work the same way.
    return CChestRoomDto(data.CollectedKeysCount(), data.HasUnclaimedBestPrize());
}

CDailyRewardsDto DailyRewardsDtoOf(const IDailyRewardsData& data)
{
    return CDailyRewardsDto(data.ClaimedDayId(), data.ClaimedDay());
}

CContractsDto ContractsDtoOf(const IContractsData& data)
{
    std::vector<CContractDto> contracts;
    for (const IContractData& contract : data.Contracts())
    {
        contracts.emplace_back(contract.Id(), contract.Type(), contract.Progress(), contract.Slot(), contract.IsClaimed(),
                               contract.IsBonusClaimed());
    }
    return CContractsDto(std::move(contracts), data.NextDailyContractGenerationTime(), data.LiveEventContractsGeneratedFor());
}

CDioramaDto DioramaDtoOf(const IDioramaData& data)
{
    std::vector<CDioramaTownProgressDto> towns;
    for (const IDioramaTownProgressData& town : data.Towns())
    {
        // A town without claim flags is sent with an empty list; UserDataOf fills the same gap on
        // the way in.
        towns.emplace_back(town.TownId(), town.ClaimedRewards().value_or(std::vector<bool>{}), town.Invested());
    }
    return CDioramaDto(std::move(towns));
}

CGlobalVariableDto GlobalVariableDtoOf(const IGlobalVariableData& data)
{
    // All three value fields are copied as they are, so this code need not know which of them a
    // variable uses.
    return CGlobalVariableDto(data.Id(), data.StringValue(), data.IntValue(), data.LongValue());
}

CGlobalVariablesDto GlobalVariablesDtoOf(const IGlobalVariablesData& data)
{
    std::vector<CGlobalVariableDto> variables;
    for (const IGlobalVariableData& variable : data.GlobalVariableData())
    {
        variables.push_back(GlobalVariableDtoOf(variable));
    }
    return CGlobalVariablesDto(std::move(variables));
}

CSideJobDto SideJobDtoOf(const SSideJobRecord& record)
{
    std::vector<CSideJobClientDto> clients;
    for (const auto& client : record.Clients)
    {
        // The wire and the game each have their own state enum, and the cast goes by number. The
        // two must keep matching values, here and in SideJobRecordOf, or a client would change
        // state in transit.
        clients.emplace_back(static_cast<ServerData::ESideJobClientState>(client.State), client.MissionType, client.MissionIndex,
                             client.Difficulty);
    }
    std::vector<CCareerBoostDto> boosts;
    for (const auto& boost : record.CareerBoosts)
    {
        boosts.emplace_back(boost.Id, boost.TargetPerk, boost.Value);
    }
    return CSideJobDto(std::move(clients), std::move(boosts), record.ClientsGenerationTime, record.NextTargetMissionIndex,
                       record.NextSurviveMissionIndex, record.NextCareerRewardIndex);
}

SSideJobRecord SideJobRecordOf(const ISideJobData& data)
{
    SSideJobRecord record;
    // The record is built from received data, so it is marked as not coming from the local save;
    // UserDataOf sets the same mark on the campaign and the weapons.
    record.IsLocalSave = false;
    for (const ISideJobClientData& client : data.Clients())
    {
        SSideJobClientRecord item;
        item.Difficulty = client.Difficulty();
        item.State = static_cast<Morvik::ESideJobClientState>(client.State());
        item.MissionType = client.MissionType();
        item.MissionIndex = client.MissionIndex();
        record.Clients.push_back(item);
    }
    for (const ICareerBoostData& boost : data.CareerBoosts())
    {
        record.CareerBoosts.push_back({boost.Id(), boost.TargetPerk(), boost.Value()});
    }
    record.NextTargetMissionIndex = data.NextTargetMissionIndex();
    record.NextSurviveMissionIndex = data.NextSurviveMissionIndex();
    record.NextCareerRewardIndex = data.NextCareerRewardIndex();
    record.ClientsGenerationTime = data.ClientsGenerationTime();
    return record;
}

CUserDto UserDtoOf(const SUserData& data)
{
    using namespace UserDtoMappingDetail;
    std::optional<COwnedValueEntitiesDto> entities;
    // The outer test keeps an unset part unset, whereas a stored but empty list is sent as a
    // present, empty part.
    if (data.ValueEntitiesData)
    {
        std::vector<std::shared_ptr<IOwnedValueEntityDto>> items;
        for (const auto& record : *data.ValueEntitiesData)
        {
            items.push_back(OwnedEntityDtoOf(record));
        }
        entities = COwnedValueEntitiesDto(std::move(items));
    }
    std::optional<CProgressDto> progress;
    if (data.ProgressData)
    {
        std::vector<CCompletedTutorialDto> tutorials;
        for (const auto& tutorial : *data.ProgressData)
        {
            tutorials.push_back(CompletedTutorialDtoOf(tutorial));
        }
        progress = CProgressDto(std::move(tutorials));
    }
    std::optional<CPlayModesDto> playModes;
    if (data.PlayModesData)
    {
        std::vector<CCampaignChapterDto> chapters;
        for (const auto& chapter : data.PlayModesData->CampaignPlayMode.Chapters)
        {
            chapters.push_back(CampaignChapterDtoOf(chapter));
        }
        // Pending mission rewards travel with the campaign; none stays null.
        std::optional<CMissionRewardDto> unclaimed;
        if (const auto& rewards = data.PlayModesData->UnclaimedMissionReward)
        {
            std::vector<std::shared_ptr<IValueEntityDto>> dtos;
            for (const auto& reward : *rewards)
            {
                // A null reward is passed on as null instead of being skipped, so the rewards keep
                // their positions. The helper is called directly here, without the error
                // translation that CEntityMapper puts around it.
                dtos.push_back(reward ? ValueEntityMappings::ToDto(*reward) : nullptr);
            }
            unclaimed = CMissionRewardDto(std::move(dtos));
        }
        playModes =
            CPlayModesDto(CCampaignDto(std::move(chapters), data.PlayModesData->CampaignPlayMode.ChosenLocations), std::move(unclaimed));
    }
    std::optional<CWeaponsDto> weapons;
    if (data.WeaponsData)
    {
        // The record's own weapons are sent in full, and a list that was never set goes out as an
        // empty one.
        weapons = WeaponsDtoOf(*data.WeaponsData, data.WeaponsData->Weapons.value_or(std::vector<SWeaponRecord>{}));
    }
    auto info = PartOf(data.InfoData, MakeAs<CUserInfoDto>);
    // PartOf calls its converter with one argument. A function pointer does not carry default
    // arguments, so PerksDtoOf needs this wrapper, which leaves the filter out and sends all
    // perks.
    const auto allPerks = [](const CSavedPerksData& set) { return PerksDtoOf(set); };
    auto purchases = PartOf(data.PurchasesData, PurchasesDtoOf);
    auto perks = PartOf(data.PerksData, allPerks);
    auto shopPerks = PartOf(data.ShopPerksData, allPerks);
    auto chestRoom = PartOf(data.ChestRoomData, ChestRoomDtoOf);
    auto dailyRewards = PartOf(data.DailyRewardsData, DailyRewardsDtoOf);
    auto contracts = PartOf(data.ContractsData, ContractsDtoOf);
    auto diorama = PartOf(data.DioramaData, DioramaDtoOf);
    auto sideJob = PartOf(data.SideJobData, SideJobDtoOf);
    auto liveEvents = PartOf(data.LiveEventsData, LiveEventMappings::ToDto);
    auto playStyles = PartOf(data.PlayStylesData, PlayStylesDtoOf);
    auto energy = PartOf(data.EnergyData, MakeAs<CEnergyDto>);
    auto spendInfo = PartOf(data.SpendInfoData, MakeAs<CSpendInfoDto>);
    auto globalVariables = PartOf(data.GlobalVariablesData, GlobalVariablesDtoOf);
    std::optional<CAdsWatcherDataDto> adsWatcher;
    if (const auto& ads = data.AdsWatcherData)
    {
        adsWatcher = CAdsWatcherDataDto(ads->TargetMidnightToResetProgress(), ads->CountWatchedAds());
    }
    // The parts are matched purely by position, so a new one has to go exactly where the
    // constructor expects it. The bare std::nullopt after the purchases leaves that part of the
    // wire record absent. The league user is passed on unconverted, since UserDataOf already
    // stores it in its wire form.
    return CUserDto(std::move(info), std::move(progress), std::move(entities), std::move(spendInfo), std::move(playModes),
                    std::move(weapons), std::move(energy), std::move(purchases), std::nullopt, std::move(globalVariables),
                    std::move(contracts), std::move(sideJob), std::move(chestRoom), std::move(diorama), std::move(dailyRewards),
                    data.LeagueUser, std::move(adsWatcher), std::move(liveEvents), std::move(perks), std::move(shopPerks),
                    std::move(playStyles));
}

SUserData UserDataOf(const IUserData& dto)
{
    using namespace UserDtoMappingDetail;
    SUserData data;
    data.Source = SUserData::ESource::Server;
    // Both the part and the list inside it must be present. Otherwise the field stays unset, so a
    // server that sent no holdings is not mistaken for a player who owns nothing.
    if (const auto* entities = dto.ValueEntitiesData(); entities && entities->Entities())
    {
        data.ValueEntitiesData = OwnedEntityRecordsOf(*entities);
    }
    data.InfoData = PartOf(dto.UserInfoData(), MakeAs<CSavedUserInfoData>);
    data.PurchasesData = PartOf(dto.PurchasesData(), PurchasesRecordOf);
    data.PerksData = PartOf(dto.PerksData(), SavedPerksOf);
    data.ShopPerksData = PartOf(dto.ShopPerksData(), SavedPerksOf);
    if (const auto* chestRoom = dto.ChestRoomData())
    {
        // The saved class is built from single values here, so PartOf with MakeAs is not used; the
        // daily rewards, contracts and diorama below are handled alike.
        data.ChestRoomData = CSavedChestRoomData(chestRoom->CollectedKeysCount(), chestRoom->HasUnclaimedBestPrize());
    }
    if (const auto* dailyRewards = dto.DailyRewardsData())
    {
        data.DailyRewardsData = CSavedDailyRewardsData(dailyRewards->ClaimedDayId(), dailyRewards->ClaimedDay());
    }
    if (const auto* contracts = dto.ContractsData())
    {
        std::vector<CSavedContractData> records;
        for (const IContractData& contract : contracts->Contracts())
        {
            records.emplace_back(contract.Id(), contract.Type(), contract.Progress(), contract.Slot(), contract.IsClaimed(),
                                 contract.IsBonusClaimed());
        }
        // The list of contracts is moved in, while both generation markers are carried over so
        // that the stored state tells what has already been generated.
        data.ContractsData = CSavedContractsData(std::move(records), contracts->NextDailyContractGenerationTime(),
                                                 contracts->LiveEventContractsGeneratedFor());
    }
    if (const auto* diorama = dto.DioramaData())
    {
        std::vector<CSavedDioramaTownProgressData> towns;
        for (const IDioramaTownProgressData& town : diorama->Towns())
        {
            towns.emplace_back(town.TownId(), town.ClaimedRewards().value_or(std::vector<bool>{}), town.Invested());
        }
        data.DioramaData = CSavedDioramaData(std::move(towns));
    }
    data.SideJobData = PartOf(dto.SideJobData(), SideJobRecordOf);
    if (const auto* energy = dto.EnergyData())
    {
        // Of the energy data just this time is kept; UserDtoOf builds the wire record from that
        // single value again.
        data.EnergyData = energy->LastTimeGeneratedInSeconds();
    }
    if (const auto* league = dto.LeagueUserData())
    {
        // The values are copied into a record of their own, so the result does not depend on the
        // lifetime of the received object.
        data.LeagueUser = CLeagueUserDto(league->RankId(), league->CountKills(), league->CountHeadshots());
    }
    data.PlayStylesData = PartOf(dto.PlayStylesData(), PlayStyleRecordsOf);
    data.SpendInfoData = PartOf(dto.SpendInfoData(), MakeAs<CSavedUserSpendData>);
    data.IdentificationData = PartOf(dto.IdentificationData(), MakeAs<CSavedIdentificationData>);
    // A part whose list is null counts as absent, and the field stays unset. The tutorials below
    // follow the same rule.
    if (const auto* globalVariables = dto.GlobalVariablesData(); globalVariables && !globalVariables->GlobalVariableData().IsNull())
    {
        data.GlobalVariablesData = CSavedGlobalVariables::Of(*globalVariables);
    }
    data.AdsWatcherData = PartOf(dto.AdsWatcherData(), MakeAs<CSavedAdsWatcherData>);
    if (const auto* progress = dto.ProgressData(); progress && !progress->CompletedTutorialData().IsNull())
    {
        data.ProgressData = CompletedTutorialsOf(*progress);
    }
    // Without campaign data the whole play-modes part stays unset, even if the part itself was
    // sent.
    if (const auto* playModes = dto.PlayModesData(); playModes && playModes->CampaignPlayMode())
    {
        SPlayModesRecord record;
        record.CampaignPlayMode = CampaignRecordOf(*playModes->CampaignPlayMode());
        // This must follow the assignment above, which replaces the whole campaign record
        // including this mark.
        record.CampaignPlayMode.IsLocalSave = false;
        data.PlayModesData = std::move(record);
    }
    if (const auto* weapons = dto.WeaponsData())
    {
        data.WeaponsData = WeaponsRecordOf(*weapons);
        // Access through the optional is valid because the line above has just filled it.
        data.WeaponsData->IsLocalSave = false;
    }
    // Offers and live events are read from the concrete record, not through the interface. Another
    // implementation of the interface returns here with everything read so far and those two left
    // as they were.
    const auto* user = dynamic_cast<const CUserDto*>(&dto);
    if (!user)
    {
        return data;
    }
    // A server's player is set up with its offers; an absent offer state counts as an empty one.
    data.Offers = user->Offers().value_or(COffersDto());
    // Unlike the offers, absent live events stay absent and are not replaced by an empty state.
    if (user->LiveEvents())
    {
        data.LiveEventsData = LiveEventMappings::ToSaved(*user->LiveEvents());
    }
    return data;
}

} // namespace Morvik
