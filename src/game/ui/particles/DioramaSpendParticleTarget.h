/*
 * Splits an awaited amount over the particles that carry it and passes each share to a callback as
 * its particle lands. AwaitMoreParticles has to come before the landings, and further calls add to
 * the same running totals, so overlapping batches share one pool.
 */
#pragma once

#include "game/ui/particles/ICurrencyParticlesTarget.h"

#include <functional>

namespace Morvik
{

/// A landing point made for one town-building request: each landing hands its share of the amount to the callback.
class CDioramaSpendParticleTarget final : public ICurrencyParticlesTarget
{
public:
    using CArrival = std::function<void(int amount, Platform::CRef<Platform::CRectTransform> rect)>;

    CDioramaSpendParticleTarget(Platform::CRef<Platform::CRectTransform> targetTransform, CArrival onArrival)
        : _targetTransform(std::move(targetTransform)), _onArrival(std::move(onArrival))
    {
    }

    EParticleEntityId ParticleId() const override { return EParticleEntityId::BuildCurrency; }
    Platform::CRef<Platform::CRectTransform> TargetTransform() const override { return _targetTransform; }
    void AwaitMoreParticles(int particleCount, int amount, int) override
    {
        _particlesOnTheWay += particleCount;
        _amountOnTheWay += amount;
    }
    /// Landings beyond those awaited are ignored.
    void OnParticleFinished(const OrvaneEngine::SParticleModuleData&) override
    {
        if (_particlesOnTheWay <= 0)
        {
            return;
        }
        // Dividing what is left by the particles left loses nothing to rounding: 10 over 3
        // particles lands as 3, 3 and 4. With fewer units than particles some shares are 0, and
        // the callback still runs.
        int share = _amountOnTheWay / _particlesOnTheWay;
        --_particlesOnTheWay;
        _amountOnTheWay -= share;
        if (_onArrival)
        {
            _onArrival(share, _targetTransform);
        }
    }

private:
    Platform::CRef<Platform::CRectTransform> _targetTransform;
    CArrival _onArrival;
    int _particlesOnTheWay = 0;
    int _amountOnTheWay = 0;
};

} // namespace Morvik
