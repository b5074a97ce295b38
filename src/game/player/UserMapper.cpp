/*
 * Registers on one mapper the conversions that turn the player's live models into saved records
 * and into the records sent to the server. Most wire records are built in two steps, model to
 * saved record and then saved record to wire form, so both shapes draw on one reading of the
 * state. Larger conversions call the mapper again for their parts, which means the pairs they name
 * must be registered by the time they run, not when they are added. Two pairs go the other way and
 * build a live event, one from its saved snapshot and one from the server's schedule. The stored
 * functions hold the mapper by reference, so it has to outlive each use of them.
 */
#include "game/player/UserMapper.h"

#include "engine/mapper/Mapper.h"
#include "data/net/hits/ModifiedDataBatchHits.h"
#include "data/records/user/UserDto.h"
#include "services/ads/AdTypes.h"
#include "game/player/EntityMapper.h"
#include "game/player/SavedEntityData.h"
#include "game/player/User.h"
#include "game/player/UserDtoMapping.h"
#include "game/player/UserSnapshot.h"
#include "game/player/ads/UserAdsWatcher.h"
#include "game/player/bonus/UserBonusValues.h"
#include "game/player/campaign/CampaignChapter.h"
#include "game/player/campaign/IMission.h"
#include "game/player/chestroom/UserChestRoom.h"
#include "game/player/contracts/Contract.h"
#include "game/player/contracts/UserContracts.h"
#include "game/player/diorama/DioramaTownProgress.h"
#include "game/player/diorama/UserDiorama.h"
#include "game/player/events/FakeEventMappings.h"
#include "game/player/events/HeadshotManiaFakeEvent.h"
#include "game/player/events/LiveEvent.h"
#include "game/player/events/UserFakeEvents.h"
#include "game/player/events/UserLiveEventData.h"
#include "game/player/events/UserLiveEvents.h"
#include "game/player/globals/UserGlobalVariables.h"
#include "game/player/holdings/EnergyGenerator.h"
#include "game/player/holdings/SavedEnergyData.h"
#include "game/player/info/UserIdentification.h"
#include "game/player/leagues/LeaguePlayer.h"
#include "game/player/leagues/UserLeagues.h"
#include "game/player/offers/UserExpirationOffers.h"
#include "game/player/perks/Perk.h"
#include "game/player/perks/UserPerks.h"
#include "game/player/perks/UserShopPerks.h"
#include "game/player/progress/UserPlayStyles.h"
#include "game/player/purchases/DailyOfferClaims.h"
#include "game/player/purchases/Purchase.h"
#include "game/player/purchases/UserPurchases.h"
#include "game/player/rewards/UserDailyRewards.h"
#include "game/player/sidejob/UserSideJob.h"
#include "game/player/weapons/UserWeapons.h"
#include "game/player/weapons/Weapon.h"

#include <functional>
#include <stdexcept>

namespace Morvik
{

using namespace ServerData;

namespace UserMapperDetail
{

/// Registers a function of the plain form (source) -> destination.
template <class TFrom, class TTo, class F>
void Add(OrvaneEngine::IMapper& mapper, F function)
{
    // The source and destination are named by the caller, while the function's own type is
    // deduced. Wrapping it in std::function here gives lambdas and plain functions one exact
    // signature, and lets a result that merely converts to TTo be accepted. The callable must be
    // copyable, since std::function demands it, so a lambda that captures a move-only object will
    // not compile.
    mapper.AddMap<TFrom, TTo>(std::function<TTo(const TFrom&)>(std::move(function)));
}

// Reduces the chapter's missions of one type to index and completion, in the order in which the
// chapter lists them. Missions 0 (complete) and 1 (open) become {0, true} and {1, false}; a
// chapter without missions of that type gives an empty list.
std::vector<SMissionRecord> MissionsOf(const CCampaignChapter& chapter, EMissionType type)
{
    std::vector<SMissionRecord> missions;
    for (const auto& mission : chapter.GetMissions(type))
    {
        missions.push_back({mission->Index(), mission->IsComplete()});
    }
    return missions;
}

// Builds the record from all chapters, locked ones included, so that the unlocked and complete
// flags of each are kept rather than inferred later. The mission lists are split by type because a
// mission's record holds no type: the list it stands in is what tells a boss mission from a normal
// one.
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
        chapterRecord.Normal = MissionsOf(*chapter, EMissionType::Normal);
        chapterRecord.Bosses = MissionsOf(*chapter, EMissionType::Bosses);
        chapterRecord.Grinding = MissionsOf(*chapter, EMissionType::Grinding);
        // The finished chapter is moved into the record, since its three mission lists are not
        // needed here again.
        record.CampaignPlayMode.Chapters.push_back(std::move(chapterRecord));
    }
    // The chosen locations belong to the campaign as a whole, so they are stored once, beside the
    // chapters and not inside one of them.
    record.CampaignPlayMode.ChosenLocations = campaign.ChosenLocationSlots();
    // Absent rewards and an empty list are treated alike: in both cases the record's field keeps
    // its default. The presence test has to come first, because the second test looks inside the
    // value.
    if (const auto& rewards = playModes.UnclaimedMissionRewards().UnclaimedMissionRewards(); rewards && !rewards->empty())
    {
        record.UnclaimedMissionReward = *rewards;
    }
    return record;
}

} // namespace UserMapperDetail

// Runs all registrations at construction. Their order is free, as none of them performs a
// conversion: the shop perks' pair, for example, relies on the perk pair added just before it, but
// looks for it when it is run. A new Add method takes effect only once it is called from here.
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

// CompletedTutorialDtoOf is passed by its bare name, with no lambda around it. Giving that
// function an overload would stop this line from compiling, because the helper could no longer
// deduce the function's type.
void CUserMapper::AddTutorialMappings()
{
    UserMapperDetail::Add<CCompletedTutorial, CCompletedTutorialDto>(_mapper, CompletedTutorialDtoOf);
}

void CUserMapper::AddGlobalVariableMappings()
{
    using UserMapperDetail::Add;
    // Copies the text, int and long values together without asking which of them the variable
    // uses, so the saved form needs no type mark to choose between them.
    Add<CGlobalVariable, CSavedGlobalVariable>(
        _mapper, [](const CGlobalVariable& variable)
        { return CSavedGlobalVariable(variable.Id(), variable.StringValue(), variable.IntValue(), variable.LongValue()); });
    // Goes through the variables' pointers and converts each with the single-variable pair above,
    // so a change to what one variable saves is made in one place. A player without variables
    // gives an empty collection, not a missing one.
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
    // Takes the path from variable to saved variable to wire record. A value left out of the saved
    // form therefore cannot reach the server by this pair.
    Add<CGlobalVariable, CGlobalVariableDto>(_mapper, [&mapper = _mapper](const CGlobalVariable& variable)
                                             { return GlobalVariableDtoOf(mapper.Map<CGlobalVariable, CSavedGlobalVariable>(variable)); });
}

// The snapshot function is given the mapper along with the player, so it can use the feature pairs
// registered by the other methods instead of reading each model in its own way.
void CUserMapper::AddUserSaveMappings()
{
    // The save's user block: every part as the save keeps it.
    UserMapperDetail::Add<CUser, SUserData>(_mapper, [&mapper = _mapper](const CUser& user) { return TakeUserSnapshot(user, mapper); });
}

// UserDtoOf sees the snapshot and not the player. A new piece of state must therefore be added to
// SUserData and filled by the snapshot before it can appear in the server's record.
void CUserMapper::AddUserDtoMappings()
{
    // The server's record is read from the same picture, so both carry one state of the player.
    UserMapperDetail::Add<CUser, CUserDto>(_mapper, [&mapper = _mapper](const CUser& user)
                                           { return UserDtoOf(mapper.Map<CUser, SUserData>(user)); });
}

// Registers the full play modes record for the snapshot and, beside it, small wire records for a
// single mission, a chapter's core and the unclaimed rewards, which can be converted without
// building the whole campaign.
void CUserMapper::AddPlayModesMappings()
{
    using UserMapperDetail::Add;
    Add<CUserPlayModes, SPlayModesRecord>(_mapper,
                                          [](const CUserPlayModes& playModes) { return UserMapperDetail::PlayModesOf(playModes); });
    // The pair is registered for the shared pointer to IMission, not for a mission class, so a
    // caller must name that same pointer type. Unlike the saved mission record, the wire record
    // carries the type, because it travels outside any typed list.
    Add<std::shared_ptr<IMission>, CMissionDto>(_mapper, [](const std::shared_ptr<IMission>& mission)
                                                { return CMissionDto(mission->Type(), mission->Index(), mission->IsComplete()); });
    // The core holds the chapter's own flags and its mission count but none of its missions; those
    // have the separate pair above.
    Add<CCampaignChapter, CCampaignChapterCoreDto>(
        _mapper, [](const CCampaignChapter& chapter)
        { return CCampaignChapterCoreDto(chapter.Id(), chapter.IsUnlocked(), chapter.IsComplete(), chapter.CampaignMissionCount()); });
    // Tells absence from emptiness, where the saved play modes record does not: an empty list that
    // is present is still mapped and sent as a list, and an absent one gives a default-built
    // record.
    Add<CUnclaimedMissionRewards, CMissionRewardDto>(_mapper,
                                                     [&mapper = _mapper](const CUnclaimedMissionRewards& unclaimed)
                                                     {
                                                         // No pending rewards stay null on the wire.
                                                         const auto& rewards = unclaimed.UnclaimedMissionRewards();
                                                         // The template arguments name one element while the
                                                         // argument is the whole list, so this is the
                                                         // mapper's collection form. The pair for a single
                                                         // value entity is not added by this class and has to
                                                         // be on the same mapper before this conversion runs.
                                                         return rewards
                                                                    ? CMissionRewardDto(mapper.Map<PValueEntity, PValueEntityDto>(*rewards))
                                                                    : CMissionRewardDto();
                                                     });
}

// Takes just the time of the last generation, in seconds. The same value is the whole of
// SUserData's energy part, so nothing else about the generator comes back from a save.
void CUserMapper::AddEnergyMappings()
{
    UserMapperDetail::Add<CEnergyGenerator, CSavedEnergyData>(_mapper, [](const CEnergyGenerator& generator)
                                                              { return CSavedEnergyData(generator.LastTimeGeneratedInSeconds()); });
}

void CUserMapper::AddWeaponMappings()
{
    using UserMapperDetail::Add;
    // Id and tier are both kept because the equipped weapon is recorded by that same couple of
    // values further down.
    Add<CWeapon, SWeaponRecord>(_mapper, [](const CWeapon& weapon) { return SWeaponRecord{weapon.Id(), weapon.Tier(), weapon.Parts()}; });
    // Writes the owned weapons as records of their own and the equipped one as a reference by id
    // and tier, not as a second copy of its parts.
    Add<CUserWeapons, SWeaponsRecord>(_mapper,
                                      [&mapper = _mapper](const CUserWeapons& weapons)
                                      {
                                          SWeaponsRecord record;
                                          std::vector<SWeaponRecord> owned;
                                          for (const auto& weapon : weapons.Owned())
                                          {
                                              owned.push_back(mapper.Map<CWeapon, SWeaponRecord>(*weapon));
                                          }
                                          // Assigned even when the player owns no weapon, so the
                                          // record then states an empty list instead of leaving
                                          // the field untouched.
                                          record.Weapons = std::move(owned);
                                          record.ShownTryGunOffersForChapter = weapons.ShownTryGunOffersForChapter();
                                          // Id and tier are set together or not at all. With
                                          // nothing equipped both keep the record's defaults, so a
                                          // reader never meets an id from this conversion without
                                          // its tier.
                                          if (const auto& equipped = weapons.EquippedWeapon())
                                          {
                                              record.EquippedWeaponId = equipped->Id();
                                              record.EquippedWeaponTier = equipped->Tier();
                                          }
                                          return record;
                                      });
    // The wire weapon is derived from the weapon's saved record, so both show the same id, tier
    // and parts.
    Add<CWeapon, CWeaponDto>(_mapper, [&mapper = _mapper](const CWeapon& weapon)
                             { return WeaponDtoOf(mapper.Map<CWeapon, SWeaponRecord>(weapon)); });
}

// Both daily claim states, the free offer's and the advert tray's, share one saved shape, while
// ordinary purchases are listed by their own records.
void CUserMapper::AddPurchasesMappings()
{
    using UserMapperDetail::Add;
    // The purchase hands out its record itself, so what is saved for one purchase is decided in
    // CPurchase and not here.
    Add<CPurchase, SPurchaseRecord>(_mapper, [](const CPurchase& purchase) { return purchase.Record(); });
    // The record is filled by position: time, free claim, video claim. The last two are both
    // flags, so exchanging them would still compile and would swap the player's claims without a
    // sign.
    Add<CFreePurchaseData, SDailyOfferClaimRecord>(_mapper, [](const CFreePurchaseData& free) -> SDailyOfferClaimRecord
                                                   { return {free.LastClaimTime(), free.ClaimedFree(), free.ClaimedVideo()}; });
    // The advert tray's claims have no free claim.
    Add<CAdTrayPurchaseData, SDailyOfferClaimRecord>(_mapper, [](const CAdTrayPurchaseData& adTray) -> SDailyOfferClaimRecord
                                                     { return {adTray.LastClaimTime(), false, adTray.ClaimedVideo()}; });
    // Collects the purchases one by one and then adds the two claim states. Those two are written
    // each time, even if the player has claimed nothing, so their fields do not depend on the
    // purchase list.
    Add<CUserPurchases, SPurchasesRecord>(_mapper,
                                          [&mapper = _mapper](const CUserPurchases& purchases)
                                          {
                                              SPurchasesRecord record;
                                              std::vector<SPurchaseRecord> list;
                                              for (const auto& purchase : purchases.Purchases())
                                              {
                                                  list.push_back(mapper.Map<CPurchase, SPurchaseRecord>(*purchase));
                                              }
                                              record.Purchases = std::move(list);
                                              record.FreeOfferData =
                                                  mapper.Map<CFreePurchaseData, SDailyOfferClaimRecord>(purchases.FreePurchaseData());
                                              // Uses the advert tray's own pair, which puts false
                                              // in the place of the free claim. A reader of this
                                              // field therefore learns just the time and the video
                                              // claim.
                                              record.AdTrayOfferData =
                                                  mapper.Map<CAdTrayPurchaseData, SDailyOfferClaimRecord>(purchases.AdTrayPurchaseData());
                                              return record;
                                          });
    Add<CPurchase, CPurchaseDto>(_mapper, [&mapper = _mapper](const CPurchase& purchase)
                                 { return PurchaseDtoOf(mapper.Map<CPurchase, SPurchaseRecord>(purchase)); });
    // Reads the saved claim record first and passes its three values on, so the saved and the sent
    // claim state of the free offer cannot drift apart.
    Add<CFreePurchaseData, CFreeOfferDto>(_mapper,
                                          [&mapper = _mapper](const CFreePurchaseData& free)
                                          {
                                              const auto record = mapper.Map<CFreePurchaseData, SDailyOfferClaimRecord>(free);
                                              return CFreeOfferDto(record.LastClaimTime, record.ClaimedFree, record.ClaimedVideo);
                                          });
}

// The saved type's constructor reads the identification model directly, so the choice of saved
// fields lies with that type.
void CUserMapper::AddIdentificationMappings()
{
    UserMapperDetail::Add<CUserIdentification, CSavedIdentificationData>(_mapper, [](const CUserIdentification& identification)
                                                                         { return CSavedIdentificationData(identification); });
}

// Fake events are held by their interface, so the first pair must find the concrete kind before it
// can save anything. The second applies it to the whole collection.
void CUserMapper::AddFakeEventsMappings()
{
    using PFakeEvent = std::shared_ptr<IFakeEvent>;
    using PSavedFakeEvent = std::shared_ptr<IFakeEventSavedData>;
    UserMapperDetail::Add<PFakeEvent, PSavedFakeEvent>(
        _mapper,
        [&mapper = _mapper](const PFakeEvent& event) -> PSavedFakeEvent
        {
            // Picks the saved form by the event's real class. Each further kind of fake event
            // needs a branch of its own here, or saving a player who has one will end in the
            // exception below. A null pointer takes that route too, as dynamic_cast gives null for
            // null.
            if (const auto* headshot = dynamic_cast<const CHeadshotManiaFakeEvent*>(event.get()))
            {
                return std::make_shared<CSavedHeadshotManiaData>(FakeEventMappings::ToSaved(*headshot, mapper));
            }
            // Stops the conversion instead of skipping the event. Since the collection pair below
            // uses this one for each event, a single unknown kind fails the whole fake events
            // part, while a player without fake events never gets here.
            throw std::out_of_range("fakeEventData: Unknown fake event data type");
        });
    UserMapperDetail::Add<CUserFakeEvents, CSavedFakeEventsData>(
        _mapper, [&mapper = _mapper](const CUserFakeEvents& fakeEvents)
        { return CSavedFakeEventsData(mapper.Map<PFakeEvent, PSavedFakeEvent>(fakeEvents.AllEvents())); });
}

// The wire record of each feature below is read from its saved record, so the batch, the whole-player record and
// the save carry one state of the feature.

void CUserMapper::AddContractsMappings()
{
    using UserMapperDetail::Add;
    using PContract = std::shared_ptr<CContract>;
    // Progress and both claim marks are saved along with the contract's id, type and slot, so a
    // contract claimed but not yet replaced comes back from the record as claimed.
    Add<PContract, CSavedContractData>(_mapper,
                                       [](const PContract& contract)
                                       {
                                           return CSavedContractData(contract->Id(), contract->Type(), contract->Progress(),
                                                                     contract->Slot(), contract->IsClaimed(), contract->IsBonusClaimed());
                                       });
    Add<CUserContracts, CSavedContractsData>(
        _mapper,
        [&mapper = _mapper](const CUserContracts& contracts)
        {
            // The contracts are stored with the time of the daily generation and the live event
            // they were generated for. When there is no such event, value_or supplies the fallback
            // text, so the record holds a string in either case and no longer shows that the value
            // was absent.
            return CSavedContractsData(mapper.Map<PContract, CSavedContractData>(contracts.GetGeneratedContracts()),
                                       contracts.DailyContractGenerationTime(), contracts.LiveEventContractsGeneratedFor().value_or(""));
        });
    Add<CUserContracts, CContractsDto>(_mapper, [&mapper = _mapper](const CUserContracts& contracts)
                                       { return ContractsDtoOf(mapper.Map<CUserContracts, CSavedContractsData>(contracts)); });
}

void CUserMapper::AddChestRoomMappings()
{
    using UserMapperDetail::Add;
    // The count of collected keys is the one value taken from the chest room, and the wire record
    // below is derived from it.
    Add<CUserChestRoom, CSavedChestRoomData>(_mapper, [](const CUserChestRoom& chestRoom)
                                             { return CSavedChestRoomData(chestRoom.CollectedKeysCount()); });
    Add<CUserChestRoom, CChestRoomDto>(_mapper, [&mapper = _mapper](const CUserChestRoom& chestRoom)
                                       { return ChestRoomDtoOf(mapper.Map<CUserChestRoom, CSavedChestRoomData>(chestRoom)); });
}

// Clients and career boosts are converted by small pairs of their own, and the third pair
// assembles them with the counters and used indices into the feature's record. Numbers that may be
// absent are written as -1 throughout.
void CUserMapper::AddSideJobMappings()
{
    using UserMapperDetail::Add;
    using PClient = std::shared_ptr<CSideJobClient>;
    Add<CCareerBoost, SCareerBoostRecord>(_mapper, [](const CCareerBoost& boost)
                                          { return SCareerBoostRecord{boost.Id(), boost.TargetPerk(), boost.Value()}; });
    // A client without a mission keeps -1.
    Add<PClient, SSideJobClientRecord>(_mapper,
                                       [](const PClient& client)
                                       {
                                           // The values are given by position, so their order must
                                           // follow the members of SSideJobClientRecord. The
                                           // avatar and name stand last as indices, not as a
                                           // picture or text.
                                           return SSideJobClientRecord{client->Difficulty(),  client->State(),
                                                                       client->MissionType(), client->MissionIndex().value_or(-1),
                                                                       client->AvatarIndex(), client->NameIndex()};
                                       });
    Add<CUserSideJob, SSideJobRecord>(_mapper,
                                      [&mapper = _mapper](const CUserSideJob& sideJob)
                                      {
                                          using EMissionType = ServerData::EMissionType;
                                          SSideJobRecord record;
                                          record.Clients = mapper.Map<PClient, SSideJobClientRecord>(sideJob.Clients());
                                          record.CareerBoosts = mapper.Map<CCareerBoost, SCareerBoostRecord>(sideJob.CareerBoosts());
                                          // Target and Survive missions are counted separately.
                                          // With next indices of 4 and 7, for example, the record
                                          // keeps 4 for Target and 7 for Survive, and advancing
                                          // one leaves the other alone.
                                          record.NextTargetMissionIndex = sideJob.GetNextMissionIndex(EMissionType::Target);
                                          record.NextSurviveMissionIndex = sideJob.GetNextMissionIndex(EMissionType::Survive);
                                          record.NextCareerRewardIndex = sideJob.NextCareerRewardIndex();
                                          record.ClientsGenerationTime = sideJob.ClientsGenerationTime();
                                          // Set for each record this pair builds, including the
                                          // one that serves merely as a step towards CSideJobDto
                                          // below. The flag therefore does not tell whether the
                                          // record is about to be saved or sent.
                                          record.IsLocalSave = true;
                                          // A background index of 3 is stored as 3 and an absent
                                          // one as -1. A reader must test for -1 before using the
                                          // number as an index; the Target background that follows
                                          // has the same rule.
                                          record.SurviveMapBackgroundIndex =
                                              sideJob.GetMapBackgroundIndexOrDefault(EMissionType::Survive).value_or(-1);
                                          record.TargetMapBackgroundIndex =
                                              sideJob.GetMapBackgroundIndexOrDefault(EMissionType::Target).value_or(-1);
                                          // The indices already used for backgrounds, avatars and
                                          // names are saved as well, so a restored side job still
                                          // knows which ones its earlier clients and maps have
                                          // taken.
                                          record.UsedMapBackgroundIndices = sideJob.UsedMapBackgroundIndices();
                                          record.UsedAvatarIndices = sideJob.UsedAvatarIndices();
                                          record.UsedNameIndices = sideJob.UsedNameIndices();
                                          record.ClientsSeen = sideJob.IsClientsSeen();
                                          return record;
                                      });
    Add<CUserSideJob, CSideJobDto>(_mapper, [&mapper = _mapper](const CUserSideJob& sideJob)
                                   { return SideJobDtoOf(mapper.Map<CUserSideJob, SSideJobRecord>(sideJob)); });
}

void CUserMapper::AddDioramaMappings()
{
    using UserMapperDetail::Add;
    using PTown = std::shared_ptr<CDioramaTownProgress>;
    // A copy of the claimed flags, so a record once built no longer follows the town.
    Add<PTown, CSavedDioramaTownProgressData>(
        _mapper,
        [](const PTown& town) { return CSavedDioramaTownProgressData(town->TownId(), town->GetClaimedRewardsCopy(), town->Invested()); });
    Add<CUserDiorama, CSavedDioramaData>(_mapper,
                                         [&mapper = _mapper](const CUserDiorama& diorama)
                                         {
                                             // The towns are kept in a keyed collection, and just
                                             // the pointers are gathered here. Dropping the key
                                             // loses nothing, as each town's saved record carries
                                             // its own town id.
                                             std::vector<PTown> towns;
                                             for (const auto& [townId, town] : diorama.TownProgresses())
                                             {
                                                 towns.push_back(town);
                                             }
                                             // Given a vector of towns but the types of a single
                                             // town, the mapper converts them one by one. A player
                                             // with no town progress gets a diorama record with an
                                             // empty list.
                                             return CSavedDioramaData(mapper.Map<PTown, CSavedDioramaTownProgressData>(towns));
                                         });
    Add<CUserDiorama, CDioramaDto>(_mapper, [&mapper = _mapper](const CUserDiorama& diorama)
                                   { return DioramaDtoOf(mapper.Map<CUserDiorama, CSavedDioramaData>(diorama)); });
}

// Each kind of bonus has a saved type that holds just what the kind needs: the id alone, the id
// with a count, or the id with a percentage.
void CUserMapper::AddBonusValuesMappings()
{
    using UserMapperDetail::Add;
    using PTag = std::shared_ptr<CBonusValue>;
    using PCount = std::shared_ptr<CCountBonusValue>;
    using PPercent = std::shared_ptr<CPercentBonusValue>;
    Add<PTag, CSavedBonusValue>(_mapper, [](const PTag& bonus) { return CSavedBonusValue(bonus->Id()); });
    Add<PCount, CSavedCountBonusValue>(_mapper, [](const PCount& bonus) { return CSavedCountBonusValue(bonus->Id(), bonus->Count()); });
    // The save keeps no free mark: a restored percentage is never free.
    Add<PPercent, CSavedPercentBonusValue>(_mapper,
                                           [](const PPercent& bonus) { return CSavedPercentBonusValue(bonus->Id(), bonus->Percent()); });
    Add<CUserBonusValues, CSavedBonusValuesData>(
        _mapper,
        [&mapper = _mapper](const CUserBonusValues& bonuses)
        {
            // The three collections stay apart all the way, so each bonus passes through the pair
            // for its own kind. Sending a count or percentage bonus through the first pair would
            // save its id and lose its number.
            return CSavedBonusValuesData(mapper.Map<PTag, CSavedBonusValue>(bonuses.BonusCollection().BonusCollection()),
                                         mapper.Map<PCount, CSavedCountBonusValue>(bonuses.CountBonusCollection().BonusCollection()),
                                         mapper.Map<PPercent, CSavedPercentBonusValue>(bonuses.PercentBonusCollection().BonusCollection()));
        });
}

// Saves the id of the last claimed day next to the day itself, and derives the wire record from
// that saved form.
void CUserMapper::AddDailyRewardsMappings()
{
    using UserMapperDetail::Add;
    Add<CUserDailyRewards, CSavedDailyRewardsData>(
        _mapper,
        [](const CUserDailyRewards& rewards) { return CSavedDailyRewardsData(rewards.LastClaimedDayId(), rewards.LastClaimedDay()); });
    Add<CUserDailyRewards, CDailyRewardsDto>(_mapper, [&mapper = _mapper](const CUserDailyRewards& rewards)
                                             { return DailyRewardsDtoOf(mapper.Map<CUserDailyRewards, CSavedDailyRewardsData>(rewards)); });
}

// The save and the server get very different amounts here: the saved form holds the full tables,
// while the wire form is one small record taken from the player's own entry. The wire form reads
// the league model directly, without the saved record as a step between.
void CUserMapper::AddLeaguesMappings()
{
    using UserMapperDetail::Add;
    using PLeaguePlayer = std::shared_ptr<CLeaguePlayer>;
    Add<PLeaguePlayer, CSavedLeaguePlayerData>(_mapper,
                                               [](const PLeaguePlayer& player)
                                               {
                                                   // The long argument list is matched by position,
                                                   // with the three counts of stars, kills and
                                                   // headshots side by side, so a changed order could
                                                   // go unnoticed by the compiler. The IsPlayer mark is
                                                   // what lets the own entry be found again among the
                                                   // others after loading. The flag icon's id is stored
                                                   // as a plain int.
                                                   return CSavedLeaguePlayerData(
                                                       player->LeagueId(), player->EquippedWeaponId(), player->IsPlayer(),
                                                       player->CountStars(), player->CountKills(), player->CountHeadshots(),
                                                       player->NickName(), static_cast<int>(player->FlagIconId()),
                                                       player->AvatarIconIndex(), player->IsUserAvatarCollectionIndex());
                                               });
    // The save keeps the whole tables: every player of every league, the own one among them, and each league's
    // number of stand-ins.
    Add<CUserLeagues, CSavedLeaguesData>(_mapper,
                                         [&mapper = _mapper](const CUserLeagues& leagues)
                                         {
                                             // Turns the map from rank to count into a flat list.
                                             // A map with 12 for one rank and 7 for another gives
                                             // two entries, each with its rank, so the list can be
                                             // turned back into a map.
                                             std::vector<CSavedLeagueData> counts;
                                             for (const auto& [rank, count] : leagues.LeagueFakeCountPlayersMap())
                                             {
                                                 counts.emplace_back(rank, count);
                                             }
                                             return CSavedLeaguesData(
                                                 mapper.Map<PLeaguePlayer, CSavedLeaguePlayerData>(leagues.LeaguePlayersCollection()),
                                                 std::move(counts), leagues.LeagueGenerationTime());
                                         });
    // Only the player's own entry travels; a league model without one cannot be sent.
    Add<CUserLeagues, CLeagueUserDto>(_mapper,
                                      [](const CUserLeagues& leagues)
                                      {
                                          // Looked up before anything is built, because the whole
                                          // wire record comes from this one entry. The saving pair
                                          // above has no such condition and also works for tables
                                          // without an own player.
                                          const auto& own = leagues.OwnPlayer();
                                          if (!own)
                                          {
                                              // Throwing keeps a record with made-up zero results
                                              // from reaching the server. Callers that may run
                                              // before the leagues are filled have to check for
                                              // the own entry first or handle the exception.
                                              throw std::logic_error("the league has no entry of the player to send");
                                          }
                                          // Stars are left out: the server's record takes the
                                          // league, the kills and the headshots.
                                          return CLeagueUserDto(own->LeagueId(), own->CountKills(), own->CountHeadshots());
                                      });
}

// Takes just the revenue from the advert's impression data. The source is a shared pointer to
// const, which is read without a null test, so a caller must pass a real impression.
void CUserMapper::AddAdsMappings()
{
    UserMapperDetail::Add<std::shared_ptr<const Tessaro::IAdImpressionInfo>, Ads::CAdImpressionDto>(
        _mapper,
        [](const std::shared_ptr<const Tessaro::IAdImpressionInfo>& impression) { return Ads::CAdImpressionDto(impression->Revenue()); });
}

// The count of adverts watched today is saved with the midnight at which it is to be reset. One is
// of little use without the other: the count alone would not show, after a restart, whether it
// still belongs to the current day.
void CUserMapper::AddAdsWatcherMappings()
{
    UserMapperDetail::Add<CUserAdsWatcher, CSavedAdsWatcherData>(
        _mapper, [](const CUserAdsWatcher& watcher)
        { return CSavedAdsWatcherData(watcher.TargetMidnightToResetProgress(), watcher.CountAdsWatchedToday()); });
}

void CUserMapper::AddExpirationOffersMappings()
{
    // Only the save keeps when each offer's countdown started.
    UserMapperDetail::Add<CUserExpirationOffers, CSaveExpirationOffers>(_mapper,
                                                                        [](const CUserExpirationOffers& offers)
                                                                        {
                                                                            CSaveExpirationOffers saved;
                                                                            // Each entry pairs an offer's analytics id with its
                                                                            // start, so the id is the key by which a countdown
                                                                            // is found again. Changing an offer's analytics id
                                                                            // cuts it off from a start saved earlier.
                                                                            for (const auto& [analyticsId, start] : offers.ExpiresMap())
                                                                            {
                                                                                saved.Offers.push_back({analyticsId, start});
                                                                            }
                                                                            return saved;
                                                                        });
}

// Covers both directions for live events: the active event is saved as a snapshot and rebuilt from
// it, the player's own data per event instance is saved and sent, and the server's schedule
// entries become live events.
void CUserMapper::AddLiveEventMappings()
{
    using UserMapperDetail::Add;
    using PLiveEvent = std::shared_ptr<CLiveEvent>;
    // The snapshot of the active event keeps no reward rules: restored, its milestones know only their points.
    Add<CLiveEvent, CSavedLiveEventSnapshotData>(_mapper,
                                                 [](const CLiveEvent& event)
                                                 {
                                                     // Keeps the milestones' order, since position is all
                                                     // that links these points to their milestones:
                                                     // rewards at 10, 25 and 50 points are saved as 10,
                                                     // 25, 50.
                                                     std::vector<int> points;
                                                     for (const auto& reward : event.ProgressRewards())
                                                     {
                                                         points.push_back(reward.RequiredPoints());
                                                     }
                                                     // The event id, cycle, unlock count and four times
                                                     // are passed in the same order in which the two
                                                     // conversions below read them back. Several
                                                     // neighbours are times in milliseconds, so the order
                                                     // is worth checking whenever an argument is added.
                                                     return CSavedLiveEventSnapshotData(
                                                         event.EventId(), event.CycleIndex(), event.NumCompletedNormalMissionsToUnlock(),
                                                         event.UpcomingStateStartTimeInMs(), event.StartTimeInMs(), event.EndTimeInMs(),
                                                         event.LastChanceClaimStateEndTimeInMs(), std::move(points));
                                                 });
    // The reverse of the pair above, turning a saved snapshot into a live event that exists before
    // any schedule has been read.
    Add<CSavedLiveEventSnapshotData, PLiveEvent>(
        _mapper,
        [](const CSavedLiveEventSnapshotData& snapshot)
        {
            std::vector<CLiveEventProgressReward> rewards;
            // A snapshot without a points list is accepted and gives an event with no milestones.
            if (const auto& required = snapshot.ProgressRewardRequiredPoints())
            {
                for (int points : *required)
                {
                    // The null stands where the reward generator would be. Code that handles the
                    // milestones of a restored event must be ready for this, and can rely on the
                    // points alone.
                    rewards.emplace_back(nullptr, points);
                }
            }
            // Uses the factory for restored events and not the plain constructor that serves the
            // schedule's events below, so the two origins stay distinct in the code that creates
            // them.
            return CLiveEvent::CreateRestoredFromSave(snapshot.EventId(), snapshot.CycleIndex(),
                                                      snapshot.NumCompletedNormalMissionsToUnlock(), snapshot.UpcomingStateStartTimeInMs(),
                                                      snapshot.StartTimeInMs(), snapshot.EndTimeInMs(),
                                                      snapshot.LastChanceClaimStateEndTimeInMs(), std::move(rewards));
        });
    Add<CUserLiveEventData, CSavedLiveEventData>(
        _mapper,
        [&mapper = _mapper](const CUserLiveEventData& data)
        {
            // Rewards not yet generated are saved as an empty list, which makes them look the same
            // as a generated list with nothing in it. The empty vector is spelled out with its
            // type because both sides of the conditional need a common one.
            auto rewards = data.GeneratedProgressRewards() ? mapper.Map<PValueEntity, CSavedEntityData>(*data.GeneratedProgressRewards())
                                                           : std::vector<CSavedEntityData>{};
            // The checksum is stored next to the rewards it belongs to, with a fallback text when
            // there is none. The claim states are passed on unchanged, and they are the one part
            // besides the instance id that the wire record at the end of this method also carries.
            return CSavedLiveEventData(data.EventInstanceId(), std::move(rewards), data.ProgressRewardsChecksum().value_or(""),
                                       data.ProgressRewardClaimStates());
        });
    // Every instance's data is saved; the snapshot only while an active instance is named.
    Add<CUserLiveEvents, CSavedLiveEventsData>(
        _mapper,
        [&mapper = _mapper](const CUserLiveEvents& liveEvents)
        {
            // Data is kept for each event instance the player has, not just for the active one, so
            // claim states of other instances survive a save.
            std::vector<CSavedLiveEventData> records;
            for (const auto& data : liveEvents.EventsData())
            {
                records.push_back(mapper.Map<CUserLiveEventData, CSavedLiveEventData>(*data));
            }
            std::optional<CSavedLiveEventSnapshotData> snapshot;
            const auto& activeId = liveEvents.ActiveEventInstanceId();
            // All three conditions are needed: an event object, an id, and an id that is not
            // blank. An event without an id gives no snapshot, and neither does an id whose event
            // object is gone.
            if (liveEvents.ActiveEvent() && activeId && !activeId->empty())
            {
                snapshot = mapper.Map<CLiveEvent, CSavedLiveEventSnapshotData>(*liveEvents.ActiveEvent());
            }
            // The active id is written whether or not a snapshot was taken, so a record can name
            // an active instance and still have no snapshot. The event point's instance is saved
            // as a separate id and may differ from the active one.
            return CSavedLiveEventsData(std::move(records), activeId.value_or(""), liveEvents.EventPointInstanceId().value_or(""),
                                        std::move(snapshot));
        });
    // A plain event of the server's schedule, its milestones' reward rules read by the entity registrar's pair.
    Add<CLiveEventDto, PLiveEvent>(
        _mapper,
        [&mapper = _mapper](const CLiveEventDto& dto)
        {
            std::vector<CLiveEventProgressReward> rewards;
            // A schedule entry without progress rewards is valid and gives an event with an empty
            // milestone list.
            if (const auto& progressRewards = dto.ProgressRewards())
            {
                for (const auto& reward : *progressRewards)
                {
                    // Unlike a restored event, this one gets its generators, converted from the
                    // server's description, along with the points each milestone requires.
                    rewards.emplace_back(mapper.Map<PRewardGeneratorDto, PRewardGenerator>(reward.RewardGenerator()),
                                         reward.RequiredPoints());
                }
            }
            return std::make_shared<CLiveEvent>(dto.EventId(), dto.CycleIndex(), dto.NumCompletedNormalMissionsToUnlock(),
                                                dto.UpcomingStateStartTimeInMs(), dto.StartTimeInMs(), dto.EndTimeInMs(),
                                                dto.LastChanceClaimStateEndTimeInMs(), std::move(rewards));
        });
    // The generated rewards and their checksum stay on the device.
    Add<CUserLiveEventData, CLiveEventDataDto>(_mapper, [](const CUserLiveEventData& data)
                                               { return CLiveEventDataDto(data.EventInstanceId(), data.ProgressRewardClaimStates()); });
}

// Both shapes of a perk are read straight from CPerk here, whereas most features derive the wire
// record from the saved one. A new field that should be saved and sent has to be added in both
// places.
void CUserMapper::AddPerkMapping()
{
    using UserMapperDetail::Add;
    // The lucky wheel's mark stays on the device's model and travels in neither shape.
    Add<CPerk, CSavedPerk>(_mapper, [](const CPerk& perk)
                           { return CSavedPerk{perk.PerkId(), perk.ActiveUntilTime(), perk.PerkDurationInMinutes()}; });
    Add<CPerk, CPerkDto>(_mapper,
                         [](const CPerk& perk) { return CPerkDto(perk.PerkId(), perk.ActiveUntilTime(), perk.PerkDurationInMinutes()); });
    // Converts the whole collection with the single-perk pair above. No active perks give a record
    // with an empty list.
    Add<CUserPerks, CSavedPerksData>(_mapper, [&mapper = _mapper](const CUserPerks& perks)
                                     { return CSavedPerksData{mapper.Map<CPerk, CSavedPerk>(perks.Perks())}; });
}

// Shop perks have the same element type and the same saved shape as the ordinary perks, and they
// reuse the single-perk pair from AddPerkMapping. The source model alone keeps the two conversions
// apart, as the mapper's pairs are named by source and destination.
void CUserMapper::AddShopPerkMapping()
{
    UserMapperDetail::Add<CUserShopPerks, CSavedPerksData>(_mapper, [&mapper = _mapper](const CUserShopPerks& perks)
                                                           { return CSavedPerksData{mapper.Map<CPerk, CSavedPerk>(perks.Perks())}; });
}

void CUserMapper::AddPlayStylesMapping()
{
    using UserMapperDetail::Add;
    using CCounters = std::vector<SPlayStyleCounterRecord>;
    // The destination type is the whole vector, not one counter, so a caller must ask for
    // CCounters as a unit. Each map entry becomes a style with its count; styles missing from the
    // map get no entry, not a zero.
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
    // The sent counters come from the saved list, so they are the same lifetime totals and not the
    // change since the last sending.
    Add<CUserPlayStyles, CPlayStylesDto>(_mapper, [&mapper = _mapper](const CUserPlayStyles& playStyles)
                                         { return PlayStylesDtoOf(mapper.Map<CUserPlayStyles, CCounters>(playStyles)); });
}

} // namespace Morvik
