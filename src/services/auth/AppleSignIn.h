#pragma once

namespace Tessaro
{

/// Signs the player in with the phone maker's account.
class IAppleSignIn
{
public:
    virtual ~IAppleSignIn() = default;
    virtual bool IsSignedIn() const = 0;
};

/// Signs the player in with the phone maker's account, to link it to the game account.
// PENDING: the sign-in flow and the link to the account are to come with the account services; until then no account is found.
class CAppleSignIn final : public IAppleSignIn
{
public:
    bool IsSignedIn() const override { return false; }
};

} // namespace Tessaro
