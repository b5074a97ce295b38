#pragma once

#include "data/net/hits/BaseHit.h"

#include <cstdint>
#include <optional>
#include <string>

namespace ServerData
{

// The error replies: codes below 100.

/// The game is older than the server accepts.
class CBadGameVersionResponse final : public CResponseHit
{
public:
    CBadGameVersionResponse() : CResponseHit(EHit::BadGameVersionResponse) {}
    CBadGameVersionResponse(std::int64_t serverStartTime, std::int64_t currentServerTime)
        : CResponseHit(EHit::BadGameVersionResponse),
          ServerStartTime(std::move(serverStartTime)),
          CurrentServerTime(std::move(currentServerTime))
    {
    }

    std::int64_t ServerStartTime = 0;
    std::int64_t CurrentServerTime = 0;

    WIRE_FIELDS_EXTEND(CBadGameVersionResponse, CResponseHit, ServerStartTime, CurrentServerTime)
};

/// The server failed to handle the hit.
class CErrorResponse final : public CResponseHit
{
public:
    CErrorResponse() : CResponseHit(EHit::InternalError) {}

    WIRE_FIELDS_BASE_ONLY(CErrorResponse, CResponseHit)
};

/// The credentials were refused.
class CInvalidAuthResponse final : public CResponseHit
{
public:
    CInvalidAuthResponse() : CResponseHit(EHit::InvalidAuth) {}

    WIRE_FIELDS_BASE_ONLY(CInvalidAuthResponse, CResponseHit)
};

/// The session ended.
class CSessionExpiredResponse final : public CResponseHit
{
public:
    CSessionExpiredResponse() : CResponseHit(EHit::SessionExpired) {}

    WIRE_FIELDS_BASE_ONLY(CSessionExpiredResponse, CResponseHit)
};

/// The server's own storage cannot be reached.
class CDataServerUnreachableResponse final : public CResponseHit
{
public:
    CDataServerUnreachableResponse() : CResponseHit(EHit::DataServerUnreachable) {}

    WIRE_FIELDS_BASE_ONLY(CDataServerUnreachableResponse, CResponseHit)
};

/// Too many requests from this player.
class CTooManyRequestsResponse final : public CResponseHit
{
public:
    CTooManyRequestsResponse() : CResponseHit(EHit::TooManyRequests) {}

    WIRE_FIELDS_BASE_ONLY(CTooManyRequestsResponse, CResponseHit)
};

/// The token is unknown or has expired.
class CInvalidCommunicationTokenResponse final : public CResponseHit
{
public:
    CInvalidCommunicationTokenResponse() : CResponseHit(EHit::InvalidCommunicationToken) {}

    WIRE_FIELDS_BASE_ONLY(CInvalidCommunicationTokenResponse, CResponseHit)
};

/// No player is stored for the account yet.
class CUserDataMissingResponse final : public CResponseHit
{
public:
    CUserDataMissingResponse() : CResponseHit(EHit::UserDataMissing) {}

    WIRE_FIELDS_BASE_ONLY(CUserDataMissingResponse, CResponseHit)
};

} // namespace ServerData
