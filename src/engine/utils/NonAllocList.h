#pragma once

#include <cstddef>
#include <span>
#include <stdexcept>
#include <vector>

namespace OrvaneEngine
{

/// A list of fixed capacity whose storage is made once: adds past the capacity are dropped silently and clearing
/// keeps the storage, so code that runs every shot or frame allocates nothing.
template <class T>
class CNonAllocList final
{
public:
    explicit CNonAllocList(std::size_t capacity) : _buffer(capacity) {}

    /// False when the list was full and the item was dropped.
    bool Add(const T& item)
    {
        if (_count >= _buffer.size())
        {
            return false;
        }
        _buffer[_count++] = item;
        return true;
    }
    void Clear() { _count = 0; }

    std::size_t Count() const { return _count; }
    std::size_t Capacity() const { return _buffer.size(); }
    bool IsEmpty() const { return _count == 0; }
    bool IsFull() const { return _count == _buffer.size(); }

    const T& operator[](std::size_t index) const
    {
        if (index >= _count)
        {
            throw std::out_of_range("index past the list's count");
        }
        return _buffer[index];
    }

    std::span<const T> Items() const { return {_buffer.data(), _count}; }
    auto begin() const { return Items().begin(); }
    auto end() const { return Items().end(); }

private:
    std::vector<T> _buffer;
    std::size_t _count = 0;
};

} // namespace OrvaneEngine
