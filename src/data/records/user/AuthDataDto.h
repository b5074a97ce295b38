#pragma once

#include "data/net/WireFormat.h"

#include <string>

namespace ServerData
{

/// The sign-in services an account can be linked to.
enum class EAuthType : int
{
    None = 0,
    DeviceId = 1,
    Google = 2,
    Meta = 3,
    Apple = 4,
    AuthToken = 5,
};
ENUM_NAMES(EAuthType, None, DeviceId, Google, Meta, Apple, AuthToken)

/// The credentials the game sends: the authentication uid it kept from the server's last answer, and the device id.
class CAuthDataRequestDto final
{
public:
    CAuthDataRequestDto() = default;
    CAuthDataRequestDto(std::string userAuthUid, std::string deviceId)
        : _userAuthUid(std::move(userAuthUid)), _deviceId(std::move(deviceId))
    {
    }

    const std::string& UserAuthUid() const { return _userAuthUid; }
    const std::string& DeviceId() const { return _deviceId; }

private:
    std::string _userAuthUid;
    std::string _deviceId;

    WIRE_FIELDS(CAuthDataRequestDto, _userAuthUid, _deviceId)
};

/// The server's answer on authentication: the uid to send from then on and every service linked to the account.
class CAuthDataResponseDto final
{
public:
    CAuthDataResponseDto() = default;
    CAuthDataResponseDto(std::string userAuthUid, CNullableArray<EAuthType> loggedServices)
        : _userAuthUid(std::move(userAuthUid)), _loggedServices(std::move(loggedServices))
    {
    }

    const std::string& UserAuthUid() const { return _userAuthUid; }
    /// Replaces the game's whole set of linked services.
    const CNullableArray<EAuthType>& LoggedServices() const { return _loggedServices; }

private:
    std::string _userAuthUid;
    CNullableArray<EAuthType> _loggedServices;

    WIRE_FIELDS(CAuthDataResponseDto, _userAuthUid, _loggedServices)
};

/// The token that session requests carry.
class CUserAuthDto final
{
public:
    CUserAuthDto() = default;
    explicit CUserAuthDto(std::string communicationToken) : _communicationToken(std::move(communicationToken)) {}

    const std::string& CommunicationToken() const { return _communicationToken; }

private:
    std::string _communicationToken;

    WIRE_FIELDS(CUserAuthDto, _communicationToken)
};

/// The credentials of a request for a stored test player; the game never sends one.
class CDebugAuthDataDto final
{
public:
    CDebugAuthDataDto() = default;
    CDebugAuthDataDto(std::string overrideUid, std::string presetName)
        : _overrideUid(std::move(overrideUid)), _presetName(std::move(presetName))
    {
    }

    const std::string& OverrideUid() const { return _overrideUid; }
    const std::string& PresetName() const { return _presetName; }

private:
    std::string _overrideUid;
    std::string _presetName;

    WIRE_FIELDS(CDebugAuthDataDto, _overrideUid, _presetName)
};

} // namespace ServerData
