#pragma once

#include "data/records/features/LeagueUserDto.h"
#include "data/records/liveevents/LiveEventsDto.h"
#include "data/records/offers/OffersDto.h"
#include "data/records/user/IdentificationDto.h"
#include "game/player/ads/SavedAdsWatcherData.h"
#include "game/player/bonus/SavedBonusValuesData.h"
#include "game/player/campaign/PlayModesRecord.h"
#include "game/player/chestroom/SavedChestRoomData.h"
#include "game/player/contracts/SavedContractsData.h"
#include "game/player/diorama/SavedDioramaData.h"
#include "game/player/events/SavedFakeEventsData.h"
#include "game/player/events/SavedLiveEventsData.h"
#include "game/player/globals/SavedGlobalVariables.h"
#include "game/player/holdings/OwnedValueEntity.h"
#include "game/player/info/SavedIdentificationData.h"
#include "game/player/info/SavedUserInfoData.h"
#include "game/player/info/SavedUserSpendData.h"
#include "game/player/leagues/SavedLeaguesData.h"
#include "game/player/offers/UserExpirationOffers.h"
#include "game/player/perks/Perk.h"
#include "game/player/progress/ProgressTutorial.h"
#include "game/player/progress/UserPlayStyles.h"
#include "game/player/purchases/UserPurchases.h"
#include "game/player/rewards/SavedDailyRewardsData.h"
#include "game/player/settings/GameSettingsRecord.h"
#include "game/player/sidejob/SideJobRecord.h"
#include "game/player/weapons/WeaponsRecord.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Morvik
{

/// One player's stored data as the sub-models take it, read from the local save or from the server's player record.
/// A part the source lacks is absent; each sub-model says what it does then.
struct SUserData
{
    enum class ESource
    {
        LocalSave,
        Server,
    };

    ESource Source = ESource::LocalSave;
    std::optional<std::vector<SOwnedEntityRecord>> ValueEntitiesData;
    std::optional<SPlayModesRecord> PlayModesData;
    std::optional<std::vector<CCompletedTutorial>> ProgressData;
    std::optional<SSideJobRecord> SideJobData;
    /// The energy generator's timestamp.
    std::optional<std::int64_t> EnergyData;
    std::optional<SWeaponsRecord> WeaponsData;
    std::optional<SPurchasesRecord> PurchasesData;
    std::optional<std::vector<SPlayStyleCounterRecord>> PlayStylesData;
    std::optional<CSavedPerksData> PerksData;
    std::optional<CSavedPerksData> ShopPerksData;
    /// Only the local save carries the settings.
    std::optional<SGameSettingsRecord> Settings;
    std::optional<CSavedUserInfoData> InfoData;
    /// Only the local save carries the league tables; the server keeps the player's rank alone.
    std::optional<CSavedLeaguesData> LeaguesData;
    /// Only the local save carries the fake events.
    std::optional<CSavedFakeEventsData> FakeEventsData;
    std::optional<CSavedLiveEventsData> LiveEventsData;
    std::optional<ServerData::CLeagueUserDto> LeagueUser;
    /// Only the local save carries the offers' countdown starts.
    std::optional<CSaveExpirationOffers> ExpirationOffersData;
    /// Only a server's player brings offers; the local save never keeps them.
    std::optional<ServerData::COffersDto> Offers;
    std::optional<CSavedChestRoomData> ChestRoomData;
    std::optional<CSavedDailyRewardsData> DailyRewardsData;
    std::optional<CSavedContractsData> ContractsData;
    std::optional<CSavedDioramaData> DioramaData;
    std::optional<CSavedUserSpendData> SpendInfoData;
    /// The server's whole-player record has no identification; it comes with the connect answer.
    std::optional<CSavedIdentificationData> IdentificationData;
    std::optional<CSavedGlobalVariables> GlobalVariablesData;
    /// Only the local save carries the won bonuses.
    std::optional<CSavedBonusValuesData> BonusValuesData;
    std::optional<CSavedAdsWatcherData> AdsWatcherData;

    bool IsServerRecord() const { return Source == ESource::Server; }
};

/// The server's part of the connect answer.
struct SServerUserData
{
    std::string CommunicationToken;
    std::optional<ServerData::CIdentificationDto> Identification;
    std::optional<std::vector<SPurchaseRecord>> ModifiedPurchases;
    std::optional<ServerData::CLiveEventsDto> LiveEvents;
    std::optional<ServerData::COffersDto> Offers;
    /// A server-side error text, only logged.
    std::string ErrorMessage;
};

} // namespace Morvik
