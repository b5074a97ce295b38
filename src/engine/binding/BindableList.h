/*
 * Keeps a private vector that Value shows read-only and the mutating methods change. Each of them
 * finishes its change before Notify runs, so a listener that reads Value sees the same content it
 * was passed. Listeners get a reference to the live vector, not a copy of it.
 */
#pragma once

#include "engine/binding/IBindableValue.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace OrvaneEngine
{

/// A list that tells its listeners the whole list after every change.
template <class T>
class CBindableList final : public IBindableValue<std::vector<T>>
{
public:
    BindingListenerId AddListener(typename IBindableValue<std::vector<T>>::Listener listener) override
    {
        return OnValueChanged.Add(std::move(listener));
    }
    void RemoveListener(BindingListenerId id) override { OnValueChanged.Remove(id); }
    const std::vector<T>& Value() const override { return _list; }

    void Clear()
    {
        _list.clear();
        Notify();
    }
    void Add(T item)
    {
        _list.push_back(std::move(item));
        Notify();
    }
    /// Tells the listeners even when the item was not there.
    void Remove(const T& item)
    {
        // Removes the first equal item alone: taking 7 out of {7, 3, 7} leaves {3, 7}.
        if (auto found = std::ranges::find(_list, item); found != _list.end())
        {
            _list.erase(found);
        }
        Notify();
    }
    void RemoveAt(int index)
    {
        // With three items, 0 to 2 pass; -1 and 3 throw before the list changes, so no listener is
        // called.
        if (index < 0 || static_cast<std::size_t>(index) >= _list.size())
        {
            throw std::out_of_range("index");
        }
        _list.erase(_list.begin() + index);
        Notify();
    }

    CBindableListeners<std::vector<T>> OnValueChanged;

private:
    void Notify()
    {
        if (OnValueChanged.HasListeners())
        {
            OnValueChanged.Invoke(_list);
        }
    }

    std::vector<T> _list;
};

} // namespace OrvaneEngine
