#pragma once

#include "engine/events/EventBusSignal.h"

#include <type_traits>
#include <utility>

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

/// A go-to signal that keeps its payload, built from the signal's own arguments or copied from a ready one.
template <class T>
struct CGotoDataSignal : CGotoSignal<T>
{
    template <class... TArgs>
        requires std::is_constructible_v<T, TArgs...>
    explicit CGotoDataSignal(TArgs&&... args) : _data(std::forward<TArgs>(args)...)
    {
    }
    const T& Data() const override { return _data; }

private:
    T _data;
};

} // namespace Morvik
