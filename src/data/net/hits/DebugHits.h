/*
 * Carries the debug messages that save and fetch player presets, delete a user and slow the server
 * down. Only saving a preset derives from CCommTokenBasedRequest, since it stores the player of
 * the open session. The other three requests derive from CRequestHit and have no token: fetching
 * and deleting bring their own sign-in data, and configuring names no account. The replies carry
 * nothing but their code, except the fetched preset.
 */
#pragma once

#include "data/net/hits/BaseHit.h"
#include "data/records/user/AuthDataDto.h"
#include "data/records/user/UserDto.h"

#include <cstdint>
#include <optional>
#include <string>

namespace ServerData
{

// The server's debug hits.

/// Stores the player as a named preset.
class CSavePresetRequest final : public CCommTokenBasedRequest
{
public:
    CSavePresetRequest() : CCommTokenBasedRequest(EHit::SavePresetRequest) {}
    // The name is the whole payload; the player's data is not sent along with it.
    explicit CSavePresetRequest(std::string presetName) : CCommTokenBasedRequest(EHit::SavePresetRequest), PresetName(std::move(presetName))
    {
    }

    std::string PresetName;

    WIRE_FIELDS_EXTEND(CSavePresetRequest, CCommTokenBasedRequest, PresetName)
};

// Confirms by its code alone, 124 for request 123.
class CSavePresetResponse final : public CResponseHit
{
public:
    CSavePresetResponse() : CResponseHit(EHit::SavePresetResponse) {}

    WIRE_FIELDS_BASE_ONLY(CSavePresetResponse, CResponseHit)
};

/// Fetches a stored preset.
class CFetchUserPresetRequest final : public CRequestHit
{
public:
    CFetchUserPresetRequest() : CRequestHit(EHit::FetchUserPresetRequest) {}
    explicit CFetchUserPresetRequest(std::optional<CDebugAuthDataDto> auth)
        : CRequestHit(EHit::FetchUserPresetRequest), Auth(std::move(auth))
    {
    }

    // Uses a sign-in record of its own type, CDebugAuthDataDto, which is not interchangeable with
    // the CAuthDataRequestDto taken by connecting and deleting.
    std::optional<CDebugAuthDataDto> Auth;

    WIRE_FIELDS_EXTEND(CFetchUserPresetRequest, CRequestHit, Auth)
};

class CFetchUserPresetResponse final : public CResponseHit
{
public:
    CFetchUserPresetResponse() : CResponseHit(EHit::FetchUserPresetResponse) {}
    explicit CFetchUserPresetResponse(std::optional<CUserDto> serverUser)
        : CResponseHit(EHit::FetchUserPresetResponse), ServerUser(std::move(serverUser))
    {
    }

    // Empty when the reply brings no player, so check it before loading the preset.
    std::optional<CUserDto> ServerUser;

    WIRE_FIELDS_EXTEND(CFetchUserPresetResponse, CResponseHit, ServerUser)
};

/// Deletes the account at once.
class CDeleteUserRequest final : public CRequestHit
{
public:
    CDeleteUserRequest() : CRequestHit(EHit::DeleteUserRequest) {}
    explicit CDeleteUserRequest(std::optional<CAuthDataRequestDto> auth) : CRequestHit(EHit::DeleteUserRequest), Auth(std::move(auth)) {}

    // Names the account to delete by the same type of sign-in data that a connect sends. Unlike
    // CDeleteAccountRequest, it does not rely on an open session.
    std::optional<CAuthDataRequestDto> Auth;

    WIRE_FIELDS_EXTEND(CDeleteUserRequest, CRequestHit, Auth)
};

class CDeleteUserResponse final : public CResponseHit
{
public:
    CDeleteUserResponse() : CResponseHit(EHit::DeleteUserResponse) {}

    WIRE_FIELDS_BASE_ONLY(CDeleteUserResponse, CResponseHit)
};

/// Sets a delay the server adds to every answer.
class CConfigureServerRequest final : public CRequestHit
{
public:
    CConfigureServerRequest() : CRequestHit(EHit::ConfigureServerRequest) {}
    explicit CConfigureServerRequest(std::int32_t fakeLatencyInSecs)
        : CRequestHit(EHit::ConfigureServerRequest), FakeLatencyInSecs(std::move(fakeLatencyInSecs))
    {
    }

    // In whole seconds, while the times in the connect hits are in milliseconds: 2 here means two
    // seconds. The default of 0 asks for no delay.
    std::int32_t FakeLatencyInSecs = 0;

    WIRE_FIELDS_EXTEND(CConfigureServerRequest, CRequestHit, FakeLatencyInSecs)
};

class CConfigureServerResponse final : public CResponseHit
{
public:
    CConfigureServerResponse() : CResponseHit(EHit::ConfigureServerResponse) {}

    WIRE_FIELDS_BASE_ONLY(CConfigureServerResponse, CResponseHit)
};

} // namespace ServerData
