#pragma once

#include "platform/core/text/EnumNames.h"

namespace Morvik
{

/// Which commentator speaks: none, the small one in a corner or the big one over the screen.
enum class ETutorialCommentatorType : int
{
    None = 0,
    Small = 1,
    Big = 2,
};
ENUM_NAMES(ETutorialCommentatorType, None, Small, Big)

/// The first mission's hints over the game view.
enum class ETutorialShootHelperState : int
{
    None = 0,
    AimAndShoot = 1,
    ShootNow = 2,
    ReleaseToUnZoom = 3,
};
ENUM_NAMES(ETutorialShootHelperState, None, AimAndShoot, ShootNow, ReleaseToUnZoom)

enum class ETutorialArrowDirection : int
{
    PointDown = 0,
    PointLeft = 1,
};
ENUM_NAMES(ETutorialArrowDirection, PointDown, PointLeft)

enum class ETutorialHighlightRectType : int
{
    Rectangle = 0,
    Circle = 1,
};
ENUM_NAMES(ETutorialHighlightRectType, Rectangle, Circle)

} // namespace Morvik
