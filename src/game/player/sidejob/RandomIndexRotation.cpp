/*
 * Draws indices at random from those not yet used and marks each draw as used. When none is free,
 * the used list shrinks to the protected indices and the draw goes on from the rest. BeginBatch
 * should come before each round, since it decides which draws count as current and which as
 * previous.
 */
#include "game/player/sidejob/RandomIndexRotation.h"

#include "platform/core/RandomSource.h"
#include "platform/core/text/Format.h"

#include <algorithm>
#include <stdexcept>

namespace Morvik
{

namespace
{
bool ContainsIndex(const std::vector<int>& list, int value)
{
    return std::find(list.begin(), list.end(), value) != list.end();
}
} // namespace

void CRandomIndexRotation::Setup(const std::vector<int>* usedIndices)
{
    _used = usedIndices ? *usedIndices : std::vector<int>{};
}

void CRandomIndexRotation::BeginBatch()
{
    _previousBatch = std::move(_currentBatch);
    // A moved-from vector has no guaranteed content, so it is cleared explicitly.
    _currentBatch.clear();
}

void CRandomIndexRotation::SetBatches(std::vector<int> previousBatch, std::vector<int> currentBatch)
{
    _previousBatch = std::move(previousBatch);
    _currentBatch = std::move(currentBatch);
}

std::vector<int> CRandomIndexRotation::FreeIndices(int optionsCount) const
{
    std::vector<int> free;
    for (int i = 0; i < optionsCount; ++i)
    {
        if (!ContainsIndex(_used, i))
        {
            free.push_back(i);
        }
    }
    return free;
}

std::vector<int> CRandomIndexRotation::ProtectedIndices(int optionsCount) const
{
    std::vector<int> combined = _previousBatch;
    for (int index : _currentBatch)
    {
        if (!ContainsIndex(combined, index))
        {
            combined.push_back(index);
        }
    }
    // Fewer protected indices than options means at least one stays free. With 5 options, previous
    // {0, 1} and current {2, 3} leave 4; with 4 options only {2, 3} is protected.
    if (static_cast<int>(combined.size()) < optionsCount)
    {
        return combined;
    }
    if (static_cast<int>(_currentBatch.size()) < optionsCount)
    {
        return _currentBatch;
    }
    // With 2 or more options, holding back just the last pick still prevents an immediate repeat.
    // A single option has to repeat, so nothing is held back.
    if (optionsCount >= 2 && !_used.empty())
    {
        return {_used.back()};
    }
    return {};
}

int CRandomIndexRotation::PickNextAndMarkUsed(int optionsCount)
{
    if (optionsCount < 1)
    {
        throw std::invalid_argument(Platform::Format("Cannot pick a random index from {0} options", optionsCount));
    }
    std::vector<int> free = FreeIndices(optionsCount);
    if (free.empty())
    {
        _used = ProtectedIndices(optionsCount);
        free = FreeIndices(optionsCount);
    }
    const int position = Platform::CRandomSource::Global().Next(0, static_cast<int>(free.size()));
    const int picked = free[static_cast<std::size_t>(position)];
    _used.push_back(picked);
    // Keeping the batch free of duplicates makes its size the count of distinct indices that
    // ProtectedIndices compares.
    if (!ContainsIndex(_currentBatch, picked))
    {
        _currentBatch.push_back(picked);
    }
    return picked;
}

} // namespace Morvik
