#pragma once

namespace OrvaneEngine
{

/// A part of a button's look that follows whether the button is held down (a label that dips, an icon that swaps).
/// The button finds these on its object and below it when it is constructed.
class IButtonPressTransitionHandler
{
public:
    virtual ~IButtonPressTransitionHandler() = default;
    virtual void DoStateTransition(bool pressed, bool instant) = 0;
};

} // namespace OrvaneEngine
