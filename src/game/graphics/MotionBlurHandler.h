#pragma once

namespace Morvik
{

/// Switches the motion blur of the cameras with the graphics quality.
// PENDING: the renderer has no motion blur yet; it is to come with the graphics settings.
class CMotionBlurHandler final
{
};

} // namespace Morvik
