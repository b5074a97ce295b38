#pragma once

#include "data/missions/EBodyPart.h"
#include "data/missions/MissionScriptIds.h"
#include "data/net/WireFormat.h"

#include <cstdint>
#include <optional>

namespace ServerData
{

/// What happened at one moment of a duel run.
enum class EDuelActionType : int
{
    None = 0,
    AgentDied = 1,
    PlayerDied = 2,
};
ENUM_NAMES(EDuelActionType, None, AgentDied, PlayerDied)

/// One event of a duel run; the character and body part belong to AgentDied only.
class CDuelActionDto final
{
public:
    CDuelActionDto() = default;
    CDuelActionDto(std::int64_t timestampInMs, EDuelActionType actionType) : _timestampInMs(timestampInMs), _actionType(actionType) {}
    /// An enemy killed by a hit on a body part.
    CDuelActionDto(std::int64_t timestampInMs, ECharacterId characterId, EBodyPart agentBodyPart)
        : _timestampInMs(timestampInMs), _actionType(EDuelActionType::AgentDied), _characterId(characterId), _agentBodyPart(agentBodyPart)
    {
    }

    /// Milliseconds from the start of the duel run.
    std::int64_t TimestampInMs() const { return _timestampInMs; }
    EDuelActionType ActionType() const { return _actionType; }
    ECharacterId CharacterId() const { return _characterId; }
    EBodyPart AgentBodyPart() const { return _agentBodyPart; }

private:
    std::int64_t _timestampInMs = 0;
    EDuelActionType _actionType{};
    ECharacterId _characterId{};
    EBodyPart _agentBodyPart{};

    WIRE_FIELDS(CDuelActionDto, _timestampInMs, _actionType, _characterId, _agentBodyPart)
};

/// One duel run, its actions in time order.
class CDuelParticipantDto final
{
public:
    CDuelParticipantDto() = default;
    explicit CDuelParticipantDto(CNullableArray<CDuelActionDto> actions) : _actions(std::move(actions)) {}

    const CNullableArray<CDuelActionDto>& Actions() const { return _actions; }

private:
    CNullableArray<CDuelActionDto> _actions;

    WIRE_FIELDS(CDuelParticipantDto, _actions)
};

/// The recorded opponent that the server picked for a duel.
class CDuelMatchDto final
{
public:
    CDuelMatchDto() = default;
    explicit CDuelMatchDto(std::optional<CDuelParticipantDto> participant) : _participant(std::move(participant)) {}

    const std::optional<CDuelParticipantDto>& Participant() const { return _participant; }

private:
    std::optional<CDuelParticipantDto> _participant;

    WIRE_FIELDS(CDuelMatchDto, _participant)
};

} // namespace ServerData
