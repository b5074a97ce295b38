#pragma once

#include "platform/core/lifetime/ServiceRef.h"
#include "game/results/PlayerResultsSnipe.h"

#include <functional>
#include <memory>

namespace Morvik
{

class IGameModeManager;

/// Side-job missions turn the shooting figures into career experience.
class CPlayerResultsJob final : public IPlayerResultsProvider
{
public:
    explicit CPlayerResultsJob(std::function<CRewardEntity()> careerXp) : _careerXp(std::move(careerXp)) {}

    void SetStatsSource(CPlayerResultsSnipe& stats) { _stats = &stats; }
    std::shared_ptr<IPlayerResultsData> GetResults() override;
    ServerData::EPlayStyleId GetPlayStyle() override;

private:
    std::function<CRewardEntity()> _careerXp;
    Platform::CServiceRef<CPlayerResultsSnipe> _stats;
};

/// The entry point of the mission's results: the side-job provider for target and survival missions, the snipe
/// provider otherwise.
class CPlayerResultsDispatcher final
{
public:
    CPlayerResultsDispatcher(std::function<bool()> isJobMission, CPlayerResultsSnipe& snipe, CPlayerResultsJob& job);

    IPlayerResultsProvider& GetCurrentProvider() const;
    std::shared_ptr<IPlayerResultsData> GetResults() { return GetCurrentProvider().GetResults(); }
    ServerData::EPlayStyleId GetPlayStyle() { return GetCurrentProvider().GetPlayStyle(); }
    CPlayerResultsSnipe& Snipe() const { return _snipe; }

private:
    std::function<bool()> _isJobMission;
    CPlayerResultsSnipe& _snipe;
    CPlayerResultsJob& _job;
};

/// Derives a duel opponent's result from the player's.
class COpponentResultSnipe final
{
public:
    /// The opponent's kills and headshot kills, when the duel answers.
    struct SOpponentCounts
    {
        int Kills = 0;
        int HeadshotKills = 0;
    };

    static std::shared_ptr<IPlayerResultsData> GetResults(const std::shared_ptr<IPlayerResultsData>& playerResultsData,
                                                          const SOpponentCounts& opponent);
};

} // namespace Morvik
