/*
 * Pairs a particle id with a fixed rectangle, so code that spawns particles can treat a bare place
 * like a counting field.
 */
#pragma once

#include "game/ui/particles/sources/ICurrencyParticlesSource.h"

namespace Morvik
{

/// A starting point that only says where particles start.
class CSimpleParticleSource final : public ICurrencyParticlesSource
{
public:
    CSimpleParticleSource(EParticleEntityId particleId, Platform::CRef<Platform::CRectTransform> sourceTransform)
        : _particleId(particleId), _sourceTransform(std::move(sourceTransform))
    {
    }

    EParticleEntityId ParticleId() const override { return _particleId; }
    Platform::CRef<Platform::CRectTransform> SourceTransform() const override { return _sourceTransform; }
    // Empty, as there is no shown amount to lower when a particle leaves or a spend is announced.
    void OnParticleSpawned(const OrvaneEngine::SParticleModuleData&) override {}
    void AwaitSpend(int, int) override {}

private:
    EParticleEntityId _particleId;
    Platform::CRef<Platform::CRectTransform> _sourceTransform;
};

} // namespace Morvik
