#pragma once

#include "game/player/IUserAuth.h"
#include "game/sync/account/CommunicationTokenProvider.h"

#include <mutex>
#include <string>

namespace ServerData
{
class CUserAuthDto;
}

namespace Morvik
{

/// The player's session with the game server: the communication token the server handed out. Written on the main
/// thread, read from the dispatcher's thread too.
class CUserAuth final : public ICommunicationTokenProvider, public IUserAuth
{
public:
    /// Takes the token of the server's part of the connect answer.
    void ServerSetup(const ServerData::CUserAuthDto& auth);
    void UpdateToken(std::string token) override;
    bool HasToken() const override { return IsCommunicationInitialized(); }
    std::string Token() const { return CommunicationToken(); }
    std::string CommunicationToken() const override;

private:
    mutable std::mutex _lock;
    std::string _token;
};

} // namespace Morvik
