#pragma once

#include "platform/core/lifetime/Ref.h"
#include "platform/ui/RectTransform.h"
#include "engine/sheetparticles/SheetParticleData.h"
#include "game/ui/particles/ParticleEntityId.h"

namespace Morvik
{

/// Where flying particles land: a currency field that counts up as each one arrives, or a plain landing point.
class ICurrencyParticlesTarget
{
public:
    virtual ~ICurrencyParticlesTarget() = default;

    virtual EParticleEntityId ParticleId() const = 0;
    /// The rectangle the particles fly to; empty once it is gone (particles then end where it last was).
    virtual Platform::CRef<Platform::CRectTransform> TargetTransform() const = 0;
    /// One particle of an emission landed.
    virtual void OnParticleFinished(const OrvaneEngine::SParticleModuleData& data) = 0;
    /// An emission is on its way: this many particles bring this amount (times the multiplier, always 1 today).
    virtual void AwaitMoreParticles(int particleCount, int amount, int multiplier) = 0;
};

} // namespace Morvik
