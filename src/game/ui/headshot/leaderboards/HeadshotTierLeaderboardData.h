#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Morvik
{

class CHeadshotManiaLeaderboardPosition;

/// Where each leaderboard row's avatar was last drawn on its tier's track, for the app's whole run, so an avatar
/// slides on from there. A row is known by its own object: an entry whose row has gone never matches a new row,
/// even one that took the freed row's memory, and is dropped.
class CHeadshotTierAnimationVisitor final
{
public:
    CHeadshotTierAnimationVisitor() = delete;

    static void Visit(const std::shared_ptr<const CHeadshotManiaLeaderboardPosition>& row, float progress);
    /// The progress the row was last drawn at, or 0 for a row never drawn.
    static float TryGetProgress(const std::shared_ptr<const CHeadshotManiaLeaderboardPosition>& row);
    /// The rows remembered, gone ones included until the next visit drops them.
    static std::size_t Size();

private:
    using CProgressMap = std::map<std::weak_ptr<const CHeadshotManiaLeaderboardPosition>, float,
                                  std::owner_less<std::weak_ptr<const CHeadshotManiaLeaderboardPosition>>>;
    static CProgressMap& Map();
};

/// One avatar on a tier's track: the row it stands for, its picture, rank and headshots, and how far through the
/// tier's band it stands now and stood when last drawn (0 to 1).
class CHeadshotTierUserData final
{
public:
    CHeadshotTierUserData(std::shared_ptr<const CHeadshotManiaLeaderboardPosition> row, std::string icon)
        : _data(std::move(row)), Icon(std::move(icon))
    {
    }

    /// Takes the new progress; the last one is where the row was last drawn, or the track's start when the row
    /// stood further on before (it climbed into this tier). The visitor then remembers the new progress.
    void SetProgress(float progress);

    const std::shared_ptr<const CHeadshotManiaLeaderboardPosition>& Row() const { return _data; }
    int Position() const;
    int Kills() const;
    bool IsPlayer() const;
    float Progress() const { return _progress; }
    float LastProgress() const { return _lastProgress; }

private:
    std::shared_ptr<const CHeadshotManiaLeaderboardPosition> _data;

public:
    /// The avatar's sprite; empty for none.
    const std::string Icon;

private:
    float _progress = 0;
    float _lastProgress = 0;
};

/// One tier of the headshot event's leaderboard: its band of headshots and the rows in it, each placed along it.
class CHeadshotTierLeaderboardData final
{
public:
    CHeadshotTierLeaderboardData(int tier, long long minKills, long long maxKills, std::vector<CHeadshotTierUserData> users);

    /// How far through the band the headshots stand, 0 to 1. A band without width is full once reached.
    static float ProgressOf(long long kills, long long minKills, long long maxKills);

    const std::vector<CHeadshotTierUserData>& Users() const { return _users; }
    long long MinKills() const { return _minKills; }
    long long MaxKills() const { return _maxKills; }
    int Tier() const { return _tier; }
    bool HasPlayer() const;

private:
    std::vector<CHeadshotTierUserData> _users;
    long long _minKills;
    long long _maxKills;
    int _tier;
};

} // namespace Morvik
