#pragma once

#include <functional>
#include <mutex>
#include <optional>
#include <span>
#include <unordered_set>
#include <vector>

namespace OrvaneEngine
{

/// A set that any thread may use; each operation holds the lock for itself alone, and the queries work on a moment's
/// view.
template <class T, class Hash = std::hash<T>>
class CConcurrentHashSet
{
public:
    std::size_t Count() const
    {
        std::lock_guard lock(_mutex);
        return _items.size();
    }
    /// False when the item is present already.
    bool TryAdd(const T& item)
    {
        std::lock_guard lock(_mutex);
        return _items.insert(item).second;
    }
    void UnionWith(std::span<const T> items)
    {
        for (const T& item : items)
        {
            TryAdd(item);
        }
    }
    /// Whether the item was present.
    bool Remove(const T& item)
    {
        std::lock_guard lock(_mutex);
        return _items.erase(item) > 0;
    }
    void Clear()
    {
        std::lock_guard lock(_mutex);
        _items.clear();
    }
    std::vector<T> ToArray() const
    {
        std::lock_guard lock(_mutex);
        return std::vector<T>(_items.begin(), _items.end());
    }
    /// The first item the predicate accepts, in the set's own order; the predicate runs outside the lock.
    std::optional<T> FirstOrDefault(const std::function<bool(const T&)>& predicate) const
    {
        for (const T& item : ToArray())
        {
            if (predicate(item))
            {
                return item;
            }
        }
        return std::nullopt;
    }

private:
    mutable std::mutex _mutex;
    std::unordered_set<T, Hash> _items;
};

} // namespace OrvaneEngine
