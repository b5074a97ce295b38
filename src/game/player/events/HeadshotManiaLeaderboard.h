#pragma once

#include "engine/time/TimeConst.h"
#include "data/features/headshot/HeadshotManiaBotsConfig.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace ServerData
{
class CHeadshotManiaConfigBase;
}

namespace Morvik
{

class COpponentAvatarGenerator;
struct CSavedHeadshotManiaPositionData;

/// One row of the headshot event's leaderboard: the player or a bot climbing to its final score.
class CHeadshotManiaLeaderboardPosition final
{
public:
    CHeadshotManiaLeaderboardPosition(int position, bool isPlayer, int headshotCount, int finalHeadShotCount,
                                      OrvaneEngine::CTimeValue timeToReachFinalCount, int profileIconIndex, bool isUserAvatarIcon,
                                      ServerData::EFakeEventBotType botType, int headshotCountCeilingForCompetitiveBot)
        : _position(position),
          _isPlayer(isPlayer),
          _headshotCount(headshotCount),
          _finalHeadShotCount(finalHeadShotCount),
          _timeToReachFinalCount(timeToReachFinalCount),
          _profileIconIndex(profileIconIndex),
          _isUserAvatarIcon(isUserAvatarIcon),
          _botType(botType),
          _headshotCountCeilingForCompetitiveBot(headshotCountCeilingForCompetitiveBot)
    {
    }

    /// 1-based rank.
    int Position() const { return _position; }
    bool IsPlayer() const { return _isPlayer; }
    int HeadshotCount() const { return _headshotCount; }
    int FinalHeadShotCount() const { return _finalHeadShotCount; }
    OrvaneEngine::CTimeValue TimeToReachFinalCount() const { return _timeToReachFinalCount; }
    int ProfileIconIndex() const { return _profileIconIndex; }
    bool IsUserAvatarIcon() const { return _isUserAvatarIcon; }
    ServerData::EFakeEventBotType BotType() const { return _botType; }
    int HeadshotCountCeilingForCompetitiveBot() const { return _headshotCountCeilingForCompetitiveBot; }

    void SetHeadshotCount(int count) { _headshotCount = count; }
    /// The score stops at the largest int rather than wrap.
    void AddHeadshotCount(int count);
    void SetPosition(int position) { _position = position; }

private:
    int _position;
    bool _isPlayer;
    int _headshotCount;
    int _finalHeadShotCount;
    OrvaneEngine::CTimeValue _timeToReachFinalCount;
    int _profileIconIndex;
    bool _isUserAvatarIcon;
    ServerData::EFakeEventBotType _botType;
    int _headshotCountCeilingForCompetitiveBot;
};

using CHeadshotManiaPositions = std::vector<std::shared_ptr<CHeadshotManiaLeaderboardPosition>>;

/// The headshot event's leaderboard, kept in rank order after every change, with the rules that grow the bots.
class CHeadshotManiaLeaderboard final
{
public:
    const CHeadshotManiaPositions& Positions() const { return _positions; }
    /// The player's row; null while the board is empty.
    const std::shared_ptr<CHeadshotManiaLeaderboardPosition>& PlayerPosition() const { return _playerPosition; }

    void Setup(const std::vector<CSavedHeadshotManiaPositionData>& positions);
    /// Takes the rows in order; the last one flagged as the player becomes the player's row.
    void Populate(CHeadshotManiaPositions positions);
    /// By score, highest first; on equal scores the player ranks above the bots. Renumbers the ranks.
    void SortPositions();
    void Clear();

    /// A new board at the event's start: the player first, then the bots of the config's prototypes.
    void GeneratePositions(const ServerData::CHeadshotManiaConfigBase& config, float killsMultiplier, COpponentAvatarGenerator& avatars);
    /// Gives the first few bots a small score so the board does not start flat.
    void AssignPointsAtStart(const ServerData::CHeadshotManiaConfigBase& config);
    /// Lets every growing bot climb on its line towards its final score, this long after the event's start.
    void RefreshLeaderboard(std::int64_t elapsedSeconds);
    /// Adds the player's headshots and lets the competitive bots answer; returns the player's score before.
    int AddNewHeadshots(int count);
    /// Competitive bots below their ceiling step just ahead of or just behind the player.
    void RefreshCompetitiveBots();

private:
    bool IsIgnoredCompetitiveBot(const CHeadshotManiaLeaderboardPosition& position) const;

    CHeadshotManiaPositions _positions;
    std::shared_ptr<CHeadshotManiaLeaderboardPosition> _playerPosition;
};

} // namespace Morvik
