#include "game/player/info/UserInfo.h"

#include "engine/events/EventBus.h"
#include "game/messages/AccountSignals.h"

namespace Morvik
{

void CUserInfo::SetPrivacyConsentStatus(ServerData::EPrivacyConsentStatus status)
{
    _privacyConsent = status;
    _eventBus.Send(CPrivacyConsentStatusSetSignal(status));
}

} // namespace Morvik
