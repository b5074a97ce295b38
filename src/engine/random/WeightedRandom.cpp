/*
 * Turns a uniform draw into an index by walking the running sum of weights.
 */
#include "engine/random/WeightedRandom.h"

#include <stdexcept>

namespace OrvaneEngine
{

Platform::CRandomSource& CWeightedRandom::SharedRandom()
{
    static Platform::CRandomSource random(std::string_view("WeightedRandom"));
    return random;
}

float CWeightedRandom::GetTotalWeight(std::span<const float> weights)
{
    float total = 0;
    for (float weight : weights)
    {
        total += weight;
    }
    return total;
}

int CWeightedRandom::GetIndexAtDraw(std::span<const float> weights, double r)
{
    float total = GetTotalWeight(weights);
    // Weights 1, 2, 3 with r = 0.5 give the target 3; the running sums are 1, then 3, so index 1
    // is returned.
    float target = total * static_cast<float>(r);
    float sum = 0;
    for (std::size_t i = 0; i < weights.size(); ++i)
    {
        sum += weights[i];
        if (target <= sum)
        {
            return static_cast<int>(i);
        }
    }
    throw std::runtime_error("Random index not found");
}

} // namespace OrvaneEngine
