#pragma once

#include "engine/events/EventBusSignal.h"

namespace OrvaneEngine
{

/// The common base under which filters of different signal types are stored together.
class IBaseSignalPreprocessor
{
public:
    virtual ~IBaseSignalPreprocessor() = default;
};

/// A filter a bus asks before it delivers a signal of type T; false refuses the signal for every bus.
/// A filter of a more general signal type may be added for a more specific one.
/// ISignalPreprocessor<> (below) is the global filter, asked for every signal.
template <class T = void>
class ISignalPreprocessor : public IBaseSignalPreprocessor
{
public:
    virtual bool IsSignalValid(const T& signal) = 0;
};

/// The global filter: asked for every signal, whatever its type. It sees the signal as its marker base, so
/// one that decides by the signal's class (for example whether it carries input) tests the run-time class,
/// and behaves the same on the root bus and on a child.
template <>
class ISignalPreprocessor<void>
{
public:
    virtual ~ISignalPreprocessor() = default;
    virtual bool IsSignalValid(const IEventBusSignal& signal) = 0;
};

} // namespace OrvaneEngine
