#pragma once

#include "platform/core/text/EnumNames.h"

namespace Morvik
{

/// The platform's tracking-authorisation status.
enum class AuthorizationTrackingStatus : int
{
    NotDetermined = 0,
    Restricted = 1,
    Denied = 2,
    Authorized = 3,
};
ENUM_NAMES(AuthorizationTrackingStatus, NotDetermined, Restricted, Denied, Authorized)

/// The device's tracking-authorisation status, which the device record reports to the server; the privacy prompt
/// keeps it.
class ITrackingStatus
{
public:
    virtual ~ITrackingStatus() = default;
    virtual AuthorizationTrackingStatus Status() const = 0;
};

} // namespace Morvik
