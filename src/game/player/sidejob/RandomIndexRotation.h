#pragma once

#include <vector>

namespace Morvik
{

/// Picks random indices from a range without repeats until the range is used up; when it starts over it holds back
/// the indices of this and the previous generation round as long as that leaves a choice.
class CRandomIndexRotation final
{
public:
    void Setup(const std::vector<int>* usedIndices);
    /// Starts a generation round.
    void BeginBatch();
    /// Throws std::invalid_argument "Cannot pick a random index from {0} options" below 1 option.
    int PickNextAndMarkUsed(int optionsCount);
    const std::vector<int>& UsedIndices() const { return _used; }

    /// For tests and restored state: the batches are not stored.
    void SetBatches(std::vector<int> previousBatch, std::vector<int> currentBatch);

private:
    std::vector<int> FreeIndices(int optionsCount) const;
    std::vector<int> ProtectedIndices(int optionsCount) const;

    std::vector<int> _used;
    std::vector<int> _previousBatch;
    std::vector<int> _currentBatch;
};

} // namespace Morvik
