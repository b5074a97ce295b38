/*
 * Counts the dead anew from the targets' health on every call: 3 dead of 4 give 0.75, which
 * finishes a wave whose kill percent is 0.75 or less.
 */
#include "game/mission/events/WaveSpawnInfo.h"

#include "game/mission/targets/MissionTarget.h"

namespace Morvik
{

int CWaveSpawnInfo::DeadCount() const
{
    int dead = 0;
    for (const std::shared_ptr<IMissionTarget>& spawn : _spawns)
    {
        if (spawn->Health().IsDead())
        {
            ++dead;
        }
    }
    return dead;
}

float CWaveSpawnInfo::DeadCountCoef() const
{
    return static_cast<float>(DeadCount()) / static_cast<float>(AgentCount());
}

bool CWaveSpawnInfo::IsWaveFinished() const
{
    return DeadCountCoef() >= _killPercent;
}

} // namespace Morvik
