#pragma once

#include "platform/core/lifetime/Signal.h"

#include <functional>
#include <memory>

namespace OrvaneEngine
{

/// A value with a change event: setting a different value notifies every listener with the new one. A listener ends
/// with its owner.
template <class T>
class CObservable
{
public:
    CObservable() = default;
    /// Stores the value without notification.
    explicit CObservable(T value) : _value(std::move(value)) {}

    const T& Value() const { return _value; }
    void SetValue(T value) { Set(std::move(value)); }
    /// Stores and notifies, unless the value equals the stored one.
    void Set(T value)
    {
        if (_value == value)
        {
            return;
        }
        _value = std::move(value);
        Invoke();
    }
    /// Notifies every listener with the current value.
    void Invoke()
    {
        T current = _value;
        (*_valueChanged)(current);
    }
    /// Subscribes without calling the handler.
    void AddListener(const Platform::CLifetimeOwner& owner, std::function<void(T)> handler)
    {
        _valueChanged->Connect(owner, std::move(handler));
    }
    std::size_t ListenerCount() const { return _valueChanged->ListenerCount(); }

    operator const T&() const { return _value; }

    /// Drops every listener and resets the value to its default, without notification.
    void Dispose()
    {
        _valueChanged = std::make_unique<Platform::CSignal<T>>();
        _value = T{};
    }

private:
    T _value{};
    std::unique_ptr<Platform::CSignal<T>> _valueChanged = std::make_unique<Platform::CSignal<T>>();
};

} // namespace OrvaneEngine
