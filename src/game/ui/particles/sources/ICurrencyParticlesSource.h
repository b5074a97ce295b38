#pragma once

#include "platform/core/lifetime/Ref.h"
#include "platform/ui/RectTransform.h"
#include "engine/sheetparticles/SheetParticleData.h"
#include "game/ui/particles/ParticleEntityId.h"

namespace Morvik
{

/// Where flying particles start: a field that counts down as each one leaves, or a plain starting point.
class ICurrencyParticlesSource
{
public:
    virtual ~ICurrencyParticlesSource() = default;

    virtual EParticleEntityId ParticleId() const = 0;
    virtual Platform::CRef<Platform::CRectTransform> SourceTransform() const = 0;
    /// One particle of an emission left.
    virtual void OnParticleSpawned(const OrvaneEngine::SParticleModuleData& data) = 0;
    /// An emission will take this many particles carrying this amount away.
    virtual void AwaitSpend(int particleCount, int amount) = 0;
};

} // namespace Morvik
