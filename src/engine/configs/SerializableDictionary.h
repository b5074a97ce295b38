#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/text/EnumNames.h"
#include "platform/core/text/Format.h"

#include <iterator>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace OrvaneEngine
{

/// One authored entry of a serializable dictionary.
template <class TKey, class TValue>
struct CSerializedDictionaryWrapper
{
    TKey _key{};
    TValue _value{};

    const TKey& Key() const { return _key; }
    const TValue& Value() const { return _value; }

    AUTHORED_FIELDS(CSerializedDictionaryWrapper, _key, _value)
};

namespace Detail
{
template <class T>
constexpr bool IsReferenceValue = std::is_pointer_v<T>;
template <class T>
constexpr bool IsReferenceValue<std::shared_ptr<T>> = true;
template <class T>
constexpr bool IsReferenceValue<Platform::CRef<T>> = true;
template <class T>
constexpr bool IsReferenceValue<Platform::COptionalRef<T>> = true;
} // namespace Detail

/// A table from an enumeration to a value that designers fill in: authored as a list of key and value entries,
/// turned into a hash map after loading. Walking it yields the values in authored order.
template <class TKey, class TValue>
class CSerializableDictionary
{
public:
    using CRecord = CSerializedDictionaryWrapper<TKey, TValue>;

    CSerializableDictionary() = default;
    explicit CSerializableDictionary(std::vector<CRecord> records) : _records(std::move(records)) { OnAfterDeserialize(); }

    TValue operator[](const TKey& key) const { return Get(key); }

    /// The value of the key. For a reference value, an absent key or an empty value throws "Key {0} not found in
    /// dictionary"; for any other value an absent key gives the default.
    TValue Get(const TKey& key) const
    {
        TValue value = GetOrDefault(key);
        if constexpr (Detail::IsReferenceValue<TValue>)
        {
            if (!value)
            {
                throw std::runtime_error(Platform::Format("Key {0} not found in dictionary", KeyText(key)));
            }
        }
        return value;
    }
    bool TryGetValue(const TKey& key, TValue& value) const
    {
        auto found = _db.find(key);
        if (found == _db.end())
        {
            return false;
        }
        value = found->second;
        return true;
    }
    TValue GetOrDefault(const TKey& key) const { return GetOrDefault(key, TValue{}); }
    /// The fallback only when the key is absent, not when its stored value is the default.
    TValue GetOrDefault(const TKey& key, const TValue& fallback) const
    {
        auto found = _db.find(key);
        return found == _db.end() ? fallback : found->second;
    }

    /// Walks the authored entries' values in order.
    class CValueIterator
    {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = TValue;
        using difference_type = std::ptrdiff_t;
        using pointer = const TValue*;
        using reference = const TValue&;

        CValueIterator() = default;
        explicit CValueIterator(typename std::vector<CRecord>::const_iterator at) : _at(at) {}
        reference operator*() const { return _at->_value; }
        pointer operator->() const { return &_at->_value; }
        CValueIterator& operator++()
        {
            ++_at;
            return *this;
        }
        CValueIterator operator++(int)
        {
            auto before = *this;
            ++_at;
            return before;
        }
        bool operator==(const CValueIterator&) const = default;

    private:
        typename std::vector<CRecord>::const_iterator _at;
    };
    CValueIterator begin() const { return CValueIterator(_records.begin()); }
    CValueIterator end() const { return CValueIterator(_records.end()); }

    /// Nothing to do before storing: the entries are the stored form.
    void OnBeforeSerialize() {}
    /// Rebuilds the map in entry order; a second entry of a key throws, and the entries after it stay out of the map.
    void OnAfterDeserialize()
    {
        _db.clear();
        for (const auto& record : _records)
        {
            if (!_db.emplace(record._key, record._value).second)
            {
                throw std::invalid_argument("An item with the same key has already been added. Key: " + KeyText(record._key));
            }
        }
    }

    const std::vector<CRecord>& Records() const { return _records; }
    std::vector<CRecord>& Records() { return _records; }

private:
    static std::string KeyText(const TKey& key)
    {
        if constexpr (std::is_enum_v<TKey>)
        {
            return Platform::EnumName(key);
        }
        else
        {
            return Platform::ToText(key);
        }
    }

    std::vector<CRecord> _records;
    std::unordered_map<TKey, TValue> _db;
};

} // namespace OrvaneEngine

namespace Platform
{

/// Authored as its list of entries, {key, value} each; the map is rebuilt after reading and copying.
template <class TKey, class TValue>
struct SFieldTraits<OrvaneEngine::CSerializableDictionary<TKey, TValue>>
{
    using CDictionary = OrvaneEngine::CSerializableDictionary<TKey, TValue>;
    using CRecords = std::vector<typename CDictionary::CRecord>;

    static void Read(CDictionary& field, const CJson& value, CFieldContext& context)
    {
        SFieldTraits<CRecords>::Read(field.Records(), value, context);
        field.OnAfterDeserialize();
    }
    static CJson Write(const CDictionary& field) { return SFieldTraits<CRecords>::Write(field.Records()); }
    static void Copy(CDictionary& to, const CDictionary& from, CFieldContext& context)
    {
        SFieldTraits<CRecords>::Copy(to.Records(), from.Records(), context);
        to.OnAfterDeserialize();
    }
    static void Validate(const CDictionary& field, std::vector<std::string>& problems)
    {
        SFieldTraits<CRecords>::Validate(field.Records(), problems);
    }
};

} // namespace Platform
