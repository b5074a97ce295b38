#pragma once

#include "platform/core/lifetime/Lifetime.h"

namespace OrvaneEngine
{
class IEventBus;
}

namespace Morvik
{

struct CSetNotificationsActiveTask;

/// Local notifications: whether they are on. The local midnight they are scheduled against comes from the midnight
/// timer.
// PENDING: scheduling the notifications themselves.
class CNotificationsManager final : public Platform::CLifetimeOwner
{
public:
    explicit CNotificationsManager(OrvaneEngine::IEventBus& eventBus);

private:
    void OnSetNotificationsActive(const CSetNotificationsActiveTask& task);

    bool _active = true;
};

} // namespace Morvik
