#pragma once

#include "platform/core/EnumNames.h"

#include <functional>
#include <memory>

namespace ServerData
{
class IHit;
}

namespace Morvik
{

/// Why a hit found no answer of the kind it wanted.
// PENDING: the server error handler's full list of codes is to come with the server client; these are the ones the
// game tells apart so far.
enum class EErrorCode : int
{
    None = 0,
    /// The server could not be reached.
    ServerUnreachable = 1,
    /// The server answered with an error hit.
    ServerError = 2,
    /// The server answered with a hit of another kind.
    UnexpectedResponse = 3,
    /// The exchange failed in the transport or in reading the answer.
    InternalError = 4,
};
ENUM_NAMES(EErrorCode, None, ServerUnreachable, ServerError, UnexpectedResponse, InternalError)

/// One hit on its way to the server with what its sender wants done with the answer.
struct SHitRecord
{
    std::shared_ptr<ServerData::IHit> Hit;
    /// Called on the main thread with the answer when it is of the kind the sender asked for.
    std::function<void(const std::shared_ptr<ServerData::IHit>&)> OnSuccess;
    /// Tests whether an answer is of that kind.
    std::function<bool(const ServerData::IHit&)> IsExpectedResponse;
    /// Called on the main thread when the hit failed, with why.
    std::function<void(EErrorCode)> OnFail;
    bool SuppressAutomaticErrorHandling = false;
    bool SendAsSingleHit = false;
    bool ExecuteImmediately = false;
    bool ThrowOnServerUnreachable = false;
};

} // namespace Morvik
