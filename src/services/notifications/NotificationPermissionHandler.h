#pragma once

namespace Tessaro
{

/// Asks the platform for the permission to show notifications.
class INotificationPermissionHandler
{
public:
    virtual ~INotificationPermissionHandler() = default;
    virtual void RequestPermission() = 0;
    virtual bool IsPermissionRequested() const = 0;
};

/// The local backend: a desktop shows notifications without asking, so the request is granted at once.
// PENDING: the permission prompt of the phone platforms is to come with the notification services.
class CLocalNotificationPermissionHandler final : public INotificationPermissionHandler
{
public:
    void RequestPermission() override { _requested = true; }
    bool IsPermissionRequested() const override { return _requested; }

private:
    bool _requested = false;
};

} // namespace Tessaro
