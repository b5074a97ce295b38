#pragma once

#include "platform/core/lifetime/ServiceRef.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "data/campaign/CampaignIds.h"
#include "data/features/dailyrewards/DailyRewardsConfigBase.h"
#include "game/player/rewards/SavedDailyRewardsData.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace OrvaneEngine
{
class IEventBus;
}

namespace Morvik
{

class IConnectionStatusProvider;
class CSoftCurrencyInflationHandler;
class CUser;
class CUserPlayModes;
class IRemoteConfig;
class IServerTime;
struct CPlaymodeChapterChangedSignal;

/// One day of the daily-reward calendar.
class CUserDailyReward final
{
public:
    CUserDailyReward(ServerData::EDailyRewardId day, std::shared_ptr<ServerData::IValueEntity> reward)
        : _day(day), _reward(std::move(reward))
    {
    }

    ServerData::EDailyRewardId Day() const { return _day; }
    bool IsClaimed() const { return _isClaimed; }
    void SetClaimed(bool claimed = true) { _isClaimed = claimed; }
    const std::shared_ptr<ServerData::IValueEntity>& Reward() const { return _reward; }
    void SetReward(std::shared_ptr<ServerData::IValueEntity> reward) { _reward = std::move(reward); }

private:
    ServerData::EDailyRewardId _day;
    bool _isClaimed = false;
    std::shared_ptr<ServerData::IValueEntity> _reward;
};

/// The seven-day calendar of daily rewards: one claim per server day, always the next day not claimed; missed days
/// do not reset it, and it ends for good once the last day is claimed. The menu claims through it, then grants the
/// reward and announces the claim; the calendar itself grants nothing.
class CUserDailyRewards final : public Platform::CLifetimeOwner, public OrvaneEngine::OrvaneFramework::IConstructable
{
public:
    using CDailyRewards = std::vector<std::shared_ptr<CUserDailyReward>>;

    void Inject(CSoftCurrencyInflationHandler& inflation, IConnectionStatusProvider& connectionStatus,
                const ServerData::CDailyRewardsConfigBase& config, CUserPlayModes& playModes, IRemoteConfig& remoteConfig,
                IServerTime& serverTime, OrvaneEngine::IEventBus& eventBus);
    /// Builds one entry per day of the table and follows the chapter for the soft currency's inflation.
    void Construct() override;

    /// Takes the claims of the stored data; a day once marked claimed is never unmarked here.
    void Setup(CUser& user, const ServerData::IDailyRewardsData* data);
    /// A new player: nothing claimed.
    void FirstSetup(CUser& user);

    const ServerData::CDailyRewardsConfigBase& Config() const { return *_config; }
    const CDailyRewards& DailyRewards() const { return _dailyRewards; }
    /// The server day of the last claim; 0 before the first.
    std::int64_t LastClaimedDay() const { return _lastClaimedDay; }
    /// The last claimed day of the calendar; None before the first claim.
    ServerData::EDailyRewardId LastClaimedDayId() const;

    /// Switched on remotely, past 14 missions, and not finished.
    bool IsActive() const;
    /// Claims need the server.
    bool IsAvailable() const;
    bool HasUnclaimedReward() const;
    bool IsTodayClaimed() const;
    bool IsAllRewardsClaimed() const;
    /// The first day not claimed, or null.
    std::shared_ptr<CUserDailyReward> GetNextUnclaimedReward() const;
    /// Throws std::out_of_range for a day the calendar lacks.
    const std::shared_ptr<CUserDailyReward>& GetReward(ServerData::EDailyRewardId day) const;
    /// Records today's claim of that day; a second claim on one server day is refused with an error in the log.
    void ClaimReward(ServerData::EDailyRewardId day);
    /// The server day of now: whole days since the epoch on the server clock, changing at 00:00 UTC.
    std::int64_t Today() const;

    void SetWeaponRewardAsSeen();
    /// A rifle claimed from the calendar waits to be seen in the armory.
    bool CanShowClaimedDailyWeaponRewardMarker() const;

private:
    void OnChapterChanged(const CPlaymodeChapterChangedSignal& signal);
    std::shared_ptr<ServerData::IValueEntity> RewardOf(ServerData::EDailyRewardId day) const;
    /// Soft-currency amounts follow the inflation as it stands now; the other rewards stay.
    void RefreshSoftCurrencyRewards();

    Platform::CServiceRef<CSoftCurrencyInflationHandler> _inflation;
    Platform::CServiceRef<IConnectionStatusProvider> _connectionStatus;
    Platform::CServiceRef<const ServerData::CDailyRewardsConfigBase> _config;
    Platform::CServiceRef<CUserPlayModes> _playModes;
    Platform::CServiceRef<IRemoteConfig> _remoteConfig;
    Platform::CServiceRef<IServerTime> _serverTime;
    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;
    Platform::CServiceRef<CUser> _user;
    CDailyRewards _dailyRewards;
    std::int64_t _lastClaimedDay = 0;
    ServerData::EChapterId _currentChapterId = ServerData::EChapterId::Chapter1;
};

} // namespace Morvik
