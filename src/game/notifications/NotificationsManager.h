#pragma once

#include "platform/core/Lifetime.h"

namespace OrvaneEngine
{
class IEventBus;
}

namespace Morvik
{

struct CGetLocalMidnightRequest;
struct CGetLocalMidnightResponse;
struct CSetNotificationsActiveTask;

/// Local notifications: whether they are on, and the local midnight they are scheduled against.
// PENDING: scheduling the notifications themselves, and the device's time zone (midnight is taken in UTC).
class CNotificationsManager final : public Platform::CLifetimeOwner
{
public:
    explicit CNotificationsManager(OrvaneEngine::IEventBus& eventBus);

    bool AreNotificationsActive() const { return _active; }

private:
    void OnSetNotificationsActive(const CSetNotificationsActiveTask& task);
    CGetLocalMidnightResponse OnGetLocalMidnight(const CGetLocalMidnightRequest& request);

    bool _active = true;
};

} // namespace Morvik
