#pragma once

#include "data/values/rewards/RangeInt.h"
#include "data/values/rewards/RangeTimeValue.h"

#include <vector>

namespace ServerData
{

enum class EFakeEventBotType : int
{
    Standard = 0,
    /// Stays close to the player's count up to a ceiling.
    Competitive = 1,
};
ENUM_NAMES(EFakeEventBotType, Standard, Competitive)

/// One kind of generated opponent, used by a run of consecutive leaderboard bots.
class CFakeEventBotPrototype
{
public:
    CFakeEventBotPrototype(EFakeEventBotType botType, int botsOfThisType, SRangeInt milestoneRange, SRangeTimeValue playedRange,
                           int competitiveUntilPlayerHeadshotKills)
        : _botType(botType),
          _botsOfThisType(botsOfThisType),
          _milestoneRange(milestoneRange),
          _playedRange(playedRange),
          _competitiveUntilPlayerHeadshotKills(competitiveUntilPlayerHeadshotKills)
    {
    }

    EFakeEventBotType BotType() const { return _botType; }
    int BotsOfThisType() const { return _botsOfThisType; }
    /// The time the bot takes to reach its final count.
    const SRangeTimeValue& PlayedRange() const { return _playedRange; }
    /// 0 for a standard bot.
    int CompetitiveUntilPlayerHeadshotKills() const { return _competitiveUntilPlayerHeadshotKills; }
    /// The range of the bot's final headshot count, scaled and floored in float.
    SRangeInt GetMilestoneRange(float multiplier) const;

private:
    EFakeEventBotType _botType;
    int _botsOfThisType;
    SRangeInt _milestoneRange;
    SRangeTimeValue _playedRange;
    int _competitiveUntilPlayerHeadshotKills;
};

/// The bot prototypes in leaderboard order.
class CHeadshotManiaBotsConfig
{
public:
    const std::vector<CFakeEventBotPrototype>& Prototypes() const { return _prototypes; }
    void AddPrototype(CFakeEventBotPrototype prototype) { _prototypes.push_back(prototype); }

    /// The prototype of a 1-based bot position (positions below 1 give the first). Throws std::out_of_range past
    /// the last bot.
    const CFakeEventBotPrototype& GetBotPrototype(int position) const;

private:
    std::vector<CFakeEventBotPrototype> _prototypes;
};

} // namespace ServerData
