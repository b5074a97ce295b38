/*
 * Registers converters in two directions: wire records into the duel model, and the model back
 * into wire records. The larger converters call the mapper again for their parts, from match to
 * participant to action, so a conversion works only once the maps for its parts are registered.
 * Those nested lookups happen when a conversion runs, not at registration.
 */
#include "game/duel/GameplayModeMapper.h"

#include "engine/mapper/Mapper.h"
#include "game/duel/DuelRecords.h"

namespace Morvik
{

using namespace ServerData;

namespace GameplayModeMapperDetail
{

/// Builds either kind of action the same way, whichever side it comes from.
template <class TTo>
TTo ActionOf(std::int64_t timestampInMs, EDuelActionType type, ECharacterId characterId, EBodyPart bodyPart)
{
    // TTo needs both constructors, one taking a character and body part and one taking a type. The
    // first receives no type, so it has to set AgentDied itself, as CDuelAction does.
    return type == EDuelActionType::AgentDied ? TTo(timestampInMs, characterId, bodyPart) : TTo(timestampInMs, type);
}

} // namespace GameplayModeMapperDetail

CGameplayModeMapper::CGameplayModeMapper(OrvaneEngine::IMapper& mapper) : _mapper(mapper)
{
    AddClientMapping();
    AddDtoMapping();
}

void CGameplayModeMapper::AddClientMapping()
{
    using GameplayModeMapperDetail::ActionOf;
    _mapper.AddMap<CDuelActionDto, CDuelAction>(std::function<CDuelAction(const CDuelActionDto&)>(
        [](const CDuelActionDto& dto)
        { return ActionOf<CDuelAction>(dto.TimestampInMs(), dto.ActionType(), dto.CharacterId(), dto.AgentBodyPart()); }));
    _mapper.AddMap<CDuelParticipantDto, CDuelParticipant>(std::function<CDuelParticipant(const CDuelParticipantDto&)>(
        [&mapper = _mapper](const CDuelParticipantDto& dto)
        {
            // A participant without an action list becomes one with an empty list, so the duel
            // code never has to tell the two apart.
            return CDuelParticipant(dto.Actions() ? mapper.Map<CDuelActionDto, CDuelAction>(*dto.Actions()) : std::vector<CDuelAction>{});
        }));
    // A match without a participant becomes a default match, whose opponent has no actions.
    _mapper.AddMap<CDuelMatchDto, CDuelMatch>(std::function<CDuelMatch(const CDuelMatchDto&)>(
        [&mapper = _mapper](const CDuelMatchDto& dto)
        { return dto.Participant() ? CDuelMatch(mapper.Map<CDuelParticipantDto, CDuelParticipant>(*dto.Participant())) : CDuelMatch(); }));
}

void CGameplayModeMapper::AddDtoMapping()
{
    using GameplayModeMapperDetail::ActionOf;
    _mapper.AddMap<CDuelAction, CDuelActionDto>(std::function<CDuelActionDto(const CDuelAction&)>(
        [](const CDuelAction& action)
        { return ActionOf<CDuelActionDto>(action.TimestampInMs, action.ActionType, action.CharacterId, action.AgentBodyPart); }));
    // The outgoing direction stops at the participant; no map from CDuelMatch to its wire record
    // is registered here.
    _mapper.AddMap<CDuelParticipant, CDuelParticipantDto>(std::function<CDuelParticipantDto(const CDuelParticipant&)>(
        [&mapper = _mapper](const CDuelParticipant& participant)
        { return CDuelParticipantDto(mapper.Map<CDuelAction, CDuelActionDto>(participant.Actions)); }));
}

} // namespace Morvik
