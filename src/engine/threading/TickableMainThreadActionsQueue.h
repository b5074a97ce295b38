#pragma once

#include "engine/threading/MainThreadActionsQueue.h"

namespace OrvaneEngine
{

/// The project-wide main-thread queue, run once per frame by the framework's tick.
class CTickableMainThreadActionsQueue final : public CMainThreadActionsQueue
{
public:
    using CMainThreadActionsQueue::CMainThreadActionsQueue;

    void Tick() { Run(); }
};

} // namespace OrvaneEngine
