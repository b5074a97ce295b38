#pragma once

#include "engine/sheetparticles/SheetParticleData.h"
#include "game/messages/economy/EconomySignals.h"

#include <optional>

namespace Morvik
{

class ICurrencyParticlesTarget;

/// Why currency particles fly.
enum class EParticleDataUseType : int
{
    Spending = 0,
    Gaining = 1,
    GainingMultiplier = 2,
};

/// What the UI particles need to fly an entity's currency for a gain or a spending: the entity and where its
/// particles start, where they fly to (the particles choose when none is given), and how many and how loud.
class CEntityParticleData final : public OrvaneEngine::ISheetParticleData
{
public:
    CEntityParticleData(CRewardWithVisualSource reward, EParticleDataUseType useType, ICurrencyParticlesTarget* particlesTarget = nullptr,
                        std::optional<int> overrideParticleCount = std::nullopt, std::optional<int> audioParticleInterval = std::nullopt)
        : ParticlesTarget(particlesTarget),
          Reward(std::move(reward)),
          UseType(useType),
          OverrideParticleCount(overrideParticleCount),
          AudioParticleInterval(audioParticleInterval)
    {
    }

    ICurrencyParticlesTarget* ParticlesTarget;
    CRewardWithVisualSource Reward;
    EParticleDataUseType UseType;
    std::optional<int> OverrideParticleCount;
    std::optional<int> AudioParticleInterval;
};

} // namespace Morvik
