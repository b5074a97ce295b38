#pragma once

#include <concepts>
#include <cstddef>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace ServerData
{

/// A read-only array of records seen through their view interface, without copying: a wire record and a saved record
/// can both answer an array of their own elements as an array of the view. It may be null, which is not the same as
/// empty. It points into the array it was made from and is valid as long as that array is.
template <class I>
class CViewArray final
{
public:
    /// Holds what it walks by value, so it stays valid after the view it came from (often a temporary) is gone.
    class CIterator
    {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = I;
        using difference_type = std::ptrdiff_t;
        using pointer = const I*;
        using reference = const I&;

        CIterator() = default;
        CIterator(const void* items, const I& (*at)(const void*, std::size_t), std::size_t index) : _items(items), _at(at), _index(index) {}
        const I& operator*() const { return _at(_items, _index); }
        const I* operator->() const { return &_at(_items, _index); }
        CIterator& operator++()
        {
            ++_index;
            return *this;
        }
        CIterator operator++(int)
        {
            CIterator before = *this;
            ++_index;
            return before;
        }
        bool operator==(const CIterator& other) const { return _items == other._items && _index == other._index; }

    private:
        const void* _items = nullptr;
        const I& (*_at)(const void*, std::size_t) = nullptr;
        std::size_t _index = 0;
    };

    /// A null array.
    CViewArray() = default;

    template <class T>
        requires std::derived_from<T, I>
    CViewArray(const std::optional<std::vector<T>>& items)
        : _items(items ? &*items : nullptr), _count(items ? items->size() : 0), _at(&AtOf<T>)
    {
    }

    template <class T>
        requires std::derived_from<T, I>
    CViewArray(const std::vector<T>& items) : _items(&items), _count(items.size()), _at(&AtOf<T>)
    {
    }

    bool IsNull() const { return _items == nullptr; }
    std::size_t size() const { return _count; }
    bool empty() const { return _count == 0; }

    /// Throws std::out_of_range past the end.
    const I& operator[](std::size_t index) const
    {
        if (index >= _count)
        {
            throw std::out_of_range("view array index " + std::to_string(index) + " is past its " + std::to_string(_count) + " items");
        }
        return _at(_items, index);
    }

    CIterator begin() const { return CIterator(_items, _at, 0); }
    CIterator end() const { return CIterator(_items, _at, _count); }

private:
    template <class T>
    static const I& AtOf(const void* items, std::size_t index)
    {
        return (*static_cast<const std::vector<T>*>(items))[index];
    }

    const void* _items = nullptr;
    std::size_t _count = 0;
    const I& (*_at)(const void*, std::size_t) = nullptr;
};

} // namespace ServerData
