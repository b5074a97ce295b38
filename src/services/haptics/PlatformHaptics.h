#pragma once

#include "platform/di/Container.h"
#include "engine/services/Haptics.h"
#include "engine/services/HapticsService.h"

namespace Tessaro
{

/// The phone's impact feedback: light, medium or heavy. A desktop has no motor, so a pulse is only counted.
class CPlatformHaptics final : public OrvaneEngine::IHapticsService
{
public:
    /// Throws std::out_of_range naming "type" for a value that is not one of the three.
    void Vibrate(OrvaneEngine::EHapticsType type) override;
    int Pulses() const { return _pulses; }

private:
    int _pulses = 0;
};

/// Binds the haptics helper and the haptic service. The game's installers do not call it: a desktop build feels no
/// pulse, and the project binds the counting desktop service instead.
class CHapticsInstallerExtension final
{
public:
    static void InstallHaptics(Platform::CContainer& container) { InstallHaptics<CPlatformHaptics>(container); }
    template <class TService>
    static void InstallHaptics(Platform::CContainer& container)
    {
        container.Bind<OrvaneEngine::CHaptics>().AsSingle();
        container.Bind<OrvaneEngine::IHapticsService>().To<TService>().AsSingle();
    }
};

} // namespace Tessaro
