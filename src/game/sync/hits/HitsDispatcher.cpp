/*
 * Moves game-server requests from any thread to a single sending thread and brings the outcome
 * back to the main thread. Enqueue puts a record in the queue; Run wakes on a timer, on a force or
 * once per frame in lock-step, and DispatchStep takes out groups that SendNext sends one after
 * another. Tick must keep running, because it supplies the game time and the snapshot the thread
 * relies on. The thread hands callbacks, breadcrumbs and error handling to the main thread through
 * the server client. A failed send ends in a reset, which fails what still waits.
 */
#include "game/sync/hits/HitsDispatcher.h"

#include "platform/core/DeviceClock.h"
#include "platform/core/Log.h"
#include "platform/core/tasks/Scheduler.h"
#include "platform/core/tasks/WorkerLockstep.h"
#include "engine/build/ConfigVersion.h"
#include "engine/build/Platform.h"
#include "engine/events/EventBus.h"
#include "engine/services/Crashlytics.h"
#include "data/net/ResponsePacket.h"
#include "data/net/ServerExceptions.h"
#include "data/net/hits/BaseHit.h"
#include "data/net/hits/RefreshTokenHits.h"
#include "services/auth/AuthService.h"
#include "game/messages/modes/LoadingSignals.h"
#include "game/save/RemoteSavingEligibilityProvider.h"
#include "game/sync/account/CommunicationTokenProvider.h"
#include "game/sync/hits/ServerClient.h"
#include "game/sync/hits/ServerErrorHandler.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>

namespace Morvik
{

namespace HitsDispatcherDetail
{

constexpr std::int64_t MinuteInMs = 60 * 1000;

std::string HitName(const ServerData::IHit* hit)
{
    return hit ? ServerData::HitName(hit->HitId()) : "null";
}

// Together with Pack this lets one atomic int hold three states: -1 becomes empty, 0 false and 1
// true.
std::optional<bool> Unpack(int value)
{
    return value < 0 ? std::nullopt : std::optional<bool>(value == 1);
}

int Pack(std::optional<bool> value)
{
    return value ? (*value ? 1 : 0) : -1;
}

} // namespace HitsDispatcherDetail

void CHitsQueue::Enqueue(std::shared_ptr<const CHitRecord> record)
{
    std::lock_guard lock(_lock);
    _records.push_back(std::move(record));
}

bool CHitsQueue::IsEmpty() const
{
    std::lock_guard lock(_lock);
    return _records.empty();
}

CHitRecords CHitsQueue::Clear()
{
    std::lock_guard lock(_lock);
    CHitRecords removed(_records.begin(), _records.end());
    _records.clear();
    return removed;
}

// The predicate runs while the queue's lock is held, so it must not call back into the queue. Both
// lists keep the original order.
CHitRecords CHitsQueue::ClearAllBut(const std::function<bool(const CHitRecord&)>& keep)
{
    std::lock_guard lock(_lock);
    CHitRecords removed;
    std::deque<std::shared_ptr<const CHitRecord>> kept;
    for (auto& record : _records)
    {
        if (keep(*record))
        {
            kept.push_back(std::move(record));
        }
        else
        {
            removed.push_back(std::move(record));
        }
    }
    _records = std::move(kept);
    return removed;
}

// With A, B, S and C waiting, where S travels alone, three calls yield [A, B], then [S], then [C].
// The check before the push stops a group in front of S; the one after it closes a group that S
// itself began.
CHitRecords CHitsQueue::GetNextRecordsGroupOrDefault()
{
    std::lock_guard lock(_lock);
    CHitRecords group;
    while (!_records.empty())
    {
        if (!group.empty() && _records.front()->SendAsSingleHit)
        {
            break;
        }
        group.push_back(std::move(_records.front()));
        _records.pop_front();
        if (group.back()->SendAsSingleHit)
        {
            break;
        }
    }
    return group;
}

void CHitRecordsGroup::FailAll(EErrorCode code) const
{
    for (const auto& record : Records)
    {
        if (record->OnFail)
        {
            record->OnFail(code);
        }
    }
}

// Requests of another type, or without an initialiser, are passed over. That includes the refresh
// that WithRefreshToken puts in front, which got its token when it was made.
void CHitRecordsGroup::TrySetCommunicationTokenForAll() const
{
    for (const auto& record : Records)
    {
        if (dynamic_cast<const ServerData::CCommTokenBasedRequest*>(record->Hit.get()) && record->InitCommunicationTokenRequest)
        {
            record->InitCommunicationTokenRequest();
        }
    }
}

// The list shares the hit objects with the records, so the tokens have to be stamped before the
// packet is built from them.
ServerData::CRequestPacket CHitRecordsGroup::GetPackedData() const
{
    std::vector<std::shared_ptr<ServerData::IHit>> hits;
    for (const auto& record : Records)
    {
        hits.push_back(record->Hit);
    }
    return ServerData::CRequestPacket(Header, std::move(hits));
}

CHitsDispatcher::CHitsDispatcher(CRemoteSavingEligibilityProvider& remoteSavingEligibilityProvider,
                                 ICommunicationTokenProvider& communicationTokenProvider,
                                 OrvaneEngine::IApplicationVersionProvider& applicationVersionProvider,
                                 CServerErrorHandler& serverErrorHandler, CServerClient& serverClient, Tessaro::IAuthService& authService,
                                 OrvaneEngine::IEventBus& eventBus)
    : _remoteSavingEligibilityProvider(remoteSavingEligibilityProvider),
      _communicationTokenProvider(communicationTokenProvider),
      _applicationVersionProvider(applicationVersionProvider),
      _serverErrorHandler(serverErrorHandler),
      _serverClient(serverClient),
      _authService(authService),
      _eventBus(eventBus)
{
}

// The flag is set under the lock so that a thread about to wait cannot miss the wake-up. The join
// then lasts until Run has sent its final group, which still uses the members and the referenced
// services.
CHitsDispatcher::~CHitsDispatcher()
{
    {
        std::lock_guard lock(_lock);
        _stopping = true;
    }
    _wake.notify_all();
    // A send that waits to try again would hold the exit up; the last group still gets its one attempt.
    _serverClient.EndTransportPauses();
    if (_thread.joinable())
    {
        _thread.join();
    }
}

// The first Tick comes before the thread starts, so the thread finds a filled snapshot and a valid
// game time. It also comes before _lockstep is set; otherwise it could wait for a step that no
// thread would finish.
void CHitsDispatcher::Construct()
{
    // Nothing is queued before the framework constructs the dispatcher, so there is nothing to reset.
    Tick();
    // Until a first success the send time is 0 and the session counts as expired, so this starting
    // value alone decides whether the player is expected to be missing.
    _wasEligibleForRemoteSaveOnLastSuccessfulHit = HitsDispatcherDetail::Pack(_remoteSavingEligibilityProvider.IsEligible());
    _eventBus.Subscribe(this, &CHitsDispatcher::OnApplicationPause);
    if (!_thread.joinable())
    {
        // Fixed before the thread exists, since both threads read it afterwards without the lock.
        _lockstep = Platform::CWorkerLockstep::IsOn();
        if (_lockstep)
        {
            // The transport's pause between attempts passes on the game clock, as the spacing of groups does: a
            // frame would otherwise wait it out in real time for every send to a server that is not there.
            _serverClient.SetTransportPauseWaiter(
                [this](std::chrono::milliseconds pause)
                {
                    // As in real time, only the end breaks the pause; a reset meanwhile does not.
                    const std::int64_t until = _gameTimeMs + pause.count();
                    // WaitUntil also returns false on a reset, so the loop takes the new
                    // generation and goes on waiting for the same end time. The waiter yields true
                    // when the end cut the pause short and false when it passed in full.
                    for (;;)
                    {
                        std::uint64_t generation = 0;
                        {
                            std::lock_guard lock(_lock);
                            if (_stopping)
                            {
                                return true;
                            }
                            generation = _resetGeneration;
                        }
                        if (WaitUntil(until, generation))
                        {
                            return false;
                        }
                    }
                });
        }
        _thread = std::thread([this] { Run(); });
    }
}

void CHitsDispatcher::Tick()
{
    // Seconds become whole milliseconds with the fraction cut off: 12.3456 s gives 12345.
    _gameTimeMs = static_cast<std::int64_t>(Platform::CScheduler::Current().UnscaledTime() * 1000.0);
    {
        std::lock_guard lock(_lock);
        _snapshot.IsEligible = _remoteSavingEligibilityProvider.IsEligible();
        _snapshot.AuthUid = _authService.GetAuthUidOrDefault();
        _snapshot.GameVersion = _applicationVersionProvider.GetVersion();
    }
    // SendNext raises _isProcessing and only this lowers it, so the signal goes out once per busy
    // spell, however many groups that spell held.
    if (_isProcessing && !IsProcessingAnyData())
    {
        _serverClient.SendAllHitsProcessedSignal();
        _isProcessing = false;
    }
    if (_lockstep)
    {
        StepInLockstep();
    }
}

// Hands one step to the thread and blocks the frame until the step ends, pauses on the game clock
// or the dispatcher stops. The queue's lock is taken here inside the dispatcher's own, so code
// that holds the queue's lock must not ask for this one.
void CHitsDispatcher::StepInLockstep()
{
    // The step's answers are queued for the main thread before this frame goes on, whatever the threads' timing.
    std::unique_lock lock(_lock);
    // A paused step still has its request set, so it is woken each frame even when the queue is
    // empty; without that it would never see the new game time.
    if (!_stepRequested && _hitsQueue.IsEmpty())
    {
        // The thread waits between steps and would find nothing to send: a step then only takes up the request to
        // send at once, so the frame does that itself rather than waking the thread and waiting for it.
        _forced = false;
        return;
    }
    _stepRequested = true;
    _stepPaused = false;
    _wake.notify_all();
    _stepDone.wait(lock, [this] { return !_stepRequested || _stepPaused || _stopping; });
}

void CHitsDispatcher::OnApplicationPause(const CApplicationPauseSignal&)
{
    ForceDispatch();
}

void CHitsDispatcher::Enqueue(std::shared_ptr<const CHitRecord> record)
{
    Breadcrumb("OutputHit " + HitsDispatcherDetail::HitName(record->Hit.get()));
    if (record->SuppressCommunicationErrorThrow)
    {
        // What waits already leaves first.
        ForceDispatch();
    }
    // Read before the move empties the pointer. The force comes only after the record is queued,
    // so the woken thread finds it.
    const bool immediately = record->ExecuteImmediately;
    _hitsQueue.Enqueue(std::move(record));
    if (immediately)
    {
        ForceDispatch();
    }
}

void CHitsDispatcher::ForceDispatch()
{
    {
        std::lock_guard lock(_lock);
        _forced = true;
    }
    _wake.notify_all();
}

// Pauses end first because a group waiting in one would set _stepPaused, and the lock-step wait
// below would return with that group still unsent.
void CHitsDispatcher::Flush()
{
    _serverClient.EndTransportPauses();
    ForceDispatch();
    if (_lockstep)
    {
        StepInLockstep();
    }
}

bool CHitsDispatcher::IsProcessingAnyData() const
{
    return _inFlight || _serverClient.HaveDataToProcess() || !_hitsQueue.IsEmpty();
}

// With 3 minutes the limit is 17 minutes, 1,020,000 ms after the last successful group left; with
// 1 it is 19. More than 20 minutes counts as 20 and never gives a negative span.
bool CHitsDispatcher::IsSessionExpiredOrAboutToExpire(std::int64_t minutes) const
{
    const std::int64_t left = std::max<std::int64_t>(0, SessionLengthInMinutes - minutes) * HitsDispatcherDetail::MinuteInMs;
    return _lastSuccessfulHitSendTimeMs + left < Platform::CDeviceClock::UnixMs();
}

// An unknown eligibility yields false: only a known "not eligible" at the last success counts.
bool CHitsDispatcher::IsExpectingUserMissingFromDatabase() const
{
    const auto eligible = HitsDispatcherDetail::Unpack(_wasEligibleForRemoteSaveOnLastSuccessfulHit);
    return IsSessionExpiredOrAboutToExpire(1) && eligible.has_value() && !*eligible;
}

// Zero lies so far back that the session check succeeds on any normal device clock, so the next
// group made up only of session requests gets a refresh in front.
void CHitsDispatcher::ExpireSessionTokenTimeout()
{
    _lastSuccessfulHitSendTimeMs = 0;
}

void CHitsDispatcher::Reset()
{
    Reset([](const CHitRecord&) { return false; });
}

void CHitsDispatcher::ResetAfterErrorReply()
{
    Reset([](const CHitRecord& record)
          { return record.Hit && record.Hit->HitId() == static_cast<std::int32_t>(ServerData::EHit::ConnectRequest); });
    if (!_hitsQueue.IsEmpty())
    {
        // The connect asked to leave at once when it came; the refused group in front of it has only delayed it.
        ForceDispatch();
    }
}

// The new generation breaks a bad-version pause but does not abort a group already being sent. The
// failures run later on the main thread, outside the queue's lock, so a sender may queue again
// from its callback.
void CHitsDispatcher::Reset(const std::function<bool(const CHitRecord&)>& keep)
{
    Breadcrumb("Hit dispatcher reset");
    {
        std::lock_guard lock(_lock);
        ++_resetGeneration;
    }
    _wake.notify_all();
    CHitRecords dropped = _hitsQueue.ClearAllBut(keep);
    if (!dropped.empty())
    {
        // Their senders would wait for good otherwise.
        _serverClient.QueueOnMainThread(
            [dropped]
            {
                for (const auto& record : dropped)
                {
                    if (record->OnFail)
                    {
                        record->OnFail(EErrorCode::ServerUnreachable);
                    }
                }
            });
    }
}

CHitsDispatcher::SSnapshot CHitsDispatcher::Snapshot() const
{
    std::lock_guard lock(_lock);
    return _snapshot;
}

// The lock is held while waiting and while touching the flags, but released for the step, because
// the step takes it again itself and the mutex is not recursive.
void CHitsDispatcher::Run()
{
    std::unique_lock lock(_lock);
    while (!_stopping)
    {
        if (_lockstep)
        {
            _wake.wait(lock, [this] { return _stepRequested || _stopping; });
        }
        else
        {
            // A timeout leads to a step as well; DispatchStep then decides whether the spacing
            // allows a send.
            _wake.wait_for(lock, std::chrono::milliseconds(100), [this] { return _forced || _stopping; });
        }
        if (_stopping)
        {
            break;
        }
        // Taken and cleared under the lock, so a force that arrives during the step stays set for
        // the next round.
        const bool forced = std::exchange(_forced, false);
        lock.unlock();
        try
        {
            DispatchStep(forced);
        }
        catch (const std::exception& error)
        {
            Platform::LogError("The hit dispatcher's step failed: {}", error.what());
        }
        lock.lock();
        // Reached after a failed step too, since the exception is caught above; a frame waiting in
        // lock-step would otherwise stay blocked.
        _stepRequested = false;
        _stepDone.notify_all();
    }
    lock.unlock();
    // The game closes: what waits, such as the batch of the quit, gets one short chance to leave.
    if (CHitRecords last = _hitsQueue.GetNextRecordsGroupOrDefault(); !last.empty())
    {
        // Called directly rather than through DispatchStep, so the 10 s spacing does not hold it
        // back.
        SendNext(std::move(last));
    }
}

// A group sent at game time 50,000 ms holds the next until 60,000 unless it succeeds or a force
// comes. The initial send time is far in the past, so the first group never waits; it is half the
// minimum so that the sums stay clear of overflow.
void CHitsDispatcher::DispatchStep(bool forced)
{
    // A successful group lets the next one leave at once (forced); otherwise groups keep 10 s apart.
    while (forced || _gameTimeMs >= _lastHitSendTimeMs + DurationBetweenHitsInSecs * 1000LL)
    {
        CHitRecords records = _hitsQueue.GetNextRecordsGroupOrDefault();
        if (records.empty())
        {
            return;
        }
        SendNext(std::move(records));
        {
            std::lock_guard lock(_lock);
            if (_stopping)
            {
                return;
            }
        }
        forced = _succeeded;
    }
}

// Sends one group and blocks the dispatcher's thread until its outcome is settled. _inFlight is
// lowered last on every path, so IsProcessingAnyData stays true while a reset clears the queue and
// hands over the failures.
void CHitsDispatcher::SendNext(CHitRecords records)
{
    _inFlight = true;
    _isProcessing = true;
    std::uint64_t generation = 0;
    {
        std::lock_guard lock(_lock);
        // Noted before the send, so a reset that comes while the group is away also ends the
        // bad-version pause below.
        generation = _resetGeneration;
    }
    try
    {
        const SSnapshot snapshot = Snapshot();
        ServerData::CHitInfoHeader header(snapshot.GameVersion, OrvaneEngine::CPlatform::Platform);
        const bool suppress = std::ranges::any_of(records, [](const auto& record) { return record->SuppressCommunicationErrorThrow; });
        const bool throwOnUnreachable = std::ranges::any_of(records, [](const auto& record) { return record->ThrowOnServerUnreachable; });
        // CHitRecord makes such a record travel alone, so groups from the queue hold just one. The
        // throw lands in the general handler below, which resets the queue.
        if (suppress && records.size() >= 2)
        {
            // The group's records would wait for good otherwise.
            CHitRecordsGroup refused(header, suppress, throwOnUnreachable, records);
            _serverClient.QueueOnMainThread([refused] { refused.FailAll(EErrorCode::Internal); });
            throw std::logic_error("Cannot send multiple hits with SuppressCommunicationErrorThrow flag");
        }
        // The refresh joins only after the check above, so a lone record that handles its own
        // errors may still travel with one.
        const CHitRecordsGroup group = WithRefreshToken(CHitRecordsGroup(header, suppress, throwOnUnreachable, std::move(records)));
        // Both times are taken before the send: the session and the spacing count from the group's
        // departure, not from the arrival of the answer.
        const std::int64_t sendTime = Platform::CDeviceClock::UnixMs();
        const std::int64_t sendGameTime = _gameTimeMs;
        _lastHitSendTimeMs = sendGameTime;
        _succeeded = false;
        const std::optional<bool> eligible = snapshot.IsEligible;

        // Noted before the senders' answers are queued: one of them may send again at once, and must find the
        // session fresh.
        const std::optional<ServerData::CResponsePacket> reply =
            _serverClient.SendDataToServerAsync(group,
                                                [this, sendTime, eligible]
                                                {
                                                    _lastSuccessfulHitSendTimeMs = sendTime;
                                                    _wasEligibleForRemoteSaveOnLastSuccessfulHit = HitsDispatcherDetail::Pack(eligible);
                                                });

        // Stays null when there is no reply or the reply carries no list; both count as failed
        // below.
        const auto* hits = reply && reply->Hits() ? &*reply->Hits() : nullptr;
        if (hits)
        {
            std::vector<std::string> names;
            for (const auto& hit : *hits)
            {
                names.push_back("InputHit " + HitsDispatcherDetail::HitName(hit.get()));
            }
            _serverClient.QueueOnMainThread(
                [this, names]
                {
                    for (const auto& name : names)
                    {
                        if (_crashlytics)
                        {
                            _crashlytics->Log(name);
                        }
                    }
                });
        }
        if (hits && !hits->empty() && (*hits)[0] &&
            (*hits)[0]->HitId() == static_cast<std::int32_t>(ServerData::EHit::BadGameVersionResponse))
        {
            auto badVersion = std::dynamic_pointer_cast<ServerData::CResponseHit>((*hits)[0]);
            _serverClient.QueueOnMainThread([this, badVersion] { _serverErrorHandler.HandleErrorResponse(badVersion).Forget(); });
            // Nothing leaves for an hour, unless a reset comes first.
            WaitUntil(sendGameTime + BadVersionPauseInMs, generation);
        }
        // One error or null hit fails the whole group, while an empty list passes as success.
        const bool failed =
            !hits || std::ranges::any_of(*hits, [](const auto& hit) { return !hit || ServerData::IsErrorHit(hit->HitId()); });
        if (!reply)
        {
            // Without a reply everything that waits is dropped, a connect included; an error reply
            // below spares the connect.
            Reset();
            _inFlight = false;
            return;
        }
        if (failed)
        {
            ResetAfterErrorReply();
            _inFlight = false;
            return;
        }
        _succeeded = true;
        _inFlight = false;
    }
    catch (const ServerData::CServerUnreachableException&)
    {
        Reset();
        _inFlight = false;
    }
    catch (const std::exception& error)
    {
        Breadcrumb(std::string("SendNext ex ") + error.what());
        Platform::LogError("Sending hits failed: {}", error.what());
        Reset();
        _inFlight = false;
    }
}

// A group with even one request outside the session goes out unchanged. The records are const, so
// a new group is built with the refresh first and the same header and flags; the refresh has no
// callbacks of its own.
CHitRecordsGroup CHitsDispatcher::WithRefreshToken(CHitRecordsGroup group) const
{
    const bool allSession =
        std::ranges::all_of(group.Records, [](const auto& record)
                            { return dynamic_cast<const ServerData::CCommTokenBasedRequest*>(record->Hit.get()) != nullptr; });
    if (!IsSessionExpiredOrAboutToExpire(3) || !allSession)
    {
        return group;
    }
    auto refresh = std::make_shared<ServerData::CRefreshTokenRequest>(Snapshot().AuthUid, _communicationTokenProvider.CommunicationToken());
    CHitRecords records{std::make_shared<const CHitRecord>(false, nullptr, false, false, false, std::move(refresh), nullptr, nullptr)};
    records.insert(records.end(), group.Records.begin(), group.Records.end());
    return CHitRecordsGroup(group.Header, group.SuppressAutomaticErrorHandling, group.ThrowOnServerUnreachable, std::move(records));
}

// Must be called without the lock. The time is the game clock that Tick advances, and it is
// checked first, so a wait already over yields true even after a reset or during the stop.
bool CHitsDispatcher::WaitUntil(std::int64_t untilMs, std::uint64_t resetGeneration)
{
    std::unique_lock lock(_lock);
    while (_gameTimeMs < untilMs)
    {
        if (_stopping || _resetGeneration != resetGeneration)
        {
            _stepPaused = false;
            return false;
        }
        if (_lockstep)
        {
            // The frames go on while this waits; the next one's update wakes it with the new time.
            _stepPaused = true;
            _stepDone.notify_all();
            // Needs no predicate: the loop checks time, stop and generation again after each
            // wake-up, spurious ones included.
            _wake.wait(lock);
        }
        else
        {
            // Outside lock-step Tick moves the time without waking anyone, so the wait looks again
            // every 100 ms.
            _wake.wait_for(lock, std::chrono::milliseconds(100));
        }
    }
    // Cleared so that the frame waits for the rest of the step again instead of taking it for
    // paused.
    _stepPaused = false;
    return true;
}

void CHitsDispatcher::Breadcrumb(std::string message)
{
    // The crash reporter is a main-thread service.
    _serverClient.QueueOnMainThread(
        [this, message = std::move(message)]
        {
            if (_crashlytics)
            {
                _crashlytics->Log(message);
            }
        });
}

} // namespace Morvik
