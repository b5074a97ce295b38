/*
 * Checks the token and finishes; a cancelled one throws to the awaiter.
 */
#include "game/shell/boot/DebugConsoleHook.h"

namespace Morvik
{

Platform::CTask<> CDebugConsoleHook::TryActivate(Platform::CCancellationToken token)
{
    token.ThrowIfCancellationRequested();
    co_return;
}

} // namespace Morvik
