#pragma once

#include <memory>
#include <vector>

namespace Morvik
{

class IMissionTarget;

/// What one wave spawned, and whether enough of it is dead.
class CWaveSpawnInfo final
{
public:
    CWaveSpawnInfo(std::vector<std::shared_ptr<IMissionTarget>> spawns, float killPercent)
        : _spawns(std::move(spawns)), _killPercent(killPercent)
    {
    }

    const std::vector<std::shared_ptr<IMissionTarget>>& Spawns() const { return _spawns; }
    int AgentCount() const { return static_cast<int>(_spawns.size()); }
    int DeadCount() const;
    float DeadCountCoef() const;
    bool IsWaveFinished() const;

private:
    std::vector<std::shared_ptr<IMissionTarget>> _spawns;
    float _killPercent;
};

} // namespace Morvik
