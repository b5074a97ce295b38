#pragma once

#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "engine/threading/MainThreadActionsQueue.h"

namespace OrvaneEngine
{

/// The project-wide main-thread queue, run once per frame by the framework's tick.
class CTickableMainThreadActionsQueue final : public CMainThreadActionsQueue, public OrvaneFramework::ITickable
{
public:
    using CMainThreadActionsQueue::CMainThreadActionsQueue;

    void Tick() override { Run(); }
};

} // namespace OrvaneEngine
