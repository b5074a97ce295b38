#include "game/ui/widgets/LocalizeTimeSpanProvider.h"

#include "engine/translation/ITranslation.h"

namespace Morvik
{

using OrvaneEngine::EOrvaneTimeSpanNumberType;

CLocalizeTimeSpanProviderAlwaysTwoParts::CLocalizeTimeSpanProviderAlwaysTwoParts(const OrvaneEngine::ITranslation& translation)
    : COrvaneTimeSpanProviderAlwaysTwoParts(2)
{
    const auto label = [&](EOrvaneTimeSpanNumberType type, const char* key)
    {
        // Without the language file the short English letters stay.
        if (auto text = translation.GetText(key); text && *text != key)
        {
            SetLabel(type, *text);
        }
    };
    label(EOrvaneTimeSpanNumberType::Seconds, "Time.Seconds.Short");
    label(EOrvaneTimeSpanNumberType::Minutes, "Time.Minutes.Short");
    label(EOrvaneTimeSpanNumberType::Hours, "Time.Hours.Short");
    label(EOrvaneTimeSpanNumberType::Days, "Time.Days.Short");
}

} // namespace Morvik
