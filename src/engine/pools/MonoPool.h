#pragma once

#include <unordered_map>

namespace OrvaneEngine
{

/// Keeps one value per key: the first one added stays.
template <class TKey, class TValue>
class CMonoPool final
{
public:
    /// The value, or the value type's default when the key is absent.
    TValue Get(const TKey& key) const
    {
        auto found = _db.find(key);
        return found == _db.end() ? TValue{} : found->second;
    }
    /// Stores the value unless the key has one already. Returns whether it was stored.
    bool TryAdd(const TKey& key, TValue value) { return _db.try_emplace(key, std::move(value)).second; }

private:
    std::unordered_map<TKey, TValue> _db;
};

} // namespace OrvaneEngine
