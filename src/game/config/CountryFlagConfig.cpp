/*
 * Draws a random country flag from a table that is built on the first call and reused by later
 * ones.
 */
#include "game/config/CountryFlagConfig.h"

#include "platform/core/RandomSource.h"

#include <array>

namespace Morvik
{

ECountryFlagIcon CCountryFlagConfig::GetRandomFlag()
{
    static const auto flags = []
    {
        std::array<ECountryFlagIcon, FlagCount> all{};
        for (int index = 0; index < FlagCount; ++index)
        {
            // Slot 0 holds 1 (France) and slot 29 holds 30 (Brazil), so None is never drawn.
            all[static_cast<std::size_t>(index)] = static_cast<ECountryFlagIcon>(index + 1);
        }
        return all;
    }();
    return flags[static_cast<std::size_t>(Platform::CRandomSource::Global().Range(0, FlagCount))];
}

} // namespace Morvik
