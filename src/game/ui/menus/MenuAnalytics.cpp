/*
 * Reports an error dialog as one analytics event, copying the caller's string view into a string
 * the parameters can hold.
 */
#include "game/ui/menus/MenuAnalytics.h"

#include "engine/services/Analytics.h"

#include <string>

namespace Morvik
{

void CMenuAnalytics::ErrorDialogShown(std::string_view dialog)
{
    OrvaneEngine::CAnalyticsParameters parameters;
    parameters.Add(std::string("dialog"), OrvaneEngine::CAnalyticsValue(std::string(dialog)));
    _analytics.SendData("ErrorDialogShown", parameters);
}

} // namespace Morvik
