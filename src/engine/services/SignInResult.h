#pragma once

#include <string>

namespace OrvaneEngine
{

/// What a sign-in service hands back: the account's user id and its token.
struct SSignInResult
{
    SSignInResult(std::string userId, std::string token) : UserId(std::move(userId)), Token(std::move(token)) {}

    std::string UserId;
    std::string Token;
};

} // namespace OrvaneEngine
