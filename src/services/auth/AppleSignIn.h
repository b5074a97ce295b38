#pragma once

#include "platform/core/tasks/Task.h"
#include "engine/services/SignInResult.h"

namespace Tessaro
{

/// Signs the player in with the phone maker's account.
class IAppleSignIn
{
public:
    virtual ~IAppleSignIn() = default;
    virtual bool IsSignedIn() const = 0;
    /// The account's id and identity token; an empty token when the sign-in failed or was cancelled.
    virtual Platform::CTask<OrvaneEngine::SSignInResult> SignInAndGetToken() = 0;
    virtual void SignOut() = 0;
};

/// Signs the player in with the phone maker's account, to link it to the game account.
// PENDING: the local backend has no account to sign in to: every sign-in comes back without a token.
class CAppleSignIn final : public IAppleSignIn
{
public:
    bool IsSignedIn() const override { return false; }
    Platform::CTask<OrvaneEngine::SSignInResult> SignInAndGetToken() override { co_return OrvaneEngine::SSignInResult({}, {}); }
    void SignOut() override {}
};

} // namespace Tessaro
