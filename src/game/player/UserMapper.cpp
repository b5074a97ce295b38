#include "game/player/UserMapper.h"

#include "data/net/hits/ModifiedDataBatchHits.h"
#include "data/records/user/UserDto.h"
#include "engine/mapper/Mapper.h"
#include "game/player/EntityMapper.h"
#include "game/player/User.h"
#include "game/player/campaign/CampaignChapter.h"
#include "game/player/campaign/IMission.h"
#include "game/player/chestroom/UserChestRoom.h"
#include "game/player/contracts/UserContracts.h"
#include "game/player/diorama/UserDiorama.h"
#include "game/player/events/LiveEventMappings.h"
#include "game/player/events/UserLiveEvents.h"
#include "game/player/globals/UserGlobalVariables.h"
#include "game/player/leagues/LeagueMappings.h"
#include "game/player/leagues/UserLeagues.h"
#include "game/player/perks/Perk.h"
#include "game/player/progress/UserPlayStyles.h"
#include "game/player/purchases/DailyOfferClaims.h"
#include "game/player/purchases/Purchase.h"
#include "game/player/rewards/UserDailyRewards.h"
#include "game/player/sidejob/UserSideJob.h"
#include "game/player/weapons/Weapon.h"
#include "game/save/UserDtoMapping.h"
#include "game/save/UserSnapshot.h"
#include "services/ads/AdTypes.h"

#include <functional>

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
    AddWeaponMappings();
    AddPurchasesMappings();
    AddContractsMappings();
    AddChestRoomMappings();
    AddSideJobMappings();
    AddDioramaMappings();
    AddDailyRewardsMappings();
    AddLeaguesMappings();
    AddAdsMappings();
    AddLiveEventMappings();
    AddPerkMapping();
    AddPlayStylesMapping();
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
    UserMapperDetail::Add<CUser, SUserData>(_mapper, TakeUserSnapshot);
}

void CUserMapper::AddUserDtoMappings()
{
    UserMapperDetail::Add<CUser, CUserDto>(_mapper, [](const CUser& user) { return UserDtoOf(TakeUserSnapshot(user)); });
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

void CUserMapper::AddLiveEventMappings()
{
    UserMapperDetail::Add<CUserLiveEventData, CLiveEventDataDto>(_mapper, [](const CUserLiveEventData& data)
                                                                 { return LiveEventMappings::ToDto(data); });
}

void CUserMapper::AddPerkMapping()
{
    UserMapperDetail::Add<CPerk, CPerkDto>(_mapper, [](const CPerk& perk)
                                           { return CPerkDto(perk.PerkId(), perk.ActiveUntilTime(), perk.PerkDurationInMinutes()); });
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

} // namespace Morvik
