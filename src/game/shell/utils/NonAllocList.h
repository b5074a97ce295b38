#pragma once

#include <cstddef>
#include <vector>

namespace Morvik
{

/// A list of fixed capacity whose buffer is allocated once, for queries made every shot or frame. Items beyond the
/// capacity are dropped without notice; Clear keeps the buffer's contents and only forgets the count.
template <class T>
class CNonAllocList final
{
public:
    explicit CNonAllocList(std::size_t capacity) : _buffer(capacity) {}

    void Add(T item)
    {
        if (_count < _buffer.size())
        {
            _buffer[_count] = std::move(item);
            ++_count;
        }
    }
    void Clear() { _count = 0; }

    std::size_t Count() const { return _count; }
    std::size_t Capacity() const { return _buffer.size(); }

    /// The slot itself, not tested against Count: a slot past it holds what it last held. Beyond the capacity it is
    /// out of range.
    T& operator[](std::size_t index) { return _buffer.at(index); }
    const T& operator[](std::size_t index) const { return _buffer.at(index); }

    /// The first Count items, in order.
    T* begin() { return _buffer.data(); }
    T* end() { return _buffer.data() + _count; }
    const T* begin() const { return _buffer.data(); }
    const T* end() const { return _buffer.data() + _count; }

private:
    std::vector<T> _buffer;
    std::size_t _count = 0;
};

} // namespace Morvik
