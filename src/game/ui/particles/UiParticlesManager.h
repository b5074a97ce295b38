#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/scene/Component.h"
#include "engine/audio/AudioClip.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "game/ui/particles/ParticleEntityId.h"
#include "game/ui/particles/UiParticleModule.h"
#include "game/ui/particles/UiParticlesRewardsGainedHandler.h"

#include <memory>
#include <vector>

namespace OrvaneEngine
{
class IAudioManager;
class ICtsProvider;
class IEventBus;
} // namespace OrvaneEngine

namespace ServerData
{
class CEntityConfigs;
}

namespace Morvik
{

class CEntityParticleData;
class ICurrencyParticlesTarget;
struct CRunGainCurrencyParticlesSignal;
struct CRunSpendCurrencyParticlesSignal;
struct CUiRewardParticleFinishedSignal;

/// The hub of the flying reward and currency particles: one module per particle kind, fed by the rewards the
/// player has gained and by the screens' own requests. The particles only show amounts the player model has
/// already booked; nothing is added or taken when they land.
class CUiParticlesManager final : public Platform::CComponent, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    void Inject(CUiParticlesRewardsGainedHandler& entityChangeHandler, const ServerData::CEntityConfigs& entityConfigs,
                OrvaneEngine::IAudioManager& audioManager, OrvaneEngine::ICtsProvider& ctsProvider, OrvaneEngine::IEventBus& eventBus);
    void Initialize() override;

    /// Makes the target where its kind of particles lands from now on; throws when no module flies that kind.
    void RegisterTarget(ICurrencyParticlesTarget& target);
    /// Particles of requests made from now on land there, until it is cleared.
    void SetTemporaryTarget(ICurrencyParticlesTarget& target);
    void ClearTemporaryTarget(ICurrencyParticlesTarget& target);
    bool IsRunning() const { return _isRunning; }

private:
    CUiParticleModule& ModuleFor(EParticleEntityId id) const;
    CUiParticleModule* FindModule(EParticleEntityId id) const;
    void OnEntityChange(const CParticleRequests& requests);
    void RunBatch(const std::vector<std::shared_ptr<OrvaneEngine::ISheetParticleData>>& requests);
    void RunRequest(const CEntityParticleData& data);
    void OnRunSpend(const CRunSpendCurrencyParticlesSignal& signal);
    void OnRunGain(const CRunGainCurrencyParticlesSignal& signal);
    void OnParticleFinished(const CUiRewardParticleFinishedSignal& signal);

    std::vector<Platform::CRef<CUiParticleModule>> _modules;
    std::shared_ptr<OrvaneEngine::CAudioClip> _startParticlesAudioClip;
    std::shared_ptr<OrvaneEngine::CAudioClip> _hitParticlesAudioClip;

    Platform::CServiceRef<CUiParticlesRewardsGainedHandler> _entityChangeHandler;
    Platform::CServiceRef<const ServerData::CEntityConfigs> _entityConfigs;
    Platform::CServiceRef<OrvaneEngine::IAudioManager> _audioManager;
    Platform::CServiceRef<OrvaneEngine::ICtsProvider> _ctsProvider;
    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;
    bool _isRunning = false;

    AUTHORED_FIELDS(CUiParticlesManager, _modules, _startParticlesAudioClip, _hitParticlesAudioClip)
};

} // namespace Morvik
