#pragma once

#include "platform/core/lifetime/Lifetime.h"
#include "engine/events/EventBusSignal.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "data/records/features/AdsWatcherDataDto.h"

#include <cstdint>

namespace OrvaneEngine
{
class IEventBus;
}

namespace Tessaro
{
struct CAdSucceededSignal;
}

namespace Morvik
{

class IConnectionStatusProvider;
struct CServerConnectResponseSignal;
struct CServerTimeMidnightSignal;

/// Sent after each ad the watcher counts; the count reaches the save file with its next write.
struct CUserAdsWatcherDataChangedSignal final : OrvaneEngine::IEventBusSignal
{
};

/// Counts the rewarded ads the player watched during the current server day.
class CUserAdsWatcher final : public Platform::CLifetimeOwner,
                              public OrvaneEngine::OrvaneFramework::IInitializable,
                              public ServerData::IAdsWatcherData
{
public:
    /// Players who have finished fewer missions than this are still learning the game, and their ads do not count.
    static constexpr int CompletedMissionsToCount = 8;

    CUserAdsWatcher(OrvaneEngine::IEventBus& eventBus, IConnectionStatusProvider& connectionStatus)
        : _eventBus(eventBus), _connectionStatus(connectionStatus)
    {
    }

    void Initialize() override;
    /// Takes the stored day and count; without data nothing changes.
    void Setup(const ServerData::IAdsWatcherData* data);
    /// Starts the count anew when the server's day has moved past the stored one.
    void TryResetProgress(std::int64_t storedTarget);
    /// The server clock's next day-refresh time, in ms.
    std::int64_t GetCurrentMidnight() const;

    std::int64_t TargetMidnightToResetProgress() const override { return _targetMidnightToResetProgress; }
    int CountWatchedAds() const override { return _countAdsWatchedToday; }
    /// Ads watched since the last server midnight.
    int CountAdsWatchedToday() const { return _countAdsWatchedToday; }
    void SetCountAdsWatchedToday(int count) { _countAdsWatchedToday = count; }

private:
    void OnAdSucceeded(const Tessaro::CAdSucceededSignal& signal);
    void OnServerConnectResponse(const CServerConnectResponseSignal& signal);
    void OnServerTimeMidnight(const CServerTimeMidnightSignal& signal);

    OrvaneEngine::IEventBus& _eventBus;
    IConnectionStatusProvider& _connectionStatus;
    std::int64_t _targetMidnightToResetProgress = 0;
    int _countAdsWatchedToday = 0;
};

} // namespace Morvik
