#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace OrvaneEngine
{

/// Identifies one listener of a bindable value, for removing it again.
using BindingListenerId = std::uint64_t;

/// A model value that views follow: it tells its listeners each new value.
template <class T>
class IBindableValue
{
public:
    using Listener = std::function<void(const T&)>;

    virtual ~IBindableValue() = default;
    virtual BindingListenerId AddListener(Listener listener) = 0;
    /// Nothing happens for an id that is not listening.
    virtual void RemoveListener(BindingListenerId id) = 0;
    virtual const T& Value() const = 0;
};

/// The listener list of a bindable value. Delivery walks a snapshot, so a listener may add or remove listeners;
/// one removed during delivery is not called any more. A listener that throws ends the delivery.
template <class T>
class CBindableListeners final
{
public:
    BindingListenerId Add(typename IBindableValue<T>::Listener listener)
    {
        _entries.push_back(std::make_shared<SEntry>(SEntry{++_lastId, std::move(listener), true}));
        return _lastId;
    }
    void Remove(BindingListenerId id)
    {
        auto found = std::ranges::find_if(_entries, [id](const auto& entry) { return entry->Id == id; });
        if (found != _entries.end())
        {
            (*found)->Listening = false;
            _entries.erase(found);
        }
    }
    bool HasListeners() const { return !_entries.empty(); }
    std::size_t Count() const { return _entries.size(); }
    void Invoke(const T& value)
    {
        auto snapshot = _entries;
        for (const auto& entry : snapshot)
        {
            if (entry->Listening)
            {
                entry->Call(value);
            }
        }
    }

private:
    struct SEntry
    {
        BindingListenerId Id;
        typename IBindableValue<T>::Listener Call;
        bool Listening;
    };
    std::vector<std::shared_ptr<SEntry>> _entries;
    BindingListenerId _lastId = 0;
};

} // namespace OrvaneEngine
