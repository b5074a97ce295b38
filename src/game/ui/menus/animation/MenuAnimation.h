#pragma once

#include "platform/core/tasks/Cancellation.h"

namespace Morvik
{

/// A menu's own show and hide animation. Both start at once and run alone; the menu does not wait for them.
class IMenuAnimation
{
public:
    virtual ~IMenuAnimation() = default;

    virtual void PlayShowAnimation(Platform::CCancellationToken token) = 0;
    virtual void PlayHideAnimation(Platform::CCancellationToken token) = 0;
};

/// A menu that carries its own animation; the game menu base plays it at open start and close start.
class IHaveMenuAnimation
{
public:
    virtual ~IHaveMenuAnimation() = default;

    virtual IMenuAnimation& Animation() = 0;
};

} // namespace Morvik
