/*
 * Moves the handles into the cancellation callback, which kills them in order; a handle whose
 * tween has already ended does nothing.
 */
#include "platform/tween/KillTweensOnCancel.h"

namespace Platform
{

CCancellationRegistration KillTweensOnCancel(const CCancellationToken& token, std::vector<CTween> tweens)
{
    return token.Register(
        [tweens = std::move(tweens)]() mutable
        {
            for (auto& tween : tweens)
            {
                tween.Kill();
            }
        });
}

} // namespace Platform
