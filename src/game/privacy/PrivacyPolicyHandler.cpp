/*
 * Holds a caller back until consent is recorded, by testing one predicate again and again. The two
 * entry points differ only in what they announce: one opens the policy, the other informs the
 * loading screen.
 */
#include "game/privacy/PrivacyPolicyHandler.h"

#include "engine/events/EventBus.h"
#include "data/records/user/UserInfoDto.h"
#include "game/config/DebugConfig.h"
#include "game/messages/account/AccountSignals.h"
#include "game/messages/modes/LoadingSignals.h"
#include "game/player/User.h"
#include "game/player/UserProvider.h"
#include "game/player/info/UserInfo.h"

namespace Morvik
{

CPrivacyPolicyHandler::CPrivacyPolicyHandler(OrvaneEngine::IEventBus& eventBus, CUserProvider& userProvider,
                                             const CDebugConfig& debugConfig)
    : _eventBus(eventBus), _userProvider(userProvider), _debugConfig(debugConfig)
{
}

bool CPrivacyPolicyHandler::PrivacyPolicyAccepted() const
{
    if (!_debugConfig.ShowPopUps())
    {
        return true;
    }
    // Tested before User() is read; until the player is set, the waits go on.
    if (!_userProvider.IsInitialized())
    {
        return false;
    }
    return _userProvider.User().Info().PrivacyConsent() != ServerData::EPrivacyConsentStatus::NotDetermined;
}

Platform::CTask<> CPrivacyPolicyHandler::TryShowPrivacyPolicy()
{
    if (PrivacyPolicyAccepted())
    {
        co_return;
    }
    _eventBus.Send(COpenPrivacyPolicySignal());
    co_await WaitPolicyAccept();
}

Platform::CTask<> CPrivacyPolicyHandler::ShowWaitPrivacyPolicyAccept()
{
    if (PrivacyPolicyAccepted())
    {
        co_return;
    }
    // The signal gets a wait of its own, separate from the one awaited below; both end on the same
    // predicate.
    _eventBus.Send(CLoadingProgressSignal(1.0f, ELoadingStep::PendingConfirmation, WaitPolicyAccept()));
    co_await WaitPolicyAccept();
}

Platform::CTask<> CPrivacyPolicyHandler::WaitPolicyAccept()
{
    co_await Platform::Until([this] { return PrivacyPolicyAccepted(); });
}

} // namespace Morvik
