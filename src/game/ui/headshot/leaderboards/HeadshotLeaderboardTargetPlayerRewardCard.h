#pragma once

#include "game/ui/widgets/scroll/BottomPlayerCardViewer.h"

namespace Morvik
{

/// The headshot leaderboards' pinned copy of the player's row is the ranked lists' one: shown while the real row
/// lies below the visible rows, locked while a copy of the row flies.
using CHeadshotLeaderboardTargetPlayerRewardCard = CBottomPlayerCardViewer;

} // namespace Morvik
