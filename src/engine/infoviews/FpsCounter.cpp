/*
 * Smooths the unscaled frame time in Update, then turns it into a rate in LateUpdate and rewrites
 * the text only when the rate has moved by half a frame or more, or the target has changed. The
 * bus task ends in SetActive, which switches the whole scene object.
 */
#include "engine/infoviews/FpsCounter.h"

#include "platform/content/Template.h"
#include "platform/core/tasks/Scheduler.h"
#include "platform/core/text/Format.h"
#include "platform/device/Device.h"
#include "platform/scene/Object.h"
#include "engine/build/Platform.h"
#include "engine/events/EventBus.h"
#include "engine/uiwrappers/UiComponentText.h"

#include <cmath>

namespace OrvaneEngine
{

using namespace Platform;

void CFpsCounter::Construct()
{
    _fpsCounter = Object().GetComponentInChildren<CUiComponentText>(true);
    SetActive(CPlatform::IsDebug);
}

void CFpsCounter::Initialize()
{
    _eventBus->AddTaskHandler(this, &CFpsCounter::OnSetActiveFpsCounter);
}

void CFpsCounter::SetActive(bool state)
{
    if (Object().ActiveSelf() != state)
    {
        Object().SetActive(state);
    }
}

void CFpsCounter::Update()
{
    // Moves the average a tenth of the way to the newest frame time: from 0.020 s, a frame of
    // 0.010 s gives 0.019 s.
    _deltaTime += (CScheduler::Current().UnscaledDeltaTime() - _deltaTime) * 0.1f;
}

void CFpsCounter::LateUpdate()
{
    // The text is considered on every tenth frame, and the test on _deltaTime keeps the division
    // below from dividing by zero.
    if (CScheduler::Current().Frame() % 10 != 0 || CDevice::IsDebuggerAttached() || _deltaTime <= 0)
    {
        return;
    }
    float fps = 1.0f / _deltaTime;
    int target = CDevice::TargetFrameRate();
    if (std::fabs(fps - _currentValue) < 0.5f && target == _currentMaxFrameRate)
    {
        return;
    }
    _currentValue = fps;
    _currentMaxFrameRate = target;
    _fpsCounter->SetValue(Format("{0}/{1} fps", std::lround(fps), target));
}

REGISTER_COMPONENT(CFpsCounter);

} // namespace OrvaneEngine
