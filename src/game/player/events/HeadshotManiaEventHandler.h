#pragma once

#include "platform/core/lifetime/Lifetime.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"

#include <cstdint>
#include <vector>

namespace OrvaneEngine
{
class IEventBus;
}

namespace ServerData
{
class CFakeEventsConfigBase;
class CHeadshotManiaConfig;
class CWeaponConfig;
class CWeaponsConfigBase;
} // namespace ServerData

namespace Morvik
{

class CHeadshotManiaFakeEvent;
class COpponentAvatarGenerator;
class CUserFakeEvents;
class CUserGlobalVariables;
class CUserPlayModes;
class CUserRewardsGenerator;
class ILocalTime;
class IRemoteConfig;
struct CAddHeadshotManiaHeadshotCountRequest;
struct CFakeEventRefreshSignal;
struct CFakeEventRewardsClaimedSignal;
struct CHeadshotEventQueueFinishSignal;
struct CPlaymodeChapterChangedSignal;
struct CRemoteConfigFetchedSignal;

/// Runs the headshot event's schedule on the device clock: it starts once the player has played enough of the
/// campaign, lets the bots climb while it runs, ends, waits for the prize to be claimed, and queues the player for
/// the next one.
class CHeadshotManiaEventHandler final : public Platform::CLifetimeOwner,
                                         public OrvaneEngine::OrvaneFramework::IInitializable,
                                         public OrvaneEngine::OrvaneFramework::ITickable
{
public:
    static constexpr int EventRefreshRateInFrames = 40;
    static constexpr std::int64_t LeaderboardRefreshRateInSeconds = 90;

    void Inject(COpponentAvatarGenerator& avatars, CUserRewardsGenerator& rewardsGenerator, CUserGlobalVariables& globalVariables,
                ServerData::CFakeEventsConfigBase& fakeEventsConfig, const ServerData::CWeaponsConfigBase& weaponsConfig,
                CUserFakeEvents& fakeEvents, IRemoteConfig& remoteConfig, ILocalTime& localTime, OrvaneEngine::IEventBus& eventBus,
                CUserPlayModes& playModes);

    void Initialize() override;
    void Tick() override;
    /// One working step for a frame number: the framework's tick passes the engine's frame.
    void Tick(std::int64_t frame);

    CHeadshotManiaFakeEvent& HeadshotMania() const;
    ServerData::CHeadshotManiaConfig& DataConfig() const;
    /// More than nine campaign missions are done.
    bool IsMissionRequirementReached() const;
    /// The rifle of the prize pool, if it holds one.
    const ServerData::CWeaponConfig* TryGetRewardWeaponConfig() const;
    /// Every rifle the pool's rules could give. Throws std::out_of_range for a rule of another kind.
    std::vector<const ServerData::CWeaponConfig*> GetAllPossibleRewardWeaponsConfig() const;

private:
    std::int64_t Now() const;
    void RefreshRemoteConfigValues();
    void RefreshCurrentStateDuration();
    bool TryInitializeEvent();
    void ProcessTryStartEvent();
    void StartEvent();
    void ProcessActiveEvent();
    void TrySetEventFinished(std::int64_t now);
    void ProcessPendingResults();
    void ProcessQueue();
    void InitiateQueue();
    void FinalizeEvent();
    void GenerateRewards();
    void SendRefreshSignal();

    void OnRewardsClaimed(const CFakeEventRewardsClaimedSignal& signal);
    void OnQueueFinish(const CHeadshotEventQueueFinishSignal& signal);
    void OnRefresh(const CFakeEventRefreshSignal& signal);
    void OnChapterChanged(const CPlaymodeChapterChangedSignal& signal);
    void OnRemoteConfigFetched(const CRemoteConfigFetchedSignal& signal);
    void AddNewHeadshots(const CAddHeadshotManiaHeadshotCountRequest& request);

    Platform::CServiceRef<COpponentAvatarGenerator> _avatars;
    Platform::CServiceRef<CUserRewardsGenerator> _rewardsGenerator;
    Platform::CServiceRef<CUserGlobalVariables> _globalVariables;
    Platform::CServiceRef<ServerData::CFakeEventsConfigBase> _fakeEventsConfig;
    Platform::CServiceRef<const ServerData::CWeaponsConfigBase> _weaponsConfig;
    Platform::CServiceRef<CUserFakeEvents> _fakeEvents;
    Platform::CServiceRef<IRemoteConfig> _remoteConfig;
    Platform::CServiceRef<ILocalTime> _localTime;
    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;
    Platform::CServiceRef<CUserPlayModes> _playModes;
    bool _isInitialized = false;
    /// A mission was completed, the chapter changed or the player was set since the missions were last counted.
    bool _missionCountDue = true;
    /// Kept across events, so a new event's first working frame grows the board at once when the last growth is
    /// long past.
    std::int64_t _lastLeaderboardRefreshTime = 0;
};

} // namespace Morvik
