#pragma once

#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "platform/core/Cancellation.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Task.h"

namespace OrvaneEngine
{
class IEventBus;
}

namespace Morvik
{

struct CRequestUserUpdateTask;
struct CResyncUserTask;

/// Decides when the player's changes go to the server, and serves the requests to send them.
// PENDING: the batch of modified data, the user update and the triggers (mode loads, pause, quit, rank-ups, menus)
// are to come with the data sync; until then both requests complete without sending, and the changes stay in the
// local save.
class CDataSyncController final : public Platform::CLifetimeOwner, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    explicit CDataSyncController(OrvaneEngine::IEventBus& eventBus) : _eventBus(eventBus) {}

    /// Serves CRequestUserUpdateTask and CResyncUserTask.
    void Initialize() override;

    Platform::CTask<> ResyncUser(const CResyncUserTask& task, Platform::CCancellationToken token);

private:
    OrvaneEngine::IEventBus& _eventBus;
};

/// Collects the player's changes for the server between two sends.
// PENDING: the batch itself is to come with the data sync.
class CModifiedDataBatchHandler final
{
};

/// Sends the whole player to the server when the server lacks it.
// PENDING: the user-update request is to come with the data sync.
class CUserUpdateHandler final
{
};

} // namespace Morvik
