#pragma once

#include <functional>
#include <iterator>
#include <utility>
#include <vector>

namespace Platform
{

/// The one stable sort: equal elements keep their order, which is often behaviour (initialisation order,
/// pop-up priority). A merge sort of our own, because this toolchain's std::stable_sort warns about a
/// deprecated helper of its standard library, and warnings are errors.
template <class Range, class Less = std::less<>>
void StableSort(Range& range, Less less = {})
{
    using Value = std::decay_t<decltype(*std::begin(range))>;
    auto first = std::begin(range);
    auto count = static_cast<std::size_t>(std::distance(first, std::end(range)));
    if (count < 2)
    {
        return;
    }
    std::vector<Value> buffer;
    buffer.reserve(count);
    for (std::size_t width = 1; width < count; width *= 2)
    {
        for (std::size_t left = 0; left + width < count; left += 2 * width)
        {
            std::size_t middle = left + width;
            std::size_t right = std::min(left + 2 * width, count);
            buffer.clear();
            std::size_t a = left;
            std::size_t b = middle;
            while (a < middle && b < right)
            {
                // Take from the right only when strictly less, so equal elements keep their order.
                if (less(*std::next(first, static_cast<std::ptrdiff_t>(b)), *std::next(first, static_cast<std::ptrdiff_t>(a))))
                {
                    buffer.push_back(std::move(*std::next(first, static_cast<std::ptrdiff_t>(b++))));
                }
                else
                {
                    buffer.push_back(std::move(*std::next(first, static_cast<std::ptrdiff_t>(a++))));
                }
            }
            while (a < middle)
            {
                buffer.push_back(std::move(*std::next(first, static_cast<std::ptrdiff_t>(a++))));
            }
            while (b < right)
            {
                buffer.push_back(std::move(*std::next(first, static_cast<std::ptrdiff_t>(b++))));
            }
            std::move(buffer.begin(), buffer.end(), std::next(first, static_cast<std::ptrdiff_t>(left)));
        }
    }
}

} // namespace Platform
