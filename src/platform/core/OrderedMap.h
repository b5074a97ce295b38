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
/// Lookups are hashed once the map holds `HashedFrom` keys; a smaller one is searched in order. Walk by index, or over
/// a copy, wherever a callback can change the map.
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
    bool Contains(const K& key) const { return Locate(key) != Missing; }

    /// Adds the key at the end, or replaces its value in place. Returns true when the key is new.
    bool Insert(const K& key, V value)
    {
        if (std::size_t at = Locate(key); at != Missing)
        {
            _items[at].second = std::move(value);
            return false;
        }
        _items.emplace_back(key, std::move(value));
        if (_items.size() == HashedFrom)
        {
            for (std::size_t i = 0; i < _items.size(); ++i)
            {
                _index.emplace(_items[i].first, i);
            }
        }
        else if (_items.size() > HashedFrom)
        {
            _index.emplace(key, _items.size() - 1);
        }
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
        if (std::size_t at = Locate(key); at != Missing)
        {
            return _items[at].second;
        }
        Insert(key, V{});
        return _items.back().second;
    }

    /// The value of a key; throws std::out_of_range when it is missing.
    V& At(const K& key) { return _items.at(IndexOf(key)).second; }
    const V& At(const K& key) const { return _items.at(IndexOf(key)).second; }

    V* Find(const K& key)
    {
        std::size_t at = Locate(key);
        return at == Missing ? nullptr : &_items[at].second;
    }
    const V* Find(const K& key) const
    {
        std::size_t at = Locate(key);
        return at == Missing ? nullptr : &_items[at].second;
    }

    bool Erase(const K& key)
    {
        std::size_t at = Locate(key);
        if (at == Missing)
        {
            return false;
        }
        // Before the item goes: the key asked for may be the item's own.
        _index.erase(_items[at].first);
        _items.erase(_items.begin() + static_cast<std::ptrdiff_t>(at));
        if (_items.size() < HashedFrom)
        {
            _index.clear();
            return true;
        }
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
    /// From this many keys on, a map keeps an index of them. Most maps hold a few (an authored component's fields, a
    /// record's values): comparing their keys in order is quicker than hashing one, and a copy of such a map then
    /// allocates nothing for its index.
    static constexpr std::size_t HashedFrom = 9;
    static constexpr std::size_t Missing = static_cast<std::size_t>(-1);

    std::size_t Locate(const K& key) const
    {
        if (_items.size() < HashedFrom)
        {
            for (std::size_t i = 0; i < _items.size(); ++i)
            {
                if (_items[i].first == key)
                {
                    return i;
                }
            }
            return Missing;
        }
        auto found = _index.find(key);
        return found == _index.end() ? Missing : found->second;
    }

    std::size_t IndexOf(const K& key) const
    {
        std::size_t at = Locate(key);
        if (at == Missing)
        {
            throw std::out_of_range("key not in map");
        }
        return at;
    }

    std::vector<value_type> _items;
    /// Each key's place, while the map holds `HashedFrom` keys or more; empty below that.
    std::unordered_map<K, std::size_t, Hash> _index;
};

} // namespace Platform
