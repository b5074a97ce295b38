#pragma once

#include "data/features/characters/CharactersConfigBase.h"
#include "data/missions/EBodyPart.h"
#include "data/records/playmodes/DuelMatchDto.h"

#include <cstdint>
#include <vector>

namespace Morvik
{

/// One thing that happened in a duel, at its time since the start: a kill (which character, by a hit where) or the
/// player's death.
class CDuelAction
{
public:
    CDuelAction() = default;
    CDuelAction(std::int64_t timestampInMs, ServerData::EDuelActionType actionType) : TimestampInMs(timestampInMs), ActionType(actionType)
    {
    }
    CDuelAction(std::int64_t timestampInMs, ServerData::ECharacterId characterId, ServerData::EBodyPart agentBodyPart)
        : TimestampInMs(timestampInMs),
          ActionType(ServerData::EDuelActionType::AgentDied),
          CharacterId(characterId),
          AgentBodyPart(agentBodyPart)
    {
    }

    std::int64_t TimestampInMs = 0;
    ServerData::EDuelActionType ActionType = ServerData::EDuelActionType::None;
    ServerData::ECharacterId CharacterId{};
    ServerData::EBodyPart AgentBodyPart{};
};

/// One side of a duel: what it did, in time order.
class CDuelParticipant
{
public:
    CDuelParticipant() = default;
    explicit CDuelParticipant(std::vector<CDuelAction> actions) : Actions(std::move(actions)) {}

    std::vector<CDuelAction> Actions;
};

/// The recorded opponent a duel is played against.
class CDuelMatch
{
public:
    CDuelMatch() = default;
    explicit CDuelMatch(CDuelParticipant participant) : Participant(std::move(participant)) {}

    CDuelParticipant Participant;
};

/// The duel's scoring: a kill is worth its character's duel points, twice for a headshot; a death costs ten, never
/// below nothing.
class CDuelScoring
{
public:
    static constexpr int DeathPenalty = 10;

    static int KillPoints(const ServerData::CCharactersConfigBase& characters, ServerData::ECharacterId characterId,
                          ServerData::EBodyPart bodyPart);
    static int AfterDeath(int points);
};

/// The player's side of a running duel: points, and the actions recorded for the opponents of others.
class CPlayerDuelRecord
{
public:
    explicit CPlayerDuelRecord(const ServerData::CCharactersConfigBase& characters) : _characters(characters) {}

    void Setup();
    void Dispose();
    /// A kill of the player's; returns the new points.
    int OnEnemyKilled(ServerData::ECharacterId characterId, ServerData::EBodyPart hitPart);
    /// The player's death; returns the new points.
    int OnPlayerDeath();

    int CurrentPoints() const { return _currentPoints; }
    const std::vector<CDuelAction>& Actions() const { return _actions; }
    void SetDuelTime(std::int64_t milliseconds) { _duelTimeInMs = milliseconds; }

private:
    const ServerData::CCharactersConfigBase& _characters;
    int _currentPoints = 0;
    std::vector<CDuelAction> _actions;
    std::int64_t _duelTimeInMs = 0;
};

/// The opponent's side: its recorded actions replayed on the duel's clock.
class COpponentDuelRecord
{
public:
    explicit COpponentDuelRecord(const ServerData::CCharactersConfigBase& characters) : _characters(characters) {}

    void Setup(std::vector<CDuelAction> actions);
    void Dispose();
    /// Moves the clock on; replays at most one due action and says whether it did.
    bool DuelTimeTick(std::int64_t milliseconds);
    /// Kills due by now, and how many of them were headshots.
    std::pair<int, int> GetResult() const;

    int CurrentPoints() const { return _currentPoints; }

private:
    const ServerData::CCharactersConfigBase& _characters;
    int _currentPoints = 0;
    std::vector<CDuelAction> _actions;
    std::size_t _nextIndex = 0;
    std::int64_t _duelTimeInMs = 0;
};

} // namespace Morvik
