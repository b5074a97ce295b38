#pragma once

#include "platform/core/Cancellation.h"
#include "platform/core/Task.h"

namespace Morvik
{

/// Where an in-game debug console would be switched on. The shipped game has none, so activating it does nothing and
/// completes at once.
class CDebugConsoleHook final
{
public:
    Platform::CTask<> TryActivate(Platform::CCancellationToken token);
};

} // namespace Morvik
