/*
 * Fills the unit labels of a two-part time format from the translation, once at construction and
 * again on each language change.
 */
#include "game/ui/widgets/LocalizeTimeSpanProvider.h"

#include "engine/translation/ITranslation.h"

namespace Morvik
{

using OrvaneEngine::EOrvaneTimeSpanNumberType;

CLocalizeTimeSpanProviderAlwaysTwoParts::CLocalizeTimeSpanProviderAlwaysTwoParts(OrvaneEngine::ITranslation& translation)
    : COrvaneTimeSpanProviderAlwaysTwoParts(2)
{
    // Needed besides the subscription, which brings only later changes of language.
    RefreshTimeSpanLabels(translation);
    translation.OnLanguageChanged().Subscribe(this, &CLocalizeTimeSpanProviderAlwaysTwoParts::RefreshTimeSpanLabels);
}

void CLocalizeTimeSpanProviderAlwaysTwoParts::RefreshTimeSpanLabels(const OrvaneEngine::ITranslation& translation)
{
    // A lookup that returns the key itself counts as missing: if "TimeSpanLabel.Days" comes back
    // unchanged, the Days label stays as it was.
    const auto label = [&](EOrvaneTimeSpanNumberType type, const char* key)
    {
        // Without the language file the short English letters stay.
        if (auto text = translation.GetText(key); text && *text != key)
        {
            SetLabel(type, *text);
        }
    };
    label(EOrvaneTimeSpanNumberType::Seconds, "TimeSpanLabel.Seconds");
    label(EOrvaneTimeSpanNumberType::Minutes, "TimeSpanLabel.Minutes");
    label(EOrvaneTimeSpanNumberType::Hours, "TimeSpanLabel.Hours");
    label(EOrvaneTimeSpanNumberType::Days, "TimeSpanLabel.Days");
}

} // namespace Morvik
