#pragma once

namespace ServerData
{

class IAdsWatcherData;
class IBonusValuesData;
class IChestRoomData;
class IContractsData;
class IDailyRewardsData;
class IDioramaData;
class IEnergyData;
class IFakeEventsData;
class IGlobalVariablesData;
class IIdentificationData;
class ILeagueUser;
class ILeaguesData;
class ILiveEventsData;
class IOwnedValueEntitiesData;
class IPerksData;
class IPlayModesData;
class IPlayStylesData;
class ISideJobData;
class ISpendInfoData;
class IUserInfoData;
class IUserProgressData;
class IUserPurchasesData;
class IWeaponsData;

/// A whole player as the player model sets itself up from it, whether the data came from the server or from the local
/// save. Each part is null when absent; the server's user never carries identification, fake events, bonus values or
/// the full league tables, which only the local save supplies.
class IUserData
{
public:
    virtual ~IUserData() = default;
    virtual const IUserInfoData* UserInfoData() const = 0;
    virtual const IUserProgressData* ProgressData() const = 0;
    virtual const IOwnedValueEntitiesData* ValueEntitiesData() const = 0;
    virtual const ISpendInfoData* SpendInfoData() const = 0;
    virtual const IPlayModesData* PlayModesData() const = 0;
    virtual const IEnergyData* EnergyData() const = 0;
    virtual const IWeaponsData* WeaponsData() const = 0;
    virtual const IUserPurchasesData* PurchasesData() const = 0;
    virtual const IIdentificationData* IdentificationData() const = 0;
    virtual const IGlobalVariablesData* GlobalVariablesData() const = 0;
    virtual const IFakeEventsData* FakeEventsData() const = 0;
    virtual const IContractsData* ContractsData() const = 0;
    virtual const IChestRoomData* ChestRoomData() const = 0;
    virtual const ISideJobData* SideJobData() const = 0;
    virtual const IDioramaData* DioramaData() const = 0;
    virtual const IBonusValuesData* BonusValuesData() const = 0;
    virtual const IDailyRewardsData* DailyRewardsData() const = 0;
    virtual const ILeaguesData* LeaguesData() const = 0;
    virtual const ILeagueUser* LeagueUserData() const = 0;
    virtual const IAdsWatcherData* AdsWatcherData() const = 0;
    virtual const ILiveEventsData* LiveEventsData() const = 0;
    virtual const IPerksData* PerksData() const = 0;
    virtual const IPerksData* ShopPerksData() const = 0;
    virtual const IPlayStylesData* PlayStylesData() const = 0;
};

} // namespace ServerData
