#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/scene/Component.h"
#include "platform/ui/RectTransform.h"
#include "game/ui/particles/ParticleEntityId.h"

#include <vector>

namespace Morvik
{

/// Where one kind of particle starts when its request names no place.
struct SUiParticleSourceData
{
    EParticleEntityId Id = EParticleEntityId::None;
    Platform::CRef<Platform::CRectTransform> Source;

    AUTHORED_FIELDS(SUiParticleSourceData, Id, Source)
};

/// The default starting points of the particle kinds, and the one spends start from.
class CUiParticlesSourceProvider final : public Platform::CComponent
{
public:
    /// Throws when no entry has the id.
    Platform::CRef<Platform::CRectTransform> GetDefaultSource(EParticleEntityId id) const;
    Platform::CRef<Platform::CRectTransform> FallbackSpendSource() const { return _fallbackSpendSource; }

private:
    std::vector<SUiParticleSourceData> _sources;
    Platform::CRef<Platform::CRectTransform> _fallbackSpendSource;

    AUTHORED_FIELDS(CUiParticlesSourceProvider, _sources, _fallbackSpendSource)
};

} // namespace Morvik
