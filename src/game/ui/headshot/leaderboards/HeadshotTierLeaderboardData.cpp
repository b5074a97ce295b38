/*
 * Turns headshot counts into places along a tier's track and remembers them between repaints.
 * Building a tier's data gives each row its progress through the band, and SetProgress looks up
 * the row's remembered place before storing the new one in a map shared by the whole program.
 */
#include "game/ui/headshot/leaderboards/HeadshotTierLeaderboardData.h"

#include "game/player/events/HeadshotManiaLeaderboard.h"

#include <algorithm>
#include <iterator>

namespace Morvik
{

CHeadshotTierAnimationVisitor::CProgressMap& CHeadshotTierAnimationVisitor::Map()
{
    static CProgressMap usersProrgessMap;
    return usersProrgessMap;
}

void CHeadshotTierAnimationVisitor::Visit(const std::shared_ptr<const CHeadshotManiaLeaderboardPosition>& row, float progress)
{
    auto& map = Map();
    // Keys are compared by owner, so expired ones still sort properly and can be swept here. A
    // null row sweeps too but stores nothing.
    std::erase_if(map, [](const auto& entry) { return entry.first.expired(); });
    if (row)
    {
        map[row] = progress;
    }
}

float CHeadshotTierAnimationVisitor::TryGetProgress(const std::shared_ptr<const CHeadshotManiaLeaderboardPosition>& row)
{
    if (!row)
    {
        return 0;
    }
    const auto& map = Map();
    const auto found = map.find(row);
    return found == map.end() || found->first.expired() ? 0.0f : found->second;
}

std::size_t CHeadshotTierAnimationVisitor::Size()
{
    return Map().size();
}

void CHeadshotTierUserData::SetProgress(float progress)
{
    _progress = progress;
    // Read before Visit overwrites it. Remembered 0.3 and new 0.5 slide from 0.3; remembered 0.8
    // and new 0.2 start at 0. Building data again for unchanged rows gives equal values, hence no
    // slide.
    const float remembered = CHeadshotTierAnimationVisitor::TryGetProgress(_data);
    _lastProgress = remembered > progress ? 0.0f : remembered;
    CHeadshotTierAnimationVisitor::Visit(_data, progress);
}

int CHeadshotTierUserData::Position() const
{
    return _data->Position();
}

int CHeadshotTierUserData::Kills() const
{
    return _data->HeadshotCount();
}

bool CHeadshotTierUserData::IsPlayer() const
{
    return _data->IsPlayer();
}

CHeadshotTierLeaderboardData::CHeadshotTierLeaderboardData(int tier, long long minKills, long long maxKills,
                                                           std::vector<CHeadshotTierUserData> users)
    : _users(std::move(users)), _minKills(minKills), _maxKills(maxKills), _tier(tier)
{
    for (auto& user : _users)
    {
        user.SetProgress(ProgressOf(user.Kills(), _minKills, _maxKills));
    }
}

float CHeadshotTierLeaderboardData::ProgressOf(long long kills, long long minKills, long long maxKills)
{
    if (maxKills <= minKills)
    {
        return kills >= minKills ? 1.0f : 0.0f;
    }
    // In a band of 100 to 300, 150 headshots give 50 / 200 = 0.25; 350, possible in the open-ended
    // last tier, give 1.25 and are clamped to 1.
    const float progress = static_cast<float>(kills - minKills) / static_cast<float>(maxKills - minKills);
    return std::clamp(progress, 0.0f, 1.0f);
}

bool CHeadshotTierLeaderboardData::HasPlayer() const
{
    return std::ranges::any_of(_users, [](const CHeadshotTierUserData& user) { return user.IsPlayer(); });
}

} // namespace Morvik
