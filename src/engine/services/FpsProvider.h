#pragma once

#include "platform/core/lifetime/ServiceRef.h"
#include "platform/scene/Component.h"
#include "engine/math/Math.h"
#include "engine/services/Analytics.h"

#include <vector>

namespace OrvaneEngine
{

/// Tells the frame rate: the current one and the average of the last samples.
class IFpsProvider
{
public:
    virtual ~IFpsProvider() = default;
    virtual int GetCurrentFps() const = 0;
    virtual int GetAverageFps() const = 0;
};

/// Measures the frame rate and reports its average, and the target the game asks for, as analytics user properties.
/// The current rate is refreshed every tenth frame and a sample taken at most twice a second of game time, so a
/// stopped game clock sends nothing new. Frames under a debugger are not counted.
class CFpsProvider final : public Platform::CComponent, public IFpsProvider
{
public:
    static constexpr int AverageFpsSamplesCount = 20;

    void Inject(IAnalytics& analytics) { _analytics = &analytics; }

    // Infinity and NaN read as the smallest integer, as a float-to-int conversion on the device gives.
    int GetCurrentFps() const override { return CMath::TruncateToInt(_currentFps); }
    int GetAverageFps() const override { return CMath::TruncateToInt(_averageFps); }

protected:
    void Update() override;
    void LateUpdate() override;

private:
    void TakeSample();

    std::vector<float> _fpsSamples;
    float _nextAverageFpsUpdateTime = -1;
    Platform::CServiceRef<IAnalytics> _analytics;
    int _targetFrameRate = 0;
    float _currentFps = 0;
    float _averageFps = 0;
    float _deltaTime = 0;
};

} // namespace OrvaneEngine
