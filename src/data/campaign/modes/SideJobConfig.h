#pragma once

#include "data/campaign/modes/SideJobConfigBase.h"

namespace ServerData
{

/// The side jobs as played: clients of three difficulties hire the player to survive an assault or to eliminate a
/// target; finished jobs earn career experience toward briefcases and lasting boosts.
class CSideJobConfig final : public CSideJobConfigBase
{
public:
    CSideJobConfig();

    /// A refresh of the side-job board brings between these many clients, both included.
    int MinClientsPerRefresh = 3;
    int MaxClientsPerRefresh = 5;
};

} // namespace ServerData
