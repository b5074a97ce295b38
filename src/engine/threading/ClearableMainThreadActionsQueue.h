#pragma once

#include "engine/threading/MainThreadActionsQueue.h"

namespace OrvaneEngine
{

/// A main-thread queue whose owner runs it from its own tick and can drop what waits, as the server client does
/// when it resets or fails.
class CClearableMainThreadActionsQueue final : public CMainThreadActionsQueue
{
public:
    using CMainThreadActionsQueue::CMainThreadActionsQueue;

    /// Drops every waiting action without running it; safe from any thread.
    void Clear() { DropQueued(); }
};

} // namespace OrvaneEngine
