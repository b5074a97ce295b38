/*
 * Picks the provider that answers for the current mission and derives a duel opponent's figures
 * from the player's. The dispatcher asks its predicate at each request and forwards the call; both
 * providers draw on the same shooting counters, because the constructor makes the snipe provider
 * the job provider's stats source.
 */
#include "game/results/PlayerResultsDispatcher.h"

#include "data/campaign/gameplay/BasePlayStylesConfig.h"

#include <algorithm>

namespace Morvik
{

std::shared_ptr<IPlayerResultsData> CPlayerResultsJob::GetResults()
{
    auto results = std::make_shared<CJobResultsData>();
    results->CareerXpReward = _careerXp ? _careerXp() : nullptr;
    if (_stats)
    {
        results->Stats = _stats->GetGameplayStats();
    }
    return results;
}

ServerData::EPlayStyleId CPlayerResultsJob::GetPlayStyle()
{
    return ServerData::EPlayStyleId::None;
}

CPlayerResultsDispatcher::CPlayerResultsDispatcher(std::function<bool()> isJobMission, CPlayerResultsSnipe& snipe, CPlayerResultsJob& job)
    : _isJobMission(std::move(isJobMission)), _snipe(snipe), _job(job)
{
    _job.SetStatsSource(_snipe);
}

IPlayerResultsProvider& CPlayerResultsDispatcher::GetCurrentProvider() const
{
    if (_isJobMission && _isJobMission())
    {
        return _job;
    }
    return _snipe;
}

std::shared_ptr<IPlayerResultsData> COpponentResultSnipe::GetResults(const std::shared_ptr<IPlayerResultsData>& playerResultsData,
                                                                     const SOpponentCounts& opponent)
{
    // A null pointer or a result of another kind, such as a side job's, fails the cast and gives
    // no opponent result.
    auto* player = dynamic_cast<const CMissionResultsData*>(playerResultsData.get());
    if (!player)
    {
        return nullptr;
    }
    auto result = std::make_shared<COpponentResultData>();
    // Scales the player's accuracy by relative kills: 6 against the player's 8 at accuracy 0.8
    // give 0.75 * 0.8 = 0.6.
    const float kills =
        player->CountAgentsKilled > 0 ? static_cast<float>(opponent.Kills) / static_cast<float>(player->CountAgentsKilled) : 0.0f;
    const float headshots = player->CountHeadshotAgentsKilled > 0
                                ? static_cast<float>(opponent.HeadshotKills) / static_cast<float>(player->CountHeadshotAgentsKilled)
                                : 0.0f;
    // An opponent with more kills could pass 1: 10 against 5 at 0.8 gives 1.6, stored as 1.
    result->Accuracy = std::clamp(kills * player->Accuracy, 0.0f, 1.0f);
    result->HeadshotAccuracy = std::clamp(headshots * player->HeadshotAccuracy, 0.0f, 1.0f);
    result->CountAgentsKilled = opponent.Kills;
    result->CountAgentsHeadshotKilled = opponent.HeadshotKills;
    return result;
}

} // namespace Morvik
