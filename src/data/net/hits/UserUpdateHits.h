/*
 * Defines two hit pairs that send a whole player record: the regular update and the choice of the
 * local player after a conflict. Both requests derive from the plain request and hold their token
 * as a member of their own. The update's reply hands back a token along with optional modified
 * data and participant states, while the other reply adds no fields.
 */
#pragma once

#include "data/net/hits/BaseHit.h"
#include "data/records/user/AuthDataDto.h"
#include "data/records/user/DeviceDataDto.h"
#include "data/records/user/ModifiedUserDataDto.h"
#include "data/records/user/UserDto.h"

#include <cstdint>
#include <optional>
#include <string>

namespace ServerData
{

// Sending the whole player.

/// Replaces the stored player. Its token is set when the hit is built, so it is no session request.
class CUserUpdateRequest final : public CRequestHit
{
public:
    CUserUpdateRequest() : CRequestHit(EHit::UserUpdateRequest) {}
    // The token must be known when this is called, as it goes straight into the member. The three
    // records are optional and are moved in, which matters for the user, the largest of them by
    // purpose.
    CUserUpdateRequest(std::string communicationToken, std::int64_t clientTime, std::optional<CAuthDataRequestDto> auth,
                       std::optional<CDeviceDataDto> deviceData, std::optional<CUserDto> user)
        : CRequestHit(EHit::UserUpdateRequest),
          CommunicationToken(std::move(communicationToken)),
          ClientTime(std::move(clientTime)),
          Auth(std::move(auth)),
          DeviceData(std::move(deviceData)),
          User(std::move(user))
    {
    }

    std::string CommunicationToken;
    // Zero until the full constructor or the wire code sets it.
    std::int64_t ClientTime = 0;
    std::optional<CAuthDataRequestDto> Auth;
    std::optional<CDeviceDataDto> DeviceData;
    std::optional<CUserDto> User;

    WIRE_FIELDS_EXTEND(CUserUpdateRequest, CRequestHit, CommunicationToken, ClientTime, Auth, DeviceData, User)
};

/// The token to use from now on.
class CUserUpdateResponse final : public CResponseHit, public IIHaveModifiedData, public IIHaveCrossPromoParticipantState
{
public:
    CUserUpdateResponse() : CResponseHit(EHit::UserUpdateResponse) {}
    // Takes no participant states, so they stay null in a reply built this way.
    CUserUpdateResponse(std::string activeCommunicationToken, std::optional<CModifiedUserDataDto> modifiedData)
        : CResponseHit(EHit::UserUpdateResponse),
          ActiveCommunicationToken(std::move(activeCommunicationToken)),
          ModifiedData(std::move(modifiedData))
    {
    }
    // Null when the reply has no modified data; otherwise points into this reply, which stays the
    // owner. Copy the record if it has to outlive the hit.
    const CModifiedUserDataDto* GetModifiedData() const override { return ModifiedData ? &*ModifiedData : nullptr; }
    /// Filled only by the wire reader.
    const CNullableArray<CCrossPromoParticipantStateDto>& CrossPromoParticipantStates() const override
    {
        // Returns the member by reference; it may be a null array, so test it before walking it.
        return _crossPromoParticipantStates;
    }

    // A plain string with no null state: a default-built reply holds an empty one.
    std::string ActiveCommunicationToken;
    std::optional<CModifiedUserDataDto> ModifiedData;

private:
    CNullableArray<CCrossPromoParticipantStateDto> _crossPromoParticipantStates;

    WIRE_FIELDS_EXTEND(CUserUpdateResponse, CResponseHit, ActiveCommunicationToken, ModifiedData, _crossPromoParticipantStates)
};

/// Keeps the device's player over the server's after a conflict.
class CUseLocalUserRequest final : public CRequestHit
{
public:
    CUseLocalUserRequest() : CRequestHit(EHit::UseLocalUserRequest) {}
    // Unlike the regular update, this takes no client time, auth or device data, only the token
    // and the player.
    CUseLocalUserRequest(std::string communicationToken, std::optional<CUserDto> user)
        : CRequestHit(EHit::UseLocalUserRequest), CommunicationToken(std::move(communicationToken)), User(std::move(user))
    {
    }

    std::string CommunicationToken;
    // Can be unset as far as the type goes, so a request meant to keep the local player has to be
    // given one.
    std::optional<CUserDto> User;

    WIRE_FIELDS_EXTEND(CUseLocalUserRequest, CRequestHit, CommunicationToken, User)
};

// Only confirms the request; it carries neither a token nor modified data.
class CUseLocalUserResponse final : public CResponseHit
{
public:
    CUseLocalUserResponse() : CResponseHit(EHit::UseLocalUserResponse) {}

    WIRE_FIELDS_BASE_ONLY(CUseLocalUserResponse, CResponseHit)
};

} // namespace ServerData
