#pragma once

#include "platform/core/tasks/Task.h"

namespace OrvaneEngine
{
class IEventBus;
}

namespace Morvik
{

class CUserProvider;
struct CDebugConfig;

/// The privacy-policy step of the boot and of every game-mode load: until the player has accepted the policy, the boot
/// does not connect and no game mode starts.
class CPrivacyPolicyHandler final
{
public:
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
    OrvaneEngine::IEventBus& _eventBus;
    CUserProvider& _userProvider;
    const CDebugConfig& _debugConfig;
};

} // namespace Morvik
