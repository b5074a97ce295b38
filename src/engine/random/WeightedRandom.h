#pragma once

#include "platform/core/RandomSource.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <span>
#include <type_traits>
#include <vector>

namespace OrvaneEngine
{

/// An item that can be picked by weight.
class IRandomWeight
{
public:
    virtual ~IRandomWeight() = default;
    virtual float Weight() const = 0;
};

/// Picks by weight: an item's chance is its weight over the sum of the acceptable items' weights.
/// Items are values deriving from IRandomWeight or pointers (plain or shared) to such values.
class CWeightedRandom
{
public:
    /// Draws from the generator that every default-made instance of this class shares.
    CWeightedRandom() : _random(&SharedRandom()) {}
    /// Draws from a generator of its own, for tests and scripted runs.
    explicit CWeightedRandom(std::uint64_t seed) : _own(std::make_unique<Platform::CRandomSource>(seed)), _random(_own.get()) {}

    /// count picks; without repetition each pick leaves the pool, and asking for more than the pool holds throws
    /// "Random index not found" (std::runtime_error). An empty filter accepts every item.
    template <class T>
    std::vector<T> GetItems(std::span<const T> items, int count, const std::type_identity_t<std::function<bool(const T&)>>& isValid,
                            bool onlyUnique);

    /// Sums the weights in order, in single precision.
    static float GetTotalWeight(std::span<const float> weights);
    /// The first index at which a target drawn in 0 ... total is at most the running sum of weights; throws
    /// "Random index not found" when there is none (no weights, or rounding left the target above the sum).
    int GetRandomIndex(std::span<const float> weights) { return GetIndexAtDraw(weights, _random->NextDouble()); }
    /// The same for a given draw r in [0, 1).
    static int GetIndexAtDraw(std::span<const float> weights, double r);

    Platform::CRandomSource& Random() { return *_random; }
    static Platform::CRandomSource& SharedRandom();

private:
    template <class T>
    static float WeightOf(const T& item)
    {
        if constexpr (std::is_base_of_v<IRandomWeight, T>)
        {
            return item.Weight();
        }
        else
        {
            return item->Weight();
        }
    }

    std::unique_ptr<Platform::CRandomSource> _own;
    Platform::CRandomSource* _random;
};

template <class T>
std::vector<T> CWeightedRandom::GetItems(std::span<const T> items, int count,
                                         const std::type_identity_t<std::function<bool(const T&)>>& isValid, bool onlyUnique)
{
    struct SCandidate
    {
        const T* Item;
        float Weight;
        std::size_t Order;
    };
    std::vector<SCandidate> valid;
    for (std::size_t i = items.size(); i-- > 0;)
    {
        if (!isValid || isValid(items[i]))
        {
            valid.push_back({&items[i], WeightOf(items[i]), valid.size()});
        }
    }
    // Equal weights keep their walk order, so a seed replays the same picks on every standard library.
    std::sort(valid.begin(), valid.end(),
              [](const SCandidate& a, const SCandidate& b) { return a.Weight < b.Weight || (a.Weight == b.Weight && a.Order < b.Order); });

    std::vector<T> result;
    std::vector<float> weights;
    for (int pick = 0; pick < count; ++pick)
    {
        weights.clear();
        for (const auto& candidate : valid)
        {
            weights.push_back(candidate.Weight);
        }
        auto index = static_cast<std::size_t>(GetRandomIndex(weights));
        result.push_back(*valid[index].Item);
        if (onlyUnique)
        {
            valid.erase(valid.begin() + static_cast<std::ptrdiff_t>(index));
        }
    }
    return result;
}

} // namespace OrvaneEngine
