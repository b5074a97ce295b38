/*
 * Formats the seconds left for a countdown label through one time format, made from the
 * translation in the constructor and reused by each CountdownText call, so none is built per
 * update.
 */
#include "game/ui/popupoffer/OfferCountdownTextProvider.h"

#include "engine/formatting/OrvaneTimeSpan.h"
#include "game/ui/widgets/LocalizeTimeSpanProvider.h"

namespace Morvik
{

COfferCountdownTextProvider::COfferCountdownTextProvider(OrvaneEngine::ITranslation& translation)
    : _format(CLocalizeTimeSpanProviderAlwaysTwoParts::CreateInstance(translation))
{
}

COfferCountdownTextProvider::~COfferCountdownTextProvider() = default;

std::string COfferCountdownTextProvider::CountdownText(std::int64_t secondsLeft)
{
    return OrvaneEngine::SOrvaneTimeSpan::GetTime(secondsLeft, *_format);
}

} // namespace Morvik
