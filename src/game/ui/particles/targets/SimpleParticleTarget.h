#pragma once

#include "game/ui/particles/targets/ICurrencyParticlesTarget.h"

namespace Morvik
{

/// A landing point that only says where particles go: a module's fallback until a field registers.
class CSimpleParticleTarget final : public ICurrencyParticlesTarget
{
public:
    CSimpleParticleTarget(EParticleEntityId particleId, Platform::CRef<Platform::CRectTransform> targetTransform)
        : _particleId(particleId), _targetTransform(std::move(targetTransform))
    {
    }

    EParticleEntityId ParticleId() const override { return _particleId; }
    Platform::CRef<Platform::CRectTransform> TargetTransform() const override { return _targetTransform; }
    void OnParticleFinished(const OrvaneEngine::SParticleModuleData&) override {}
    void AwaitMoreParticles(int, int, int) override {}

private:
    EParticleEntityId _particleId;
    Platform::CRef<Platform::CRectTransform> _targetTransform;
};

} // namespace Morvik
