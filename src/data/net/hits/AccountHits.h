/*
 * Carries the messages that delete, restore, look up and link accounts, as request and reply pairs
 * with codes between 108 and 119. The constructors pass a fixed EHit code to the base, so even a
 * default-built hit reports the right HitId. Deletion, lookup and linking go through
 * CCommTokenBasedRequest, whose token and time are filled after construction. The two cancel
 * requests derive from plain CRequestHit and identify the account by their own fields instead.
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

// Deleting and linking accounts.

/// Asks for the account to be deleted after the grace period.
class CDeleteAccountRequest final : public CCommTokenBasedRequest
{
public:
    // Leaves the inherited CommunicationToken empty and ClientTime at 0; both must be filled
    // before the packet is built. No field here names the account, so the session token is what
    // ties the request to it.
    CDeleteAccountRequest() : CCommTokenBasedRequest(EHit::DeleteAccountRequest) {}

    WIRE_FIELDS_BASE_ONLY(CDeleteAccountRequest, CCommTokenBasedRequest)
};

// Has no fields of its own: its code, 109 against the request's 108, is the whole answer.
class CDeleteAccountResponse final : public CResponseHit
{
public:
    CDeleteAccountResponse() : CResponseHit(EHit::DeleteAccountResponse) {}

    WIRE_FIELDS_BASE_ONLY(CDeleteAccountResponse, CResponseHit)
};

/// Keeps an account that awaits deletion.
class CCancelAccountDeletionRequest final : public CRequestHit
{
public:
    CCancelAccountDeletionRequest() : CRequestHit(EHit::CancelAccountDeletionRequest) {}
    // Explicit, so that a bare string is not silently turned into a request.
    explicit CCancelAccountDeletionRequest(std::string userAuthUid)
        : CRequestHit(EHit::CancelAccountDeletionRequest), UserAuthUid(std::move(userAuthUid))
    {
    }

    // Says which account to keep, since this request carries no session token.
    std::string UserAuthUid;

    WIRE_FIELDS_EXTEND(CCancelAccountDeletionRequest, CRequestHit, UserAuthUid)
};

// Without a payload; code 111 alone confirms request 110.
class CCancelAccountDeletionResponse final : public CResponseHit
{
public:
    CCancelAccountDeletionResponse() : CResponseHit(EHit::CancelAccountDeletionResponse) {}

    WIRE_FIELDS_BASE_ONLY(CCancelAccountDeletionResponse, CResponseHit)
};

/// Keeps an account, found by a linked service, that awaits deletion.
class CCancelAccountDeletionOfServiceAuthRequest final : public CRequestHit
{
public:
    CCancelAccountDeletionOfServiceAuthRequest() : CRequestHit(EHit::CancelAccountDeletionOfServiceAuthRequest) {}
    // The two strings have the same type, so swapping them still compiles: the service's token
    // comes first, its id second. std::move saves a copy for the strings, while for the enum it is
    // a plain copy.
    CCancelAccountDeletionOfServiceAuthRequest(EAuthType authType, std::string serviceToken, std::string serviceId)
        : CRequestHit(EHit::CancelAccountDeletionOfServiceAuthRequest),
          AuthType(std::move(authType)),
          ServiceToken(std::move(serviceToken)),
          ServiceId(std::move(serviceId))
    {
    }

    // The braces zero the enum, so a default-built request never holds an indeterminate value.
    EAuthType AuthType{};
    std::string ServiceToken;
    std::string ServiceId;

    WIRE_FIELDS_EXTEND(CCancelAccountDeletionOfServiceAuthRequest, CRequestHit, AuthType, ServiceToken, ServiceId)
};

// Kept apart from CCancelAccountDeletionResponse although neither has fields, because a reply's
// code follows its own request's: 112 is answered by 113.
class CCancelAccountDeletionOfServiceAuthResponse final : public CResponseHit
{
public:
    CCancelAccountDeletionOfServiceAuthResponse() : CResponseHit(EHit::CancelAccountDeletionOfServiceAuthResponse) {}

    WIRE_FIELDS_BASE_ONLY(CCancelAccountDeletionOfServiceAuthResponse, CResponseHit)
};

/// Asks which player a sign-in service already holds.
class CAuthInfoRequest final : public CCommTokenBasedRequest
{
public:
    CAuthInfoRequest() : CCommTokenBasedRequest(EHit::AuthInfoRequest) {}
    // Three strings in a row can be swapped without a compile error. The order is the other
    // service's token, the account's uid, then the service id, and CLinkAccountRequest starts with
    // the same four arguments.
    CAuthInfoRequest(EAuthType otherServiceAuthType, std::string otherServiceToken, std::string userAuthUid, std::string serviceId)
        : CCommTokenBasedRequest(EHit::AuthInfoRequest),
          OtherServiceAuthType(std::move(otherServiceAuthType)),
          OtherServiceToken(std::move(otherServiceToken)),
          UserAuthUid(std::move(userAuthUid)),
          ServiceId(std::move(serviceId))
    {
    }

    EAuthType OtherServiceAuthType{};
    std::string OtherServiceToken;
    std::string UserAuthUid;
    std::string ServiceId;

    WIRE_FIELDS_EXTEND(CAuthInfoRequest, CCommTokenBasedRequest, OtherServiceAuthType, OtherServiceToken, UserAuthUid, ServiceId)
};

class CAuthInfoResponse final : public CResponseHit
{
public:
    CAuthInfoResponse() : CResponseHit(EHit::AuthInfoResponse) {}
    explicit CAuthInfoResponse(std::optional<CUserDto> conflictingUser)
        : CResponseHit(EHit::AuthInfoResponse), ConflictingUser(std::move(conflictingUser))
    {
    }

    // Empty when the reply names no player, so test it before reading.
    std::optional<CUserDto> ConflictingUser;

    WIRE_FIELDS_EXTEND(CAuthInfoResponse, CResponseHit, ConflictingUser)
};

/// Links a sign-in service to the account.
class CLinkAccountRequest final : public CCommTokenBasedRequest
{
public:
    CLinkAccountRequest() : CCommTokenBasedRequest(EHit::LinkAccountRequest) {}
    // Sets the payload only; the token and client time of the base still have to be filled before
    // sending.
    CLinkAccountRequest(EAuthType otherServiceAuthType, std::string otherServiceToken, std::string userAuthUid, std::string serviceId,
                        bool useRemoteUser)
        : CCommTokenBasedRequest(EHit::LinkAccountRequest),
          OtherServiceAuthType(std::move(otherServiceAuthType)),
          OtherServiceToken(std::move(otherServiceToken)),
          UserAuthUid(std::move(userAuthUid)),
          ServiceId(std::move(serviceId)),
          UseRemoteUser(std::move(useRemoteUser))
    {
    }

    EAuthType OtherServiceAuthType{};
    std::string OtherServiceToken;
    std::string UserAuthUid;
    std::string ServiceId;
    // Stays false unless the caller passes true, so a default-built request does not ask for the
    // remote user.
    bool UseRemoteUser = false;

    WIRE_FIELDS_EXTEND(CLinkAccountRequest, CCommTokenBasedRequest, OtherServiceAuthType, OtherServiceToken, UserAuthUid, ServiceId,
                       UseRemoteUser)
};

class CLinkAccountResponse final : public CResponseHit
{
public:
    CLinkAccountResponse() : CResponseHit(EHit::LinkAccountResponse) {}
    explicit CLinkAccountResponse(std::optional<CAuthDataResponseDto> newAuth)
        : CResponseHit(EHit::LinkAccountResponse), NewAuth(std::move(newAuth))
    {
    }

    // Has the same type as AuthData in CConnectResponse. It may be empty, so a caller must check
    // it before replacing the sign-in data it holds.
    std::optional<CAuthDataResponseDto> NewAuth;

    WIRE_FIELDS_EXTEND(CLinkAccountResponse, CResponseHit, NewAuth)
};

} // namespace ServerData
