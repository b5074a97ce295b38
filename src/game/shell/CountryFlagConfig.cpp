/*
 * Draws a random flag number, shifted up by one so that None never comes out.
 */
#include "game/shell/CountryFlagConfig.h"

#include "platform/core/RandomSource.h"

namespace Morvik
{

ECountryFlagIcon CCountryFlagConfig::GetRandomFlag()
{
    return static_cast<ECountryFlagIcon>(Platform::CRandomSource::Global().Range(0, FlagCount) + 1);
}

} // namespace Morvik
