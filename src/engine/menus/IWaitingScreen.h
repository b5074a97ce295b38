#pragma once

#include "engine/events/EventBusSignal.h"

namespace OrvaneEngine
{

/// A blocking overlay shown while the game waits for something: a purchase, an advert, a server's answer.
class IWaitingScreen
{
public:
    virtual ~IWaitingScreen() = default;
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

/// Shows the waiting screen, from anywhere.
struct CShowWaitingScreenSignal : IEventBusSignal
{
};

/// Hides the waiting screen, from anywhere.
struct CHideWaitingScreenSignal : IEventBusSignal
{
};

} // namespace OrvaneEngine
