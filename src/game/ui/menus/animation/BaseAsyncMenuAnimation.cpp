/*
 * Starts a menu's show and hide tasks without waiting for them, tying each to this component as
 * its owner.
 */
#include "game/ui/menus/animation/BaseAsyncMenuAnimation.h"

namespace Morvik
{

using namespace Platform;

void CBaseAsyncMenuAnimation::PlayShowAnimation(CCancellationToken token)
{
    PlayShowAnimationAsync(token).OwnedBy(*this).Forget();
}

void CBaseAsyncMenuAnimation::PlayHideAnimation(CCancellationToken token)
{
    PlayHideAnimationAsync(token).OwnedBy(*this).Forget();
}

CTask<> CBaseAsyncMenuAnimation::PlayAnimations(std::vector<CTask<>> tasks)
{
    // Awaited in list order, so a later task's failure surfaces only after those before it have
    // ended.
    for (auto& task : tasks)
    {
        co_await task;
    }
}

} // namespace Morvik
