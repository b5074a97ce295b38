#pragma once

namespace OrvaneEngine
{

/// Every signal class derives from this marker. Signals are plain message values; the bus delivers a signal
/// by the exact type named at the call, never to subscribers of a base class. The virtual destructor lets
/// stored signals be kept behind this base and compared by their run-time class.
struct IEventBusSignal
{
    virtual ~IEventBusSignal() = default;
};

/// A signal that carries the player's input, so that a preprocessor can refuse it while input is locked.
struct IInputSignal : IEventBusSignal
{
};

} // namespace OrvaneEngine
