/*
 * Drives the headshot event through its states: not initialized, active, pending results, in
 * queue, then active again. Tick first waits for the mission requirement, then takes one step for
 * the current state on each working frame. The state, its times, the leaderboard and the prize
 * pool live in the shared CHeadshotManiaFakeEvent, while this class keeps only its own gates and
 * refresh time. Bus signals feed in claimed rewards, queue skips, chapter changes, remote config
 * and new headshots, and refresh signals announce the changes. Inject must run before Initialize,
 * which already uses the bus and the configs.
 */
#include "game/player/events/HeadshotManiaEventHandler.h"

#include "platform/core/Log.h"
#include "platform/core/tasks/Scheduler.h"
#include "engine/events/EventBus.h"
#include "engine/math/Math.h"
#include "data/features/headshot/FakeEventsConfigBase.h"
#include "data/features/headshot/HeadshotManiaConfig.h"
#include "data/values/TagValueEntity.h"
#include "data/values/rewards/ConstantRewardGenerator.h"
#include "data/values/rewards/DynamicRewardGenerator.h"
#include "data/weapons/WeaponsConfigBase.h"
#include "game/clock/LocalTime.h"
#include "game/config/remote/RemoteConfig.h"
#include "game/config/remote/RemoteConfigKeys.h"
#include "game/messages/account/AccountSignals.h"
#include "game/messages/economy/EconomyRequests.h"
#include "game/messages/economy/ProgressionSignals.h"
#include "game/messages/modes/LoadingSignals.h"
#include "game/player/campaign/Campaign.h"
#include "game/player/campaign/UserPlayModes.h"
#include "game/player/events/UserFakeEvents.h"
#include "game/player/globals/UserGlobalVariables.h"
#include "game/player/rewards/UserRewardsGenerator.h"

#include <stdexcept>
#include <utility>

namespace Morvik
{

using namespace ServerData;
using OrvaneEngine::CMath;

void CHeadshotManiaEventHandler::Inject(COpponentAvatarGenerator& avatars, CUserRewardsGenerator& rewardsGenerator,
                                        CUserGlobalVariables& globalVariables, CFakeEventsConfigBase& fakeEventsConfig,
                                        const CWeaponsConfigBase& weaponsConfig, CUserFakeEvents& fakeEvents, IRemoteConfig& remoteConfig,
                                        ILocalTime& localTime, OrvaneEngine::IEventBus& eventBus, CUserPlayModes& playModes)
{
    _avatars = &avatars;
    _rewardsGenerator = &rewardsGenerator;
    _globalVariables = &globalVariables;
    _fakeEventsConfig = &fakeEventsConfig;
    _weaponsConfig = &weaponsConfig;
    _fakeEvents = &fakeEvents;
    _remoteConfig = &remoteConfig;
    _localTime = &localTime;
    _eventBus = &eventBus;
    _playModes = &playModes;
}

void CHeadshotManiaEventHandler::Initialize()
{
    _eventBus->Subscribe(this, &CHeadshotManiaEventHandler::OnRewardsClaimed);
    _eventBus->Subscribe(this, &CHeadshotManiaEventHandler::OnQueueFinish);
    _eventBus->Subscribe(this, &CHeadshotManiaEventHandler::OnRefresh);
    _eventBus->Subscribe(this, &CHeadshotManiaEventHandler::OnChapterChanged);
    // Until the event first starts, the missions are counted again only when the count may have grown.
    _eventBus->Subscribe<CPlaymodeMissionCompletedSignal>(*this, [this](const auto&) { _missionCountDue = true; });
    _eventBus->Subscribe<CUserSetSignal>(*this, [this](const auto&) { _missionCountDue = true; });
    _eventBus->Subscribe(this, &CHeadshotManiaEventHandler::OnRemoteConfigFetched);
    _eventBus->AddTaskHandler(this, &CHeadshotManiaEventHandler::AddNewHeadshots);
    // Applies the remote values that are available now; later ones arrive through
    // OnRemoteConfigFetched.
    RefreshRemoteConfigValues();
}

CHeadshotManiaFakeEvent& CHeadshotManiaEventHandler::HeadshotMania() const
{
    return _fakeEvents->HeadshotMania();
}

CHeadshotManiaConfig& CHeadshotManiaEventHandler::DataConfig() const
{
    return _fakeEventsConfig->GetOrCreateEvent<CHeadshotManiaConfig>(EFakeEvent::HeadshotMania);
}

// The clock value is divided by 1000 to give whole seconds, the unit of the state times it is
// compared with. The fraction is dropped, so 1999 becomes 1.
std::int64_t CHeadshotManiaEventHandler::Now() const
{
    return _localTime->GetCurrent() / 1000;
}

// The limit itself is not enough: 9 completed missions fail and 10 pass.
bool CHeadshotManiaEventHandler::IsMissionRequirementReached() const
{
    return _playModes->GetCampaign().GetCumulativeCompletedMissions() > 9;
}

void CHeadshotManiaEventHandler::Tick()
{
    Tick(Platform::CScheduler::Current().Frame());
}

void CHeadshotManiaEventHandler::Tick(std::int64_t frame)
{
    // Read before the initialization attempt, so the call that completes it goes straight on to
    // the state step whatever its frame number. Later calls work only on multiples of the refresh
    // rate: frame 80 does, frame 81 returns.
    const bool wasInitialized = _isInitialized;
    if (!TryInitializeEvent())
    {
        return;
    }
    if (wasInitialized && frame % EventRefreshRateInFrames != 0)
    {
        return;
    }
    // One state is handled per working frame. An event that ends in this step is looked at as
    // pending results on the next working frame, not in the same call.
    switch (HeadshotMania().GetEventState())
    {
    // The remote switch is asked again on each working frame, so an event can start later in the
    // session once the switch turns on.
    case EHeadshotManiaEventState::NotInitialized:
        if (_remoteConfig->GetValue(ERemoteConfigKey::HeadshotManiaEvent).BoolValue)
        {
            StartEvent();
            SendRefreshSignal();
        }
        break;
    case EHeadshotManiaEventState::Active:
        ProcessActiveEvent();
        break;
    case EHeadshotManiaEventState::PendingResults:
        ProcessPendingResults();
        break;
    case EHeadshotManiaEventState::InQueue:
        ProcessQueue();
        break;
    }
}

// The new lengths go into the config before the running state is compared with them; the other way
// round, the state would be measured against the old values.
void CHeadshotManiaEventHandler::RefreshRemoteConfigValues()
{
    auto& config = DataConfig();
    config.Leaderboard().SetupAbTest(_remoteConfig->GetValue(ERemoteConfigKey::HeadshotManiaScRewardsPercent).FloatValue,
                                     _remoteConfig->GetValue(ERemoteConfigKey::HeadshotManiaHcRewardsPercent).FloatValue);
    config.SetupAbTest(_remoteConfig->GetValue(ERemoteConfigKey::HeadshotManiaQueueMinutes).IntValue,
                       _remoteConfig->GetValue(ERemoteConfigKey::HeadshotManiaEventDurationMinutes).IntValue,
                       _remoteConfig->GetValue(ERemoteConfigKey::HeadshotManiaSkipButtonsVariant).IntValue);
    RefreshCurrentStateDuration();
}

void CHeadshotManiaEventHandler::RefreshCurrentStateDuration()
{
    CHeadshotManiaFakeEvent& event = HeadshotMania();
    if (!event.IsEventStateInitialized())
    {
        return;
    }
    std::int64_t configured = 0;
    switch (event.GetEventStateRaw())
    {
    case EHeadshotManiaEventState::InQueue:
        configured = CHeadshotManiaConfig::QueueDuration().InSeconds;
        break;
    case EHeadshotManiaEventState::Active:
        configured = CHeadshotManiaConfig::EventDuration().InSeconds;
        break;
    // Pending results has no configured length, because it lasts until the reward is claimed.
    default:
        return;
    }
    // A state is only ever shortened: a longer configured length leaves a running state as it is.
    if (configured < event.CurrentStateTotalDurationInSeconds())
    {
        // The setter is given a length in seconds, although NextStateStartTime is read elsewhere
        // as a moment on the clock. With a running length of 7200 and a configured 3600 the state
        // is cut to 3600; a configured 10800 changes nothing.
        event.SetNextStateStartTime(configured);
    }
}

bool CHeadshotManiaEventHandler::TryInitializeEvent()
{
    if (_isInitialized)
    {
        return true;
    }
    // The exchange clears the flag even when the requirement is not met, so the missions are
    // counted once per change and not on every frame. It has to stand on the left: the count is
    // then skipped while nothing is due. The flag starts as true, which makes the first tick
    // count.
    if (!std::exchange(_missionCountDue, false) || !IsMissionRequirementReached())
    {
        return false;
    }
    CHeadshotManiaFakeEvent& event = HeadshotMania();
    // An event can come back as active with no prizes, and StartEvent, which would normally draw
    // them, is not run for it. The raw state is read because the event is not marked as
    // initialized until below.
    if (event.GetEventStateRaw() == EHeadshotManiaEventState::Active && event.PrizePoolRewards().empty())
    {
        GenerateRewards();
    }
    // Marked first, since RefreshCurrentStateDuration returns early for an uninitialized event.
    // Lengths fetched before this point had no effect on the restored state and are applied here.
    event.SetEventInitialized();
    RefreshCurrentStateDuration();
    _isInitialized = true;
    SendRefreshSignal();
    return true;
}

// Common exit from the queue, and from pending results when there is no queue. With the remote
// switch off, the event falls back to not initialized, where Tick keeps asking the switch until a
// start is allowed.
void CHeadshotManiaEventHandler::ProcessTryStartEvent()
{
    CHeadshotManiaFakeEvent& event = HeadshotMania();
    if (_remoteConfig->GetValue(ERemoteConfigKey::HeadshotManiaEvent).BoolValue)
    {
        StartEvent();
        SendRefreshSignal();
    }
    else if (event.IsEventStateInitialized() && event.GetEventState() != EHeadshotManiaEventState::NotInitialized)
    {
        event.SetEventState(EHeadshotManiaEventState::NotInitialized);
    }
}

// Turns the event active from now and rebuilds its board and prizes. The order matters: the
// personal rewards are reset before their kills multiplier is read, the positions exist before
// points are assigned to them, and sorting comes last because it needs those points.
void CHeadshotManiaEventHandler::StartEvent()
{
    CHeadshotManiaFakeEvent& event = HeadshotMania();
    const std::int64_t now = Now();
    event.SetEventState(EHeadshotManiaEventState::Active);
    event.SetCurrentStateStartTime(now);
    event.SetNextStateStartTime(CHeadshotManiaConfig::EventDuration().InSeconds);
    event.SetEventRewardClaimed(false);
    event.ResetPersonalRewards();
    // The first layout offers its reward dialog once an event; the second layout's flag is left as it is, so that
    // its dialog comes once in a player's life.
    _globalVariables->SetVariable(EGlobalVariable::HeadshotEventVisited, false);
    _globalVariables->SetVariable(EGlobalVariable::HeadshotEvent2LastSeenProgress, 0);
    _globalVariables->SetVariable(EGlobalVariable::HeadshotEventStartAnalyticsSent, false);
    _globalVariables->SetVariable(EGlobalVariable::HeadshotEventEndAnalyticsSent, false);
    event.Leaderboard().GeneratePositions(DataConfig(), event.PersonalRewards().GetKillsMultiplier(), *_avatars);
    GenerateRewards();
    event.Leaderboard().AssignPointsAtStart(DataConfig());
    event.Leaderboard().SortPositions();
}

void CHeadshotManiaEventHandler::ProcessActiveEvent()
{
    CHeadshotManiaFakeEvent& event = HeadshotMania();
    const std::int64_t now = Now();
    // In whole seconds, more than 89 means at least 90. After a refresh at 1000, a step at 1089
    // does nothing and one at 1090 refreshes.
    if (now - _lastLeaderboardRefreshTime > LeaderboardRefreshRateInSeconds - 1)
    {
        // The board is given the time since the event started, not the time since its last
        // refresh.
        event.Leaderboard().RefreshLeaderboard(now - event.CurrentStateStartTime().InSeconds);
        _lastLeaderboardRefreshTime = now;
        SendRefreshSignal();
    }
    // Checked on each working frame, outside the leaderboard interval, so the end does not wait
    // for the next refresh.
    TrySetEventFinished(now);
}

void CHeadshotManiaEventHandler::TrySetEventFinished(std::int64_t now)
{
    CHeadshotManiaFakeEvent& event = HeadshotMania();
    if (now >= event.NextStateStartTime().InSeconds)
    {
        // One more refresh brings the standings up to the end, however recent the last regular one
        // was. If the player returns long after the end, the elapsed time passed here is longer
        // than the event itself.
        event.Leaderboard().RefreshLeaderboard(now - event.CurrentStateStartTime().InSeconds);
        // Sent while the event is still active; the refresh signal below goes out after the change
        // and so carries the pending state.
        _eventBus->Send(CFakeEventEndSignal());
        event.SetEventState(EHeadshotManiaEventState::PendingResults);
        SendRefreshSignal();
    }
}

// There is no time limit here: the event stays in this state until OnRewardsClaimed sets the flag.
// The flag is cleared again by the next StartEvent.
void CHeadshotManiaEventHandler::ProcessPendingResults()
{
    if (!HeadshotMania().IsEventRewardClaimed())
    {
        return;
    }
    // The old event is closed before either branch, because StartEvent may follow at once and must
    // find the raised cycle number, which GenerateRewards uses, and a cleared board.
    FinalizeEvent();
    if (CHeadshotManiaConfig::QueueDuration().InSeconds < 1)
    {
        ProcessTryStartEvent();
    }
    else
    {
        InitiateQueue();
    }
}

void CHeadshotManiaEventHandler::FinalizeEvent()
{
    CHeadshotManiaFakeEvent& event = HeadshotMania();
    event.IncrementCycleNumber();
    event.ResetPersonalRewards();
    event.Leaderboard().Clear();
}

// The random starting place is stored once as the initial position. ProcessQueue works out the
// current place from it each time, so the place does not depend on how many steps have run.
void CHeadshotManiaEventHandler::InitiateQueue()
{
    CHeadshotManiaFakeEvent& event = HeadshotMania();
    const std::int64_t now = Now();
    event.SetEventState(EHeadshotManiaEventState::InQueue);
    event.SetCurrentStateStartTime(now);
    event.SetNextStateStartTime(CHeadshotManiaConfig::QueueDuration().InSeconds);
    event.SetInitialQueuePosition(CHeadshotManiaConfig::QueueInitialPosition().GetRandomValue());
    SendRefreshSignal();
}

void CHeadshotManiaEventHandler::ProcessQueue()
{
    CHeadshotManiaFakeEvent& event = HeadshotMania();
    const std::int64_t now = Now();
    // The end is checked first, so below this point some time is still left and the share cannot
    // be negative.
    if (now >= event.NextStateStartTime().InSeconds)
    {
        ProcessTryStartEvent();
        return;
    }
    const std::int64_t queueSeconds = CHeadshotManiaConfig::QueueDuration().InSeconds;
    // The queue falls in a straight line to 0; a queue of no length is already over.
    const float left =
        queueSeconds <= 0 ? 0.0f : static_cast<float>(event.NextStateStartTime().InSeconds - now) / static_cast<float>(queueSeconds);
    event.SetQueuePosition(CMath::FloorToInt(CMath::Lerp(static_cast<float>(event.InitialQueuePosition()), 0.0f, 1.0f - left)));
}

// Builds a complete new pool from the config's rules and replaces the old one. The cycle index is
// passed to each draw, so the generator can tell one event from the next.
void CHeadshotManiaEventHandler::GenerateRewards()
{
    CHeadshotManiaFakeEvent& event = HeadshotMania();
    const int weaponVariant = _remoteConfig->GetValue(ERemoteConfigKey::HeadshotmaniaWeaponVariant).IntValue;
    std::vector<std::shared_ptr<IValueEntity>> rewards;
    for (const auto& generator : DataConfig().Leaderboard().PrizePoolRewards())
    {
        int offset = 0;
        if (dynamic_cast<const CDynamicRewardGenerator*>(generator.get()))
        {
            // Variant 0 leaves the dynamic rules out of the pool altogether. Higher variants count
            // from 1 while the offset counts from 0: variant 1 gives offset 0 and variant 3 gives
            // offset 2. Constant rules ignore the variant and keep offset 0.
            if (weaponVariant == 0)
            {
                continue;
            }
            offset = weaponVariant - 1;
        }
        rewards.push_back(_rewardsGenerator->GenerateReward(generator, event.CycleIndex(), offset));
    }
    event.SetPrizePoolRewards(std::move(rewards));
}

// The signal carries the state as it is at this moment, so callers must change the state before
// calling. This class also listens to it, in OnRefresh.
void CHeadshotManiaEventHandler::SendRefreshSignal()
{
    _eventBus->Send(CFakeEventRefreshSignal(HeadshotMania().GetEventState()));
}

// Returns the first match in pool order. A tag prize need not be a weapon, so its id is also
// looked up, and the search goes on when the lookup finds nothing. Null is a normal result, for
// example while the pool is empty.
const CWeaponConfig* CHeadshotManiaEventHandler::TryGetRewardWeaponConfig() const
{
    for (const auto& prize : HeadshotMania().PrizePoolRewards())
    {
        if (dynamic_cast<const CTagValueEntity*>(prize.get()))
        {
            if (const CWeaponConfig* weapon = _weaponsConfig->TryGetWeaponConfig(prize->Id()))
            {
                return weapon;
            }
        }
    }
    return nullptr;
}

// Works from the config's rules and not from the drawn pool, so it answers before an event has
// started and does not depend on the weapon variant. A weapon named by several rules appears
// several times.
std::vector<const CWeaponConfig*> CHeadshotManiaEventHandler::GetAllPossibleRewardWeaponsConfig() const
{
    std::vector<const CWeaponConfig*> weapons;
    const auto addIfWeapon = [this, &weapons](const std::shared_ptr<IValueEntity>& reward)
    {
        if (dynamic_cast<const CTagValueEntity*>(reward.get()))
        {
            if (const CWeaponConfig* weapon = _weaponsConfig->TryGetWeaponConfig(reward->Id()))
            {
                weapons.push_back(weapon);
            }
        }
    };
    for (const auto& generator : DataConfig().Leaderboard().PrizePoolRewards())
    {
        if (const auto* constant = dynamic_cast<const CConstantRewardGenerator*>(generator.get()))
        {
            addIfWeapon(constant->Reward());
        }
        else if (const auto* dynamic = dynamic_cast<const CDynamicRewardGenerator*>(generator.get()))
        {
            for (const auto& reward : dynamic->PossibleRewards())
            {
                addIfWeapon(reward);
            }
        }
        else
        {
            throw std::out_of_range("rewardGenerator: the prize pool holds a rule of another kind");
        }
    }
    return weapons;
}

// Only records the claim; the move out of pending results happens on a later working frame, in
// ProcessPendingResults.
void CHeadshotManiaEventHandler::OnRewardsClaimed(const CFakeEventRewardsClaimedSignal&)
{
    HeadshotMania().SetEventRewardClaimed(true);
}

void CHeadshotManiaEventHandler::OnQueueFinish(const CHeadshotEventQueueFinishSignal&)
{
    CHeadshotManiaFakeEvent& event = HeadshotMania();
    // Ends the queue early without looking at the time left. A repeated signal finds the event out
    // of the queue and is only logged, so it cannot restart a running event.
    if (event.IsEventStateInitialized() && event.GetEventState() == EHeadshotManiaEventState::InQueue)
    {
        ProcessTryStartEvent();
        return;
    }
    Platform::LogError("Darezire Rozed: Event is not in queue state.");
}

void CHeadshotManiaEventHandler::OnRefresh(const CFakeEventRefreshSignal& signal)
{
    if (signal.ActiveState == EHeadshotManiaEventState::InQueue)
    {
        _globalVariables->SetVariable(EGlobalVariable::HeadshotEvent2PlayerPosition,
                                      static_cast<int>(HeadshotMania().Leaderboard().Positions().size()));
    }
}

void CHeadshotManiaEventHandler::OnChapterChanged(const CPlaymodeChapterChangedSignal&)
{
    // Has an effect only until the first initialization, after which the flag is no longer read.
    _missionCountDue = true;
    if (HeadshotMania().IsEventActive())
    {
        // A running event gets its prizes drawn again at once, while its board, times and cycle
        // number stay as they are.
        GenerateRewards();
    }
}

void CHeadshotManiaEventHandler::OnRemoteConfigFetched(const CRemoteConfigFetchedSignal&)
{
    RefreshRemoteConfigValues();
}

void CHeadshotManiaEventHandler::AddNewHeadshots(const CAddHeadshotManiaHeadshotCountRequest& request)
{
    CHeadshotManiaLeaderboard& leaderboard = HeadshotMania().Leaderboard();
    // Without a player's row there is nothing to count on, so the request is dropped and no signal
    // is sent. The event's state itself is not checked.
    if (!leaderboard.PlayerPosition())
    {
        return;
    }
    // The returned count and the player's count read afterwards travel together, so listeners
    // receive both ends of the change.
    const int before = leaderboard.AddNewHeadshots(request.Count);
    _eventBus->Send(CHeadshotEventPlayerKillsChangedSignal(before, leaderboard.PlayerPosition()->HeadshotCount()));
}

} // namespace Morvik
