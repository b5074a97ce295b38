#pragma once

#include "platform/core/tasks/Cancellation.h"
#include "platform/tween/Tween.h"

#include <vector>

namespace Platform
{

/// Kills the tweens where they stand once the token is cancelled, for as long as the registration is kept: for tweens
/// that run under a token other than their task's (cancelling the task kills only the tween it awaits), or that it
/// does not await at all.
[[nodiscard]] CCancellationRegistration KillTweensOnCancel(const CCancellationToken& token, std::vector<CTween> tweens);

} // namespace Platform
