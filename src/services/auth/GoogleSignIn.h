#pragma once

#include "platform/core/tasks/Task.h"
#include "engine/services/SignInResult.h"

#include <string>
#include <utility>

namespace Tessaro
{

/// Signs the player in with the phone store's account.
class IGoogleSignIn
{
public:
    virtual ~IGoogleSignIn() = default;
    virtual bool IsSignedIn() const = 0;
    /// The account's id and identity token; an empty token when the sign-in failed or was cancelled.
    virtual Platform::CTask<OrvaneEngine::SSignInResult> SignInAndGetToken() = 0;
    virtual void SignOut() = 0;
};

/// Signs the player in with the phone store's account, for the product's web client, to link it to the game account.
// PENDING: the local backend has no store account to sign in to: every sign-in comes back without a token.
class CGoogleSignIn final : public IGoogleSignIn
{
public:
    void Configure(std::string webClientId) { _webClientId = std::move(webClientId); }
    const std::string& WebClientId() const { return _webClientId; }
    bool IsSignedIn() const override { return false; }
    Platform::CTask<OrvaneEngine::SSignInResult> SignInAndGetToken() override { co_return OrvaneEngine::SSignInResult({}, {}); }
    void SignOut() override {}

private:
    std::string _webClientId;
};

} // namespace Tessaro
