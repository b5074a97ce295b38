#pragma once

#include "platform/tween/TweenRunner.h"

namespace Morvik
{

/// Sizes the tween pool once at start, before any tween is made, so that menus never grow it while the game runs.
class CTweenSetup final
{
public:
    static constexpr std::size_t TweenCapacity = 500;
    static constexpr std::size_t SequenceCapacity = 50;

    CTweenSetup()
    {
        if (Platform::CTweenRunner::HasCurrent())
        {
            // Tweens and sequences share one pool.
            Platform::CTweenRunner::Current().Reserve(TweenCapacity + SequenceCapacity);
        }
    }
};

} // namespace Morvik
