#pragma once

#include <cstddef>
#include <functional>
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Platform
{

/// The one map whose walk order is its insertion order; erasing keeps the order of the rest.
/// Lookups are hashed. Walk by index, or over a copy, wherever a callback can change the map.
template <class K, class V, class Hash = std::hash<K>>
class COrderedMap
{
public:
    using value_type = std::pair<K, V>;
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    COrderedMap() = default;
    COrderedMap(std::initializer_list<value_type> items)
    {
        for (const auto& item : items)
        {
            Insert(item.first, item.second);
        }
    }

    std::size_t Size() const { return _items.size(); }
    bool Empty() const { return _items.empty(); }
    bool Contains(const K& key) const { return _index.contains(key); }

    /// Adds the key at the end, or replaces its value in place. Returns true when the key is new.
    bool Insert(const K& key, V value)
    {
        if (auto found = _index.find(key); found != _index.end())
        {
            _items[found->second].second = std::move(value);
            return false;
        }
        _index.emplace(key, _items.size());
        _items.emplace_back(key, std::move(value));
        return true;
    }

    /// Adds a new key at the end; throws std::invalid_argument when the key is already there.
    void Add(const K& key, V value)
    {
        if (!TryAdd(key, std::move(value)))
        {
            throw std::invalid_argument("An item with the same key has already been added.");
        }
    }

    /// Adds the key only when it is missing. Returns true when it was added.
    bool TryAdd(const K& key, V value)
    {
        if (Contains(key))
        {
            return false;
        }
        Insert(key, std::move(value));
        return true;
    }

    /// The value of a key, default-constructed at the end when missing.
    V& operator[](const K& key)
    {
        if (auto found = _index.find(key); found != _index.end())
        {
            return _items[found->second].second;
        }
        Insert(key, V{});
        return _items.back().second;
    }

    /// The value of a key; throws std::out_of_range when it is missing.
    V& At(const K& key) { return _items.at(IndexOf(key)).second; }
    const V& At(const K& key) const { return _items.at(IndexOf(key)).second; }

    V* Find(const K& key)
    {
        auto found = _index.find(key);
        return found == _index.end() ? nullptr : &_items[found->second].second;
    }
    const V* Find(const K& key) const
    {
        auto found = _index.find(key);
        return found == _index.end() ? nullptr : &_items[found->second].second;
    }

    bool Erase(const K& key)
    {
        auto found = _index.find(key);
        if (found == _index.end())
        {
            return false;
        }
        std::size_t at = found->second;
        _index.erase(found);
        _items.erase(_items.begin() + static_cast<std::ptrdiff_t>(at));
        for (std::size_t i = at; i < _items.size(); ++i)
        {
            _index[_items[i].first] = i;
        }
        return true;
    }

    void Clear()
    {
        _items.clear();
        _index.clear();
    }

    const value_type& AtIndex(std::size_t index) const { return _items.at(index); }
    value_type& AtIndex(std::size_t index) { return _items.at(index); }

    std::vector<K> Keys() const
    {
        std::vector<K> keys;
        keys.reserve(_items.size());
        for (const auto& item : _items)
        {
            keys.push_back(item.first);
        }
        return keys;
    }

    iterator begin() { return _items.begin(); }
    iterator end() { return _items.end(); }
    const_iterator begin() const { return _items.begin(); }
    const_iterator end() const { return _items.end(); }

    bool operator==(const COrderedMap& other) const { return _items == other._items; }

private:
    std::size_t IndexOf(const K& key) const
    {
        auto found = _index.find(key);
        if (found == _index.end())
        {
            throw std::out_of_range("key not in map");
        }
        return found->second;
    }

    std::vector<value_type> _items;
    std::unordered_map<K, std::size_t, Hash> _index;
};

} // namespace Platform
