#pragma once

namespace Morvik
{

/// Brings the player back to the side job's board after a side-job mission.
// PENDING: it is to come with the side job's screens.
class CSideJobMissionReturnHandler final
{
};

} // namespace Morvik
