#pragma once

#include "platform/core/lifetime/Lifetime.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/core/tasks/Cancellation.h"
#include "platform/core/tasks/Task.h"
#include "game/sync/hits/HitRecord.h"

#include <memory>
#include <mutex>
#include <optional>

namespace ServerData
{
class CRequestHit;
class CResponseHit;
} // namespace ServerData

namespace OrvaneEngine
{
class ICtsProvider;
}

namespace Morvik
{

class CHitBuilder;
class ICommunicationTokenProvider;
class IHitDispatcher;
class IServerTime;

/// What BuildAndSendAsync yields: the reply when it is a T, or the client-side failure; both are empty when the
/// reply was of another class.
template <class T>
class CAsyncHitResponse final
{
public:
    CAsyncHitResponse(std::optional<EErrorCode> errorCode, std::shared_ptr<T> response)
        : _errorCode(errorCode), _response(std::move(response))
    {
    }

    const std::optional<EErrorCode>& ErrorCode() const { return _errorCode; }
    const std::shared_ptr<T>& Response() const { return _response; }

private:
    std::optional<EErrorCode> _errorCode;
    std::shared_ptr<T> _response;
};

/// Collects what a sender wants done with one request, then hands it to the dispatcher.
class CHitRecordBuilder final
{
public:
    CHitRecordBuilder(CHitBuilder& owner, std::shared_ptr<ServerData::CRequestHit> hit) : _owner(&owner), _hit(std::move(hit)) {}

    CHitRecordBuilder& SetExecuteImmediately()
    {
        _executeImmediately = true;
        return *this;
    }
    /// Travels in a packet of its own, at once.
    CHitRecordBuilder& SetSendAsSingleHit()
    {
        _sendAsSingleHit = true;
        _executeImmediately = true;
        return *this;
    }
    /// The sender reads error replies itself: they reach its success callback, and the request travels alone and at once.
    CHitRecordBuilder& SetSuppressAutomaticErrorHandling()
    {
        _suppressAutomaticErrorHandling = true;
        _executeImmediately = true;
        _sendAsSingleHit = true;
        return *this;
    }
    /// An unreachable server fails the request with ServerUnreachable and the automatic error handling.
    CHitRecordBuilder& SetThrowOnServerUnreachable()
    {
        _throwOnServerUnreachable = true;
        return *this;
    }
    /// Called with the reply when it is a T, else with null; replaces an earlier success callback.
    template <class T>
    CHitRecordBuilder& SetOnSuccess(std::function<void(const std::shared_ptr<T>&)> onSuccess)
    {
        _onSuccess = [onSuccess = std::move(onSuccess)](const std::shared_ptr<ServerData::CResponseHit>& hit)
        { onSuccess(std::dynamic_pointer_cast<T>(hit)); };
        return *this;
    }
    CHitRecordBuilder& SetOnFail(CHitRecord::CFail onFail)
    {
        _onFail = std::move(onFail);
        return *this;
    }
    /// The callbacks are dropped once the owner has ended: an answer may arrive after the scene that asked is gone.
    /// Call after the callbacks are set.
    CHitRecordBuilder& BoundTo(const Platform::CLifetimeOwner& owner);

    /// Sends and lets go: the callbacks report the outcome.
    void BuildAndSend();
    /// Sends and waits for the outcome. An empty token waits on the running game's token; cancellation reaches the
    /// caller, and the record stays queued.
    template <class T>
    Platform::CTask<CAsyncHitResponse<T>> BuildAndSendAsync(Platform::CCancellationToken token = {});

    /// Fills the token and the client time into a session request; leaves any other request as it is.
    void InitCommTokenRequest(const std::string& token, std::int64_t serverTimeInMs) const;

    const std::shared_ptr<ServerData::CRequestHit>& Hit() const { return _hit; }
    const CHitRecord::CSuccess& OnSuccess() const { return _onSuccess; }
    const CHitRecord::CFail& OnFail() const { return _onFail; }
    bool ExecuteImmediately() const { return _executeImmediately; }
    bool SendAsSingleHit() const { return _sendAsSingleHit; }
    bool SuppressAutomaticErrorHandling() const { return _suppressAutomaticErrorHandling; }
    bool ThrowOnServerUnreachable() const { return _throwOnServerUnreachable; }

private:
    Platform::CServiceRef<CHitBuilder> _owner;
    std::shared_ptr<ServerData::CRequestHit> _hit;
    CHitRecord::CSuccess _onSuccess;
    CHitRecord::CFail _onFail;
    bool _executeImmediately = false;
    bool _sendAsSingleHit = false;
    bool _suppressAutomaticErrorHandling = false;
    bool _throwOnServerUnreachable = false;
};

/// Where every request of the game starts: makes its record and hands it to the dispatcher.
class CHitBuilder final
{
public:
    CHitBuilder(ICommunicationTokenProvider& communicationTokenProvider, IHitDispatcher& hitDispatcher,
                OrvaneEngine::ICtsProvider& ctsProvider, IServerTime& serverTime)
        : _communicationTokenProvider(communicationTokenProvider),
          _hitDispatcher(hitDispatcher),
          _ctsProvider(ctsProvider),
          _serverTime(serverTime)
    {
    }
    /// Records still queued from here on leave without a fresh token: what it is read from may be gone.
    ~CHitBuilder();
    CHitBuilder(const CHitBuilder&) = delete;
    CHitBuilder& operator=(const CHitBuilder&) = delete;

    CHitRecordBuilder GetBuilder(std::shared_ptr<ServerData::CRequestHit> hit) { return CHitRecordBuilder(*this, std::move(hit)); }

    void BuildAndSend(const CHitRecordBuilder& builder);

    template <class T>
    Platform::CTask<CAsyncHitResponse<T>> BuildAndSendAsync(CHitRecordBuilder builder, Platform::CCancellationToken token)
    {
        auto reply = co_await SendAndWait(std::move(builder), std::move(token));
        co_return CAsyncHitResponse<T>(reply.ErrorCode(), std::dynamic_pointer_cast<T>(reply.Response()));
    }

private:
    Platform::CTask<CAsyncHitResponse<ServerData::CResponseHit>> SendAndWait(CHitRecordBuilder builder, Platform::CCancellationToken token);
    std::shared_ptr<const CHitRecord> MakeRecord(const CHitRecordBuilder& builder, CHitRecord::CSuccess onSuccess,
                                                 CHitRecord::CFail onFail);

    /// Whether the builder still lives, for the records that read the token on the dispatcher's thread, which may
    /// outlive it at the game's close.
    struct SAlive
    {
        std::mutex Lock;
        bool Alive = true;
    };

    ICommunicationTokenProvider& _communicationTokenProvider;
    IHitDispatcher& _hitDispatcher;
    OrvaneEngine::ICtsProvider& _ctsProvider;
    IServerTime& _serverTime;
    std::shared_ptr<SAlive> _alive = std::make_shared<SAlive>();
};

template <class T>
Platform::CTask<CAsyncHitResponse<T>> CHitRecordBuilder::BuildAndSendAsync(Platform::CCancellationToken token)
{
    return _owner->BuildAndSendAsync<T>(*this, std::move(token));
}

} // namespace Morvik
