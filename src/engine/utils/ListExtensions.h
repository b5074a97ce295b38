#pragma once

#include "platform/core/RandomSource.h"

#include <cstddef>
#include <utility>
#include <vector>

namespace OrvaneEngine
{

/// Small operations on lists.
class CListExtensions final
{
public:
    CListExtensions() = delete;

    template <class T>
    static bool IsEmpty(const std::vector<T>& list)
    {
        return list.empty();
    }

    /// Moves the element at fromIndex to toIndex by swaps of neighbours, so the elements between move one place toward
    /// fromIndex: [A, B, C, D] from 3 to 1 gives [A, D, B, C]. Throws std::out_of_range for an index past the end.
    template <class T>
    static void Shift(std::vector<T>& list, std::size_t fromIndex, std::size_t toIndex)
    {
        (void)list.at(fromIndex);
        (void)list.at(toIndex);
        for (std::size_t i = fromIndex; i < toIndex; ++i)
        {
            std::swap(list[i], list[i + 1]);
        }
        for (std::size_t i = fromIndex; i > toIndex; --i)
        {
            std::swap(list[i], list[i - 1]);
        }
    }

    /// In-place Fisher-Yates shuffle from the shared generator (main thread only); a list of 0 or 1 element draws nothing.
    template <class T>
    static void Shuffle(std::vector<T>& list)
    {
        for (std::size_t n = list.size(); n > 1; --n)
        {
            auto k = static_cast<std::size_t>(Random().Next(static_cast<int>(n)));
            std::swap(list[n - 1], list[k]);
        }
    }

    static Platform::CRandomSource& Random();
};

} // namespace OrvaneEngine
