/*
 * Builds the save record of the player in one pass: a fresh SUserData is filled field by field
 * from the sub-models of a const CUser and returned by value. Most fields go through mapper.Map
 * with the source and target types spelled out, and those two types select the conversion, so the
 * pairs must be registered on the mapper before a snapshot is taken. No step reads a field filled
 * by an earlier one, so the order of the assignments carries no meaning.
 */
#include "game/player/UserSnapshot.h"

#include "engine/mapper/Mapper.h"
#include "game/player/User.h"
#include "game/player/ads/UserAdsWatcher.h"
#include "game/player/bonus/UserBonusValues.h"
#include "game/player/campaign/UserPlayModes.h"
#include "game/player/chestroom/UserChestRoom.h"
#include "game/player/contracts/UserContracts.h"
#include "game/player/diorama/UserDiorama.h"
#include "game/player/events/UserFakeEvents.h"
#include "game/player/events/UserLiveEvents.h"
#include "game/player/globals/UserGlobalVariables.h"
#include "game/player/holdings/EnergyGenerator.h"
#include "game/player/holdings/SavedEnergyData.h"
#include "game/player/holdings/UserOwnedValueEntities.h"
#include "game/player/info/UserIdentification.h"
#include "game/player/info/UserInfo.h"
#include "game/player/info/UserSpendInfo.h"
#include "game/player/leagues/UserLeagues.h"
#include "game/player/mapping/EntityMapper.h"
#include "game/player/offers/UserExpirationOffers.h"
#include "game/player/perks/UserPerks.h"
#include "game/player/perks/UserShopPerks.h"
#include "game/player/progress/UserPlayStyles.h"
#include "game/player/progress/UserProgress.h"
#include "game/player/purchases/UserPurchases.h"
#include "game/player/rewards/UserDailyRewards.h"
#include "game/player/settings/UserGameSettings.h"
#include "game/player/sidejob/UserSideJob.h"
#include "game/player/weapons/UserWeapons.h"

namespace Morvik
{

using namespace ServerData;

SUserData TakeUserSnapshot(const CUser& user, const OrvaneEngine::IMapper& mapper)
{
    SUserData data;
    data.Source = SUserData::ESource::LocalSave;
    data.ProgressData = user.Progress().Tutorial().CompletedTutorials();
    // The pair names the element types while the argument is the whole collection, so the owned
    // entities are converted one by one into records.
    data.ValueEntitiesData = mapper.Map<POwnedValueEntity, SOwnedEntityRecord>(user.OwnedValueEntities().OwnedEntities());
    data.PlayModesData = mapper.Map<CUserPlayModes, SPlayModesRecord>(user.PlayModes());
    // Only the last generation time enters the record; the CSavedEnergyData around it is a
    // temporary that ends with this statement.
    data.EnergyData = mapper.Map<CEnergyGenerator, CSavedEnergyData>(user.EnergyGenerator()).LastTimeGeneratedInSeconds();
    data.WeaponsData = mapper.Map<CUserWeapons, SWeaponsRecord>(user.Weapons());
    data.Settings = user.Settings().Record();
    data.InfoData = user.Info().Record();
    data.PurchasesData = mapper.Map<CUserPurchases, SPurchasesRecord>(user.Purchases());
    data.SideJobData = mapper.Map<CUserSideJob, SSideJobRecord>(user.SideJob());
    // Unlike the owned entities, the target here is the whole vector, so the pair is registered
    // for the sub-model and not for a single counter.
    data.PlayStylesData = mapper.Map<CUserPlayStyles, std::vector<SPlayStyleCounterRecord>>(user.PlayStyles());
    data.PerksData = mapper.Map<CUserPerks, CSavedPerksData>(user.Perks());
    // Perks and shop perks share the target type CSavedPerksData, so the source type alone tells
    // the two conversions apart.
    data.ShopPerksData = mapper.Map<CUserShopPerks, CSavedPerksData>(user.ShopPerks());
    data.ExpirationOffersData = mapper.Map<CUserExpirationOffers, CSaveExpirationOffers>(user.ExpirationOffers());
    data.LeaguesData = mapper.Map<CUserLeagues, CSavedLeaguesData>(user.Leagues());
    // CUserLeagues has two pairs, told apart by their target. The saved league state is written in
    // every snapshot, the player's own entry only when OwnPlayer() yields one; otherwise
    // LeagueUser keeps its default.
    if (user.Leagues().OwnPlayer())
    {
        data.LeagueUser = mapper.Map<CUserLeagues, CLeagueUserDto>(user.Leagues());
    }
    data.FakeEventsData = mapper.Map<CUserFakeEvents, CSavedFakeEventsData>(user.FakeEvents());
    data.LiveEventsData = mapper.Map<CUserLiveEvents, CSavedLiveEventsData>(user.LiveEvents());
    data.ChestRoomData = mapper.Map<CUserChestRoom, CSavedChestRoomData>(user.ChestRoom());
    data.DailyRewardsData = mapper.Map<CUserDailyRewards, CSavedDailyRewardsData>(user.DailyRewards());
    data.ContractsData = mapper.Map<CUserContracts, CSavedContractsData>(user.Contracts());
    data.DioramaData = mapper.Map<CUserDiorama, CSavedDioramaData>(user.Diorama());
    data.SpendInfoData = CSavedUserSpendData(user.SpendInfo());
    data.IdentificationData = mapper.Map<CUserIdentification, CSavedIdentificationData>(user.Identification());
    data.GlobalVariablesData = mapper.Map<CUserGlobalVariables, CSavedGlobalVariables>(user.GlobalVariables());
    data.BonusValuesData = mapper.Map<CUserBonusValues, CSavedBonusValuesData>(user.BonusValues());
    data.AdsWatcherData = mapper.Map<CUserAdsWatcher, CSavedAdsWatcherData>(user.AdsWatcher());
    return data;
}

} // namespace Morvik
