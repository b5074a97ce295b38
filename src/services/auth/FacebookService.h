#pragma once

#include "platform/core/tasks/Cancellation.h"
#include "platform/core/tasks/Task.h"
#include "engine/services/SignInResult.h"

namespace Tessaro
{

/// The social network's SDK.
class IFacebookService
{
public:
    virtual ~IFacebookService() = default;
    virtual void Initialize() = 0;
    virtual bool IsInitialized() const = 0;
    /// The account's id and access token; an empty token when the login failed or was cancelled.
    virtual Platform::CTask<OrvaneEngine::SSignInResult> TryLogin(Platform::CCancellationToken token) = 0;
};

/// The local backend: nothing leaves the machine, so the SDK only records that it started.
// PENDING: the avatar query is to come with the account services; with no network to log in to, every login comes
// back without a token.
class CLocalFacebookService final : public IFacebookService
{
public:
    void Initialize() override { _initialized = true; }
    bool IsInitialized() const override { return _initialized; }
    Platform::CTask<OrvaneEngine::SSignInResult> TryLogin(Platform::CCancellationToken) override
    {
        co_return OrvaneEngine::SSignInResult({}, {});
    }

private:
    bool _initialized = false;
};

} // namespace Tessaro
