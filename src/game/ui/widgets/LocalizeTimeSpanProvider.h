#pragma once

#include "engine/formatting/OrvaneTimeSpanProvider.h"

#include <memory>

namespace OrvaneEngine
{
class ITranslation;
}

namespace Morvik
{

/// Two parts of a time, always ("1d 04h", "3m 09s"), with the unit letters of the player's language.
class CLocalizeTimeSpanProviderAlwaysTwoParts final : public OrvaneEngine::COrvaneTimeSpanProviderAlwaysTwoParts
{
public:
    explicit CLocalizeTimeSpanProviderAlwaysTwoParts(const OrvaneEngine::ITranslation& translation);

    static std::shared_ptr<CLocalizeTimeSpanProviderAlwaysTwoParts> CreateInstance(const OrvaneEngine::ITranslation& translation)
    {
        return std::make_shared<CLocalizeTimeSpanProviderAlwaysTwoParts>(translation);
    }
};

} // namespace Morvik
