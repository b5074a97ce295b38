/*
 * Waits until as many activators have finished as have registered.
 */
#include "game/modes/scenes/SceneActivationAwaiter.h"

#include "game/modes/Waits.h"

namespace Morvik
{

Platform::CTask<> CSceneActivationAwaiter::WaitForActivationAsync(Platform::CCancellationToken token)
{
    // Before any registers, 0 equals 0 would end the wait.
    co_await Waits::NextFrame(token);
    co_await Waits::Until([this] { return _registered == _finished; }, token);
}

} // namespace Morvik
