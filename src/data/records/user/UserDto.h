/*
 * Gathers the parts of a player into one record that can go on the wire and can also be read
 * through IUserData. Parts are held by value in optionals, so one that is missing differs from one
 * that is present but holds default values. The plain getters expose the optional itself, while
 * the overrides ending in Data turn it into an interface pointer that is null when the part is
 * unset. Those pointers lead into this object, so the record must outlive whoever reads them.
 */
#pragma once

#include "data/records/features/AdsWatcherDataDto.h"
#include "data/records/features/ChestRoomDto.h"
#include "data/records/features/ContractsDto.h"
#include "data/records/features/DailyRewardsDto.h"
#include "data/records/features/DioramaDto.h"
#include "data/records/features/EnergyDto.h"
#include "data/records/features/GlobalVariablesDto.h"
#include "data/records/features/LeagueUserDto.h"
#include "data/records/features/SideJobDto.h"
#include "data/records/playmodes/PlayModesDto.h"
#include "data/records/playmodes/PlayStylesDto.h"
#include "data/records/purchases/PurchasesDto.h"
#include "data/records/user/IUserData.h"
#include "data/records/user/ProgressDto.h"
#include "data/records/user/ServerUserDto.h"
#include "data/records/user/SpendInfoDto.h"
#include "data/records/user/UserInfoDto.h"
#include "data/records/values/OwnedValueEntityDto.h"
#include "data/records/weapons/PerksDto.h"
#include "data/records/weapons/WeaponsDto.h"

#include <optional>

namespace ServerData
{

/// The whole player on the wire. The game builds it from its player model and never fills Offers or ServerUserDto;
/// the server sends them with a user that is not the device's own (an account conflict, a preset).
class CUserDto final : public IUserData
{
public:
    // Leaves every part unset, so each Data override returns null until parts are assigned.
    CUserDto() = default;
    // Copying, moving and destroying the whole player are compiled once, in UserDtoCopies.cpp.
    CUserDto(const CUserDto& other);
    // Moving a std::optional does not reset the source: a part that was set in other still counts
    // as set afterwards, with moved-from content. Do not use the source's getters to find out
    // whether it was moved from. Being noexcept also lets std::vector move users instead of
    // copying them when it grows.
    CUserDto(CUserDto&& other) noexcept;
    CUserDto& operator=(const CUserDto& other);
    // A part unset in other becomes unset here too, which ends the life of the old part and of
    // pointers taken to it.
    CUserDto& operator=(CUserDto&& other) noexcept;
    ~CUserDto() override;
    /// Leaves ServerUserDto unset.
    CUserDto(std::optional<CUserInfoDto> userInfo, std::optional<CProgressDto> progress,
             std::optional<COwnedValueEntitiesDto> valueEntities, std::optional<CSpendInfoDto> spendInfo,
             std::optional<CPlayModesDto> playModes, std::optional<CWeaponsDto> weapons, std::optional<CEnergyDto> energy,
             std::optional<CPurchasesDto> purchases, std::optional<COffersDto> offers, std::optional<CGlobalVariablesDto> globalVariables,
             std::optional<CContractsDto> contracts, std::optional<CSideJobDto> sideJob, std::optional<CChestRoomDto> chestRoom,
             std::optional<CDioramaDto> diorama, std::optional<CDailyRewardsDto> dailyRewards, std::optional<CLeagueUserDto> leagueUser,
             std::optional<CAdsWatcherDataDto> adsWatcher, std::optional<CLiveEventsDto> liveEvents, std::optional<CPerksDto> perks,
             std::optional<CPerksDto> shopPerks, std::optional<CPlayStylesDto> playStyles);

    // These getters return references to the members, so a caller sees later assignments to this
    // record and must copy a part to keep it longer. Test the optional before reading through it,
    // since dereferencing an empty one is undefined behaviour.
    const std::optional<CUserInfoDto>& UserInfo() const { return _userInfo; }
    const std::optional<CProgressDto>& Progress() const { return _progress; }
    const std::optional<COwnedValueEntitiesDto>& ValueEntities() const { return _valueEntities; }
    const std::optional<CSpendInfoDto>& SpendInfo() const { return _spendInfo; }
    const std::optional<CPlayModesDto>& PlayModes() const { return _playModes; }
    const std::optional<CEnergyDto>& Energy() const { return _energy; }
    const std::optional<CWeaponsDto>& Weapons() const { return _weapons; }
    const std::optional<CPurchasesDto>& Purchases() const { return _purchases; }
    /// The offer state a server user brings; an absent one counts as an empty offer state.
    const std::optional<COffersDto>& Offers() const { return _offers; }
    const std::optional<CGlobalVariablesDto>& GlobalVariables() const { return _globalVariables; }
    const std::optional<CContractsDto>& Contracts() const { return _contracts; }
    const std::optional<CSideJobDto>& SideJob() const { return _sideJob; }
    const std::optional<CChestRoomDto>& ChestRoom() const { return _chestRoom; }
    const std::optional<CDioramaDto>& Diorama() const { return _diorama; }
    const std::optional<CDailyRewardsDto>& DailyRewards() const { return _dailyRewards; }
    const std::optional<CLeagueUserDto>& LeagueUser() const { return _leagueUser; }
    // This nested part has offers and live events of its own. Offers() and LiveEvents() here
    // return the outer ones, and nothing in this class merges the two.
    const std::optional<CServerUserDto>& ServerUserDto() const { return _serverUserDto; }
    const std::optional<CAdsWatcherDataDto>& AdsWatcher() const { return _adsWatcher; }
    const std::optional<CLiveEventsDto>& LiveEvents() const { return _liveEvents; }
    const std::optional<CPerksDto>& Perks() const { return _perks; }
    const std::optional<CPerksDto>& ShopPerks() const { return _shopPerks; }
    const std::optional<CPlayStylesDto>& PlayStyles() const { return _playStyles; }

    // The concrete part converts to its interface on return, which works because the part's class
    // derives from that interface. Callers must be ready for null.
    const IUserInfoData* UserInfoData() const override { return ViewOf(_userInfo); }
    const IUserProgressData* ProgressData() const override { return ViewOf(_progress); }
    const IOwnedValueEntitiesData* ValueEntitiesData() const override { return ViewOf(_valueEntities); }
    const ISpendInfoData* SpendInfoData() const override { return ViewOf(_spendInfo); }
    const IPlayModesData* PlayModesData() const override { return ViewOf(_playModes); }
    const IEnergyData* EnergyData() const override { return ViewOf(_energy); }
    const IWeaponsData* WeaponsData() const override { return ViewOf(_weapons); }
    const IUserPurchasesData* PurchasesData() const override { return ViewOf(_purchases); }
    /// Identification comes with the server's part of the user, not here.
    const IIdentificationData* IdentificationData() const override { return nullptr; }
    const IGlobalVariablesData* GlobalVariablesData() const override { return ViewOf(_globalVariables); }
    // The record has no field for this part, so the answer is null whatever the record holds.
    const IFakeEventsData* FakeEventsData() const override { return nullptr; }
    const IContractsData* ContractsData() const override { return ViewOf(_contracts); }
    const IChestRoomData* ChestRoomData() const override { return ViewOf(_chestRoom); }
    const ISideJobData* SideJobData() const override { return ViewOf(_sideJob); }
    const IDioramaData* DioramaData() const override { return ViewOf(_diorama); }
    // Bonuses have no field in this record; CBonusValuesDto carries them separately.
    const IBonusValuesData* BonusValuesData() const override { return nullptr; }
    const IDailyRewardsData* DailyRewardsData() const override { return ViewOf(_dailyRewards); }
    // Only the player's own league part is stored here, and LeagueUserData() returns it.
    const ILeaguesData* LeaguesData() const override { return nullptr; }
    const ILeagueUser* LeagueUserData() const override { return ViewOf(_leagueUser); }
    const IAdsWatcherData* AdsWatcherData() const override { return ViewOf(_adsWatcher); }
    // Shows the outer live events only; those inside ServerUserDto are reached through that part.
    const ILiveEventsData* LiveEventsData() const override { return ViewOf(_liveEvents); }
    const IPerksData* PerksData() const override { return ViewOf(_perks); }
    const IPerksData* ShopPerksData() const override { return ViewOf(_shopPerks); }
    const IPlayStylesData* PlayStylesData() const override { return ViewOf(_playStyles); }

private:
    // Turns an optional part into a pointer that the overrides above can return as an interface.
    // It takes the optional by reference because a copy would leave the pointer dangling on
    // return.
    template <class T>
    static const T* ViewOf(const std::optional<T>& part)
    {
        // Tests presence, not content: a CSpendInfoDto that is set with all sums at 0 gives a
        // valid pointer, and only an unset optional gives null. The pointer holds until the part
        // is reassigned, reset or destroyed.
        return part ? &*part : nullptr;
    }

    // Declaration order decides the order of initialisation, so the constructor's initialisers
    // follow it; keep the two in step when adding a part.
    std::optional<CUserInfoDto> _userInfo;
    std::optional<CProgressDto> _progress;
    std::optional<COwnedValueEntitiesDto> _valueEntities;
    std::optional<CSpendInfoDto> _spendInfo;
    std::optional<CPlayModesDto> _playModes;
    std::optional<CEnergyDto> _energy;
    std::optional<CWeaponsDto> _weapons;
    std::optional<CPurchasesDto> _purchases;
    std::optional<COffersDto> _offers;
    std::optional<CGlobalVariablesDto> _globalVariables;
    std::optional<CContractsDto> _contracts;
    std::optional<CSideJobDto> _sideJob;
    std::optional<CChestRoomDto> _chestRoom;
    std::optional<CDioramaDto> _diorama;
    std::optional<CDailyRewardsDto> _dailyRewards;
    std::optional<CLeagueUserDto> _leagueUser;
    // The whole constructor takes no argument for this part, and the class has no setter for it.
    std::optional<CServerUserDto> _serverUserDto;
    std::optional<CAdsWatcherDataDto> _adsWatcher;
    std::optional<CLiveEventsDto> _liveEvents;
    // Same type as _shopPerks, so only the names keep the two apart in the constructor and the
    // list below.
    std::optional<CPerksDto> _perks;
    std::optional<CPerksDto> _shopPerks;
    std::optional<CPlayStylesDto> _playStyles;

    // A new part has to be added here by hand, since declaring the member is enough for copying
    // and moving but not for this list. _serverUserDto and _offers are listed like the others,
    // although the game leaves them unset.
    WIRE_FIELDS_COMPILED_ONCE(CUserDto, _userInfo, _progress, _valueEntities, _spendInfo, _playModes, _energy, _weapons, _purchases,
                              _offers, _globalVariables, _contracts, _sideJob, _chestRoom, _diorama, _dailyRewards, _leagueUser,
                              _serverUserDto, _adsWatcher, _liveEvents, _perks, _shopPerks, _playStyles)
};

} // namespace ServerData
