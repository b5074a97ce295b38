/*
 * Builds, ranks and grows the rows of the event's leaderboard. Rows come from a save through Setup
 * or from the config through GeneratePositions, and both hand them to Populate, which finds the
 * player's row. After that, scores rise in two ways: RefreshLeaderboard moves bots along a
 * straight line over time, and AddNewHeadshots raises the player and lets competitive bots react.
 * Both finish with SortPositions, which rewrites the ranks. Bot scores in these two paths pass
 * through a maximum with the old score, so they do not fall.
 */
#include "game/player/events/HeadshotManiaLeaderboard.h"

#include "platform/core/RandomSource.h"
#include "platform/core/Saturating.h"
#include "platform/core/Sort.h"
#include "engine/math/Math.h"
#include "data/features/headshot/HeadshotManiaConfig.h"
#include "game/player/avatars/OpponentAvatarGenerator.h"
#include "game/player/events/SavedFakeEventsData.h"

#include <algorithm>

namespace Morvik
{

using namespace ServerData;
using OrvaneEngine::CMath;
using OrvaneEngine::CTimeValue;

void CHeadshotManiaLeaderboardPosition::AddHeadshotCount(int count)
{
    // The sum is taken in 64 bits because an int addition would overflow before the clamp could
    // see the true value.
    const long long sum = static_cast<long long>(_headshotCount) + count;
    _headshotCount = Platform::ClampToInt(sum);
}

void CHeadshotManiaLeaderboard::Setup(const std::vector<CSavedHeadshotManiaPositionData>& positions)
{
    CHeadshotManiaPositions rows;
    for (const auto& saved : positions)
    {
        rows.push_back(std::make_shared<CHeadshotManiaLeaderboardPosition>(
            saved.Position, saved.IsPlayer, saved.HeadshotCount, saved.FinalHeadShotCount, CTimeValue(saved.TimeToReachFinalCountInSeconds),
            saved.ProfileIconIndex, saved.IsUserAvatarIcon, saved.BotType, saved.HeadshotCountCeilingForCompetitiveBot));
    }
    // The sort after this renumbers the rows, so the saved ranks decide nothing once the scores
    // are compared.
    Populate(std::move(rows));
    SortPositions();
}

void CHeadshotManiaLeaderboard::Populate(CHeadshotManiaPositions positions)
{
    _positions = std::move(positions);
    // Cleared first so that a board without a player row does not keep the previous board's
    // player. The pointer shares its row with _positions, so a score set through it shows in the
    // list too.
    _playerPosition = nullptr;
    for (const auto& position : _positions)
    {
        if (position->IsPlayer())
        {
            _playerPosition = position;
        }
    }
}

void CHeadshotManiaLeaderboard::SortPositions()
{
    // The bots' order among equal scores is free; a stable sort keeps it the same from one refresh to the next.
    Platform::StableSort(_positions,
                         [](const auto& a, const auto& b)
                         {
                             if (a->HeadshotCount() != b->HeadshotCount())
                             {
                                 return a->HeadshotCount() > b->HeadshotCount();
                             }
                             // Two bots on equal scores compare as equal both ways, which the sort
                             // needs from its ordering and which leaves them in their earlier
                             // order.
                             return a->IsPlayer() && !b->IsPlayer();
                         });
    for (std::size_t i = 0; i < _positions.size(); ++i)
    {
        _positions[i]->SetPosition(static_cast<int>(i) + 1);
    }
}

void CHeadshotManiaLeaderboard::Clear()
{
    _positions.clear();
    _playerPosition = nullptr;
}

void CHeadshotManiaLeaderboard::GeneratePositions(const CHeadshotManiaConfigBase& config, float killsMultiplier,
                                                  COpponentAvatarGenerator& avatars)
{
    const int total = config.Leaderboard().TotalPositions();
    const auto& bots = config.Bots();
    const float durationMultiplier = CHeadshotManiaConfig::EventDurationMultiplier();
    const std::int64_t eventSeconds = CHeadshotManiaConfig::EventDuration().InSeconds;
    CHeadshotManiaPositions rows;
    for (int k = 1; k <= total; ++k)
    {
        // Ranks count from 1 and prototypes from 0. The player's row takes the bot type and
        // ceiling of prototype 0, so a bot type alone does not prove that a row is a bot.
        const CFakeEventBotPrototype& prototype = bots.GetBotPrototype(k - 1);
        if (k == 1)
        {
            rows.push_back(std::make_shared<CHeadshotManiaLeaderboardPosition>(1, true, 0, 0, CTimeValue(0), -1, false, prototype.BotType(),
                                                                               prototype.CompetitiveUntilPlayerHeadshotKills()));
            continue;
        }
        const SOpponentAvatarData picture = avatars.GenerateNewData();
        const int finalCount = prototype.GetMilestoneRange(killsMultiplier).GetRandomValue();
        const float played = static_cast<float>(prototype.PlayedRange().GetRandomValueInSeconds()) * durationMultiplier;
        // Both branches drop the fraction towards zero, so 90.7 gives 90 and -0.5 gives 0. The
        // time is then cut to the event's length, so that no bot's line is planned to end after
        // the event does.
        const std::int64_t timeToReach =
            std::min<std::int64_t>(played < 0.0f ? CMath::CeilToLong(played) : static_cast<std::int64_t>(played), eventSeconds);
        rows.push_back(std::make_shared<CHeadshotManiaLeaderboardPosition>(k, false, 0, finalCount, CTimeValue(timeToReach), picture.Index,
                                                                           picture.IsUserAvatar, prototype.BotType(),
                                                                           prototype.CompetitiveUntilPlayerHeadshotKills()));
    }
    // No sort is needed here: every score is 0 and the player comes first, so the ranks given
    // above already fit the ordering rule.
    Populate(std::move(rows));
}

void CHeadshotManiaLeaderboard::AssignPointsAtStart(const CHeadshotManiaConfigBase& config)
{
    const auto& tiers = config.Leaderboard().LeaderboardTiers();
    const int firstTierMax = tiers.empty() ? 1 : tiers.front().MaxKills;
    // At most five rows are counted, and fewer on a small board: 10 positions give 5, while 4
    // positions give 3.
    const int counted = std::min(5, config.Leaderboard().TotalPositions() - 1);
    int seen = 0;
    for (const auto& position : _positions)
    {
        if (seen >= counted)
        {
            break;
        }
        const bool competitive = position->BotType() == EFakeEventBotType::Competitive;
        if (competitive)
        {
            // A competitive row uses up one of the counted places without getting points, since
            // its score comes from answering the player.
            ++seen;
            continue;
        }
        if (position->IsPlayer())
        {
            continue;
        }
        ++seen;
        // The draw's bound excludes itself; a bot whose final score is below 1 starts at 1, as a bound of 1 gives.
        const int bound = std::max(1, std::min(firstTierMax, position->FinalHeadShotCount()));
        position->SetHeadshotCount(Platform::CRandomSource::Global().Range(1, bound));
    }
}

bool CHeadshotManiaLeaderboard::IsIgnoredCompetitiveBot(const CHeadshotManiaLeaderboardPosition& position) const
{
    // The comparison is strict: with a ceiling of 50 the bot still counts while the player has 50
    // and is ignored from 51 on. Ignored bots keep their score but stay on the board and are still
    // ranked.
    return position.BotType() == EFakeEventBotType::Competitive && _playerPosition &&
           position.HeadshotCountCeilingForCompetitiveBot() < _playerPosition->HeadshotCount();
}

void CHeadshotManiaLeaderboard::RefreshLeaderboard(std::int64_t elapsedSeconds)
{
    for (const auto& position : _positions)
    {
        if (position->IsPlayer() || IsIgnoredCompetitiveBot(*position))
        {
            continue;
        }
        const std::int64_t reach = position->TimeToReachFinalCount().InSeconds;
        // A bot that reaches its score at once (time 0) holds it from the start rather than dividing by zero.
        const float t = reach <= 0 ? 1.0f : static_cast<float>(elapsedSeconds) / static_cast<float>(reach);
        // For a final score of 40 reached after 600 seconds, 150 elapsed seconds give t = 0.25 and
        // a grown score of 10.
        const int grown = CMath::FloorToInt(CMath::Lerp(0.0f, static_cast<float>(position->FinalHeadShotCount()), t));
        // The larger value wins, so a bot given 8 points at the start stays on 8 until its line
        // passes that. The same holds for a competitive bot that has already jumped ahead of its
        // line.
        position->SetHeadshotCount(std::max(position->HeadshotCount(), grown));
    }
    SortPositions();
}

int CHeadshotManiaLeaderboard::AddNewHeadshots(int count)
{
    if (!_playerPosition)
    {
        return 0;
    }
    // Read before the addition because the caller gets the old score. The bots must answer after
    // the addition, as they aim at the new score, and the sort comes last so that it ranks both
    // changes.
    const int before = _playerPosition->HeadshotCount();
    _playerPosition->AddHeadshotCount(count);
    RefreshCompetitiveBots();
    SortPositions();
    return before;
}

namespace HeadshotManiaLeaderboardDetail
{

/// One competitive bot's answer to the player's score: more likely ahead the closer the player is to its ceiling.
void AdjustCompetitiveBotPosition(CHeadshotManiaLeaderboardPosition& bot, int playerScore)
{
    const int ceiling = bot.HeadshotCountCeilingForCompetitiveBot();
    // With a ceiling of 100, a player score of 0 gives f = 0, 50 gives 0.25 and 100 gives 0.5. The
    // bot steps ahead when f + r passes 0.8, so the chance grows from about 20 to 45 to 70
    // percent. A ceiling of 0 or below counts as fully reached.
    const float f = CMath::Lerp(0.0f, 0.5f, ceiling <= 0 ? 1.0f : static_cast<float>(playerScore) / static_cast<float>(ceiling));
    const float r = Platform::CRandomSource::Global().Range(0.0f, 1.0f);
    // The upper bound is excluded, so the step is 1 to 5.
    const int k = Platform::CRandomSource::Global().Range(1, 6);
    const long long target = f + r > 0.8f ? static_cast<long long>(playerScore) + k : static_cast<long long>(playerScore) - k;
    // A bot on 30 with a target of 27 stays on 30. The target is held in 64 bits and cut to the
    // largest int, so a player score near that limit cannot wrap the bot's score.
    bot.SetHeadshotCount(static_cast<int>(std::max<long long>(bot.HeadshotCount(), std::min<long long>(target, INT32_MAX))));
}

} // namespace HeadshotManiaLeaderboardDetail

void CHeadshotManiaLeaderboard::RefreshCompetitiveBots()
{
    if (!_playerPosition)
    {
        return;
    }
    const int player = _playerPosition->HeadshotCount();
    for (const auto& position : _positions)
    {
        // The ceiling decides whether a bot still answers; it does not cap the answer. A bot on 98
        // with a ceiling of 100 and the player on 99 can step to 104, and from then on it is left
        // alone here. The player test is needed because the player's row may carry the competitive
        // type.
        if (!position->IsPlayer() && position->BotType() == EFakeEventBotType::Competitive &&
            position->HeadshotCount() < position->HeadshotCountCeilingForCompetitiveBot())
        {
            HeadshotManiaLeaderboardDetail::AdjustCompetitiveBotPosition(*position, player);
        }
    }
}

} // namespace Morvik
