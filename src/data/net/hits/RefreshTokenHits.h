/*
 * Defines the hit pair for refreshing a session: the request names the user and the token, and the
 * response adds no fields of its own.
 */
#pragma once

#include "data/net/hits/BaseHit.h"

#include <cstdint>
#include <optional>
#include <string>

namespace ServerData
{

// Keeping the session alive.

/// Extends the session before it ends.
class CRefreshTokenRequest final : public CRequestHit
{
public:
    CRefreshTokenRequest() : CRequestHit(EHit::RefreshTokenRequest) {}
    // Both arguments are strings, so swapping them compiles unnoticed; the user id comes first.
    CRefreshTokenRequest(std::string userAuthUid, std::string communicationToken)
        : CRequestHit(EHit::RefreshTokenRequest), UserAuthUid(std::move(userAuthUid)), CommunicationToken(std::move(communicationToken))
    {
    }

    std::string UserAuthUid;
    std::string CommunicationToken;

    WIRE_FIELDS_EXTEND(CRefreshTokenRequest, CRequestHit, UserAuthUid, CommunicationToken)
};

// Brings back no new token field, unlike CUserUpdateResponse.
class CRefreshTokenResponse final : public CResponseHit
{
public:
    CRefreshTokenResponse() : CResponseHit(EHit::RefreshTokenResponse) {}

    WIRE_FIELDS_BASE_ONLY(CRefreshTokenResponse, CResponseHit)
};

} // namespace ServerData
