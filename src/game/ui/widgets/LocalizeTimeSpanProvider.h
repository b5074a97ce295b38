#pragma once

#include "platform/core/lifetime/Lifetime.h"
#include "engine/formatting/OrvaneTimeSpanProvider.h"

#include <memory>

namespace OrvaneEngine
{
class ITranslation;
}

namespace Morvik
{

/// The clock drawn in a text before a time left ("<clock> 3h 20m").
inline constexpr const char* InlineTimeIcon = "<sprite name=\"icons/clock\">";
/// The crossed-out signal drawn in a text in place of what only a connection can tell.
inline constexpr const char* InlineNoConnectionIcon = "<sprite name=\"icons/no_connection\">";
/// The green tick before the word that says an event's time is up.
inline constexpr const char* InlineDoneIcon = "<sprite name=\"icons/armory/tick\">";

/// Two parts of a time, always ("1d 04h", "3m 09s"), with the unit letters of the player's language; the letters
/// follow a change of language.
class CLocalizeTimeSpanProviderAlwaysTwoParts final : public OrvaneEngine::COrvaneTimeSpanProviderAlwaysTwoParts,
                                                      public Platform::CLifetimeOwner
{
public:
    explicit CLocalizeTimeSpanProviderAlwaysTwoParts(OrvaneEngine::ITranslation& translation);

    static std::shared_ptr<CLocalizeTimeSpanProviderAlwaysTwoParts> CreateInstance(OrvaneEngine::ITranslation& translation)
    {
        return std::make_shared<CLocalizeTimeSpanProviderAlwaysTwoParts>(translation);
    }

    void RefreshTimeSpanLabels(const OrvaneEngine::ITranslation& translation);
};

} // namespace Morvik
