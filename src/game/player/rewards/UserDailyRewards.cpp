/*
 * Runs the daily-reward calendar: it builds the entries from the configuration, restores the
 * claims, and records new ones. Inject must come first, since the other methods use the services
 * it stores; Setup then supplies the player and the saved claim. Two pieces of state work
 * together: a mark on each entry says which rewards are taken, and the last claimed server day
 * limits claims to one a day. Soft-currency rewards are recalculated when the player is set and
 * when the chapter changes.
 */
#include "game/player/rewards/UserDailyRewards.h"

#include "platform/core/Log.h"
#include "platform/core/text/Format.h"
#include "engine/events/EventBus.h"
#include "engine/time/UnixTime.h"
#include "data/values/TagValueEntity.h"
#include "game/clock/ServerTime.h"
#include "game/config/remote/RemoteConfig.h"
#include "game/messages/economy/ProgressionSignals.h"
#include "game/player/IConnectionStatusProvider.h"
#include "game/player/User.h"
#include "game/player/campaign/Campaign.h"
#include "game/player/campaign/UserPlayModes.h"
#include "game/player/globals/UserGlobalVariables.h"
#include "game/player/inflation/SoftCurrencyInflationHandler.h"

#include <algorithm>
#include <stdexcept>

namespace Morvik
{

using namespace ServerData;

namespace DailyRewardsDetail
{

/// More completed missions than this open the calendar.
constexpr int MissionsBeforeUnlock = 14;

} // namespace DailyRewardsDetail

void CUserDailyRewards::Inject(CSoftCurrencyInflationHandler& inflation, IConnectionStatusProvider& connectionStatus,
                               const CDailyRewardsConfigBase& config, CUserPlayModes& playModes, IRemoteConfig& remoteConfig,
                               IServerTime& serverTime, OrvaneEngine::IEventBus& eventBus)
{
    _inflation = &inflation;
    _connectionStatus = &connectionStatus;
    _config = &config;
    _playModes = &playModes;
    _remoteConfig = &remoteConfig;
    _serverTime = &serverTime;
    _eventBus = &eventBus;
}

void CUserDailyRewards::Construct()
{
    // Construct may run more than once, because Setup calls it too. A built calendar is left
    // alone, which avoids duplicate entries and a second subscription; an empty table leaves it
    // unbuilt, so a later call can try again.
    if (!_dailyRewards.empty() || _config->DailyRewards().empty())
    {
        return;
    }
    for (const auto& entry : _config->DailyRewards())
    {
        _dailyRewards.push_back(std::make_shared<CUserDailyReward>(entry.Day, RewardOf(entry.Day)));
    }
    _eventBus->Subscribe(this, &CUserDailyRewards::OnChapterChanged);
}

void CUserDailyRewards::Setup(CUser& user, const IDailyRewardsData* data)
{
    // Makes sure the entries exist before they are refreshed and marked, whether or not Construct
    // has already run.
    Construct();
    _user = &user;
    // The amounts were worked out before the player (and its new-game-plus cycle) was known.
    RefreshSoftCurrencyRewards();
    // Without data the marks and the last claimed day stay as they are, so FirstSetup relies on a
    // freshly built calendar.
    if (!data)
    {
        return;
    }
    _lastClaimedDay = data->ClaimedDay();
    // Every mark follows the data: a server's copy that replaces the player must not inherit its claimed days.
    int claimedUpTo = static_cast<int>(data->ClaimedDayId());
    // Uses the last entry as the upper bound, so the entries must be in ascending day order. If
    // that bound is 7, a stored 9 becomes 7 and a stored -1 becomes 0; an empty calendar has bound
    // 0.
    const int lastDay = _dailyRewards.empty() ? 0 : static_cast<int>(_dailyRewards.back()->Day());
    if (claimedUpTo > lastDay || claimedUpTo < 0)
    {
        // Nothing the calendar holds: every day up to its last stays claimed rather than being offered again.
        Platform::LogWarning("Daily rewards: claimed day {} lies outside the calendar of {} days; taken as {}", claimedUpTo, lastDay,
                             claimedUpTo < 0 ? 0 : lastDay);
        claimedUpTo = claimedUpTo < 0 ? 0 : lastDay;
    }
    for (const auto& reward : _dailyRewards)
    {
        // Sets the mark both ways: a stored id of 3 marks entries with ids up to 3 and clears
        // those above it.
        reward->SetClaimed(static_cast<int>(reward->Day()) <= claimedUpTo);
    }
}

void CUserDailyRewards::FirstSetup(CUser& user)
{
    Setup(user, nullptr);
}

EDailyRewardId CUserDailyRewards::LastClaimedDayId() const
{
    // The scan does not stop at a gap: the last marked entry in calendar order wins.
    EDailyRewardId last = EDailyRewardId::None;
    for (const auto& reward : _dailyRewards)
    {
        if (reward->IsClaimed())
        {
            last = reward->Day();
        }
    }
    return last;
}

bool CUserDailyRewards::IsActive() const
{
    // The mission test is strict, so 14 completed missions are not enough and 15 are.
    return _remoteConfig->GetValue(ERemoteConfigKey::DailyRewards).BoolValue &&
           _playModes->GetCampaign().GetCumulativeCompletedMissions() > DailyRewardsDetail::MissionsBeforeUnlock &&
           LastClaimedDayId() != EDailyRewardId::Day7;
}

bool CUserDailyRewards::IsAvailable() const
{
    return _connectionStatus->ServerConnectionEstablished();
}

bool CUserDailyRewards::HasUnclaimedReward() const
{
    return IsActive() && IsAvailable() && !IsTodayClaimed();
}

std::int64_t CUserDailyRewards::Today() const
{
    return OrvaneEngine::CUnixTime::GetDay(_serverTime->GetTimestampInMs(), 0);
}

bool CUserDailyRewards::IsTodayClaimed() const
{
    // Using >= rather than equality means a recorded day ahead of the server clock also counts as
    // claimed.
    return _lastClaimedDay >= Today();
}

bool CUserDailyRewards::IsAllRewardsClaimed() const
{
    // An empty calendar also gives true.
    return std::ranges::all_of(_dailyRewards, [](const auto& reward) { return reward->IsClaimed(); });
}

std::shared_ptr<CUserDailyReward> CUserDailyRewards::GetNextUnclaimedReward() const
{
    const auto found = std::ranges::find_if(_dailyRewards, [](const auto& reward) { return !reward->IsClaimed(); });
    return found != _dailyRewards.end() ? *found : nullptr;
}

const std::shared_ptr<CUserDailyReward>& CUserDailyRewards::GetReward(EDailyRewardId day) const
{
    const auto found = std::ranges::find_if(_dailyRewards, [day](const auto& reward) { return reward->Day() == day; });
    if (found == _dailyRewards.end())
    {
        throw std::out_of_range(Platform::Format("The daily-rewards calendar has no day {0}", Platform::EnumName(day)));
    }
    return *found;
}

void CUserDailyRewards::ClaimReward(EDailyRewardId day)
{
    // Before the server's clock is known, today would be a day far in the future and block every later claim.
    if (!_serverTime->IsInitialized())
    {
        Platform::LogError("Cannot claim daily reward before the server's time is known.");
        return;
    }
    const std::int64_t today = Today();
    if (_lastClaimedDay >= today)
    {
        Platform::LogError("Cannot claim daily reward, already claimed for today.");
        return;
    }
    // The lookup comes before any change: if it throws for an unknown day, today's claim is not
    // used up.
    const auto& reward = GetReward(day);
    _lastClaimedDay = today;
    reward->SetClaimed();
}

void CUserDailyRewards::SetWeaponRewardAsSeen()
{
    for (const auto& reward : _dailyRewards)
    {
        // Only the unbroken run of claimed days from the start is examined, so a weapon reward
        // still ahead does not set the flag.
        if (!reward->IsClaimed())
        {
            return;
        }
        if (dynamic_cast<const CTagValueEntity*>(reward->Reward().get()))
        {
            _user->GlobalVariables().SetVariable(EGlobalVariable::SeenClaimedDailyWeaponReward, true);
        }
    }
}

bool CUserDailyRewards::CanShowClaimedDailyWeaponRewardMarker() const
{
    // The user is null until Setup has run, so it is tested before anything else.
    if (!_user || !IsActive() || !IsAvailable())
    {
        return false;
    }
    for (const auto& reward : _dailyRewards)
    {
        if (!reward->IsClaimed())
        {
            return false;
        }
        if (dynamic_cast<const CTagValueEntity*>(reward->Reward().get()))
        {
            // The first tag reward within the claimed run decides the answer; later ones are not
            // looked at.
            return !_user->GlobalVariables().GetOrCreate(EGlobalVariable::SeenClaimedDailyWeaponReward).BoolValue();
        }
    }
    return false;
}

void CUserDailyRewards::OnChapterChanged(const CPlaymodeChapterChangedSignal& signal)
{
    // The stored chapter starts as Chapter1, so an opening signal for that chapter causes no
    // refresh.
    if (signal.ChapterId == _currentChapterId)
    {
        return;
    }
    RefreshSoftCurrencyRewards();
    // Stored after the refresh, so if the refresh throws, the next signal for this chapter tries
    // again.
    _currentChapterId = signal.ChapterId;
}

std::shared_ptr<IValueEntity> CUserDailyRewards::RewardOf(EDailyRewardId day) const
{
    // This constant is passed in place of the signal's chapter id, so the amount depends on the
    // inflation handler's state at the time of the call.
    constexpr int chapter = CSoftCurrencyInflationHandler::CurrentChapter;
    return _config->GetDailyReward(day, chapter, _inflation->GetChapterMultiplayer(chapter));
}

void CUserDailyRewards::RefreshSoftCurrencyRewards()
{
    for (const auto& reward : _dailyRewards)
    {
        if (reward->Reward() && reward->Reward()->Id() == EValueEntity::SoftCurrency)
        {
            // Replaces the whole entity and leaves the claimed mark alone. A reward pointer copied
            // earlier keeps the old amount, so read it again after a chapter change.
            reward->SetReward(RewardOf(reward->Day()));
        }
    }
}

} // namespace Morvik
