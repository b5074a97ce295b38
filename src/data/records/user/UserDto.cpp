/*
 * Builds a whole player record from its separately made parts and defines the record's wire field
 * list. Parts arrive as optionals and are moved into the members, so an unset argument simply
 * leaves that part unset.
 */
#include "data/records/user/UserDto.h"

namespace ServerData
{

// The parameters put weapons before energy, while the members, and so the initialisers, put energy
// first; callers must follow the parameter order. Perks and shopPerks share one type, so swapping
// them compiles without complaint. _serverUserDto has no initialiser here and therefore starts as
// an empty optional.
CUserDto::CUserDto(std::optional<CUserInfoDto> userInfo, std::optional<CProgressDto> progress,
                   std::optional<COwnedValueEntitiesDto> valueEntities, std::optional<CSpendInfoDto> spendInfo,
                   std::optional<CPlayModesDto> playModes, std::optional<CWeaponsDto> weapons, std::optional<CEnergyDto> energy,
                   std::optional<CPurchasesDto> purchases, std::optional<COffersDto> offers,
                   std::optional<CGlobalVariablesDto> globalVariables, std::optional<CContractsDto> contracts,
                   std::optional<CSideJobDto> sideJob, std::optional<CChestRoomDto> chestRoom, std::optional<CDioramaDto> diorama,
                   std::optional<CDailyRewardsDto> dailyRewards, std::optional<CLeagueUserDto> leagueUser,
                   std::optional<CAdsWatcherDataDto> adsWatcher, std::optional<CLiveEventsDto> liveEvents, std::optional<CPerksDto> perks,
                   std::optional<CPerksDto> shopPerks, std::optional<CPlayStylesDto> playStyles)
    : _userInfo(std::move(userInfo)),
      _progress(std::move(progress)),
      _valueEntities(std::move(valueEntities)),
      _spendInfo(std::move(spendInfo)),
      _playModes(std::move(playModes)),
      _energy(std::move(energy)),
      _weapons(std::move(weapons)),
      _purchases(std::move(purchases)),
      _offers(std::move(offers)),
      _globalVariables(std::move(globalVariables)),
      _contracts(std::move(contracts)),
      _sideJob(std::move(sideJob)),
      _chestRoom(std::move(chestRoom)),
      _diorama(std::move(diorama)),
      _dailyRewards(std::move(dailyRewards)),
      _leagueUser(std::move(leagueUser)),
      _adsWatcher(std::move(adsWatcher)),
      _liveEvents(std::move(liveEvents)),
      _perks(std::move(perks)),
      _shopPerks(std::move(shopPerks)),
      _playStyles(std::move(playStyles))
{
}

DEFINE_WIRE_FIELD_LIST(CUserDto)

} // namespace ServerData
