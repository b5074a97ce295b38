#pragma once

#include "data/records/user/AuthDataDto.h"

#include <string>
#include <vector>

namespace Tessaro
{

/// The player's sign-in with the game server, as the connection asks for it.
class IAuthService
{
public:
    virtual ~IAuthService() = default;
    virtual ServerData::CAuthDataRequestDto GetAuthData() const = 0;
    virtual void InitAuth(const std::string& userAuthUid, const std::vector<ServerData::EAuthType>& loggedServices) = 0;
    virtual bool IsLogged(ServerData::EAuthType type) const = 0;
};

/// The player's sign-in with the game server: the device's id and the uid the server handed out, which together find
/// the account again at the next connect, and the services linked to it.
// PENDING: linking Google, Apple and Facebook accounts is to come with the account services; only the device sign-in
// exists.
class CAuthService final : public IAuthService
{
public:
    static constexpr const char* DeviceIdKey = "auth_device_id";
    static constexpr const char* UserAuthUidKey = "auth_user_uid";

    /// Reads the kept ids from the preferences; makes the device id at random on the first start.
    CAuthService();

    /// What the connect request sends.
    ServerData::CAuthDataRequestDto GetAuthData() const override { return {_userAuthUid, _deviceId}; }
    /// Takes the server's authentication record and keeps the uid for the next start. The preferences live in the
    /// owner-only data folder, as the save does.
    void InitAuth(const std::string& userAuthUid, const std::vector<ServerData::EAuthType>& loggedServices) override;

    const std::string& DeviceId() const { return _deviceId; }
    const std::string& UserAuthUid() const { return _userAuthUid; }
    const std::vector<ServerData::EAuthType>& LoggedServices() const { return _loggedServices; }
    bool IsLogged(ServerData::EAuthType type) const override;

private:
    std::string _deviceId;
    std::string _userAuthUid;
    std::vector<ServerData::EAuthType> _loggedServices;
};

} // namespace Tessaro
