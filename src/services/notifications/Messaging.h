#pragma once

#include "platform/core/lifetime/Lifetime.h"
#include "platform/core/tasks/Task.h"

#include <string>

namespace Tessaro
{

/// Push messaging of the cloud suite.
class IMessaging
{
public:
    virtual ~IMessaging() = default;
    virtual Platform::CTask<> Initialize() = 0;
};

/// Push messaging listens only in debug builds, where it logs the suite's token and messages; a release build never
/// starts it.
class CFirebaseMessaging final : public IMessaging, public Platform::CLifetimeOwner
{
public:
    Platform::CTask<> Initialize() override;

    void OnTokenReceived(const std::string& token);
    void OnMessageReceived(const std::string& sender);
};

} // namespace Tessaro
