/*
 * Activates nothing: TryActivate only throws when its token is already cancelled.
 */
#include "game/shell/boot/SrDebugger.h"

namespace Morvik
{

Platform::CTask<> CSrDebugger::TryActivate(Platform::CCancellationToken token)
{
    token.ThrowIfCancellationRequested();
    co_return;
}

} // namespace Morvik
