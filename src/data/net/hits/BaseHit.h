#pragma once

#include "platform/core/text/EnumNames.h"
#include "data/net/IHit.h"
#include "data/net/WireFormat.h"
#include "data/records/crosspromo/CrossPromoParticipantStateDto.h"

#include <cstdint>
#include <string>

namespace ServerData
{

/// The code of every hit. Below 100 an error; a reply's code is its request's plus one.
enum class EHit : std::int32_t
{
    None = 0,
    BadGameVersionResponse = 2,
    InternalError = 3,
    InvalidAuth = 4,
    SessionExpired = 6,
    InvalidAppVersion = 7,
    DataServerUnreachable = 8,
    TooManyRequests = 9,
    InvalidCommunicationToken = 10,
    UserDataMissing = 11,
    ConnectRequest = 100,
    ConnectResponse = 101,
    SetGlobalVariableRequest = 104,
    SetGlobalVariableResponse = 105,
    ValidatePurchaseRequest = 106,
    ValidatePurchaseResponse = 107,
    DeleteAccountRequest = 108,
    DeleteAccountResponse = 109,
    CancelAccountDeletionRequest = 110,
    CancelAccountDeletionResponse = 111,
    CancelAccountDeletionOfServiceAuthRequest = 112,
    CancelAccountDeletionOfServiceAuthResponse = 113,
    AuthInfoRequest = 116,
    AuthInfoResponse = 117,
    LinkAccountRequest = 118,
    LinkAccountResponse = 119,
    RefreshTokenRequest = 120,
    RefreshTokenResponse = 121,
    InternalErrorRequest = 122,
    SavePresetRequest = 123,
    SavePresetResponse = 124,
    FetchUserPresetRequest = 125,
    FetchUserPresetResponse = 126,
    DeleteUserRequest = 129,
    DeleteUserResponse = 130,
    ConfigureServerRequest = 131,
    ConfigureServerResponse = 132,
    PingRequest = 133,
    PingResponse = 134,
    UserUpdateRequest = 135,
    UserUpdateResponse = 136,
    ModifiedDataBatchRequest = 137,
    ModifiedDataBatchResponse = 138,
    UseLocalUserRequest = 139,
    UseLocalUserResponse = 140,
    DuelStartRequest = 141,
    DuelStartResponse = 142,
    DuelRecordRequest = 143,
    DuelRecordResponse = 144,
    BuyTreasureJourneyItemRequest = 145,
    BuyTreasureJourneyItemResponse = 146,
    DailyResetRequest = 147,
    DailyResetResponse = 148,
    RefreshCrossPromoProgressRequest = 149,
    RefreshCrossPromoProgressResponse = 150,
    ClaimCrossPromoRewardRequest = 151,
    ClaimCrossPromoRewardResponse = 152,
    BuildCrossPromoLinkRequest = 153,
    BuildCrossPromoLinkResponse = 154,
    GetCrossPromoParticipantStateRequest = 155,
    GetCrossPromoParticipantStateResponse = 156,
    RegisterCrossPromoParticipationRequest = 157,
    RegisterCrossPromoParticipationResponse = 158,
    AccountDeletionPendingResponse = 8000,
};
ENUM_NAMES(EHit, None, BadGameVersionResponse, InternalError, InvalidAuth, SessionExpired, InvalidAppVersion, DataServerUnreachable,
           TooManyRequests, InvalidCommunicationToken, UserDataMissing, ConnectRequest, ConnectResponse, SetGlobalVariableRequest,
           SetGlobalVariableResponse, ValidatePurchaseRequest, ValidatePurchaseResponse, DeleteAccountRequest, DeleteAccountResponse,
           CancelAccountDeletionRequest, CancelAccountDeletionResponse, CancelAccountDeletionOfServiceAuthRequest,
           CancelAccountDeletionOfServiceAuthResponse, AuthInfoRequest, AuthInfoResponse, LinkAccountRequest, LinkAccountResponse,
           RefreshTokenRequest, RefreshTokenResponse, InternalErrorRequest, SavePresetRequest, SavePresetResponse, FetchUserPresetRequest,
           FetchUserPresetResponse, DeleteUserRequest, DeleteUserResponse, ConfigureServerRequest, ConfigureServerResponse, PingRequest,
           PingResponse, UserUpdateRequest, UserUpdateResponse, ModifiedDataBatchRequest, ModifiedDataBatchResponse, UseLocalUserRequest,
           UseLocalUserResponse, DuelStartRequest, DuelStartResponse, DuelRecordRequest, DuelRecordResponse, BuyTreasureJourneyItemRequest,
           BuyTreasureJourneyItemResponse, DailyResetRequest, DailyResetResponse, RefreshCrossPromoProgressRequest,
           RefreshCrossPromoProgressResponse, ClaimCrossPromoRewardRequest, ClaimCrossPromoRewardResponse, BuildCrossPromoLinkRequest,
           BuildCrossPromoLinkResponse, GetCrossPromoParticipantStateRequest, GetCrossPromoParticipantStateResponse,
           RegisterCrossPromoParticipationRequest, RegisterCrossPromoParticipationResponse, AccountDeletionPendingResponse)

/// The name of a hit code, for logs: its enumerator's name, or the number for an unknown one.
std::string HitName(std::int32_t hitId);

/// Whether a hit code is one of the error replies.
constexpr bool IsErrorHit(std::int32_t hitId)
{
    return hitId < 100;
}

/// A hit with its code; the code travels as HitType, and HitId is read from it.
class CBaseHit : public IHit
{
public:
    std::int32_t HitId() const override { return static_cast<std::int32_t>(HitType); }

    EHit HitType = EHit::None;

protected:
    explicit CBaseHit(EHit hitType) : HitType(hitType) {}

    WIRE_FIELDS(CBaseHit, HitType)
};

/// Every hit the game sends.
class CRequestHit : public CBaseHit
{
protected:
    using CBaseHit::CBaseHit;

    WIRE_FIELDS_BASE_ONLY(CRequestHit, CBaseHit)
};

/// Every hit the server answers with.
class CResponseHit : public CBaseHit
{
protected:
    using CBaseHit::CBaseHit;

    WIRE_FIELDS_BASE_ONLY(CResponseHit, CBaseHit)
};

/// A request that needs an open session: the session's token and the server-clock time it was sent at, both filled
/// just before the packet is built.
class CCommTokenBasedRequest : public CRequestHit
{
public:
    std::string CommunicationToken;
    std::int64_t ClientTime = 0;

protected:
    using CRequestHit::CRequestHit;

    WIRE_FIELDS_EXTEND(CCommTokenBasedRequest, CRequestHit, CommunicationToken, ClientTime)
};

} // namespace ServerData
