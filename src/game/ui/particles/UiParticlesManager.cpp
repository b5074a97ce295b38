/*
 * Routes requests for flying reward particles to the module of their kind, and plays the start and
 * hit sounds. Gained rewards and spend signals pass through RunBatch, which filters them and
 * catches what they throw, while gain signals go straight to RunRequest. Landing targets take the
 * same route by kind, but through a lookup that throws when no module fits. The running flag is
 * set once a module reports that particles flew, and a finish signal clears it.
 */
#include "game/ui/particles/UiParticlesManager.h"

#include "platform/content/Template.h"
#include "platform/core/Log.h"
#include "platform/core/text/Format.h"
#include "engine/audio/IAudioManager.h"
#include "engine/cancellation/CtsProvider.h"
#include "engine/events/EventBus.h"
#include "data/values/ConsumableValueEntity.h"
#include "data/values/entities/EntityConfigs.h"
#include "game/messages/ui/ParticleSignals.h"
#include "game/ui/particles/UiParticleModule.h"
#include "game/ui/particles/targets/ICurrencyParticlesTarget.h"
#include "game/ui/widgets/rewards/EntityParticleData.h"

#include <stdexcept>

namespace Morvik
{

using namespace Platform;

void CUiParticlesManager::Inject(CUiParticlesRewardsGainedHandler& entityChangeHandler, const ServerData::CEntityConfigs& entityConfigs,
                                 OrvaneEngine::IAudioManager& audioManager, OrvaneEngine::ICtsProvider& ctsProvider,
                                 OrvaneEngine::IEventBus& eventBus)
{
    _entityChangeHandler = &entityChangeHandler;
    _entityConfigs = &entityConfigs;
    _audioManager = &audioManager;
    _ctsProvider = &ctsProvider;
    _eventBus = &eventBus;
}

// Inject must have run, since the subscriptions go through the handler and the bus it stores.
void CUiParticlesManager::Initialize()
{
    _entityChangeHandler->OnEntityChange().Subscribe(this, &CUiParticlesManager::OnEntityChange);
    _eventBus->Subscribe(this, &CUiParticlesManager::OnRunSpend);
    _eventBus->Subscribe(this, &CUiParticlesManager::OnRunGain);
    _eventBus->Subscribe(this, &CUiParticlesManager::OnParticleFinished);
}

// Empty entries are skipped, and if two modules share an id the first in the list wins.
CUiParticleModule* CUiParticlesManager::FindModule(EParticleEntityId id) const
{
    for (const auto& module : _modules)
    {
        if (module && module->Id() == id)
        {
            return module.Get();
        }
    }
    return nullptr;
}

// Used for targets, where a missing module is an error; RunRequest calls FindModule itself,
// because a reward without particles is normal there.
CUiParticleModule& CUiParticlesManager::ModuleFor(EParticleEntityId id) const
{
    if (auto* module = FindModule(id))
    {
        return *module;
    }
    throw std::out_of_range(Format("Module for particles {0} not found", EnumName(id)));
}

// The module keeps the target without owning it. A target that is a CLifetimeOwner reads as null
// once its life token ends; any other target must outlive its registration.
void CUiParticlesManager::RegisterTarget(ICurrencyParticlesTarget& target)
{
    ModuleFor(target.ParticleId()).SetDefaultTarget(target);
}

void CUiParticlesManager::SetTemporaryTarget(ICurrencyParticlesTarget& target)
{
    ModuleFor(target.ParticleId()).SetTemporaryTarget(target);
}

void CUiParticlesManager::ClearTemporaryTarget(ICurrencyParticlesTarget& target)
{
    ModuleFor(target.ParticleId()).ClearTemporaryTarget(target);
}

void CUiParticlesManager::OnEntityChange(const CParticleRequests& requests)
{
    RunBatch(requests.first);
}

void CUiParticlesManager::RunBatch(const std::vector<std::shared_ptr<OrvaneEngine::ISheetParticleData>>& requests)
{
    // Whatever one request throws is logged; the screen that booked the rewards goes on.
    try
    {
        for (std::size_t i = 0; i < requests.size(); ++i)
        {
            // Only the kit's entity requests fly here.
            const auto* data = dynamic_cast<const CEntityParticleData*>(requests[i].get());
            // A null request also ends up here, as the cast of a null pointer gives null.
            if (!data || !data->Reward.Entity)
            {
                continue;
            }
            // An entity with no config, or one whose config lacks the currency tag, flies nothing
            // on this path.
            const auto* config = _entityConfigs->GetOrDefault(data->Reward.Entity->Id());
            if (!config || !ServerData::HasAllTags(config->Tags(), ServerData::EValueEntityTags::Currency))
            {
                continue;
            }
            if (i == 0)
            {
                _eventBus->Send(CAnimationSpeedChangeableSignal(true));
            }
            // Spends are shown by the spend animation on their field, not by particles.
            if (data->UseType != EParticleDataUseType::Spending)
            {
                RunRequest(*data);
            }
        }
    }
    catch (...)
    {
        LogCurrentException("the reward particles");
    }
}

void CUiParticlesManager::RunRequest(const CEntityParticleData& data)
{
    // The cast relies on both enums using the same number for the same entity; a number no module
    // carries gives null and the request is passed over.
    CUiParticleModule* module = FindModule(static_cast<EParticleEntityId>(data.Reward.Entity->Id()));
    if (!module)
    {
        return;
    }
    if (!module->Emit(data))
    {
        return;
    }
    // The common start sound is only for requests without an audio interval of their own, and
    // comes after Emit so that a request that flew nothing stays silent.
    if (!data.AudioParticleInterval && _startParticlesAudioClip)
    {
        _audioManager->PlaySound2D(*_startParticlesAudioClip, false);
    }
    _isRunning = true;
}

void CUiParticlesManager::OnRunSpend(const CRunSpendCurrencyParticlesSignal& signal)
{
    RunBatch({signal.ParticleData});
}

void CUiParticlesManager::OnRunGain(const CRunGainCurrencyParticlesSignal& signal)
{
    // RunRequest reads the entity unchecked, so it is tested here. Neither the currency tag nor
    // the use type is looked at on this path.
    if (signal.ParticleData && signal.ParticleData->Reward.Entity)
    {
        RunRequest(*signal.ParticleData);
    }
}

void CUiParticlesManager::OnParticleFinished(const CUiRewardParticleFinishedSignal& signal)
{
    _isRunning = false;
    if (signal.IsAudioAllowed && _hitParticlesAudioClip)
    {
        _audioManager->PlaySound2D(*_hitParticlesAudioClip, false);
    }
}

REGISTER_COMPONENT(CUiParticlesManager);

} // namespace Morvik
