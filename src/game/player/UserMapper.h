#pragma once

namespace OrvaneEngine
{
class IMapper;
}

namespace Morvik
{

/// Registers on a mapper the conversions of the player model into the save's user block and the server's user record,
/// and of each of its parts that the modified-data batch sends on its own: holdings (on the entity registrar),
/// weapons, missions, chapters, completed tutorials, purchases, global variables, the unclaimed mission reward,
/// contracts, the chest room, the side job, the town, the free offer, daily rewards, the league entry, live-event
/// progress, advert impressions, perks and play styles. The energy of both pictures is read from the player's own
/// generator, so a player model built anew is converted as it stands. The conversions hold the mapper, not this object.
class CUserMapper final
{
public:
    explicit CUserMapper(OrvaneEngine::IMapper& mapper);

private:
    void AddTutorialMappings();
    void AddGlobalVariableMappings();
    void AddUserSaveMappings();
    void AddUserDtoMappings();
    void AddPlayModesMappings();
    void AddWeaponMappings();
    void AddPurchasesMappings();
    void AddContractsMappings();
    void AddChestRoomMappings();
    void AddSideJobMappings();
    void AddDioramaMappings();
    void AddDailyRewardsMappings();
    void AddLeaguesMappings();
    void AddAdsMappings();
    void AddLiveEventMappings();
    void AddPerkMapping();
    void AddPlayStylesMapping();

    OrvaneEngine::IMapper& _mapper;
};

} // namespace Morvik
