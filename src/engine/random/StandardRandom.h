#pragma once

#include "platform/core/RandomSource.h"

#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <span>
#include <stdexcept>
#include <vector>

namespace OrvaneEngine
{

/// Uniform picks of several items out of a list, with or without repetition and with a validity filter.
/// Random access first, which costs no copy of the list; only after more than 3 x count rejected draws does it fall back
/// to drawing from a shrinking copy, which finds every acceptable item if there are enough.
class CStandardRandom
{
public:
    /// Draws from the generator that every default-made instance of this class shares.
    CStandardRandom() : _random(&SharedRandom()) {}
    /// Draws from a generator of its own, for tests and scripted runs.
    explicit CStandardRandom(std::uint64_t seed) : _own(std::make_unique<Platform::CRandomSource>(seed)), _random(_own.get()) {}

    /// Throws std::logic_error "Not enough valid items in the list" when fewer than count acceptable items exist.
    /// An empty filter accepts every item; without repetition, items are told apart by their equality.
    template <class T>
    std::vector<T> GetItems(std::span<const T> items, int count, const std::type_identity_t<std::function<bool(const T&)>>& isValid,
                            bool onlyUnique);

    Platform::CRandomSource& Random() { return *_random; }
    static Platform::CRandomSource& SharedRandom();

private:
    template <class T>
    static bool Accepts(const std::vector<T>& result, const T& item, const std::type_identity_t<std::function<bool(const T&)>>& isValid,
                        bool onlyUnique)
    {
        if (isValid && !isValid(item))
        {
            return false;
        }
        return !onlyUnique || std::find(result.begin(), result.end(), item) == result.end();
    }

    int Draw(std::size_t size) { return _random->Next(static_cast<int>(size)); }
    [[noreturn]] static void ThrowNotEnough();

    std::unique_ptr<Platform::CRandomSource> _own;
    Platform::CRandomSource* _random;
};

template <class T>
std::vector<T> CStandardRandom::GetItems(std::span<const T> items, int count,
                                         const std::type_identity_t<std::function<bool(const T&)>>& isValid, bool onlyUnique)
{
    std::vector<T> result;
    if (count <= 0)
    {
        return result;
    }
    auto wanted = static_cast<std::size_t>(count);
    result.reserve(wanted);
    int failures = 0;
    while (!items.empty() && result.size() < wanted)
    {
        const T& item = items[static_cast<std::size_t>(Draw(items.size()))];
        if (Accepts(result, item, isValid, onlyUnique))
        {
            result.push_back(item);
        }
        else if (++failures > 3 * count)
        {
            break;
        }
    }
    if (!items.empty() && result.size() == wanted)
    {
        return result;
    }

    result.clear();
    std::vector<T> remaining(items.begin(), items.end());
    while (!remaining.empty() && result.size() < wanted)
    {
        auto at = remaining.begin() + Draw(remaining.size());
        T item = std::move(*at);
        remaining.erase(at);
        if (Accepts(result, item, isValid, onlyUnique))
        {
            result.push_back(std::move(item));
        }
    }
    if (result.size() < wanted)
    {
        ThrowNotEnough();
    }
    return result;
}

} // namespace OrvaneEngine
