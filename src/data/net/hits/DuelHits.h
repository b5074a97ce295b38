/*
 * Carries the two exchanges of a duel: CDuelStartRequest brings back a match, and
 * CDuelRecordRequest reports how it ended. Both requests derive from CCommTokenBasedRequest, so
 * the player is known by the session and the token and time are filled before sending. The
 * record's reply has no payload, so the client learns nothing from it beyond its code.
 */
#pragma once

#include "data/campaign/MissionId.h"
#include "data/net/hits/BaseHit.h"
#include "data/records/playmodes/DuelMatchDto.h"

#include <cstdint>
#include <optional>
#include <string>

namespace ServerData
{

// Duels.

enum class EDuelMatchType : std::int32_t
{
    // Zero marks a type that was never set, which is what a default-built start request holds.
    None = 0,
    Standard = 1,
    Onboarding = 2,
};
ENUM_NAMES(EDuelMatchType, None, Standard, Onboarding)

enum class EMissionResult : std::int32_t
{
    // Keeps an unset result apart from a real one: with Win at 0, a default-built record would
    // claim a victory.
    None = 0,
    Win = 1,
    Lose = 2,
    Draw = 3,
};
ENUM_NAMES(EMissionResult, None, Win, Lose, Draw)

/// Asks for a duel opponent.
class CDuelStartRequest final : public CCommTokenBasedRequest
{
public:
    CDuelStartRequest() : CCommTokenBasedRequest(EHit::DuelStartRequest) {}
    CDuelStartRequest(EDuelMatchType duelType, EMissionId missionId)
        : CCommTokenBasedRequest(EHit::DuelStartRequest), DuelType(std::move(duelType)), MissionId(std::move(missionId))
    {
    }

    EDuelMatchType DuelType{};
    // Zeroed by the braces until the constructor or the wire reader sets it.
    EMissionId MissionId{};

    WIRE_FIELDS_EXTEND(CDuelStartRequest, CCommTokenBasedRequest, DuelType, MissionId)
};

class CDuelStartResponse final : public CResponseHit
{
public:
    CDuelStartResponse() : CResponseHit(EHit::DuelStartResponse) {}
    explicit CDuelStartResponse(std::optional<CDuelMatchDto> match) : CResponseHit(EHit::DuelStartResponse), Match(std::move(match)) {}

    // Empty when the reply brings no match, so a duel must not be started before checking it.
    std::optional<CDuelMatchDto> Match;

    WIRE_FIELDS_EXTEND(CDuelStartResponse, CResponseHit, Match)
};

/// Records the outcome of a duel.
class CDuelRecordRequest final : public CCommTokenBasedRequest
{
public:
    CDuelRecordRequest() : CCommTokenBasedRequest(EHit::DuelRecordRequest) {}
    CDuelRecordRequest(EMissionId missionId, std::int32_t finalScore, EMissionResult result,
                       std::optional<CDuelParticipantDto> playerRecord)
        : CCommTokenBasedRequest(EHit::DuelRecordRequest),
          MissionId(std::move(missionId)),
          FinalScore(std::move(finalScore)),
          Result(std::move(result)),
          PlayerRecord(std::move(playerRecord))
    {
    }

    EMissionId MissionId{};
    // Signed and sent beside Result, so the outcome is stated by the sender and not derived here
    // from the score.
    std::int32_t FinalScore = 0;
    EMissionResult Result{};
    // Optional, so a result can be recorded without the player's own record.
    std::optional<CDuelParticipantDto> PlayerRecord;

    WIRE_FIELDS_EXTEND(CDuelRecordRequest, CCommTokenBasedRequest, MissionId, FinalScore, Result, PlayerRecord)
};

// Code 144 alone answers request 143.
class CDuelRecordResponse final : public CResponseHit
{
public:
    CDuelRecordResponse() : CResponseHit(EHit::DuelRecordResponse) {}

    WIRE_FIELDS_BASE_ONLY(CDuelRecordResponse, CResponseHit)
};

} // namespace ServerData
