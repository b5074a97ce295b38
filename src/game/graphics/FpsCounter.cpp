/*
 * Shows a smoothed frame rate in a text found among the object's children. Update feeds the
 * average each frame but touches the text rarely, while a bus task switches the whole object on or
 * off. Inject must come before Initialize, which registers the task handler.
 */
#include "game/graphics/FpsCounter.h"

#include "engine/build/Platform.h"
#include "engine/events/EventBus.h"
#include "game/messages/UserRequests.h"
#include "platform/content/Template.h"
#include "platform/core/Format.h"
#include "platform/core/Scheduler.h"
#include "platform/scene/Object.h"
#include "platform/ui/text/UiText.h"

#include <cmath>

namespace Morvik
{

REGISTER_COMPONENT(CFpsCounter);

void CFpsCounter::Construct()
{
    _fpsCounter = Object().GetComponentInChildren<Platform::CUiText>(true);
    SetActive(OrvaneEngine::CPlatform::IsDebug);
}

void CFpsCounter::Initialize()
{
    _eventBus->AddTaskHandler(this, &CFpsCounter::OnSetActiveFpsCounter);
}

void CFpsCounter::OnSetActiveFpsCounter(const CSetActiveFpsCounterTask& task)
{
    SetActive(task.State);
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
    auto& scheduler = Platform::CScheduler::Current();
    // Moves the average a tenth of the way to the newest frame: at 0.016 s, a single 0.1 s frame
    // raises it only to 0.0244 s.
    _deltaTime += (scheduler.UnscaledDeltaTime() - _deltaTime) * 0.1f;
    if (scheduler.Frame() % 10 != 0 || _deltaTime <= 0.0f || !_fpsCounter)
    {
        return;
    }
    const float fps = 1.0f / _deltaTime;
    // Changes under half a frame per second leave the text as it is.
    if (std::fabs(fps - _currentValue) < 0.5f)
    {
        return;
    }
    _currentValue = fps;
    _fpsCounter->SetText(Platform::Format("{0}/{1} fps", static_cast<int>(std::lround(fps)), TargetFrameRate));
}

} // namespace Morvik
