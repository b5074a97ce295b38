/*
 * Calls the wrapped function at once and returns a completed task.
 */
#include "game/shell/startup/StartupAction.h"

namespace Morvik
{

Platform::CTask<> CCommonStartupAction::ExecuteAsync()
{
    _action();
    return Platform::CompletedTask();
}

} // namespace Morvik
