#pragma once

namespace OrvaneEngine
{
class IMapper;
}

namespace Morvik
{

/// Registers on a mapper the conversions of the player model into the save's user block and the server's user record,
/// of each part the save keeps (energy, identification, fake events, won bonuses, watched ads, the offers' countdown
/// starts, perks and shop perks, and the saved pictures beside the block), and of each part that the modified-data
/// batch sends on its own: holdings (on the entity registrar), weapons, missions, chapters, completed tutorials,
/// purchases, global variables, the unclaimed mission reward, contracts, the chest room, the side job, the town, the
/// free offer, daily rewards, the league entry, live-event progress, advert impressions, perks and play styles. The
/// energy is read from the player's own generator, so a player model built anew is converted as it stands. The
/// conversions hold the mapper, not this object.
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
    void AddPersistentSpritesMappings();

    OrvaneEngine::IMapper& _mapper;
};

} // namespace Morvik
