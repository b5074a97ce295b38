/*
 * Turns a configured request into a record and queues it with the dispatcher. A sender either lets
 * go and relies on its callbacks, or waits in SendAndWait, which wraps those callbacks to complete
 * a shared result. The session token is not read when the request is queued but through a function
 * stored in the record, and the _alive flag guards that late read against the builder's end.
 */
#include "game/sync/hits/HitBuilder.h"

#include "engine/cancellation/CtsProvider.h"
#include "data/net/hits/BaseHit.h"
#include "game/clock/ServerTime.h"
#include "game/sync/account/CommunicationTokenProvider.h"
#include "game/sync/hits/HitDispatcher.h"

namespace Morvik
{

CHitRecordBuilder& CHitRecordBuilder::BoundTo(const Platform::CLifetimeOwner& owner)
{
    // Held weakly, so the callbacks do not keep the owner's token in existence; an expired token
    // and one marked as ended both count as gone.
    std::weak_ptr<Platform::SLifeToken> alive = owner.Lifetime().Token();
    auto isAlive = [alive]
    {
        auto token = alive.lock();
        return token && token->Alive;
    };
    // An unset callback stays unset instead of becoming a wrapper around nothing, which would fail
    // when called.
    if (auto onSuccess = std::move(_onSuccess))
    {
        _onSuccess = [isAlive, onSuccess](const std::shared_ptr<ServerData::CResponseHit>& hit)
        {
            if (isAlive())
            {
                onSuccess(hit);
            }
        };
    }
    if (auto onFail = std::move(_onFail))
    {
        _onFail = [isAlive, onFail](EErrorCode code)
        {
            if (isAlive())
            {
                onFail(code);
            }
        };
    }
    return *this;
}

void CHitRecordBuilder::BuildAndSend()
{
    _owner->BuildAndSend(*this);
}

void CHitRecordBuilder::InitCommTokenRequest(const std::string& token, std::int64_t serverTimeInMs) const
{
    if (auto* request = dynamic_cast<ServerData::CCommTokenBasedRequest*>(_hit.get()))
    {
        request->CommunicationToken = token;
        request->ClientTime = serverTimeInMs;
    }
}

CHitBuilder::~CHitBuilder()
{
    // Waits for a token read in progress to finish; reads that come later find the flag false and
    // leave the members alone.
    std::lock_guard lock(_alive->Lock);
    _alive->Alive = false;
}

std::shared_ptr<const CHitRecord> CHitBuilder::MakeRecord(const CHitRecordBuilder& builder, CHitRecord::CSuccess onSuccess,
                                                          CHitRecord::CFail onFail)
{
    // Read when the packet is built, on the dispatcher's thread: the token and the clock of that moment count.
    auto initToken = [this, builder, alive = _alive]
    {
        // Held for the whole read, not just the check, so the destructor cannot finish in between.
        // The function owns a share of the flag, so the lock itself outlives the builder.
        std::lock_guard lock(alive->Lock);
        if (alive->Alive)
        {
            // Before the first connect the server's clock is unknown, and the request goes without a client time.
            const std::int64_t clientTime = _serverTime.IsInitialized() ? _serverTime.GetTimestampInMs() : 0;
            builder.InitCommTokenRequest(_communicationTokenProvider.CommunicationToken(), clientTime);
        }
    };
    return std::make_shared<const CHitRecord>(builder.SuppressAutomaticErrorHandling(), std::move(onSuccess), builder.ExecuteImmediately(),
                                              builder.SendAsSingleHit(), builder.ThrowOnServerUnreachable(), builder.Hit(),
                                              std::move(onFail), std::move(initToken));
}

void CHitBuilder::BuildAndSend(const CHitRecordBuilder& builder)
{
    _hitDispatcher.Enqueue(MakeRecord(builder, builder.OnSuccess(), builder.OnFail()));
}

Platform::CTask<CAsyncHitResponse<ServerData::CResponseHit>> CHitBuilder::SendAndWait(CHitRecordBuilder builder,
                                                                                      Platform::CCancellationToken token)
{
    struct SOutcome
    {
        std::shared_ptr<ServerData::CResponseHit> Response;
        std::optional<EErrorCode> ErrorCode;
    };
    Platform::CCompletionSource<SOutcome> done;
    auto onSuccess = [done, own = builder.OnSuccess()](const std::shared_ptr<ServerData::CResponseHit>& hit) mutable
    {
        // The sender's own callback runs before the result is set, so it has finished by the time
        // the waiting coroutine goes on.
        if (own)
        {
            own(hit);
        }
        done.SetResult(SOutcome{hit, std::nullopt});
    };
    auto onFail = [done, own = builder.OnFail()](EErrorCode code) mutable
    {
        if (own)
        {
            own(code);
        }
        done.SetResult(SOutcome{nullptr, code});
    };
    _hitDispatcher.Enqueue(MakeRecord(builder, std::move(onSuccess), std::move(onFail)));
    const Platform::CCancellationToken waitToken = token.CanBeCancelled() ? token : _ctsProvider.Token();
    // Cancelling ends only the wait: the queued record keeps its callbacks, which hold their own
    // handle to the result and may still run later.
    Platform::CCancellationRegistration cancelled = waitToken.Register([done]() mutable { done.SetCancelled(); });
    SOutcome outcome = co_await done.Wait();
    co_return CAsyncHitResponse<ServerData::CResponseHit>(outcome.ErrorCode, std::move(outcome.Response));
}

} // namespace Morvik
