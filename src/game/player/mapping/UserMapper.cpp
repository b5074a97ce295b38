/*
 * Registers conversions on one mapper that turn the live player model into two shapes: plain
 * records for the save and DTOs for the server. Each conversion is a small function picked by its
 * source and target type. Several DTO conversions do not read the model themselves: they ask the
 * mapper for the saved record first and build the DTO from that, so the two shapes stay in step.
 * Containers convert their elements through the same mapper. Those lookups happen when a
 * conversion runs, so the mappings it relies on must be registered before its first use.
 */
#include "game/player/mapping/UserMapper.h"

#include "engine/mapper/Mapper.h"
#include "data/records/playmodes/CampaignChapterDto.h"
#include "data/records/playmodes/MissionDto.h"
#include "data/records/playmodes/MissionRewardDto.h"
#include "data/records/purchases/FreeOfferDto.h"
#include "data/records/user/UserDto.h"
#include "game/player/User.h"
#include "game/player/UserSnapshot.h"
#include "game/player/campaign/Campaign.h"
#include "game/player/campaign/CampaignChapter.h"
#include "game/player/campaign/IMission.h"
#include "game/player/campaign/UserPlayModes.h"
#include "game/player/events/FakeEventMappings.h"
#include "game/player/events/HeadshotManiaFakeEvent.h"
#include "game/player/events/UserFakeEvents.h"
#include "game/player/globals/UserGlobalVariables.h"
#include "game/player/holdings/EnergyGenerator.h"
#include "game/player/holdings/SavedEnergyData.h"
#include "game/player/info/UserIdentification.h"
#include "game/player/mapping/EntityMapper.h"
#include "game/player/mapping/UserDtoMapping.h"
#include "game/player/mapping/UserMapperDetail.h"
#include "game/player/perks/Perk.h"
#include "game/player/perks/UserPerks.h"
#include "game/player/perks/UserShopPerks.h"
#include "game/player/progress/UserPlayStyles.h"
#include "game/player/purchases/DailyOfferClaims.h"
#include "game/player/purchases/Purchase.h"
#include "game/player/purchases/UserPurchases.h"
#include "game/player/weapons/UserWeapons.h"
#include "game/player/weapons/Weapon.h"

#include <stdexcept>

namespace Morvik
{

using namespace ServerData;

namespace UserMapperDetail
{

// The type only selects missions and is not written to the record: the list the result is stored
// in tells a boss mission from a normal one. The order is that of GetMissions, and a type without
// missions gives an empty list. A finished mission with index 3 becomes {3, true}.
std::vector<SMissionRecord> MissionsOf(const CCampaignChapter& chapter, EMissionType type)
{
    std::vector<SMissionRecord> missions;
    for (const auto& mission : chapter.GetMissions(type))
    {
        missions.push_back({mission->Index(), mission->IsComplete()});
    }
    return missions;
}

// Locked and unfinished chapters are recorded too, because their state is stored as flags and not
// used to skip them. Chapters keep the order in which AllChapters yields them.
SPlayModesRecord PlayModesOf(const CUserPlayModes& playModes)
{
    SPlayModesRecord record;
    const CCampaign& campaign = playModes.GetCampaign();
    for (const auto& chapter : campaign.AllChapters())
    {
        SCampaignChapterRecord chapterRecord;
        chapterRecord.ChapterId = chapter->Id();
        chapterRecord.Unlocked = chapter->IsUnlocked();
        chapterRecord.Complete = chapter->IsComplete();
        chapterRecord.CampaignMissionCount = chapter->CampaignMissionCount();
        // Each mission type has its own list, so a further EMissionType value would not reach the
        // record until it gets a field and a line here.
        chapterRecord.Normal = MissionsOf(*chapter, EMissionType::Normal);
        chapterRecord.Bosses = MissionsOf(*chapter, EMissionType::Bosses);
        chapterRecord.Grinding = MissionsOf(*chapter, EMissionType::Grinding);
        // Moving avoids copying the three mission lists, and leaves nothing stale behind because
        // chapterRecord is declared afresh on each pass.
        record.CampaignPlayMode.Chapters.push_back(std::move(chapterRecord));
    }
    record.CampaignPlayMode.ChosenLocations = campaign.ChosenLocationSlots();
    // The null test must come before empty(). Null rewards and an empty list end alike: the field
    // keeps its default, so the record does not tell the two apart.
    if (const auto& rewards = playModes.UnclaimedMissionRewards().UnclaimedMissionRewards(); rewards && !rewards->empty())
    {
        record.UnclaimedMissionReward = *rewards;
    }
    return record;
}

} // namespace UserMapperDetail

// The calls do not depend on one another's order, since a conversion that needs another one looks
// it up when it runs. The functions capture the mapper itself and not this object, so they do not
// need the CUserMapper to stay alive, only the mapper.
CUserMapper::CUserMapper(OrvaneEngine::IMapper& mapper) : _mapper(mapper)
{
    AddTutorialMappings();
    AddGlobalVariableMappings();
    AddUserSaveMappings();
    AddUserDtoMappings();
    AddPlayModesMappings();
    AddEnergyMappings();
    AddWeaponMappings();
    AddPurchasesMappings();
    AddIdentificationMappings();
    AddFakeEventsMappings();
    AddContractsMappings();
    AddChestRoomMappings();
    AddSideJobMappings();
    AddDioramaMappings();
    AddBonusValuesMappings();
    AddDailyRewardsMappings();
    AddLeaguesMappings();
    AddAdsMappings();
    AddAdsWatcherMappings();
    AddExpirationOffersMappings();
    AddLiveEventMappings();
    AddPerkMapping();
    AddShopPerkMapping();
    AddPlayStylesMapping();
}

void CUserMapper::AddTutorialMappings()
{
    // CompletedTutorialDtoOf is passed as it stands because it needs no other mapping; the DTO is
    // built straight from the model, with no saved record in between.
    UserMapperDetail::Add<CCompletedTutorial, CCompletedTutorialDto>(_mapper, CompletedTutorialDtoOf);
}

void CUserMapper::AddGlobalVariableMappings()
{
    using UserMapperDetail::Add;
    // The text, int and long values all go across beside the id, with no test of which one is set,
    // so a reader of the saved form finds the same three values as in the model.
    Add<CGlobalVariable, CSavedGlobalVariable>(
        _mapper, [](const CGlobalVariable& variable)
        { return CSavedGlobalVariable(variable.Id(), variable.StringValue(), variable.IntValue(), variable.LongValue()); });
    // The list is built one variable at a time through the mapping above, so a change to how a
    // single variable is saved applies here as well. The pointers are dereferenced unchecked and
    // must not be null.
    Add<CUserGlobalVariables, CSavedGlobalVariables>(_mapper,
                                                     [&mapper = _mapper](const CUserGlobalVariables& variables)
                                                     {
                                                         std::vector<CSavedGlobalVariable> saved;
                                                         for (const CGlobalVariable* variable : variables.Variables())
                                                         {
                                                             saved.push_back(mapper.Map<CGlobalVariable, CSavedGlobalVariable>(*variable));
                                                         }
                                                         return CSavedGlobalVariables(std::move(saved));
                                                     });
    // Goes by way of the saved form because GlobalVariableDtoOf reads an IGlobalVariableData,
    // which CSavedGlobalVariable can stand for. The temporary lives until the call has returned.
    Add<CGlobalVariable, CGlobalVariableDto>(_mapper, [&mapper = _mapper](const CGlobalVariable& variable)
                                             { return GlobalVariableDtoOf(mapper.Map<CGlobalVariable, CSavedGlobalVariable>(variable)); });
}

// TakeUserSnapshot is given the mapper along with the user, so it can convert the parts of the
// player through the mappings registered on it.
void CUserMapper::AddUserSaveMappings()
{
    // The save's user block: every part as the save keeps it.
    UserMapperDetail::Add<CUser, SUserData>(_mapper, [&mapper = _mapper](const CUser& user) { return TakeUserSnapshot(user, mapper); });
}

// UserDtoOf sees nothing but the SUserData, so a new part of the player has to be in the snapshot
// before it can be sent. This conversion fails to work without the one from AddUserSaveMappings.
void CUserMapper::AddUserDtoMappings()
{
    // The server's record is read from the same picture, so both carry one state of the player.
    UserMapperDetail::Add<CUser, CUserDto>(_mapper, [&mapper = _mapper](const CUser& user)
                                           { return UserDtoOf(mapper.Map<CUser, SUserData>(user)); });
}

void CUserMapper::AddPlayModesMappings()
{
    using UserMapperDetail::Add;
    Add<CUserPlayModes, SPlayModesRecord>(_mapper,
                                          [](const CUserPlayModes& playModes) { return UserMapperDetail::PlayModesOf(playModes); });
    // The source type is the shared pointer, not IMission, and a caller must name it the same way
    // to reach this mapping. Unlike SMissionRecord, the DTO carries the type itself: a finished
    // normal mission 3 is {3, true} in the record's Normal list but (Normal, 3, true) here.
    Add<std::shared_ptr<IMission>, CMissionDto>(_mapper, [](const std::shared_ptr<IMission>& mission)
                                                { return CMissionDto(mission->Type(), mission->Index(), mission->IsComplete()); });
    // Holds the chapter's id, flags and mission count without its missions, which are converted
    // one by one by the mapping above.
    Add<CCampaignChapter, CCampaignChapterCoreDto>(
        _mapper, [](const CCampaignChapter& chapter)
        { return CCampaignChapterCoreDto(chapter.Id(), chapter.IsUnlocked(), chapter.IsComplete(), chapter.CampaignMissionCount()); });
    Add<CUnclaimedMissionRewards, CMissionRewardDto>(_mapper,
                                                     [&mapper = _mapper](const CUnclaimedMissionRewards& unclaimed)
                                                     {
                                                         // No pending rewards stay null on the wire.
                                                         const auto& rewards = unclaimed.UnclaimedMissionRewards();
                                                         // Only null takes the second branch. A list that
                                                         // exists but is empty is still mapped and gives a
                                                         // DTO built from an empty list, whereas PlayModesOf
                                                         // leaves such a list out of its record.
                                                         return rewards
                                                                    ? CMissionRewardDto(mapper.Map<PValueEntity, PValueEntityDto>(*rewards))
                                                                    : CMissionRewardDto();
                                                     });
}

void CUserMapper::AddEnergyMappings()
{
    // Of the generator's state only the time of the last generation, in seconds, is handed to the
    // saved data.
    UserMapperDetail::Add<CEnergyGenerator, CSavedEnergyData>(_mapper, [](const CEnergyGenerator& generator)
                                                              { return CSavedEnergyData(generator.LastTimeGeneratedInSeconds()); });
}

// A single weapon has a record and a DTO, the DTO being made from the record; the whole set is
// registered here only as a record.
void CUserMapper::AddWeaponMappings()
{
    using UserMapperDetail::Add;
    Add<CWeapon, SWeaponRecord>(_mapper, [](const CWeapon& weapon) { return SWeaponRecord{weapon.Id(), weapon.Tier(), weapon.Parts()}; });
    Add<CUserWeapons, SWeaponsRecord>(_mapper,
                                      [&mapper = _mapper](const CUserWeapons& weapons)
                                      {
                                          SWeaponsRecord record;
                                          std::vector<SWeaponRecord> owned;
                                          for (const auto& weapon : weapons.Owned())
                                          {
                                              owned.push_back(mapper.Map<CWeapon, SWeaponRecord>(*weapon));
                                          }
                                          // Assigned even when the loop added nothing, so a player
                                          // without weapons gets an empty list and not an
                                          // untouched field.
                                          record.Weapons = std::move(owned);
                                          record.ShownTryGunOffersForChapter = weapons.ShownTryGunOffersForChapter();
                                          // With nothing equipped, the id and tier keep the
                                          // record's defaults. Otherwise both are copied from the
                                          // equipped weapon itself and are not looked up among the
                                          // owned ones, so a weapon equipped at tier 2 is stored
                                          // with its id and 2.
                                          if (const auto& equipped = weapons.EquippedWeapon())
                                          {
                                              record.EquippedWeaponId = equipped->Id();
                                              record.EquippedWeaponTier = equipped->Tier();
                                          }
                                          return record;
                                      });
    Add<CWeapon, CWeaponDto>(_mapper, [&mapper = _mapper](const CWeapon& weapon)
                             { return WeaponDtoOf(mapper.Map<CWeapon, SWeaponRecord>(weapon)); });
}

void CUserMapper::AddPurchasesMappings()
{
    using UserMapperDetail::Add;
    // CPurchase hands out its own record, so what is stored for a purchase is decided there and
    // not here.
    Add<CPurchase, SPurchaseRecord>(_mapper, [](const CPurchase& purchase) { return purchase.Record(); });
    // The return type is spelled out because a lambda cannot deduce one from a braced list. The
    // values follow the field order of the record: time, free claim, video claim.
    Add<CFreePurchaseData, SDailyOfferClaimRecord>(_mapper, [](const CFreePurchaseData& free) -> SDailyOfferClaimRecord
                                                   { return {free.LastClaimTime(), free.ClaimedFree(), free.ClaimedVideo()}; });
    // The advert tray's claims have no free claim.
    Add<CAdTrayPurchaseData, SDailyOfferClaimRecord>(_mapper, [](const CAdTrayPurchaseData& adTray) -> SDailyOfferClaimRecord
                                                     { return {adTray.LastClaimTime(), false, adTray.ClaimedVideo()}; });
    // Gathers the purchase list and both kinds of offer claim. An advert tray whose video was
    // claimed at time T arrives as {T, false, true}, in the same record type as the free offer's
    // claim.
    Add<CUserPurchases, SPurchasesRecord>(_mapper,
                                          [&mapper = _mapper](const CUserPurchases& purchases)
                                          {
                                              SPurchasesRecord record;
                                              std::vector<SPurchaseRecord> list;
                                              for (const auto& purchase : purchases.Purchases())
                                              {
                                                  list.push_back(mapper.Map<CPurchase, SPurchaseRecord>(*purchase));
                                              }
                                              // Set even when there are no purchases, which yields
                                              // an empty list.
                                              record.Purchases = std::move(list);
                                              record.FreeOfferData =
                                                  mapper.Map<CFreePurchaseData, SDailyOfferClaimRecord>(purchases.FreePurchaseData());
                                              record.AdTrayOfferData =
                                                  mapper.Map<CAdTrayPurchaseData, SDailyOfferClaimRecord>(purchases.AdTrayPurchaseData());
                                              return record;
                                          });
    Add<CPurchase, CPurchaseDto>(_mapper, [&mapper = _mapper](const CPurchase& purchase)
                                 { return PurchaseDtoOf(mapper.Map<CPurchase, SPurchaseRecord>(purchase)); });
    // Reads the claim record back field by field, so the DTO shows the same time and flags as the
    // save.
    Add<CFreePurchaseData, CFreeOfferDto>(_mapper,
                                          [&mapper = _mapper](const CFreePurchaseData& free)
                                          {
                                              const auto record = mapper.Map<CFreePurchaseData, SDailyOfferClaimRecord>(free);
                                              return CFreeOfferDto(record.LastClaimTime, record.ClaimedFree, record.ClaimedVideo);
                                          });
}

void CUserMapper::AddIdentificationMappings()
{
    // The saved type is constructed from the whole identification object, so its constructor
    // chooses which values are kept.
    UserMapperDetail::Add<CUserIdentification, CSavedIdentificationData>(_mapper, [](const CUserIdentification& identification)
                                                                         { return CSavedIdentificationData(identification); });
}

// Works on pointers to the interfaces, because the events are held together in one list whatever
// their concrete kind.
void CUserMapper::AddFakeEventsMappings()
{
    using PFakeEvent = std::shared_ptr<IFakeEvent>;
    using PSavedFakeEvent = std::shared_ptr<IFakeEventSavedData>;
    UserMapperDetail::Add<PFakeEvent, PSavedFakeEvent>(
        _mapper,
        [&mapper = _mapper](const PFakeEvent& event) -> PSavedFakeEvent
        {
            // The cast finds the concrete kind at run time. A null pointer also fails the cast and
            // so reaches the throw below, just like an event of an unknown kind.
            if (const auto* headshot = dynamic_cast<const CHeadshotManiaFakeEvent*>(event.get()))
            {
                return std::make_shared<CSavedHeadshotManiaData>(FakeEventMappings::ToSaved(*headshot, mapper));
            }
            // Throwing keeps an event from being dropped from the save unnoticed. A new kind of
            // event needs its own branch above this line before it can be converted.
            throw std::out_of_range("fakeEventData: Unknown fake event data type");
        });
    // Map is given the whole list but the element types, so each event passes through the mapping
    // above, and one unknown event makes the conversion throw.
    UserMapperDetail::Add<CUserFakeEvents, CSavedFakeEventsData>(
        _mapper, [&mapper = _mapper](const CUserFakeEvents& fakeEvents)
        { return CSavedFakeEventsData(mapper.Map<PFakeEvent, PSavedFakeEvent>(fakeEvents.AllEvents())); });
}

// The saved perk and the DTO take the same three values in the same order: id, end time and
// duration in minutes. A value added to one has to be added to the other by hand, since the DTO is
// not built from the saved perk.
void CUserMapper::AddPerkMapping()
{
    using UserMapperDetail::Add;
    // The lucky wheel's mark stays on the device's model and travels in neither shape.
    Add<CPerk, CSavedPerk>(_mapper, [](const CPerk& perk)
                           { return CSavedPerk{perk.PerkId(), perk.ActiveUntilTime(), perk.PerkDurationInMinutes()}; });
    Add<CPerk, CPerkDto>(_mapper,
                         [](const CPerk& perk) { return CPerkDto(perk.PerkId(), perk.ActiveUntilTime(), perk.PerkDurationInMinutes()); });
    Add<CUserPerks, CSavedPerksData>(_mapper, [&mapper = _mapper](const CUserPerks& perks)
                                     { return CSavedPerksData{mapper.Map<CPerk, CSavedPerk>(perks.Perks())}; });
}

void CUserMapper::AddShopPerkMapping()
{
    // Gives the same saved type as the ordinary perks; the different source type keeps the two
    // mappings apart. The single perks go through the CPerk mapping from AddPerkMapping, so that
    // one must be registered too.
    UserMapperDetail::Add<CUserShopPerks, CSavedPerksData>(_mapper, [&mapper = _mapper](const CUserShopPerks& perks)
                                                           { return CSavedPerksData{mapper.Map<CPerk, CSavedPerk>(perks.Perks())}; });
}

void CUserMapper::AddPlayStylesMapping()
{
    using UserMapperDetail::Add;
    using CCounters = std::vector<SPlayStyleCounterRecord>;
    // The target is the whole vector, not its element type, so one CUserPlayStyles yields one
    // list. Each style becomes a {style, counter} pair in the order of the counters, zero counts
    // included, as nothing is filtered.
    Add<CUserPlayStyles, CCounters>(_mapper,
                                    [](const CUserPlayStyles& playStyles)
                                    {
                                        CCounters counters;
                                        for (const auto& [style, counter] : playStyles.LifetimeCounters())
                                        {
                                            counters.push_back({style, counter});
                                        }
                                        return counters;
                                    });
    // Maps to the counter list first, so the server is sent the same lifetime counters as that
    // list holds.
    Add<CUserPlayStyles, CPlayStylesDto>(_mapper, [&mapper = _mapper](const CUserPlayStyles& playStyles)
                                         { return PlayStylesDtoOf(mapper.Map<CUserPlayStyles, CCounters>(playStyles)); });
}

} // namespace Morvik
