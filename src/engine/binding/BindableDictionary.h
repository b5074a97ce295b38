#pragma once

#include "engine/binding/IBindableValue.h"

#include <map>
#include <stdexcept>

namespace OrvaneEngine
{

/// A dictionary that tells its listeners the whole dictionary after every change.
template <class TKey, class TValue>
class CBindableDictionary final : public IBindableValue<std::map<TKey, TValue>>
{
public:
    using Map = std::map<TKey, TValue>;

    BindingListenerId AddListener(typename IBindableValue<Map>::Listener listener) override
    {
        return OnValueChanged.Add(std::move(listener));
    }
    void RemoveListener(BindingListenerId id) override { OnValueChanged.Remove(id); }
    const Map& Value() const override { return _dict; }

    /// Throws std::out_of_range for a missing key.
    const TValue& Get(const TKey& key) const { return _dict.at(key); }
    void Set(const TKey& key, TValue item)
    {
        _dict[key] = std::move(item);
        Notify();
    }
    void Clear()
    {
        _dict.clear();
        Notify();
    }
    /// Throws std::invalid_argument, telling no one, when the key is there already.
    void Add(const TKey& key, TValue item)
    {
        if (!_dict.try_emplace(key, std::move(item)).second)
        {
            throw std::invalid_argument("An item with the same key has already been added");
        }
        Notify();
    }
    /// Adds and tells the listeners only when the key was absent.
    bool TryAdd(const TKey& key, TValue item)
    {
        if (!_dict.try_emplace(key, std::move(item)).second)
        {
            return false;
        }
        Notify();
        return true;
    }

    CBindableListeners<Map> OnValueChanged;

private:
    void Notify()
    {
        if (OnValueChanged.HasListeners())
        {
            OnValueChanged.Invoke(_dict);
        }
    }

    Map _dict;
};

} // namespace OrvaneEngine
