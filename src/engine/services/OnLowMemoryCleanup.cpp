/*
 * Subscribes to low-memory warnings through a lifetime owner and limits how often they lead to a
 * cleanup. Initialize starts the listening and OnObjectDestroy ends it.
 */
#include "engine/services/OnLowMemoryCleanup.h"

#include "platform/core/tasks/Scheduler.h"
#include "platform/device/Device.h"
#include "engine/time/TimeConst.h"

namespace OrvaneEngine
{

using namespace Platform;

void COnLowMemoryCleanup::Initialize()
{
    _listening.emplace();
    CDevice::LowMemory().Connect(*_listening, [this] { OnLowMemory(); });
}

void COnLowMemoryCleanup::OnObjectDestroy()
{
    _listening.reset();
}

void COnLowMemoryCleanup::OnLowMemory()
{
    // Real time since start-up: the unscaled clock, which pause screens do not stop.
    float now = static_cast<float>(CScheduler::Current().UnscaledTime());
    if (now < _lastResourcesUnloadTime + static_cast<float>(CTimeConst::Minute.InSeconds))
    {
        return;
    }
    _crashlytics.Log("LowMemoryCleanup");
    // Stamped only when a cleanup runs, so ignored warnings do not push the next one back.
    _lastResourcesUnloadTime = now;
    CDevice::FreeMemory();
}

} // namespace OrvaneEngine
