#pragma once

#include "engine/events/EventBusSignal.h"

namespace Morvik
{

class CGoToData;

/// A signal that takes the player somewhere; its handler is found by the signal's class.
struct IGoToSignal : OrvaneEngine::IEventBusSignal
{
    virtual const CGoToData* GoToData() const = 0;
};

/// The base of each go-to signal: it builds and hands out its payload of class T.
template <class T>
struct CGotoSignal : IGoToSignal
{
    virtual const T& Data() const = 0;
    const CGoToData* GoToData() const final { return &Data(); }
};

} // namespace Morvik
