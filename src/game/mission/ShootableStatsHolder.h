#pragma once

#include "data/missions/ShootableStats.h"

namespace Morvik
{

/// The stats of the running mission's mounted guns, as its level script gives them; every gun of the mission reads
/// the same.
class CShootableStatsHolder final
{
public:
    const ServerData::CShootableStats& Stats() const { return _stats; }
    void SetStats(const ServerData::CShootableStats& stats) { _stats = stats; }

private:
    ServerData::CShootableStats _stats;
};

} // namespace Morvik
