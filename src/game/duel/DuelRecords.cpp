/*
 * Keeps both sides' scores under one set of rules. The player's record appends actions as they
 * happen, stamped with the last time it was given, while the opponent's record walks a finished
 * list with an index as the clock moves. That walk looks only at the next entry, so the list must
 * be in time order.
 */
#include "game/duel/DuelRecords.h"

#include <algorithm>

namespace Morvik
{

int CDuelScoring::KillPoints(const ServerData::CCharactersConfigBase& characters, ServerData::ECharacterId characterId,
                             ServerData::EBodyPart bodyPart)
{
    const int points = characters.GetCharacterConfig(characterId).DuelPoints;
    // A character worth 15 points gives 15 for a body hit and 30 for a headshot.
    return bodyPart == ServerData::EBodyPart::Head ? points * 2 : points;
}

int CDuelScoring::AfterDeath(int points)
{
    // With the penalty of 10, 25 points become 15, and 4 points become 0 rather than -6.
    return std::max(0, points - DeathPenalty);
}

void CPlayerDuelRecord::Setup()
{
    _currentPoints = 0;
    _actions.clear();
    _duelTimeInMs = 0;
}

void CPlayerDuelRecord::Dispose()
{
    Setup();
}

int CPlayerDuelRecord::OnEnemyKilled(ServerData::ECharacterId characterId, ServerData::EBodyPart hitPart)
{
    _currentPoints += CDuelScoring::KillPoints(_characters, characterId, hitPart);
    _actions.emplace_back(_duelTimeInMs, characterId, hitPart);
    return _currentPoints;
}

int CPlayerDuelRecord::OnPlayerDeath()
{
    _currentPoints = CDuelScoring::AfterDeath(_currentPoints);
    _actions.emplace_back(_duelTimeInMs, ServerData::EDuelActionType::PlayerDied);
    return _currentPoints;
}

void COpponentDuelRecord::Setup(std::vector<CDuelAction> actions)
{
    _actions = std::move(actions);
    _nextIndex = 0;
    _currentPoints = 0;
    _duelTimeInMs = 0;
}

void COpponentDuelRecord::Dispose()
{
    Setup({});
}

bool COpponentDuelRecord::DuelTimeTick(std::int64_t milliseconds)
{
    _duelTimeInMs = milliseconds;
    // An entry that is not yet due holds back everything after it, even entries with an earlier
    // timestamp.
    if (_nextIndex >= _actions.size() || _actions[_nextIndex].TimestampInMs > milliseconds)
    {
        return false;
    }
    // One action a tick, so actions at the same moment follow one another on consecutive ticks.
    const CDuelAction& action = _actions[_nextIndex++];
    // Any type other than AgentDied is scored as a death, including None.
    _currentPoints = action.ActionType == ServerData::EDuelActionType::AgentDied
                         ? _currentPoints + CDuelScoring::KillPoints(_characters, action.CharacterId, action.AgentBodyPart)
                         : CDuelScoring::AfterDeath(_currentPoints);
    return true;
}

std::pair<int, int> COpponentDuelRecord::GetResult() const
{
    int kills = 0;
    int headshots = 0;
    for (const CDuelAction& action : _actions)
    {
        // Filters by time and not by _nextIndex, so it can run ahead of the points. With two kills
        // at 5000 ms, the tick at 5000 scores one, yet both are counted here.
        if (action.ActionType != ServerData::EDuelActionType::AgentDied || action.TimestampInMs > _duelTimeInMs)
        {
            continue;
        }
        ++kills;
        if (action.AgentBodyPart == ServerData::EBodyPart::Head)
        {
            ++headshots;
        }
    }
    return {kills, headshots};
}

} // namespace Morvik
