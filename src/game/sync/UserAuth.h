#pragma once

#include <string>

namespace Morvik
{

/// The player's authentication with the game server and its communication token.
// PENDING: the authentication data and the server set-up are to come; only the token is kept.
class CUserAuth
{
public:
    void UpdateToken(std::string token) { _token = std::move(token); }
    bool HasToken() const { return !_token.empty(); }
    const std::string& Token() const { return _token; }

private:
    std::string _token;
};

} // namespace Morvik
