/*
 * Looks up a particle kind's starting rectangle by a linear search through the authored entries.
 */
#include "game/ui/particles/sources/UiParticlesSourceProvider.h"

#include "platform/content/Template.h"
#include "platform/core/text/Format.h"

#include <stdexcept>

namespace Morvik
{

Platform::CRef<Platform::CRectTransform> CUiParticlesSourceProvider::GetDefaultSource(EParticleEntityId id) const
{
    // The first match wins, so a second entry with the same id is never returned.
    for (const auto& entry : _sources)
    {
        if (entry.Id == id)
        {
            return entry.Source;
        }
    }
    throw std::out_of_range(Platform::Format("No default source found for particles of type {0}", Platform::EnumName(id)));
}

REGISTER_COMPONENT(CUiParticlesSourceProvider);

} // namespace Morvik
