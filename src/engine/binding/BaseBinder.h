#pragma once

#include "platform/content/Fields.h"
#include "engine/binding/IBindableValue.h"

namespace OrvaneEngine
{

/// A view's link to one bindable value, embedded as an authored field of the view's component: it pushes each
/// new value into the view through SetValue, unless paused. A copy (a cloned view) follows nothing yet.
template <class T>
class CBaseBinder
{
public:
    CBaseBinder() = default;
    CBaseBinder(const CBaseBinder& other) : _value(other._value), BindingPaused(other.BindingPaused) {}
    CBaseBinder& operator=(const CBaseBinder& other)
    {
        _value = other._value;
        BindingPaused = other.BindingPaused;
        return *this;
    }
    // The followed value keeps this binder's listener until Unbind.
    virtual ~CBaseBinder() { Unbind(); }

    const T& Value() const { return _value; }
    virtual void SetValue(T value) { _value = std::move(value); }

    /// Stops following the current value, then follows this one and shows its value unless paused.
    void BindTo(IBindableValue<T>& bindableValue)
    {
        Unbind(_bindable);
        _bindable = &bindableValue;
        _listener = bindableValue.AddListener(
            [this](const T& value)
            {
                if (!BindingPaused)
                {
                    SetValue(value);
                }
            });
        if (!BindingPaused)
        {
            SetValue(bindableValue.Value());
        }
    }
    /// Stops following, but only when this is the value being followed.
    virtual void Unbind(IBindableValue<T>* bindableValue)
    {
        if (!bindableValue || bindableValue != _bindable)
        {
            return;
        }
        _bindable->RemoveListener(_listener);
        _bindable = nullptr;
        _listener = 0;
    }
    void Unbind() { Unbind(_bindable); }

    void PauseBinding() { BindingPaused = true; }
    void ResumeBinding()
    {
        BindingPaused = false;
        if (_bindable)
        {
            SetValue(_bindable->Value());
        }
    }

protected:
    T _value{};

private:
    IBindableValue<T>* _bindable = nullptr;
    BindingListenerId _listener = 0;

public:
    bool BindingPaused = false;

    AUTHORED_FIELDS(CBaseBinder, _value)
};

} // namespace OrvaneEngine
