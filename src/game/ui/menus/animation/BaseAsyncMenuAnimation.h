#pragma once

#include "platform/core/tasks/Task.h"
#include "platform/scene/Component.h"
#include "game/ui/menus/animation/MenuAnimation.h"

#include <vector>

namespace Morvik
{

/// The base of a menu's own show and hide animation, written as tasks; the menu starts them and goes on.
class CBaseAsyncMenuAnimation : public Platform::CComponent, public IMenuAnimation
{
public:
    /// What the animation throws stays with it: it is logged, the menu never sees it.
    void PlayShowAnimation(Platform::CCancellationToken token) final;
    void PlayHideAnimation(Platform::CCancellationToken token) final;

protected:
    virtual Platform::CTask<> PlayShowAnimationAsync(Platform::CCancellationToken token) = 0;
    virtual Platform::CTask<> PlayHideAnimationAsync(Platform::CCancellationToken token) = 0;
    /// Ends when every task has; the first failure fails it.
    static Platform::CTask<> PlayAnimations(std::vector<Platform::CTask<>> tasks);
};

} // namespace Morvik
