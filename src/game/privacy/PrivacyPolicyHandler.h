#pragma once

#include "platform/core/Lifetime.h"
#include "platform/core/Task.h"

namespace OrvaneEngine
{
class IEventBus;
}

namespace Morvik
{

class CUserProvider;
struct CDebugConfig;
struct CPrivacyConsentStatusSetSignal;

/// The privacy-policy step of the boot and of every game-mode load: until the player has accepted the policy, the boot
/// does not connect and no game mode starts.
// PENDING: the save does not carry the player's consent back yet; until it does, the status the privacy menu sets is
// also kept in the preferences, so an accepted policy is not asked for again at the next start.
class CPrivacyPolicyHandler final : public Platform::CLifetimeOwner
{
public:
    static constexpr const char* ConsentPreferenceKey = "privacy_consent_status";

    CPrivacyPolicyHandler(OrvaneEngine::IEventBus& eventBus, CUserProvider& userProvider, const CDebugConfig& debugConfig);

    /// True while pop-ups are off, or once the player is set and its consent is anything but not determined.
    bool PrivacyPolicyAccepted() const;

    /// The boot's step: completes at once when accepted, else opens the privacy menu and waits for the acceptance.
    Platform::CTask<> TryShowPrivacyPolicy();
    /// The game loader's wait: tells the loading screen that it waits for a confirmation, and waits for it.
    Platform::CTask<> ShowWaitPrivacyPolicyAccept();
    /// Completes when PrivacyPolicyAccepted, tested once per frame.
    Platform::CTask<> WaitPolicyAccept();

private:
    void OnConsentStatusSet(const CPrivacyConsentStatusSetSignal& signal);

    OrvaneEngine::IEventBus& _eventBus;
    CUserProvider& _userProvider;
    const CDebugConfig& _debugConfig;
    int _consentStatus = 0;
};

} // namespace Morvik
