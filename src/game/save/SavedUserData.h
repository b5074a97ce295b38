#pragma once

#include "data/records/liveevents/LiveEventsDto.h"
#include "data/records/user/IUserData.h"
#include "data/records/weapons/PerksDto.h"
#include "game/player/UserData.h"
#include "game/player/campaign/SavedPlayModesData.h"
#include "game/player/holdings/SavedEnergyData.h"
#include "game/player/holdings/SavedUserEntitiesData.h"
#include "game/player/info/SavedUserInfoData.h"
#include "game/player/progress/SavedPlayStylesData.h"
#include "game/player/progress/SavedUserProgressData.h"
#include "game/player/purchases/SavedPurchasesData.h"
#include "game/player/settings/SavedSettingsData.h"
#include "game/player/sidejob/SavedSideJobData.h"
#include "game/player/weapons/SavedWeaponsData.h"

namespace Platform
{
class CJson;
}

namespace Morvik
{

/// The player's block of the save file: one record for each sub-model, in the order of the format. It is read back
/// through the same views as the server's player record; the settings and the offers' countdown starts, which only
/// the save keeps, the player reads directly.
class CSavedUserData final : public ServerData::IUserData
{
public:
    /// Every record at its defaults, as a file without the block reads.
    CSavedUserData();
    /// The block of a player's stored data; a part the data lacks is written as a record of defaults. Throws
    /// std::invalid_argument for a reward or holding of a kind the save does not keep.
    explicit CSavedUserData(const SUserData& data);

    const ServerData::IUserInfoData* UserInfoData() const override { return &_userInfoData; }
    const ServerData::IUserProgressData* ProgressData() const override { return &_progressData; }
    const ServerData::IOwnedValueEntitiesData* ValueEntitiesData() const override { return &_valueEntitiesData; }
    const ServerData::ISpendInfoData* SpendInfoData() const override { return &_spendInfoData; }
    const ServerData::IPlayModesData* PlayModesData() const override { return &_playModesData; }
    const ServerData::IEnergyData* EnergyData() const override { return &_energyData; }
    const ServerData::IWeaponsData* WeaponsData() const override { return &_weaponsData; }
    const ServerData::IUserPurchasesData* PurchasesData() const override { return &_purchasesData; }
    const ServerData::IIdentificationData* IdentificationData() const override { return &_identificationData; }
    const ServerData::IGlobalVariablesData* GlobalVariablesData() const override { return &_globalVariablesData; }
    const ServerData::IFakeEventsData* FakeEventsData() const override { return &_fakeEventsData; }
    const ServerData::IContractsData* ContractsData() const override { return &_contractsData; }
    const ServerData::IChestRoomData* ChestRoomData() const override { return &_chestRoomData; }
    const ServerData::ISideJobData* SideJobData() const override { return &_sideJobData; }
    const ServerData::IDioramaData* DioramaData() const override { return &_dioramaData; }
    const ServerData::IBonusValuesData* BonusValuesData() const override { return &_bonusValues; }
    const ServerData::IDailyRewardsData* DailyRewardsData() const override { return &_dailyRewardsData; }
    const ServerData::ILeaguesData* LeaguesData() const override { return &_leaguesData; }
    /// The save keeps the whole league tables and no separate entry of the player's own.
    const ServerData::ILeagueUser* LeagueUserData() const override { return nullptr; }
    const ServerData::IAdsWatcherData* AdsWatcherData() const override { return &_adsWatcherData; }
    const ServerData::ILiveEventsData* LiveEventsData() const override { return &_liveEventsView; }
    const ServerData::IPerksData* PerksData() const override { return &_perksView; }
    const ServerData::IPerksData* ShopPerksData() const override { return &_shopPerksView; }
    const ServerData::IPlayStylesData* PlayStylesData() const override { return &_playStylesData; }

    const CSavedSettingsData& SettingsData() const { return _settingsData; }
    const CSaveExpirationOffers& ExpirationOffers() const { return _expirationOffers; }

    /// The player's stored data as the sub-models take it, read through the views.
    SUserData ToUserData() const;

    Platform::CJson ToJson() const;
    /// Missing members read as their defaults. Throws std::invalid_argument for a holding or a value entity of a
    /// type the save never writes.
    static CSavedUserData FromJson(const Platform::CJson& json);

private:
    void MakeViews();

    CSavedUserInfoData _userInfoData;
    CSavedUserProgressData _progressData;
    CSavedUserEntitiesData _valueEntitiesData;
    CSavedUserSpendData _spendInfoData;
    CSavedPlayModesData _playModesData;
    CSavedEnergyData _energyData;
    CSavedWeaponsData _weaponsData;
    CSavedSettingsData _settingsData;
    CSavedPurchasesData _purchasesData;
    CSavedIdentificationData _identificationData;
    CSavedGlobalVariables _globalVariablesData;
    CSavedFakeEventsData _fakeEventsData;
    CSavedContractsData _contractsData;
    CSavedSideJobData _sideJobData;
    CSavedChestRoomData _chestRoomData;
    CSavedDioramaData _dioramaData;
    CSavedBonusValuesData _bonusValues;
    CSavedDailyRewardsData _dailyRewardsData;
    CSavedLeaguesData _leaguesData;
    CSavedAdsWatcherData _adsWatcherData;
    CSaveExpirationOffers _expirationOffers;
    CSavedLiveEventsData _liveEventsData;
    CSavedPerksData _perksData;
    CSavedPerksData _shopPerksData;
    CSavedPlayStylesData _playStylesData;

    // The records that keep no view of their own, seen in the shape of the server's record.
    ServerData::CLiveEventsDto _liveEventsView;
    ServerData::CPerksDto _perksView;
    ServerData::CPerksDto _shopPerksView;
};

} // namespace Morvik
