/*
 * Registers, feature by feature, how the live player model turns into its saved records and the
 * records sent to the server. Registering converts nothing: each lambda runs when someone calls
 * Map for its pair, and the nested pairs it asks for are looked up then. So every pair, those from
 * the entity registrar included, must be on the mapper before the first conversion. Lists go
 * through an element pair, often keyed on the shared pointer the model holds, whose body
 * dereferences the pointer without a check, so the lists must hold no null.
 */
#include "game/player/mapping/UserMapper.h"

#include "data/records/features/ChestRoomDto.h"
#include "data/records/features/ContractsDto.h"
#include "data/records/features/DailyRewardsDto.h"
#include "data/records/features/DioramaDto.h"
#include "data/records/features/LeagueUserDto.h"
#include "data/records/features/SideJobDto.h"
#include "data/records/liveevents/LiveEventDataDto.h"
#include "data/records/liveevents/LiveEventDto.h"
#include "data/records/purchases/AdImpressionsDto.h"
#include "data/values/BonusValue.h"
#include "data/values/CountBonusValue.h"
#include "data/values/PercentBonusValue.h"
#include "services/ads/AdTypes.h"
#include "game/player/SavedEntityData.h"
#include "game/player/ads/SavedAdsWatcherData.h"
#include "game/player/ads/UserAdsWatcher.h"
#include "game/player/bonus/SavedBonusValuesData.h"
#include "game/player/bonus/UserBonusValues.h"
#include "game/player/chestroom/SavedChestRoomData.h"
#include "game/player/chestroom/UserChestRoom.h"
#include "game/player/contracts/Contract.h"
#include "game/player/contracts/SavedContractsData.h"
#include "game/player/contracts/UserContracts.h"
#include "game/player/diorama/DioramaTownProgress.h"
#include "game/player/diorama/SavedDioramaData.h"
#include "game/player/diorama/UserDiorama.h"
#include "game/player/events/LiveEvent.h"
#include "game/player/events/SavedLiveEventsData.h"
#include "game/player/events/UserLiveEventData.h"
#include "game/player/events/UserLiveEvents.h"
#include "game/player/leagues/LeaguePlayer.h"
#include "game/player/leagues/SavedLeaguesData.h"
#include "game/player/leagues/UserLeagues.h"
#include "game/player/mapping/EntityMapper.h"
#include "game/player/mapping/UserDtoMapping.h"
#include "game/player/mapping/UserMapperDetail.h"
#include "game/player/offers/UserExpirationOffers.h"
#include "game/player/rewards/SavedDailyRewardsData.h"
#include "game/player/rewards/UserDailyRewards.h"
#include "game/player/sidejob/UserSideJob.h"

#include <stdexcept>

namespace Morvik
{

using namespace ServerData;

// The wire record of each feature below is read from its saved record, so the batch, the whole-player record and
// the save carry one state of the feature.

void CUserMapper::AddContractsMappings()
{
    using UserMapperDetail::Add;
    using PContract = std::shared_ptr<CContract>;
    // Keyed on the shared pointer because that is what the generated contracts list holds. The two
    // claim flags are stored apart, so a contract whose reward is taken but whose bonus is still
    // open stays in that state.
    Add<PContract, CSavedContractData>(_mapper,
                                       [](const PContract& contract)
                                       {
                                           return CSavedContractData(contract->Id(), contract->Type(), contract->Progress(),
                                                                     contract->Slot(), contract->IsClaimed(), contract->IsBonusClaimed());
                                       });
    // The contracts are converted one by one through the pair above; the generation time is copied
    // beside them.
    Add<CUserContracts, CSavedContractsData>(
        _mapper,
        [&mapper = _mapper](const CUserContracts& contracts)
        {
            // When no live event has had contracts generated for it, the saved id is an empty
            // string. A reader must take "" as none, since the record has no other mark for it.
            return CSavedContractsData(mapper.Map<PContract, CSavedContractData>(contracts.GetGeneratedContracts()),
                                       contracts.DailyContractGenerationTime(), contracts.LiveEventContractsGeneratedFor().value_or(""));
        });
    // The init-capture binds the mapper itself. Capturing this to reach _mapper would tie the
    // conversion to the life of the registering object.
    Add<CUserContracts, CContractsDto>(_mapper, [&mapper = _mapper](const CUserContracts& contracts)
                                       { return ContractsDtoOf(mapper.Map<CUserContracts, CSavedContractsData>(contracts)); });
}

void CUserMapper::AddChestRoomMappings()
{
    using UserMapperDetail::Add;
    // The record holds just the key count and the unclaimed prize flag. A new piece of chest room
    // state is lost on restart, and never reaches the wire record built below, until it is added
    // here.
    Add<CUserChestRoom, CSavedChestRoomData>(
        _mapper, [](const CUserChestRoom& chestRoom)
        { return CSavedChestRoomData(chestRoom.CollectedKeysCount(), chestRoom.HasUnclaimedBestPrize()); });
    Add<CUserChestRoom, CChestRoomDto>(_mapper, [&mapper = _mapper](const CUserChestRoom& chestRoom)
                                       { return ChestRoomDtoOf(mapper.Map<CUserChestRoom, CSavedChestRoomData>(chestRoom)); });
}

void CUserMapper::AddSideJobMappings()
{
    using UserMapperDetail::Add;
    using PClient = std::shared_ptr<CSideJobClient>;
    // Boosts are keyed by value, while clients are keyed by shared pointer, following how the side
    // job holds each. The braces fill the record by position, so a field inserted in the middle of
    // it shifts the values after it.
    Add<CCareerBoost, SCareerBoostRecord>(_mapper, [](const CCareerBoost& boost)
                                          { return SCareerBoostRecord{boost.Id(), boost.TargetPerk(), boost.Value()}; });
    // A client without a mission keeps -1.
    Add<PClient, SSideJobClientRecord>(_mapper,
                                       [](const PClient& client)
                                       {
                                           // Also filled by position. With the fallback, a mission
                                           // index of 0 stays 0 and remains a real mission, while
                                           // an empty one is written as -1.
                                           return SSideJobClientRecord{client->Difficulty(),  client->State(),
                                                                       client->MissionType(), client->MissionIndex().value_or(-1),
                                                                       client->AvatarIndex(), client->NameIndex()};
                                       });
    // The record is filled field by field rather than by position, so a field that is forgotten
    // here compiles and silently keeps its default.
    Add<CUserSideJob, SSideJobRecord>(_mapper,
                                      [&mapper = _mapper](const CUserSideJob& sideJob)
                                      {
                                          using EMissionType = ServerData::EMissionType;
                                          SSideJobRecord record;
                                          // Clients and boosts go through the two element pairs
                                          // registered above.
                                          record.Clients = mapper.Map<PClient, SSideJobClientRecord>(sideJob.Clients());
                                          record.CareerBoosts = mapper.Map<CCareerBoost, SCareerBoostRecord>(sideJob.CareerBoosts());
                                          // Target and Survive missions advance on separate
                                          // counters. A further mission type would need its own
                                          // field here, as it does for the map backgrounds below.
                                          record.NextTargetMissionIndex = sideJob.GetNextMissionIndex(EMissionType::Target);
                                          record.NextSurviveMissionIndex = sideJob.GetNextMissionIndex(EMissionType::Survive);
                                          record.NextCareerRewardIndex = sideJob.NextCareerRewardIndex();
                                          record.ClientsGenerationTime = sideJob.ClientsGenerationTime();
                                          // Set on each record built here, including the one the
                                          // wire conversion below asks for, so this mark does not
                                          // tell which of the two uses the record.
                                          record.IsLocalSave = true;
                                          // The call still returns an optional in spite of its
                                          // name, so an empty result is written as -1. Index 0 is
                                          // a real background and must not be used as the empty
                                          // mark.
                                          record.SurviveMapBackgroundIndex =
                                              sideJob.GetMapBackgroundIndexOrDefault(EMissionType::Survive).value_or(-1);
                                          record.TargetMapBackgroundIndex =
                                              sideJob.GetMapBackgroundIndexOrDefault(EMissionType::Target).value_or(-1);
                                          // The three used lists and the seen flag are saved with
                                          // the clients, so what was already used is still known
                                          // after a restart, not only what is on show now.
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
    // The saved form is a plain list of towns. Dropping the map key loses nothing, because each
    // town's record carries its own TownId.
    Add<CUserDiorama, CSavedDioramaData>(_mapper,
                                         [&mapper = _mapper](const CUserDiorama& diorama)
                                         {
                                             // The element pair takes a vector of town pointers,
                                             // so the map's values are gathered first. This copies
                                             // pointers, not towns; the claimed flags are copied
                                             // later, when the pair runs.
                                             std::vector<PTown> towns;
                                             for (const auto& [townId, town] : diorama.TownProgresses())
                                             {
                                                 towns.push_back(town);
                                             }
                                             return CSavedDioramaData(mapper.Map<PTown, CSavedDioramaTownProgressData>(towns));
                                         });
    // Built from the saved record, so it too holds a copy of the claimed flags and may outlive
    // later claims unchanged.
    Add<CUserDiorama, CDioramaDto>(_mapper, [&mapper = _mapper](const CUserDiorama& diorama)
                                   { return DioramaDtoOf(mapper.Map<CUserDiorama, CSavedDioramaData>(diorama)); });
}

// Three kinds of won bonus are kept in three collections, and each has its own saved type. Only
// save pairs are registered here, none for the wire.
void CUserMapper::AddBonusValuesMappings()
{
    using UserMapperDetail::Add;
    using PTag = std::shared_ptr<CBonusValue>;
    using PCount = std::shared_ptr<CCountBonusValue>;
    using PPercent = std::shared_ptr<CPercentBonusValue>;
    // A tag bonus has nothing to store but its id: having it is the whole state.
    Add<PTag, CSavedBonusValue>(_mapper, [](const PTag& bonus) { return CSavedBonusValue(bonus->Id()); });
    Add<PCount, CSavedCountBonusValue>(_mapper, [](const PCount& bonus) { return CSavedCountBonusValue(bonus->Id(), bonus->Count()); });
    // The save keeps no free mark: a restored percentage is never free.
    Add<PPercent, CSavedPercentBonusValue>(_mapper,
                                           [](const PPercent& bonus) { return CSavedPercentBonusValue(bonus->Id(), bonus->Percent()); });
    Add<CUserBonusValues, CSavedBonusValuesData>(
        _mapper,
        [&mapper = _mapper](const CUserBonusValues& bonuses)
        {
            // Each collection must go through the pair of its own kind. The tag pair writes an id
            // alone, so a count or a percentage sent through it would lose its number.
            return CSavedBonusValuesData(mapper.Map<PTag, CSavedBonusValue>(bonuses.BonusCollection().BonusCollection()),
                                         mapper.Map<PCount, CSavedCountBonusValue>(bonuses.CountBonusCollection().BonusCollection()),
                                         mapper.Map<PPercent, CSavedPercentBonusValue>(bonuses.PercentBonusCollection().BonusCollection()));
        });
}

void CUserMapper::AddDailyRewardsMappings()
{
    using UserMapperDetail::Add;
    // The last claimed day is stored both as an id and as a day value; the two describe one claim
    // and have to be saved together.
    Add<CUserDailyRewards, CSavedDailyRewardsData>(
        _mapper,
        [](const CUserDailyRewards& rewards) { return CSavedDailyRewardsData(rewards.LastClaimedDayId(), rewards.LastClaimedDay()); });
    Add<CUserDailyRewards, CDailyRewardsDto>(_mapper, [&mapper = _mapper](const CUserDailyRewards& rewards)
                                             { return DailyRewardsDtoOf(mapper.Map<CUserDailyRewards, CSavedDailyRewardsData>(rewards)); });
}

// Unlike contracts or the side job, the league's wire record is read straight from the model and
// not from the saved record. A change to one of the two conversions therefore does not reach the
// other.
void CUserMapper::AddLeaguesMappings()
{
    using UserMapperDetail::Add;
    using PLeaguePlayer = std::shared_ptr<CLeaguePlayer>;
    Add<PLeaguePlayer, CSavedLeaguePlayerData>(
        _mapper,
        [](const PLeaguePlayer& player)
        {
            // The flag is stored as its integer value, so renumbering the flags would change what
            // existing saves show. IsPlayer is what marks the own entry among the saved rows, as
            // the list keeps no other pointer to it.
            return CSavedLeaguePlayerData(player->LeagueId(), player->EquippedWeaponId(), player->IsPlayer(), player->CountStars(),
                                          player->CountKills(), player->CountHeadshots(), player->NickName(),
                                          static_cast<int>(player->FlagIconId()), player->AvatarIconIndex(),
                                          player->IsUserAvatarCollectionIndex(), player->IsPremium());
        });
    // The save keeps the whole tables: every player of every league, the own one among them, and each league's
    // number of stand-ins.
    Add<CUserLeagues, CSavedLeaguesData>(_mapper,
                                         [&mapper = _mapper](const CUserLeagues& leagues)
                                         {
                                             // The map from rank to count is flattened into one
                                             // record per rank, with the rank kept inside the
                                             // record.
                                             std::vector<CSavedLeagueData> counts;
                                             for (const auto& [rank, count] : leagues.LeagueFakeCountPlayersMap())
                                             {
                                                 counts.emplace_back(rank, count);
                                             }
                                             // The generation time is saved with the tables
                                             // because it dates them; restoring one without the
                                             // other would give the tables a wrong age.
                                             return CSavedLeaguesData(
                                                 mapper.Map<PLeaguePlayer, CSavedLeaguePlayerData>(leagues.LeaguePlayersCollection()),
                                                 std::move(counts), leagues.LeagueGenerationTime());
                                         });
    // Only the player's own entry travels; a league model without one cannot be sent.
    Add<CUserLeagues, CLeagueUserDto>(_mapper,
                                      [](const CUserLeagues& leagues)
                                      {
                                          // This conversion needs an own entry, and the exception
                                          // leaves through the caller's Map call. The save
                                          // conversion above does not ask for the own entry, so it
                                          // still works on a league that has none. Stars, nickname
                                          // and avatar are saved but not sent.
                                          const auto& own = leagues.OwnPlayer();
                                          if (!own)
                                          {
                                              throw std::logic_error("the league has no entry of the player to send");
                                          }
                                          return CLeagueUserDto(own->LeagueId(), own->CountKills(), own->CountHeadshots());
                                      });
}

void CUserMapper::AddAdsMappings()
{
    // Of the impression only the revenue is read. The source type is a shared pointer to const,
    // and a caller has to name that same type to find this pair.
    UserMapperDetail::Add<std::shared_ptr<const Tessaro::IAdImpressionInfo>, Ads::CAdImpressionDto>(
        _mapper,
        [](const std::shared_ptr<const Tessaro::IAdImpressionInfo>& impression) { return Ads::CAdImpressionDto(impression->Revenue()); });
}

void CUserMapper::AddAdsWatcherMappings()
{
    // The count means something only together with its midnight: once that moment has passed, a
    // stored count of 3 no longer speaks of the current day. Save both or neither.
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
                                                                            // One list entry is written per entry of the map, so
                                                                            // an offer's id appears once. A model with no
                                                                            // running countdowns gives an empty list.
                                                                            CSaveExpirationOffers saved;
                                                                            for (const auto& [analyticsId, start] : offers.ExpiresMap())
                                                                            {
                                                                                saved.Offers.push_back({analyticsId, start});
                                                                            }
                                                                            return saved;
                                                                        });
}

// Handles the active event, the data kept per event instance and the server's schedule. An event
// object can come from two sources, the save's snapshot and the schedule, and only the second
// gives its milestones a reward generator.
void CUserMapper::AddLiveEventMappings()
{
    using UserMapperDetail::Add;
    using PLiveEvent = std::shared_ptr<CLiveEvent>;
    // The snapshot of the active event keeps no reward rules: restored, its milestones know only their points.
    Add<CLiveEvent, CSavedLiveEventSnapshotData>(_mapper,
                                                 [](const CLiveEvent& event)
                                                 {
                                                     // Milestones of 10, 25 and 60 points are saved as
                                                     // the list 10, 25, 60 in the event's order, and the
                                                     // pair below rebuilds three milestones from it.
                                                     std::vector<int> points;
                                                     for (const auto& reward : event.ProgressRewards())
                                                     {
                                                         points.push_back(reward.RequiredPoints());
                                                     }
                                                     // The values are listed in the same order as in the
                                                     // restoring pair below. Keep the two in step,
                                                     // because several neighbours are times in
                                                     // milliseconds that could be swapped unnoticed.
                                                     return CSavedLiveEventSnapshotData(
                                                         event.EventId(), event.CycleIndex(), event.NumCompletedNormalMissionsToUnlock(),
                                                         event.UpcomingStateStartTimeInMs(), event.StartTimeInMs(), event.EndTimeInMs(),
                                                         event.LastChanceClaimStateEndTimeInMs(), std::move(points));
                                                 });
    Add<CSavedLiveEventSnapshotData, PLiveEvent>(
        _mapper,
        [](const CSavedLiveEventSnapshotData& snapshot)
        {
            std::vector<CLiveEventProgressReward> rewards;
            // The points are optional in the snapshot. Without them the event is restored with no
            // milestones, just as from an empty list.
            if (const auto& required = snapshot.ProgressRewardRequiredPoints())
            {
                for (int points : *required)
                {
                    // The generator is null, so code that holds a restored event must not try to
                    // generate rewards from its milestones. Rewards generated earlier are saved
                    // separately, with the instance's data.
                    rewards.emplace_back(nullptr, points);
                }
            }
            // Restoring goes through this factory, whereas the schedule's pair uses the
            // constructor, so keep the two routes apart.
            return CLiveEvent::CreateRestoredFromSave(snapshot.EventId(), snapshot.CycleIndex(),
                                                      snapshot.NumCompletedNormalMissionsToUnlock(), snapshot.UpcomingStateStartTimeInMs(),
                                                      snapshot.StartTimeInMs(), snapshot.EndTimeInMs(),
                                                      snapshot.LastChanceClaimStateEndTimeInMs(), std::move(rewards));
        });
    Add<CUserLiveEventData, CSavedLiveEventData>(
        _mapper,
        [&mapper = _mapper](const CUserLiveEventData& data)
        {
            // Rewards not generated yet are saved as an empty list, and a missing checksum as an
            // empty string, so the list alone cannot tell "not generated" from "generated none".
            // The rewards need the entity registrar's pair on the same mapper.
            auto rewards = data.GeneratedProgressRewards() ? mapper.Map<PValueEntity, CSavedEntityData>(*data.GeneratedProgressRewards())
                                                           : std::vector<CSavedEntityData>{};
            return CSavedLiveEventData(data.EventInstanceId(), std::move(rewards), data.ProgressRewardsChecksum().value_or(""),
                                       data.ProgressRewardClaimStates());
        });
    // Every instance's data is saved; the snapshot only while an active instance is named.
    Add<CUserLiveEvents, CSavedLiveEventsData>(
        _mapper,
        [&mapper = _mapper](const CUserLiveEvents& liveEvents)
        {
            std::vector<CSavedLiveEventData> records;
            for (const auto& data : liveEvents.EventsData())
            {
                // This pair is keyed on the object and not on its pointer, hence the dereference.
                records.push_back(mapper.Map<CUserLiveEventData, CSavedLiveEventData>(*data));
            }
            std::optional<CSavedLiveEventSnapshotData> snapshot;
            const auto& activeId = liveEvents.ActiveEventInstanceId();
            // All three conditions are needed: the event is dereferenced below, and a snapshot
            // without an instance id could not be tied to any saved data. An event object with an
            // id of "" therefore saves no snapshot.
            if (liveEvents.ActiveEvent() && activeId && !activeId->empty())
            {
                snapshot = mapper.Map<CLiveEvent, CSavedLiveEventSnapshotData>(*liveEvents.ActiveEvent());
            }
            // The ids are written whether or not a snapshot was taken. A save can thus name an
            // active instance and hold no snapshot, and its reader must expect that.
            return CSavedLiveEventsData(std::move(records), activeId.value_or(""), liveEvents.EventPointInstanceId().value_or(""),
                                        std::move(snapshot));
        });
    // A plain event of the server's schedule, its milestones' reward rules read by the entity registrar's pair.
    Add<CLiveEventDto, PLiveEvent>(
        _mapper,
        [&mapper = _mapper](const CLiveEventDto& dto)
        {
            std::vector<CLiveEventProgressReward> rewards;
            // An event sent without milestones is valid and gets an empty list.
            if (const auto& progressRewards = dto.ProgressRewards())
            {
                for (const auto& reward : *progressRewards)
                {
                    // Here the milestone receives a real generator, built from the server's rule,
                    // next to its points.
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

} // namespace Morvik
