#pragma once

#include "data/missions/ShootableStats.h"

namespace Morvik
{

/// The stats of the running mission's mounted guns, as its level script gives them.
// PENDING: the mounted guns and their nests, which read these stats, are still to come.
class CShootableStatsHolder final
{
public:
    const ServerData::CShootableStats& Stats() const { return _stats; }
    void SetStats(const ServerData::CShootableStats& stats) { _stats = stats; }

private:
    ServerData::CShootableStats _stats;
};

} // namespace Morvik
