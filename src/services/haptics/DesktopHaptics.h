#pragma once

#include "engine/services/HapticsService.h"

namespace Tessaro
{

/// The haptics of a machine without a vibration motor: pulses are counted and felt nowhere.
class CDesktopHaptics final : public OrvaneEngine::IHapticsService
{
public:
    void Vibrate(OrvaneEngine::EHapticsType) override { ++_pulses; }
    int Pulses() const { return _pulses; }

private:
    int _pulses = 0;
};

} // namespace Tessaro
