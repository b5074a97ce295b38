#pragma once

#include "platform/core/text/EnumNames.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace ServerData
{
class CRequestHit;
class CResponseHit;
} // namespace ServerData

namespace Morvik
{

/// Why a request failed on the client's side.
enum class EErrorCode : std::int32_t
{
    Internal = 0,
    Timeout = 1,
    ServerUnreachable = 2,
    DataTransferError = 3,
};
ENUM_NAMES(EErrorCode, Internal, Timeout, ServerUnreachable, DataTransferError)

/// One queued request with what its sender wants done with the answer. Never changed once made; the callbacks run
/// on the main thread, the token initialiser on the dispatcher's thread just before the packet is built.
class CHitRecord final
{
public:
    using CSuccess = std::function<void(const std::shared_ptr<ServerData::CResponseHit>&)>;
    using CFail = std::function<void(EErrorCode)>;

    /// A record that handles error replies itself always travels alone.
    CHitRecord(bool suppressCommunicationErrorThrow, CSuccess onSuccess, bool executeImmediately, bool sendAsSingleHit,
               bool throwOnServerUnreachable, std::shared_ptr<ServerData::CRequestHit> hit, CFail onFail,
               std::function<void()> initCommunicationTokenRequest)
        : Hit(std::move(hit)),
          InitCommunicationTokenRequest(std::move(initCommunicationTokenRequest)),
          OnFail(std::move(onFail)),
          OnSuccess(std::move(onSuccess)),
          ExecuteImmediately(executeImmediately),
          SendAsSingleHit(sendAsSingleHit || suppressCommunicationErrorThrow),
          SuppressCommunicationErrorThrow(suppressCommunicationErrorThrow),
          ThrowOnServerUnreachable(throwOnServerUnreachable)
    {
    }

    const std::shared_ptr<ServerData::CRequestHit> Hit;
    /// Fills the session's token and the client time into a session request; may be empty.
    const std::function<void()> InitCommunicationTokenRequest;
    const CFail OnFail;
    const CSuccess OnSuccess;
    const bool ExecuteImmediately;
    const bool SendAsSingleHit;
    const bool SuppressCommunicationErrorThrow;
    const bool ThrowOnServerUnreachable;
};

} // namespace Morvik
