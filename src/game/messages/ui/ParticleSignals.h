#pragma once

#include "engine/events/EventBusSignal.h"
#include "engine/sheetparticles/SheetParticleData.h"

#include <memory>

namespace Morvik
{

class CEntityParticleData;

/// Fly an amount's particles now, as the request says (also a spend: it then flies with the spending look).
struct CRunGainCurrencyParticlesSignal final : OrvaneEngine::IEventBusSignal
{
    explicit CRunGainCurrencyParticlesSignal(std::shared_ptr<CEntityParticleData> particleData) : ParticleData(std::move(particleData)) {}

    std::shared_ptr<CEntityParticleData> ParticleData;
};

/// A price was charged: the spent amount floats off its currency field. It flies no particles.
struct CRunSpendCurrencyParticlesSignal final : OrvaneEngine::IEventBusSignal
{
    explicit CRunSpendCurrencyParticlesSignal(std::shared_ptr<OrvaneEngine::ISheetParticleData> particleData)
        : ParticleData(std::move(particleData))
    {
    }

    std::shared_ptr<OrvaneEngine::ISheetParticleData> ParticleData;
};

/// One flying particle started.
struct CUiRewardParticleSpawnedSignal final : OrvaneEngine::IEventBusSignal
{
};

/// One flying particle landed; the landing sound plays when allowed.
struct CUiRewardParticleFinishedSignal final : OrvaneEngine::IEventBusSignal
{
    explicit CUiRewardParticleFinishedSignal(bool isAudioAllowed) : IsAudioAllowed(isAudioAllowed) {}

    bool IsAudioAllowed;
};

/// A batch of currency particles starts: screens that play alongside may speed up.
struct CAnimationSpeedChangeableSignal final : OrvaneEngine::IEventBusSignal
{
    explicit CAnimationSpeedChangeableSignal(bool canChangeSpeed) : _canChangeSpeed(canChangeSpeed) {}

    bool CanChangeSpeed() const { return _canChangeSpeed; }

private:
    bool _canChangeSpeed;
};

} // namespace Morvik
