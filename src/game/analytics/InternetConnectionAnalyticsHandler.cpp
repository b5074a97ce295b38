/*
 * Sets one user property at start and rewrites it at each connection status signal, using the
 * status's enum name as the value.
 */
#include "game/analytics/InternetConnectionAnalyticsHandler.h"

#include "platform/core/text/EnumNames.h"
#include "engine/events/EventBus.h"
#include "engine/services/Analytics.h"
#include "game/messages/account/ServerSignals.h"
#include "game/sync/connection/ConnectionStatus.h"

namespace Morvik
{

void CInternetConnectionAnalyticsHandler::Initialize()
{
    // Gives the property a value for the time before the first status signal arrives.
    _analytics.SetUserProperty("IsOnline", "Offline");
    _eventBus.Subscribe(this, &CInternetConnectionAnalyticsHandler::OnConnectionStatusChanged);
}

void CInternetConnectionAnalyticsHandler::OnConnectionStatusChanged(const CConnectionStatusChangedSignal& signal)
{
    _analytics.SetUserProperty("IsOnline", Platform::EnumName(signal.Status));
}

} // namespace Morvik
