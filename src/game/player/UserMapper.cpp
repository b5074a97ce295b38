#include "game/player/UserMapper.h"

#include "data/net/hits/ModifiedDataBatchHits.h"
#include "data/records/user/UserDto.h"
#include "engine/mapper/Mapper.h"
#include "game/player/EntityMapper.h"
#include "game/player/User.h"
#include "game/player/ads/UserAdsWatcher.h"
#include "game/player/bonus/UserBonusValues.h"
#include "game/player/campaign/CampaignChapter.h"
#include "game/player/campaign/IMission.h"
#include "game/player/chestroom/UserChestRoom.h"
#include "game/player/contracts/UserContracts.h"
#include "game/player/diorama/UserDiorama.h"
#include "game/player/events/FakeEventMappings.h"
#include "game/player/events/HeadshotManiaFakeEvent.h"
#include "game/player/events/LiveEventMappings.h"
#include "game/player/events/UserFakeEvents.h"
#include "game/player/events/UserLiveEvents.h"
#include "game/player/globals/UserGlobalVariables.h"
#include "game/player/holdings/EnergyGenerator.h"
#include "game/player/holdings/SavedEnergyData.h"
#include "game/player/info/UserIdentification.h"
#include "game/player/leagues/LeagueMappings.h"
#include "game/player/leagues/UserLeagues.h"
#include "game/player/offers/UserExpirationOffers.h"
#include "game/player/perks/Perk.h"
#include "game/player/perks/UserPerks.h"
#include "game/player/perks/UserShopPerks.h"
#include "game/player/progress/UserPlayStyles.h"
#include "game/player/purchases/DailyOfferClaims.h"
#include "game/player/purchases/Purchase.h"
#include "game/player/rewards/UserDailyRewards.h"
#include "game/player/sidejob/UserSideJob.h"
#include "game/player/weapons/Weapon.h"
#include "game/save/ISavedSpritesSource.h"
#include "game/save/SavedGameData.h"
#include "game/save/UserDtoMapping.h"
#include "game/save/UserSnapshot.h"
#include "services/ads/AdTypes.h"

#include <functional>
#include <stdexcept>

namespace Morvik
{

using namespace ServerData;

namespace UserMapperDetail
{

/// Registers a function of the plain form (source) -> destination.
template <class TFrom, class TTo, class F>
void Add(OrvaneEngine::IMapper& mapper, F function)
{
    mapper.AddMap<TFrom, TTo>(std::function<TTo(const TFrom&)>(std::move(function)));
}

} // namespace UserMapperDetail

CUserMapper::CUserMapper(OrvaneEngine::IMapper& mapper) : _mapper(mapper)
{
    AddTutorialMappings();
    AddGlobalVariableMappings();
    AddUserSaveMappings();
    AddUserDtoMappings();
    AddPlayModesMappings();
    AddEnergyMappings();
    AddWeaponMappings();
    AddPurchasesMappings();
    AddIdentificationMappings();
    AddFakeEventsMappings();
    AddContractsMappings();
    AddChestRoomMappings();
    AddSideJobMappings();
    AddDioramaMappings();
    AddBonusValuesMappings();
    AddDailyRewardsMappings();
    AddLeaguesMappings();
    AddAdsMappings();
    AddAdsWatcherMappings();
    AddExpirationOffersMappings();
    AddLiveEventMappings();
    AddPerkMapping();
    AddShopPerkMapping();
    AddPlayStylesMapping();
    AddPersistentSpritesMappings();
}

void CUserMapper::AddTutorialMappings()
{
    UserMapperDetail::Add<CCompletedTutorial, CCompletedTutorialDto>(_mapper, CompletedTutorialDtoOf);
}

void CUserMapper::AddGlobalVariableMappings()
{
    UserMapperDetail::Add<CGlobalVariable, CGlobalVariableDto>(
        _mapper, [](const CGlobalVariable& variable)
        { return CGlobalVariableDto(variable.Id(), variable.StringValue(), variable.IntValue(), variable.LongValue()); });
}

void CUserMapper::AddUserSaveMappings()
{
    // The save's user block: every part as the save keeps it.
    UserMapperDetail::Add<CUser, SUserData>(_mapper, [&mapper = _mapper](const CUser& user) { return TakeUserSnapshot(user, mapper); });
}

void CUserMapper::AddUserDtoMappings()
{
    // The server's record is read from the same picture, so both carry one state of the player.
    UserMapperDetail::Add<CUser, CUserDto>(_mapper, [&mapper = _mapper](const CUser& user)
                                           { return UserDtoOf(mapper.Map<CUser, SUserData>(user)); });
}

void CUserMapper::AddPlayModesMappings()
{
    using UserMapperDetail::Add;
    Add<std::shared_ptr<IMission>, CMissionDto>(_mapper, [](const std::shared_ptr<IMission>& mission)
                                                { return CMissionDto(mission->Type(), mission->Index(), mission->IsComplete()); });
    Add<CCampaignChapter, CCampaignChapterCoreDto>(
        _mapper, [](const CCampaignChapter& chapter)
        { return CCampaignChapterCoreDto(chapter.Id(), chapter.IsUnlocked(), chapter.IsComplete(), chapter.CampaignMissionCount()); });
    Add<CUnclaimedMissionRewards, CMissionRewardDto>(_mapper,
                                                     [&mapper = _mapper](const CUnclaimedMissionRewards& unclaimed)
                                                     {
                                                         // No pending rewards stay null on the wire.
                                                         const auto& rewards = unclaimed.UnclaimedMissionRewards();
                                                         return rewards
                                                                    ? CMissionRewardDto(mapper.Map<PValueEntity, PValueEntityDto>(*rewards))
                                                                    : CMissionRewardDto();
                                                     });
}

void CUserMapper::AddEnergyMappings()
{
    UserMapperDetail::Add<CEnergyGenerator, CSavedEnergyData>(_mapper, [](const CEnergyGenerator& generator)
                                                              { return CSavedEnergyData(generator.LastTimeGeneratedInSeconds()); });
}

void CUserMapper::AddWeaponMappings()
{
    UserMapperDetail::Add<CWeapon, CWeaponDto>(_mapper, [](const CWeapon& weapon)
                                               { return WeaponDtoOf({weapon.Id(), weapon.Tier(), weapon.Parts()}); });
}

void CUserMapper::AddPurchasesMappings()
{
    using UserMapperDetail::Add;
    Add<CPurchase, CPurchaseDto>(_mapper,
                                 [](const CPurchase& purchase)
                                 {
                                     return CPurchaseDto(purchase.InAppPrice(), purchase.AnalyticsId(), purchase.PurchaseToken(),
                                                         purchase.Tags(), purchase.PurchaseTimeInMs(), purchase.OfferId(),
                                                         purchase.PurchaseId(), purchase.StoreId());
                                 });
    Add<CFreePurchaseData, CFreeOfferDto>(_mapper, [](const CFreePurchaseData& free)
                                          { return CFreeOfferDto(free.LastClaimTime(), free.ClaimedFree(), free.ClaimedVideo()); });
}

void CUserMapper::AddIdentificationMappings()
{
    UserMapperDetail::Add<CUserIdentification, CSavedIdentificationData>(_mapper, [](const CUserIdentification& identification)
                                                                         { return CSavedIdentificationData(identification); });
}

void CUserMapper::AddFakeEventsMappings()
{
    using PFakeEvent = std::shared_ptr<IFakeEvent>;
    using PSavedFakeEvent = std::shared_ptr<IFakeEventSavedData>;
    UserMapperDetail::Add<PFakeEvent, PSavedFakeEvent>(
        _mapper,
        [&mapper = _mapper](const PFakeEvent& event) -> PSavedFakeEvent
        {
            if (const auto* headshot = dynamic_cast<const CHeadshotManiaFakeEvent*>(event.get()))
            {
                return std::make_shared<CSavedHeadshotManiaData>(FakeEventMappings::ToSaved(*headshot, mapper));
            }
            throw std::out_of_range("fakeEventData: Unknown fake event data type");
        });
    UserMapperDetail::Add<CUserFakeEvents, CSavedFakeEventsData>(
        _mapper, [&mapper = _mapper](const CUserFakeEvents& fakeEvents)
        { return CSavedFakeEventsData(mapper.Map<PFakeEvent, PSavedFakeEvent>(fakeEvents.AllEvents())); });
}

void CUserMapper::AddContractsMappings()
{
    UserMapperDetail::Add<CUserContracts, CContractsDto>(_mapper, [](const CUserContracts& contracts)
                                                         { return ContractsDtoOf(UserSnapshotParts::ContractsOf(contracts)); });
}

void CUserMapper::AddChestRoomMappings()
{
    UserMapperDetail::Add<CUserChestRoom, CChestRoomDto>(_mapper, [](const CUserChestRoom& chestRoom)
                                                         { return CChestRoomDto(chestRoom.CollectedKeysCount()); });
}

void CUserMapper::AddSideJobMappings()
{
    UserMapperDetail::Add<CUserSideJob, CSideJobDto>(_mapper, [](const CUserSideJob& sideJob)
                                                     { return SideJobDtoOf(UserSnapshotParts::SideJobOf(sideJob)); });
}

void CUserMapper::AddDioramaMappings()
{
    UserMapperDetail::Add<CUserDiorama, CDioramaDto>(_mapper, [](const CUserDiorama& diorama)
                                                     { return DioramaDtoOf(UserSnapshotParts::DioramaOf(diorama)); });
}

void CUserMapper::AddBonusValuesMappings()
{
    using UserMapperDetail::Add;
    using PTag = std::shared_ptr<CBonusValue>;
    using PCount = std::shared_ptr<CCountBonusValue>;
    using PPercent = std::shared_ptr<CPercentBonusValue>;
    Add<PTag, CSavedBonusValue>(_mapper, [](const PTag& bonus) { return CSavedBonusValue(bonus->Id()); });
    Add<PCount, CSavedCountBonusValue>(_mapper, [](const PCount& bonus) { return CSavedCountBonusValue(bonus->Id(), bonus->Count()); });
    // The save keeps no free mark: a restored percentage is never free.
    Add<PPercent, CSavedPercentBonusValue>(_mapper,
                                           [](const PPercent& bonus) { return CSavedPercentBonusValue(bonus->Id(), bonus->Percent()); });
    Add<CUserBonusValues, CSavedBonusValuesData>(
        _mapper,
        [&mapper = _mapper](const CUserBonusValues& bonuses)
        {
            return CSavedBonusValuesData(mapper.Map<PTag, CSavedBonusValue>(bonuses.BonusCollection().BonusCollection()),
                                         mapper.Map<PCount, CSavedCountBonusValue>(bonuses.CountBonusCollection().BonusCollection()),
                                         mapper.Map<PPercent, CSavedPercentBonusValue>(bonuses.PercentBonusCollection().BonusCollection()));
        });
}

void CUserMapper::AddDailyRewardsMappings()
{
    UserMapperDetail::Add<CUserDailyRewards, CDailyRewardsDto>(
        _mapper, [](const CUserDailyRewards& rewards) { return CDailyRewardsDto(rewards.LastClaimedDayId(), rewards.LastClaimedDay()); });
}

void CUserMapper::AddLeaguesMappings()
{
    // Only the player's own entry travels; a league model without one cannot be sent.
    UserMapperDetail::Add<CUserLeagues, CLeagueUserDto>(_mapper,
                                                        [](const CUserLeagues& leagues) { return LeagueMappings::ToDto(leagues); });
}

void CUserMapper::AddAdsMappings()
{
    UserMapperDetail::Add<std::shared_ptr<const Tessaro::IAdImpressionInfo>, Ads::CAdImpressionDto>(
        _mapper,
        [](const std::shared_ptr<const Tessaro::IAdImpressionInfo>& impression) { return Ads::CAdImpressionDto(impression->Revenue()); });
}

void CUserMapper::AddAdsWatcherMappings()
{
    UserMapperDetail::Add<CUserAdsWatcher, CSavedAdsWatcherData>(
        _mapper, [](const CUserAdsWatcher& watcher)
        { return CSavedAdsWatcherData(watcher.TargetMidnightToResetProgress(), watcher.CountAdsWatchedToday()); });
}

void CUserMapper::AddExpirationOffersMappings()
{
    // Only the save keeps when each offer's countdown started.
    UserMapperDetail::Add<CUserExpirationOffers, CSaveExpirationOffers>(_mapper,
                                                                        [](const CUserExpirationOffers& offers)
                                                                        {
                                                                            CSaveExpirationOffers saved;
                                                                            for (const auto& [analyticsId, start] : offers.ExpiresMap())
                                                                            {
                                                                                saved.Offers.push_back({analyticsId, start});
                                                                            }
                                                                            return saved;
                                                                        });
}

void CUserMapper::AddLiveEventMappings()
{
    UserMapperDetail::Add<CUserLiveEventData, CLiveEventDataDto>(_mapper, [](const CUserLiveEventData& data)
                                                                 { return LiveEventMappings::ToDto(data); });
}

void CUserMapper::AddPerkMapping()
{
    using UserMapperDetail::Add;
    // The lucky wheel's mark stays on the device's model and travels in neither shape.
    Add<CPerk, CSavedPerk>(_mapper, [](const CPerk& perk)
                           { return CSavedPerk{perk.PerkId(), perk.ActiveUntilTime(), perk.PerkDurationInMinutes()}; });
    Add<CPerk, CPerkDto>(_mapper,
                         [](const CPerk& perk) { return CPerkDto(perk.PerkId(), perk.ActiveUntilTime(), perk.PerkDurationInMinutes()); });
    Add<CUserPerks, CSavedPerksData>(_mapper, [&mapper = _mapper](const CUserPerks& perks)
                                     { return CSavedPerksData{mapper.Map<CPerk, CSavedPerk>(perks.Perks())}; });
}

void CUserMapper::AddShopPerkMapping()
{
    UserMapperDetail::Add<CUserShopPerks, CSavedPerksData>(_mapper, [&mapper = _mapper](const CUserShopPerks& perks)
                                                           { return CSavedPerksData{mapper.Map<CPerk, CSavedPerk>(perks.Perks())}; });
}

void CUserMapper::AddPlayStylesMapping()
{
    UserMapperDetail::Add<CUserPlayStyles, CPlayStylesDto>(_mapper,
                                                           [](const CUserPlayStyles& playStyles)
                                                           {
                                                               std::vector<CPlayStyleCounterDto> counters;
                                                               for (const auto& [style, counter] : playStyles.LifetimeCounters())
                                                               {
                                                                   counters.emplace_back(style, counter);
                                                               }
                                                               return CPlayStylesDto(std::move(counters));
                                                           });
}

void CUserMapper::AddPersistentSpritesMappings()
{
    // The pictures are kept beside the user block, in their own part of the save.
    // Declared on a pointer, since the interface cannot be held by value.
    UserMapperDetail::Add<const ISavedSpritesSource*, CSavedSprites>(_mapper, [](const ISavedSpritesSource* sprites)
                                                                     { return sprites->GetSavedSprites(); });
}

} // namespace Morvik
