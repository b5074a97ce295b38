#pragma once

#include "platform/core/Ref.h"

#include <vector>

namespace Morvik
{

class IMissionTarget;

/// What one wave spawned, and whether enough of it is dead.
class CWaveSpawnInfo final
{
public:
    CWaveSpawnInfo(std::vector<Platform::CRef<IMissionTarget>> spawns, float killPercent)
        : _spawns(std::move(spawns)), _killPercent(killPercent)
    {
    }

    const std::vector<Platform::CRef<IMissionTarget>>& Spawns() const { return _spawns; }
    int AgentCount() const { return static_cast<int>(_spawns.size()); }
    /// A spawn that is gone counts as dead.
    int DeadCount() const;
    float DeadCountCoef() const;
    bool IsWaveFinished() const;

private:
    std::vector<Platform::CRef<IMissionTarget>> _spawns;
    float _killPercent;
};

} // namespace Morvik
