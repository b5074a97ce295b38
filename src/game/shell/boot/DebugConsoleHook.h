#pragma once

#include "platform/core/tasks/Cancellation.h"
#include "platform/core/tasks/Task.h"

namespace Morvik
{

class IMorvikBundleManager;

/// Where the in-game debug console is switched on once the base scene has loaded. The shipped game has none, so
/// activating it does nothing and completes at once.
class CDebugConsoleHook final
{
public:
    explicit CDebugConsoleHook(IMorvikBundleManager& bundleManager) : _bundleManager(bundleManager) {}

    Platform::CTask<> TryActivate(Platform::CCancellationToken token);

private:
    [[maybe_unused]] IMorvikBundleManager& _bundleManager;
    [[maybe_unused]] bool _isActivated = false;
};

} // namespace Morvik
