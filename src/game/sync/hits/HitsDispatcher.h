#pragma once

#include "platform/core/lifetime/Lifetime.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "engine/services/Crashlytics.h"
#include "data/net/RequestPacket.h"
#include "game/sync/hits/HitDispatcher.h"
#include "game/sync/hits/HitRecord.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <limits>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace OrvaneEngine
{
class IApplicationVersionProvider;
class IEventBus;
} // namespace OrvaneEngine

namespace Tessaro
{
class IAuthService;
}

namespace Morvik
{

class CRemoteSavingEligibilityProvider;
class CServerClient;
class CServerErrorHandler;
class ICommunicationTokenProvider;
struct CApplicationPauseSignal;

using CHitRecords = std::vector<std::shared_ptr<const CHitRecord>>;

/// The records waiting to leave, first in first out; any thread adds, the dispatcher takes them out in groups.
class CHitsQueue final
{
public:
    void Enqueue(std::shared_ptr<const CHitRecord> record);
    bool IsEmpty() const;
    /// Empties the queue and yields what it held.
    CHitRecords Clear();
    /// Takes out every record but those the predicate keeps, which stay in their order; yields what it took.
    CHitRecords ClearAllBut(const std::function<bool(const CHitRecord&)>& keep);
    /// Every record up to the next one that travels alone, or that one by itself; empty when nothing waits.
    CHitRecords GetNextRecordsGroupOrDefault();

private:
    mutable std::mutex _lock;
    std::deque<std::shared_ptr<const CHitRecord>> _records;
};

/// The records that travel in one packet, with the packet's header.
class CHitRecordsGroup final
{
public:
    CHitRecordsGroup(ServerData::CHitInfoHeader header, bool suppressAutomaticErrorHandling, bool throwOnServerUnreachable,
                     CHitRecords records)
        : Header(std::move(header)),
          SuppressAutomaticErrorHandling(suppressAutomaticErrorHandling),
          ThrowOnServerUnreachable(throwOnServerUnreachable),
          Records(std::move(records))
    {
    }

    /// Calls every record's OnFail that is set, in order. Main thread only.
    void FailAll(EErrorCode code) const;
    /// Stamps every session request with the token and the server clock of now.
    void TrySetCommunicationTokenForAll() const;
    ServerData::CRequestPacket GetPackedData() const;

    const ServerData::CHitInfoHeader Header;
    const bool SuppressAutomaticErrorHandling;
    const bool ThrowOnServerUnreachable;
    const CHitRecords Records;
};

/// The one outgoing queue of the server client, and the only place that starts sends. A thread of its own takes the
/// records out in groups, one group in flight at a time, at least 10 s apart unless a record asks to leave at once,
/// and puts a refresh of the session in front when it is about to expire. It reads the main thread's state only
/// through the snapshot that the frame update takes. Its spacing runs on the game's unscaled clock, as that snapshot
/// carries it; the server's session on the device clock, which the server's clock follows.
class CHitsDispatcher final : public Platform::CLifetimeOwner,
                              public IHitDispatcher,
                              public OrvaneEngine::OrvaneFramework::IConstructable,
                              public OrvaneEngine::OrvaneFramework::ITickable
{
public:
    static constexpr std::int32_t DurationBetweenHitsInSecs = 10;
    static constexpr std::int64_t SessionLengthInMinutes = 20;
    /// How long the game waits after the server refused its version.
    static constexpr std::int64_t BadVersionPauseInMs = 60LL * 60 * 1000;

    CHitsDispatcher(CRemoteSavingEligibilityProvider& remoteSavingEligibilityProvider,
                    ICommunicationTokenProvider& communicationTokenProvider,
                    OrvaneEngine::IApplicationVersionProvider& applicationVersionProvider, CServerErrorHandler& serverErrorHandler,
                    CServerClient& serverClient, Tessaro::IAuthService& authService, OrvaneEngine::IEventBus& eventBus);
    /// The crash reporter keeps the breadcrumbs of the traffic, where there is one.
    void Inject(OrvaneEngine::ICrashlytics* crashlytics) { _crashlytics = crashlytics; }
    /// Stops the thread: a group in flight finishes, and what waits gets a short chance to leave.
    ~CHitsDispatcher() override;

    /// Starts the thread and takes the first eligibility snapshot.
    void Construct() override;
    /// Takes the snapshot of the main thread's state and sends the all-processed signal once nothing is left; in
    /// lock-step, also runs the thread's step and waits for it.
    void Tick() override;

    void Enqueue(std::shared_ptr<const CHitRecord> record) override;
    bool IsProcessingAnyData() const override;
    bool IsExpectingUserMissingFromDatabase() const override;
    void ExpireSessionTokenTimeout() override;

    /// Lets a group leave now, without the 10 s spacing, unless one is in flight.
    void ForceDispatch();
    /// At the game's close, while everything the records read still lives: lets all that waits leave, each group
    /// with one attempt and no pause, and in lock-step waits until it has.
    void Flush();
    /// Drops what waits (each dropped record fails with ServerUnreachable) and ends the bad-version pause.
    void Reset();
    /// A reset after the server answered with an error: a connect that waits stays queued, since the server is up
    /// and a refused session is mended only by the new one the connect opens.
    void ResetAfterErrorReply();

    /// Whether no group has come back without error for 20 minutes less the given minutes.
    bool IsSessionExpiredOrAboutToExpire(std::int64_t minutes) const;

private:
    struct SSnapshot
    {
        std::optional<bool> IsEligible;
        std::string AuthUid;
        std::string GameVersion;
    };

    void OnApplicationPause(const CApplicationPauseSignal& signal);
    void Reset(const std::function<bool(const CHitRecord&)>& keep);
    void Run();
    void StepInLockstep();
    void DispatchStep(bool forced);
    void SendNext(CHitRecords records);
    CHitRecordsGroup WithRefreshToken(CHitRecordsGroup group) const;
    /// Waits on the device clock until the time or a reset or the end; false when the wait was broken.
    bool WaitUntil(std::int64_t untilMs, std::uint64_t resetGeneration);
    void Breadcrumb(std::string message);
    SSnapshot Snapshot() const;

    CRemoteSavingEligibilityProvider& _remoteSavingEligibilityProvider;
    ICommunicationTokenProvider& _communicationTokenProvider;
    OrvaneEngine::IApplicationVersionProvider& _applicationVersionProvider;
    CServerErrorHandler& _serverErrorHandler;
    CServerClient& _serverClient;
    Tessaro::IAuthService& _authService;
    Platform::CServiceRef<OrvaneEngine::ICrashlytics> _crashlytics;
    OrvaneEngine::IEventBus& _eventBus;
    CHitsQueue _hitsQueue;

    mutable std::mutex _lock;
    std::condition_variable _wake;
    SSnapshot _snapshot;
    bool _forced = false;
    bool _stopping = false;
    /// In lock-step the thread steps once a frame, while the frame update waits for it, rather than on its own timer.
    bool _lockstep = false;
    bool _stepRequested = false;
    /// A step that waits for the game clock lets the frames go on meanwhile.
    bool _stepPaused = false;
    std::condition_variable _stepDone;
    std::uint64_t _resetGeneration = 0;

    /// The scheduler's unscaled time of the last frame, in milliseconds.
    std::atomic<std::int64_t> _gameTimeMs = 0;
    std::atomic<bool> _inFlight = false;
    std::atomic<bool> _isProcessing = false;
    /// Whether the last group came back without error; only the dispatcher's thread uses it.
    bool _succeeded = false;
    /// On the game clock, as the spacing; the successful one on the device clock, as the session.
    std::atomic<std::int64_t> _lastHitSendTimeMs = std::numeric_limits<std::int64_t>::min() / 2;
    std::atomic<std::int64_t> _lastSuccessfulHitSendTimeMs = 0;
    /// -1 unknown, 0 false, 1 true: the eligibility taken when the last successful group left.
    std::atomic<int> _wasEligibleForRemoteSaveOnLastSuccessfulHit = -1;
    std::thread _thread;
};

} // namespace Morvik
