#pragma once

#include <string>

namespace Tessaro
{

/// Push messaging of the cloud suite.
class IMessaging
{
public:
    virtual ~IMessaging() = default;
    virtual void Initialize() = 0;
    virtual bool IsInitialized() const = 0;
};

/// The local backend: there is no push service on this machine, so starting it only records that it started.
// PENDING: the push token and message delivery are to come with the notification services.
class CLocalMessaging final : public IMessaging
{
public:
    void Initialize() override { _initialized = true; }
    bool IsInitialized() const override { return _initialized; }

private:
    bool _initialized = false;
};

} // namespace Tessaro
