#pragma once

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
};

/// Signs the player in with the phone store's account, for the product's web client, to link it to the game account.
// PENDING: the sign-in flow and the link to the account are to come with the account services; until then no account
// is found.
class CGoogleSignIn final : public IGoogleSignIn
{
public:
    void Configure(std::string webClientId) { _webClientId = std::move(webClientId); }
    const std::string& WebClientId() const { return _webClientId; }
    bool IsSignedIn() const override { return false; }

private:
    std::string _webClientId;
};

} // namespace Tessaro
