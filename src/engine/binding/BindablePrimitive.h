#pragma once

#include "engine/binding/IBindableValue.h"

#include <cstdint>
#include <utility>

namespace OrvaneEngine
{

/// A value that raises its change event on every write and can follow another bindable value.
template <class T>
class CBindablePrimitive : public IBindableValue<T>
{
public:
    CBindablePrimitive() = default;
    /// Sets the value without telling anyone.
    explicit CBindablePrimitive(T value) : _value(std::move(value)) {}
    CBindablePrimitive(const CBindablePrimitive&) = delete;
    CBindablePrimitive& operator=(const CBindablePrimitive&) = delete;

    BindingListenerId AddListener(typename IBindableValue<T>::Listener listener) override
    {
        return OnValueChanged.Add(std::move(listener));
    }
    void RemoveListener(BindingListenerId id) override { OnValueChanged.Remove(id); }
    const T& Value() const override { return _value; }

    /// Raises the event even when the value is the same: listeners may redraw on purpose.
    void SetValue(T value)
    {
        _value = std::move(value);
        if (OnValueChanged.HasListeners())
        {
            OnValueChanged.Invoke(_value);
        }
    }

    /// Follows another value from now on. An earlier one is kept: both then feed this value. The source must
    /// outlive this value or be one that is never written again.
    void BindTo(IBindableValue<T>& bindableValue)
    {
        _bindable = &bindableValue;
        bindableValue.AddListener(
            [this](const T& value)
            {
                if (!_bindingPaused)
                {
                    SetValue(value);
                }
            });
        if (!_bindingPaused)
        {
            SetValue(bindableValue.Value());
        }
    }
    void PauseBinding() { _bindingPaused = true; }
    void ResumeBinding()
    {
        _bindingPaused = false;
        if (_bindable)
        {
            SetValue(_bindable->Value());
        }
    }
    bool BindingPaused() const { return _bindingPaused; }

    CBindableListeners<T> OnValueChanged;

private:
    IBindableValue<T>* _bindable = nullptr;
    bool _bindingPaused = false;
    T _value{};
};

/// A bindable float.
class CBindableFloat final : public CBindablePrimitive<float>
{
public:
    operator float() const { return Value(); }
};

/// A bindable int, such as a count shown on a badge.
class CBindableInt final : public CBindablePrimitive<int>
{
public:
    explicit CBindableInt(int value = 0) : CBindablePrimitive<int>(value) {}
    operator int() const { return Value(); }
};

/// A bindable 64-bit int, such as seconds left.
class CBindableLong final : public CBindablePrimitive<std::int64_t>
{
public:
    operator std::int64_t() const { return Value(); }
};

} // namespace OrvaneEngine
