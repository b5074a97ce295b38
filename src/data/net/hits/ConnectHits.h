/*
 * Carries the exchange that opens a session. CConnectRequest goes out without a token, because the
 * token is what its answer brings. The answer is either CConnectResponse, with the session and
 * player data, or CAccountDeletionPendingResponse. A receiver must therefore tell the two apart by
 * HitId, 101 or 8000, before casting. Most parts of both directions are optional and need a check
 * before use.
 */
#pragma once

#include "data/net/hits/BaseHit.h"
#include "data/records/crosspromo/CrossPromoPromoterStateDto.h"
#include "data/records/user/AuthDataDto.h"
#include "data/records/user/ClientAbTestDto.h"
#include "data/records/user/DeviceDataDto.h"
#include "data/records/user/UserDto.h"

#include <cstdint>
#include <optional>
#include <string>

namespace ServerData
{

// Opening a session.

/// What the server asks of a game older than it would like.
enum class EBadGameVersionResponse : int
{
    // Zero is also what the braces on the BadGameVersionResponse field give, so an unset field
    // asks for no update.
    None = 0,
    SuggestUpdate = 1,
    RecommendUpdate = 2,
    // This level travels inside a normal connect reply, code 101. It is separate from
    // EHit::BadGameVersionResponse, code 2, which IsErrorHit counts as an error.
    ForceUpdate = 3,
};
ENUM_NAMES(EBadGameVersionResponse, None, SuggestUpdate, RecommendUpdate, ForceUpdate)

/// Opens a session: finds or makes the account and hands out its token.
class CConnectRequest final : public CRequestHit
{
public:
    CConnectRequest() : CRequestHit(EHit::ConnectRequest) {}
    // Each part may be std::nullopt, so a caller can leave out what it does not have.
    CConnectRequest(std::optional<CAuthDataRequestDto> auth, std::optional<CDeviceDataDto> deviceData, std::optional<CUserDto> deviceUser,
                    std::optional<CClientAbTestDto> abTestConfig)
        : CRequestHit(EHit::ConnectRequest),
          Auth(std::move(auth)),
          DeviceData(std::move(deviceData)),
          DeviceUser(std::move(deviceUser)),
          AbTestConfig(std::move(abTestConfig))
    {
    }

    std::optional<CAuthDataRequestDto> Auth;
    std::optional<CDeviceDataDto> DeviceData;
    std::optional<CUserDto> DeviceUser;
    std::optional<CClientAbTestDto> AbTestConfig;

    WIRE_FIELDS_EXTEND(CConnectRequest, CRequestHit, Auth, DeviceData, DeviceUser, AbTestConfig)
};

/// The session, the server's part of the player and the server clock.
class CConnectResponse final : public CResponseHit, public IIHaveCrossPromoParticipantState
{
public:
    CConnectResponse() : CResponseHit(EHit::ConnectResponse) {}
    // The two times are both std::int64_t and adjacent, so swapping them still compiles: the
    // server clock comes first, the day refresh second. The participant states are not a
    // parameter, so a response built here returns the array's default.
    CConnectResponse(std::optional<CUserDto> conflictUser, std::optional<CServerUserDto> user, std::optional<CAuthDataResponseDto> authData,
                     std::int64_t serverTimeInMs, std::int64_t dayRefreshTimeInMs, EBadGameVersionResponse badGameVersionResponse,
                     CNullableArray<CCrossPromoPromoterStateDto> crossPromoStates)
        : CResponseHit(EHit::ConnectResponse),
          ConflictUser(std::move(conflictUser)),
          User(std::move(user)),
          AuthData(std::move(authData)),
          ServerTimeInMs(std::move(serverTimeInMs)),
          DayRefreshTimeInMs(std::move(dayRefreshTimeInMs)),
          BadGameVersionResponse(std::move(badGameVersionResponse)),
          CrossPromoStates(std::move(crossPromoStates))
    {
    }
    /// Filled only by the wire reader.
    const CNullableArray<CCrossPromoParticipantStateDto>& CrossPromoParticipantStates() const override
    {
        // Hands out a reference to the member, valid only as long as this response lives; copy the
        // array to keep it longer.
        return _crossPromoParticipantStates;
    }

    std::optional<CUserDto> ConflictUser;
    std::optional<CServerUserDto> User;
    std::optional<CAuthDataResponseDto> AuthData;
    // In milliseconds, like DayRefreshTimeInMs, so the two can be compared without conversion.
    std::int64_t ServerTimeInMs = 0;
    std::int64_t DayRefreshTimeInMs = 0;
    EBadGameVersionResponse BadGameVersionResponse{};
    CNullableArray<CCrossPromoPromoterStateDto> CrossPromoStates;

private:
    // Private and absent from the constructors, yet listed among the wire fields below, which is
    // how the reader's value gets in.
    CNullableArray<CCrossPromoParticipantStateDto> _crossPromoParticipantStates;

    WIRE_FIELDS_EXTEND(CConnectResponse, CResponseHit, ConflictUser, User, AuthData, ServerTimeInMs, DayRefreshTimeInMs,
                       BadGameVersionResponse, CrossPromoStates, _crossPromoParticipantStates)
};

/// The answer to a connect of an account that awaits deletion; not an error.
class CAccountDeletionPendingResponse final : public CResponseHit
{
public:
    // The code breaks the request-plus-one pattern: a connect, 100, may be answered by 8000. Being
    // above 99, it gives false from IsErrorHit, so code that handles only errors and 101 would
    // miss it.
    CAccountDeletionPendingResponse() : CResponseHit(EHit::AccountDeletionPendingResponse) {}
    explicit CAccountDeletionPendingResponse(std::int64_t timeToDeleteAccountInMs)
        : CResponseHit(EHit::AccountDeletionPendingResponse), TimeToDeleteAccountInMs(std::move(timeToDeleteAccountInMs))
    {
    }

    // In milliseconds; 0 in a default-built hit.
    std::int64_t TimeToDeleteAccountInMs = 0;

    WIRE_FIELDS_EXTEND(CAccountDeletionPendingResponse, CResponseHit, TimeToDeleteAccountInMs)
};

} // namespace ServerData
