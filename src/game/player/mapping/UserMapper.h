#pragma once

namespace OrvaneEngine
{
class IMapper;
}

namespace Morvik
{

/// Registers on a mapper the conversions of the player model into the save's user block and the server's user record,
/// of each part of the block that a sub-model keeps (holdings on the entity registrar; play modes, weapons, purchases,
/// energy, identification, global variables, play styles, perks and shop perks, won bonuses, watched ads, the offers'
/// countdown starts, contracts, the chest room, the side job, the town, daily rewards, the league tables, live events
/// and the headshot event) and of the saved pictures beside it, and of each part that the modified-data batch sends on
/// its own. A part the save and the wire both carry is converted into its saved record first and the wire record is
/// read from that, so the save, the whole-player record and the batch hold one state of it. Live events also come back
/// from the server's schedule and from the save's snapshot through their pairs here. The energy is read from the
/// player's own generator, so a player model built anew is converted as it stands. The conversions hold the mapper,
/// not this object.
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
    void AddEnergyMappings();
    void AddWeaponMappings();
    void AddPurchasesMappings();
    void AddIdentificationMappings();
    void AddFakeEventsMappings();
    void AddContractsMappings();
    void AddChestRoomMappings();
    void AddSideJobMappings();
    void AddDioramaMappings();
    void AddBonusValuesMappings();
    void AddDailyRewardsMappings();
    void AddLeaguesMappings();
    void AddAdsMappings();
    void AddAdsWatcherMappings();
    void AddExpirationOffersMappings();
    void AddLiveEventMappings();
    void AddPerkMapping();
    void AddShopPerkMapping();
    void AddPlayStylesMapping();

    OrvaneEngine::IMapper& _mapper;
};

} // namespace Morvik
