/*
 * Reports the course of the headshot event: its start, first menu visit, reached and claimed
 * tiers, claimed rewards and end. Start and end are each guarded by a global variable that is set
 * after sending, so they are not repeated while it stays set. Reached tiers are tracked by a
 * counter in memory instead, taken from the event's progress at Initialize. The send methods share
 * one parameter set, which each of them clears before filling.
 */
#include "game/analytics/reporters/HeadshotEventAnalytics.h"

#include "platform/core/text/EnumNames.h"
#include "engine/events/EventBus.h"
#include "engine/menus/MenuSignals.h"
#include "data/values/ConsumableValueEntity.h"
#include "data/values/EGlobalVariable.h"
#include "game/messages/economy/ProgressionSignals.h"
#include "game/messages/ui/MenuSignals.h"
#include "game/player/events/HeadshotManiaEventHandler.h"
#include "game/player/events/HeadshotManiaFakeEvent.h"
#include "game/player/events/HeadshotManiaLeaderboard.h"
#include "game/player/events/HeadshotManiaPersonalRewards.h"
#include "game/player/globals/UserGlobalVariables.h"

namespace Morvik
{

using ServerData::EGlobalVariable;

void CHeadshotEventAnalytics::Initialize()
{
    // Tiers reached before this start become the baseline and are not reported as newly available.
    // It has to be read before kill signals are handled, or the loop there would start from the
    // wrong tier.
    _lastReachedLoggedTier = _eventHandler.HeadshotMania().PersonalRewards().LastReachedTier();
    _eventBus.Subscribe(this, &CHeadshotEventAnalytics::OnPersonalRewardClaimed);
    _eventBus.Subscribe(this, &CHeadshotEventAnalytics::OnPlayerKillsChanged);
    _eventBus.Subscribe(this, &CHeadshotEventAnalytics::OnRewardsClaimed);
    _eventBus.Subscribe(this, &CHeadshotEventAnalytics::OnEventRefresh);
    _eventBus.Subscribe(this, &CHeadshotEventAnalytics::OnMenuOpenEnd);
    _eventBus.Subscribe(this, &CHeadshotEventAnalytics::OnEventEnd);
    // An event that ended while the game was closed is reported at the next start.
    if (_eventHandler.HeadshotMania().GetEventState() == EHeadshotManiaEventState::InQueue)
    {
        // The variable checked inside TrySendEnd prevents a second report if the end was already
        // sent in an earlier session or the end signal follows.
        TrySendEnd();
    }
}

void CHeadshotEventAnalytics::OnPersonalRewardClaimed(const CHeadshotEventPersonalRewardClaimedSignal& signal)
{
    SendTier("HeadshotEventPersonalRewardClaim", signal.Tier, signal.Reward.get());
}

void CHeadshotEventAnalytics::OnPlayerKillsChanged(const CHeadshotEventPlayerKillsChangedSignal&)
{
    auto& rewards = _eventHandler.HeadshotMania().PersonalRewards();
    // The reached tier has to be brought up to date before it is read, as one change in kills can
    // pass several tiers.
    rewards.UpdateReachedTier();
    const int reached = rewards.LastReachedTier();
    // The reached value is an exclusive upper bound: with 2 logged and 4 reached, tiers 2 and 3
    // are sent. If the reached value is equal or lower, nothing is sent, but the counter still
    // follows it down, so tiers climbed again afterwards are reported again.
    for (int tier = _lastReachedLoggedTier; tier < reached; ++tier)
    {
        SendTier("HeadshotEventPersonalRewardAvailable", tier, rewards.GetRewardForTier(tier, true).get());
    }
    _lastReachedLoggedTier = reached;
}

void CHeadshotEventAnalytics::OnRewardsClaimed(const CFakeEventRewardsClaimedSignal&)
{
    SendWithTimestamp("HeadshotEventRewardClaimed");
}

void CHeadshotEventAnalytics::OnEventRefresh(const CFakeEventRefreshSignal& signal)
{
    // Refresh signals can come repeatedly during an active event; the variable lets only the first
    // one through until it is cleared.
    if (signal.ActiveState == EHeadshotManiaEventState::Active && !IsSet(EGlobalVariable::HeadshotEventStartAnalyticsSent))
    {
        SendWithTimestamp("HeadshotEventStart");
        _globalVariables.SetVariable(EGlobalVariable::HeadshotEventStartAnalyticsSent, true);
    }
}

void CHeadshotEventAnalytics::OnMenuOpenEnd(const OrvaneEngine::CMenuOpenEndSignal& signal)
{
    // The event's menus mark the visit themselves; this only reports the first one.
    if (signal.MenuId == static_cast<std::int32_t>(EMenuId::HeadshotEventMenu) && !IsSet(EGlobalVariable::HeadshotEventVisited))
    {
        SendWithTimestamp("HeadshotEventFirstMenuOpen");
    }
}

void CHeadshotEventAnalytics::OnEventEnd(const CFakeEventEndSignal&)
{
    TrySendEnd();
}

// Reached both from Initialize and from the end signal, so the check for an earlier report sits
// here and not in the callers.
void CHeadshotEventAnalytics::TrySendEnd()
{
    if (IsSet(EGlobalVariable::HeadshotEventEndAnalyticsSent))
    {
        return;
    }
    const auto& event = _eventHandler.HeadshotMania();
    const auto& player = event.Leaderboard().PlayerPosition();
    _parameters.Clear();
    _parameters.Insert("GenerationTimestamp", event.CurrentStateStartTime().InSeconds);
    // A player without a leaderboard entry is reported with placement 0 and 0 headshots, so both
    // keys are present in each end event.
    _parameters.Insert("Placement", std::int64_t{player ? player->Position() : 0});
    _parameters.Insert("Headshots", std::int64_t{player ? player->HeadshotCount() : 0});
    _analytics.SendData("HeadshotEventEnd", _parameters);
    _globalVariables.SetVariable(EGlobalVariable::HeadshotEventEndAnalyticsSent, true);
}

void CHeadshotEventAnalytics::SendWithTimestamp(std::string_view eventName)
{
    _parameters.Clear();
    _parameters.Insert("GenerationTimestamp", _eventHandler.HeadshotMania().CurrentStateStartTime().InSeconds);
    _analytics.SendData(eventName, _parameters);
}

// The reward may be null or of a type without a count; the cast then gives null and the event
// carries the tier alone.
void CHeadshotEventAnalytics::SendTier(std::string_view eventName, int tier, const ServerData::IValueEntity* reward)
{
    _parameters.Clear();
    _parameters.Insert("Tier", std::int64_t{tier});
    if (const auto* counted = dynamic_cast<const ServerData::CConsumableValueEntity*>(reward))
    {
        _parameters.Insert("RewardName", Platform::EnumName(counted->Id()));
        _parameters.Insert("RewardValue", std::int64_t{counted->Count()});
    }
    _analytics.SendData(eventName, _parameters);
}

// A variable that was never stored counts as false. The lookup has to stay first: value is still
// null when it fails, and the short circuit keeps it from being dereferenced.
bool CHeadshotEventAnalytics::IsSet(EGlobalVariable variable) const
{
    const CGlobalVariable* value = nullptr;
    return _globalVariables.TryGetValue(variable, value) && value->BoolValue();
}

} // namespace Morvik
