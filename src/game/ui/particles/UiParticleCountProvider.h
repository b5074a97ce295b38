#pragma once

#include "game/ui/particles/IUiParticleCountProvider.h"

#include <array>

namespace Morvik
{

/// The count rule: small amounts show one particle each, larger ones a number that grows in steps; career
/// experience has steps of its own.
class CUiParticleCountProvider final : public IUiParticleCountProvider
{
public:
    int GetCount(const ServerData::IValueEntity& entity) const override;

private:
    static int CountFor(int amount, const std::array<int, 6>& thresholds, const std::array<int, 6>& counts);

    std::array<int, 6> _consumableCountThreshold{10, 20, 50, 200, 1000, 2000};
    std::array<int, 6> _particleCount{3, 7, 15, 25, 50, 100};
    std::array<int, 6> _careerXpCountThreshold{10, 25, 50, 100, 200, 500};
    std::array<int, 6> _careerXpParticleCount{8, 12, 18, 25, 32, 40};
};

} // namespace Morvik
