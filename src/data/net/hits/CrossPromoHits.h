/*
 * Carries both sides of cross-promotion. The promoting side refreshes its progress, claims rewards
 * and builds a link; the promoted side registers with the link's payload and fetches its
 * participant states. All five requests derive from CCommTokenBasedRequest, so they need an open
 * session and have their token and time filled before sending. Three replies carry a Result enum
 * beside optional data, so the outcome and the presence of data are checked separately. Replies
 * that change the player or the participant states also expose them through small interfaces,
 * which lets shared code read them without knowing the concrete hit.
 */
#pragma once

#include "data/net/hits/BaseHit.h"
#include "data/records/crosspromo/CrossPromoLinkPayloadDto.h"
#include "data/records/crosspromo/CrossPromoPromoterStateDto.h"
#include "data/records/user/ModifiedUserDataDto.h"

#include <cstdint>
#include <optional>
#include <string>

namespace ServerData
{

// Cross-promotion between games.

enum class ECrossPromoClaimResult : std::int32_t
{
    // Zero is what Result{} yields, so a default-built reply reads as None and is not mistaken for
    // Granted.
    None = 0,
    Granted = 1,
    // Kept apart from Granted, so that repeating a claim can be told from the claim that gave the
    // reward.
    AlreadyClaimed = 2,
    NotCompleted = 3,
    UnknownContract = 4,
    NotParticipant = 5,
};
ENUM_NAMES(ECrossPromoClaimResult, None, Granted, AlreadyClaimed, NotCompleted, UnknownContract, NotParticipant)

enum class ECrossPromoLinkBuildResult : std::int32_t
{
    // As in the claim result, zero means no outcome was set; Success starts at 1, so the value
    // must not be tested as a plain true or false.
    None = 0,
    Success = 1,
    PromoterRoleInactive = 2,
    UnknownTargetGame = 3,
};
ENUM_NAMES(ECrossPromoLinkBuildResult, None, Success, PromoterRoleInactive, UnknownTargetGame)

enum class ECrossPromoRegistrationResult : std::int32_t
{
    // The unset value of a default-built registration reply.
    None = 0,
    Registered = 1,
    AlreadyRegistered = 2,
    InvalidPayload = 3,
    RoleInactive = 4,
    // Numbered after the refusals 3 and 4, so the values are not in order of outcome; compare with
    // the enumerators, not with a range.
    Repointed = 5,
};
ENUM_NAMES(ECrossPromoRegistrationResult, None, Registered, AlreadyRegistered, InvalidPayload, RoleInactive, Repointed)

/// Fetches the progress in a promoted game.
class CRefreshCrossPromoProgressRequest final : public CCommTokenBasedRequest
{
public:
    CRefreshCrossPromoProgressRequest() : CCommTokenBasedRequest(EHit::RefreshCrossPromoProgressRequest) {}
    explicit CRefreshCrossPromoProgressRequest(std::string promotedGameId)
        : CCommTokenBasedRequest(EHit::RefreshCrossPromoProgressRequest), PromotedGameId(std::move(promotedGameId))
    {
    }

    // Picks one promoted game; the reply accordingly holds a single state, not an array.
    std::string PromotedGameId;

    WIRE_FIELDS_EXTEND(CRefreshCrossPromoProgressRequest, CCommTokenBasedRequest, PromotedGameId)
};

class CRefreshCrossPromoProgressResponse final : public CResponseHit
{
public:
    CRefreshCrossPromoProgressResponse() : CResponseHit(EHit::RefreshCrossPromoProgressResponse) {}
    explicit CRefreshCrossPromoProgressResponse(std::optional<CCrossPromoPromoterStateDto> state)
        : CResponseHit(EHit::RefreshCrossPromoProgressResponse), State(std::move(state))
    {
    }

    // May be empty, in which case the reply brings no new progress to show or store.
    std::optional<CCrossPromoPromoterStateDto> State;

    WIRE_FIELDS_EXTEND(CRefreshCrossPromoProgressResponse, CResponseHit, State)
};

/// Claims the reward of a completed contract.
class CClaimCrossPromoRewardRequest final : public CCommTokenBasedRequest
{
public:
    CClaimCrossPromoRewardRequest() : CCommTokenBasedRequest(EHit::ClaimCrossPromoRewardRequest) {}
    // Three strings of the same type, from the widest to the narrowest: game, campaign, contract.
    // A swapped pair would compile and name the wrong contract.
    CClaimCrossPromoRewardRequest(std::string promotedGameId, std::string campaignId, std::string contractId)
        : CCommTokenBasedRequest(EHit::ClaimCrossPromoRewardRequest),
          PromotedGameId(std::move(promotedGameId)),
          CampaignId(std::move(campaignId)),
          ContractId(std::move(contractId))
    {
    }

    std::string PromotedGameId;
    std::string CampaignId;
    std::string ContractId;

    WIRE_FIELDS_EXTEND(CClaimCrossPromoRewardRequest, CCommTokenBasedRequest, PromotedGameId, CampaignId, ContractId)
};

// Inherits IIHaveModifiedData beside the hit base, so the changes to the player can be applied by
// code that knows only that interface.
class CClaimCrossPromoRewardResponse final : public CResponseHit, public IIHaveModifiedData
{
public:
    CClaimCrossPromoRewardResponse() : CResponseHit(EHit::ClaimCrossPromoRewardResponse) {}
    CClaimCrossPromoRewardResponse(std::optional<CModifiedUserDataDto> modifiedData, std::optional<CCrossPromoPromoterStateDto> state,
                                   ECrossPromoClaimResult result)
        : CResponseHit(EHit::ClaimCrossPromoRewardResponse),
          ModifiedData(std::move(modifiedData)),
          State(std::move(state)),
          Result(std::move(result))
    {
    }
    // Gives null when the reply has no changes, which callers must check. Otherwise the pointer
    // leads into the optional held by this object and is valid only until the response is
    // destroyed or ModifiedData is reset.
    const CModifiedUserDataDto* GetModifiedData() const override { return ModifiedData ? &*ModifiedData : nullptr; }

    std::optional<CModifiedUserDataDto> ModifiedData;
    // The promoter's state as of this claim, of the same type that a progress refresh returns, so
    // one handler can take both.
    std::optional<CCrossPromoPromoterStateDto> State;
    ECrossPromoClaimResult Result{};

    WIRE_FIELDS_EXTEND(CClaimCrossPromoRewardResponse, CResponseHit, ModifiedData, State, Result)
};

/// Builds the link into a promoted game.
class CBuildCrossPromoLinkRequest final : public CCommTokenBasedRequest
{
public:
    CBuildCrossPromoLinkRequest() : CCommTokenBasedRequest(EHit::BuildCrossPromoLinkRequest) {}
    explicit CBuildCrossPromoLinkRequest(std::string targetGameId)
        : CCommTokenBasedRequest(EHit::BuildCrossPromoLinkRequest), TargetGameId(std::move(targetGameId))
    {
    }

    std::string TargetGameId;

    WIRE_FIELDS_EXTEND(CBuildCrossPromoLinkRequest, CCommTokenBasedRequest, TargetGameId)
};

class CBuildCrossPromoLinkResponse final : public CResponseHit
{
public:
    CBuildCrossPromoLinkResponse() : CResponseHit(EHit::BuildCrossPromoLinkResponse) {}
    // The payload and the base address come as separate parts, so the caller has to put the final
    // link together itself.
    CBuildCrossPromoLinkResponse(std::optional<CCrossPromoLinkPayloadDto> linkPayload, std::string deepLinkBaseUrl,
                                 ECrossPromoLinkBuildResult result)
        : CResponseHit(EHit::BuildCrossPromoLinkResponse),
          LinkPayload(std::move(linkPayload)),
          DeepLinkBaseUrl(std::move(deepLinkBaseUrl)),
          Result(std::move(result))
    {
    }

    // Optional because a result such as PromoterRoleInactive or UnknownTargetGame can come without
    // a payload; look at Result first.
    std::optional<CCrossPromoLinkPayloadDto> LinkPayload;
    std::string DeepLinkBaseUrl;
    ECrossPromoLinkBuildResult Result{};

    WIRE_FIELDS_EXTEND(CBuildCrossPromoLinkResponse, CResponseHit, LinkPayload, DeepLinkBaseUrl, Result)
};

/// Fetches the player's participant states.
class CGetCrossPromoParticipantStateRequest final : public CCommTokenBasedRequest
{
public:
    CGetCrossPromoParticipantStateRequest() : CCommTokenBasedRequest(EHit::GetCrossPromoParticipantStateRequest) {}

    // Adds no fields: the player is known by the session token of the base.
    WIRE_FIELDS_BASE_ONLY(CGetCrossPromoParticipantStateRequest, CCommTokenBasedRequest)
};

// Does not implement IIHaveCrossPromoParticipantState, unlike the connect and registration
// replies. Code that looks for that interface will not find this hit and must read States
// directly.
class CGetCrossPromoParticipantStateResponse final : public CResponseHit
{
public:
    CGetCrossPromoParticipantStateResponse() : CResponseHit(EHit::GetCrossPromoParticipantStateResponse) {}
    explicit CGetCrossPromoParticipantStateResponse(CNullableArray<CCrossPromoParticipantStateDto> states)
        : CResponseHit(EHit::GetCrossPromoParticipantStateResponse), States(std::move(states))
    {
    }

    // A nullable array, so a null list and an empty one are distinct values and a reader has to
    // cope with both.
    CNullableArray<CCrossPromoParticipantStateDto> States;

    WIRE_FIELDS_EXTEND(CGetCrossPromoParticipantStateResponse, CResponseHit, States)
};

/// Registers the player as arriving from a promoting game.
class CRegisterCrossPromoParticipationRequest final : public CCommTokenBasedRequest
{
public:
    CRegisterCrossPromoParticipationRequest() : CCommTokenBasedRequest(EHit::RegisterCrossPromoParticipationRequest) {}
    explicit CRegisterCrossPromoParticipationRequest(std::optional<CCrossPromoLinkPayloadDto> payload)
        : CCommTokenBasedRequest(EHit::RegisterCrossPromoParticipationRequest), Payload(std::move(payload))
    {
    }

    // The same type as LinkPayload in CBuildCrossPromoLinkResponse, so what the promoting game
    // received can be handed on here without conversion.
    std::optional<CCrossPromoLinkPayloadDto> Payload;

    WIRE_FIELDS_EXTEND(CRegisterCrossPromoParticipationRequest, CCommTokenBasedRequest, Payload)
};

// Joins three bases: the hit itself, the player's changes and the participant states. One
// registration reply can thus update both kinds of data through their interfaces.
class CRegisterCrossPromoParticipationResponse final : public CResponseHit,
                                                       public IIHaveModifiedData,
                                                       public IIHaveCrossPromoParticipantState
{
public:
    CRegisterCrossPromoParticipationResponse() : CResponseHit(EHit::RegisterCrossPromoParticipationResponse) {}
    // Sets two of the four payload fields. PreviousPairingId and the participant states keep their
    // defaults, so a reply built in code has neither.
    CRegisterCrossPromoParticipationResponse(std::optional<CModifiedUserDataDto> modifiedData, ECrossPromoRegistrationResult result)
        : CResponseHit(EHit::RegisterCrossPromoParticipationResponse), ModifiedData(std::move(modifiedData)), Result(std::move(result))
    {
    }
    // Null without changes, and otherwise tied to the life of this response, as in
    // CClaimCrossPromoRewardResponse.
    const CModifiedUserDataDto* GetModifiedData() const override { return ModifiedData ? &*ModifiedData : nullptr; }
    /// Filled only by the wire reader.
    const CNullableArray<CCrossPromoParticipantStateDto>& CrossPromoParticipantStates() const override
    {
        // A reference into this object, so it must not outlive the response.
        return _crossPromoParticipantStates;
    }

    std::optional<CModifiedUserDataDto> ModifiedData;
    ECrossPromoRegistrationResult Result{};
    /// Filled only by the wire reader; empty when the player was not paired before.
    std::string PreviousPairingId;

private:
    // Has no setter or constructor argument; its entry in the wire fields is what lets a received
    // packet fill it.
    CNullableArray<CCrossPromoParticipantStateDto> _crossPromoParticipantStates;

    WIRE_FIELDS_EXTEND(CRegisterCrossPromoParticipationResponse, CResponseHit, ModifiedData, Result, PreviousPairingId,
                       _crossPromoParticipantStates)
};

} // namespace ServerData
