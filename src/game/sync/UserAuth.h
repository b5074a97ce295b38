#pragma once

#include "game/sync/CommunicationTokenProvider.h"

#include <string>

namespace Morvik
{

/// The player's authentication with the game server and its communication token.
// PENDING: the authentication data and the server set-up are to come; only the token is kept.
class CUserAuth final : public ICommunicationTokenProvider
{
public:
    void UpdateToken(std::string token) { _token = std::move(token); }
    bool HasToken() const { return !_token.empty(); }
    const std::string& Token() const { return _token; }
    const std::string& CommunicationToken() const override { return _token; }

private:
    std::string _token;
};

} // namespace Morvik
