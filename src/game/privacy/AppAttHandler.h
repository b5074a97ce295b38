#pragma once

#include "platform/core/Cancellation.h"
#include "platform/core/Task.h"
#include "services/ads/IAdsManager.h"

namespace Morvik
{

/// The game's policy for the platform's tracking-consent prompt.
// PENDING: the prompt of the platforms that have one, its pre-prompt and the remote-configuration variants are to
// come with the privacy step; a desktop has no such prompt, so each step completes at once.
class CAppAttHandler final
{
public:
    explicit CAppAttHandler(Tessaro::IAdsManager& adsManager) : _adsManager(adsManager) {}

    /// Shows the prompt where the platform has one and it is due; completes when it has been handled.
    Platform::CTask<> TryShowAfterStart(Platform::CCancellationToken token);
    /// Decides whether the prompt is to be shown after the main menu loaded; does not wait.
    void TryShowAfterMainMenuLoad(Platform::CCancellationToken token);
    /// Shows the prompt when showing was decided; completes when it is closed.
    Platform::CTask<> AwaitShowAtt(Platform::CCancellationToken token);

    /// The platform's authorisation status as the server records it; 0 where there is no prompt.
    int Status() const { return 0; }

private:
    Tessaro::IAdsManager& _adsManager;
};

} // namespace Morvik
