/*
 * Smooths the frame time in Update, turns it into a rate in LateUpdate and averages sampled rates
 * for analytics. The analytics service must be injected before the first sample is taken.
 */
#include "engine/services/FpsProvider.h"

#include "platform/core/tasks/Scheduler.h"
#include "platform/core/text/Format.h"
#include "platform/device/Device.h"

namespace OrvaneEngine
{

using namespace Platform;

void CFpsProvider::Update()
{
    float frameTime = CScheduler::Current().UnscaledDeltaTime();
    float change = frameTime - _deltaTime;
    // Only a tenth of the gap is closed per frame: from 0.020, one frame of 0.030 gives 0.021, so
    // single spikes barely show.
    change = change * 0.1f;
    _deltaTime = _deltaTime + change;
}

void CFpsProvider::LateUpdate()
{
    auto& scheduler = CScheduler::Current();
    if (scheduler.Frame() % 10 != 0 || CDevice::IsDebuggerAttached())
    {
        return;
    }
    _currentFps = 1.0f / _deltaTime;
    TakeSample();
}

void CFpsProvider::TakeSample()
{
    float gameTime = static_cast<float>(CScheduler::Current().Time());
    // The deadline starts at -1, so the first call samples at once.
    if (gameTime < _nextAverageFpsUpdateTime)
    {
        return;
    }
    _nextAverageFpsUpdateTime = gameTime + 0.5f;
    if (static_cast<int>(_fpsSamples.size()) < AverageFpsSamplesCount)
    {
        _fpsSamples.push_back(_currentFps);
    }
    else
    {
        _fpsSamples.pop_back();
        _fpsSamples.insert(_fpsSamples.begin(), _currentFps);
    }
    float sum = 0;
    for (float sample : _fpsSamples)
    {
        sum = sum + sample;
    }
    _averageFps = sum / static_cast<float>(_fpsSamples.size());
    _analytics->SetUserProperty("fps", ToText(_averageFps));
    int target = CDevice::TargetFrameRate();
    // Reported only on change; a target of 0 equals the starting value and is not sent.
    if (target != _targetFrameRate)
    {
        _targetFrameRate = target;
        _analytics->SetUserProperty("max_fps", ToText(target));
    }
}

} // namespace OrvaneEngine
