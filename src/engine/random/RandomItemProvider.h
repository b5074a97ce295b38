/*
 * Offers one-call random picks from a list, each forwarded to a shared uniform or weighted picker.
 * The vector overloads wrap their list in a span and call the span overloads, which choose the
 * picker and say whether repetition is allowed. The filter parameter takes no part in deducing the
 * item type, so a lambda can be passed directly. A count of 0 or less gives an empty result.
 */
#pragma once

#include "engine/random/StandardRandom.h"
#include "engine/random/WeightedRandom.h"

#include <functional>
#include <span>
#include <vector>

namespace OrvaneEngine
{

/// Random picks out of a list for game code (waypoints, character models, durations), over one shared uniform and
/// one shared weighted generator. Main thread only. An empty filter accepts every item.
class CRandomItemProviderExtension final
{
public:
    CRandomItemProviderExtension() = delete;

    static CStandardRandom& StandardRandom();
    static CWeightedRandom& WeightedRandom();

    /// Throws std::logic_error "Not enough valid items in the list" when no item is acceptable.
    template <class T>
    static T GetRandomItem(std::span<const T> items, const std::type_identity_t<std::function<bool(const T&)>>& isValid = {})
    {
        // Taking element 0 is sound because GetItems either returns the one requested item or
        // throws.
        return GetRandomItems(items, 1, isValid)[0];
    }
    template <class T>
    static std::vector<T> GetRandomItems(std::span<const T> items, int count,
                                         const std::type_identity_t<std::function<bool(const T&)>>& isValid = {})
    {
        return StandardRandom().GetItems(items, count, isValid, false);
    }
    // Repetition is judged by equality, not position: from {5, 5, 7} two picks give 5 and 7 in
    // some order, and three picks throw.
    template <class T>
    static std::vector<T> GetRandomItemsWithoutRepetition(std::span<const T> items, int count,
                                                          const std::type_identity_t<std::function<bool(const T&)>>& isValid = {})
    {
        return StandardRandom().GetItems(items, count, isValid, true);
    }
    // Items must derive from IRandomWeight or point to something that does. Too few acceptable
    // items surface as std::runtime_error "Random index not found", not as the std::logic_error of
    // the uniform picks.
    template <class T>
    static std::vector<T> GetRandomItemsWeighted(std::span<const T> items, int count,
                                                 const std::type_identity_t<std::function<bool(const T&)>>& isValid = {})
    {
        return WeightedRandom().GetItems(items, count, isValid, false);
    }
    // Each pick removes one position from the pool, so equal items at two positions can both be
    // returned, unlike in the uniform version.
    template <class T>
    static std::vector<T> GetRandomItemsWeightedWithoutRepetition(std::span<const T> items, int count,
                                                                  const std::type_identity_t<std::function<bool(const T&)>>& isValid = {})
    {
        return WeightedRandom().GetItems(items, count, isValid, true);
    }

    // Lists convert without naming the item type at the call.
    template <class T>
    static T GetRandomItem(const std::vector<T>& items, const std::type_identity_t<std::function<bool(const T&)>>& isValid = {})
    {
        // The explicit span is needed because template deduction does not convert a vector to a
        // span; it also selects the other overload, so this does not call itself.
        return GetRandomItem(std::span<const T>(items), isValid);
    }
    template <class T>
    static std::vector<T> GetRandomItems(const std::vector<T>& items, int count,
                                         const std::type_identity_t<std::function<bool(const T&)>>& isValid = {})
    {
        return GetRandomItems(std::span<const T>(items), count, isValid);
    }
    template <class T>
    static std::vector<T> GetRandomItemsWithoutRepetition(const std::vector<T>& items, int count,
                                                          const std::type_identity_t<std::function<bool(const T&)>>& isValid = {})
    {
        return GetRandomItemsWithoutRepetition(std::span<const T>(items), count, isValid);
    }
    template <class T>
    static std::vector<T> GetRandomItemsWeighted(const std::vector<T>& items, int count,
                                                 const std::type_identity_t<std::function<bool(const T&)>>& isValid = {})
    {
        return GetRandomItemsWeighted(std::span<const T>(items), count, isValid);
    }
    template <class T>
    static std::vector<T> GetRandomItemsWeightedWithoutRepetition(const std::vector<T>& items, int count,
                                                                  const std::type_identity_t<std::function<bool(const T&)>>& isValid = {})
    {
        return GetRandomItemsWeightedWithoutRepetition(std::span<const T>(items), count, isValid);
    }
};

} // namespace OrvaneEngine
