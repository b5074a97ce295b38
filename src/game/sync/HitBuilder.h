#pragma once

#include "game/sync/HitRecord.h"
#include "platform/core/Cancellation.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Task.h"

#include <memory>

namespace ServerData
{
class IHit;
}

namespace Morvik
{

class CServerClient;

/// Collects what a sender wants done with one hit, then sends it.
class CHitRecordBuilder final
{
public:
    CHitRecordBuilder(CServerClient& client, std::shared_ptr<ServerData::IHit> hit) : _client(&client) { _record.Hit = std::move(hit); }

    /// Called with the answer when it is a T.
    template <class T>
    CHitRecordBuilder& SetOnSuccess(std::function<void(const T&)> onSuccess)
    {
        _record.IsExpectedResponse = [](const ServerData::IHit& hit) { return dynamic_cast<const T*>(&hit) != nullptr; };
        _record.OnSuccess = [onSuccess = std::move(onSuccess)](const std::shared_ptr<ServerData::IHit>& hit)
        {
            if (onSuccess)
            {
                onSuccess(dynamic_cast<const T&>(*hit));
            }
        };
        return *this;
    }
    CHitRecordBuilder& SetOnFail(std::function<void(EErrorCode)> onFail)
    {
        _record.OnFail = std::move(onFail);
        return *this;
    }
    CHitRecordBuilder& SetSuppressAutomaticErrorHandling()
    {
        _record.SuppressAutomaticErrorHandling = true;
        return *this;
    }
    /// The hit travels in a packet of its own.
    CHitRecordBuilder& SetSendAsSingleHit()
    {
        _record.SendAsSingleHit = true;
        return *this;
    }
    CHitRecordBuilder& SetExecuteImmediately()
    {
        _record.ExecuteImmediately = true;
        return *this;
    }
    /// The hit fails at once with ServerUnreachable when the server cannot be reached, rather than waiting for it.
    CHitRecordBuilder& SetThrowOnServerUnreachable()
    {
        _record.ThrowOnServerUnreachable = true;
        return *this;
    }

    /// The callbacks are dropped once the owner has ended: an answer may arrive after the scene that asked is gone.
    /// Call after the callbacks are set.
    CHitRecordBuilder& BoundTo(const Platform::CLifetimeOwner& owner)
    {
        std::weak_ptr<Platform::SLifeToken> alive = owner.Lifetime().Token();
        if (auto onSuccess = std::move(_record.OnSuccess))
        {
            _record.OnSuccess = [alive, onSuccess](const std::shared_ptr<ServerData::IHit>& hit)
            {
                if (auto token = alive.lock(); token && token->Alive)
                {
                    onSuccess(hit);
                }
            };
        }
        if (auto onFail = std::move(_record.OnFail))
        {
            _record.OnFail = [alive, onFail](EErrorCode code)
            {
                if (auto token = alive.lock(); token && token->Alive)
                {
                    onFail(code);
                }
            };
        }
        return *this;
    }

    /// Sends the hit and lets it go: the callbacks report the outcome.
    void BuildAndSend(Platform::CCancellationToken token = {});
    /// Sends the hit and yields the answer when it is a T, else null; does not throw on a failed hit.
    template <class T>
    Platform::CTask<std::shared_ptr<T>> BuildAndSendAsync(Platform::CCancellationToken token)
    {
        if (!_record.IsExpectedResponse)
        {
            SetOnSuccess<T>({});
        }
        return Detail::CastReply<T>(SendRecord(token));
    }

    const SHitRecord& Record() const { return _record; }

private:
    Platform::CTask<std::shared_ptr<ServerData::IHit>> SendRecord(Platform::CCancellationToken token);

    struct Detail
    {
        template <class T>
        static Platform::CTask<std::shared_ptr<T>> CastReply(Platform::CTask<std::shared_ptr<ServerData::IHit>> reply)
        {
            std::shared_ptr<ServerData::IHit> hit = co_await reply;
            co_return std::dynamic_pointer_cast<T>(hit);
        }
    };

    CServerClient* _client;
    SHitRecord _record;
};

/// Starts every hit the game sends.
class CHitBuilder final
{
public:
    explicit CHitBuilder(CServerClient& client) : _client(client) {}

    CHitRecordBuilder GetBuilder(std::shared_ptr<ServerData::IHit> hit) { return CHitRecordBuilder(_client, std::move(hit)); }

private:
    CServerClient& _client;
};

} // namespace Morvik
