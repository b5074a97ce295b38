/*
 * Passes the events of a fight on to four helper visuals, for blood, burns, material reactions and
 * the outline, and switches the forced level of detail itself. Inject supplies the services,
 * EnsureBuilt creates the helpers once, and Setup binds them to the state, model and health of the
 * current use. After that the Show methods only forward, skipping a helper that does not exist.
 * OnReturnToPool ends what belongs to the use but keeps the helpers for the next one.
 */
#include "game/characters/visuals/CharacterVisual.h"

#include "platform/content/Template.h"
#include "engine/cancellation/CtsProvider.h"
#include "engine/events/EventBus.h"
#include "game/actors/health/AgentHealth.h"
#include "game/actors/states/CharacterState.h"
#include "game/characters/CharacterModel.h"
#include "game/characters/visuals/CharacterBloodVisual.h"
#include "game/characters/visuals/CharacterBurnVisual.h"
#include "game/characters/visuals/CharacterMaterialHitReactionVisual.h"
#include "game/characters/visuals/CharacterOutlineVisual.h"
#include "game/hits/Effect.h"
#include "game/hits/HitInfo.h"
#include "game/messages/gameplay/GameplaySignals.h"
#include "game/mission/GameplayConfig.h"

namespace Morvik
{

CCharacterVisual::CCharacterVisual() = default;
CCharacterVisual::~CCharacterVisual() = default;

void CCharacterVisual::Inject(const CGameplayConfig& gameplayConfig, OrvaneEngine::ICtsProvider& ctsProvider,
                              OrvaneEngine::IEventBus& eventBus)
{
    _gameplayConfig = &gameplayConfig;
    _ctsProvider = &ctsProvider;
    _eventBus = &eventBus;
}

void CCharacterVisual::Initialize()
{
    EnsureBuilt();
}

// Initialize, Setup and OnGetFromPool all call this, so whichever comes first builds the helpers.
// The material visual doubles as the marker that this is done. Inject has to come earlier: without
// a cancellation provider no blood visual is made, and later calls return before trying again.
void CCharacterVisual::EnsureBuilt()
{
    if (_materialHitReactionVisual)
    {
        return;
    }
    _materialHitReactionVisual = std::make_unique<CCharacterMaterialHitReactionVisual>();
    if (_ctsProvider)
    {
        const CGameplayConfig* config = _gameplayConfig.Get();
        // The gradient holds a plain pointer, so the config must outlive the blood visual. Without
        // a config every intensity gives opaque red.
        CBloodGradient gradient = [config](float intensity) { return config ? config->BloodColor(intensity) : Platform::vec4(1, 0, 0, 1); };
        _bloodVisual = std::make_unique<CCharacterBloodVisual>(*_ctsProvider, _bodySkinnedMesh, std::move(gradient), _radiusBlood,
                                                               _radiusHole, _timeToStartBleeding);
    }
    _outlineVisual = std::make_unique<CCharacterOutlineVisual>(_allRenderers);
    _burnVisual = std::make_unique<CCharacterBurnVisual>();
}

void CCharacterVisual::Setup(CCharacterState& state, CCharacterModel& characterModel, CVfxCollection& vfxCollection,
                             CAgentHealth& agentHealth)
{
    EnsureBuilt();
    _materialHitReactionVisual->Setup(characterModel);
    if (_bloodVisual)
    {
        _bloodVisual->Setup(state, characterModel, vfxCollection);
    }
    _burnVisual->Setup(vfxCollection, characterModel);
    _outlineVisual->Setup(agentHealth);
    // A fresh scope replaces the last one, so a repeated Setup leaves a single bullet-time
    // subscription.
    _use = std::make_unique<CUseScope>();
    if (_eventBus)
    {
        _eventBus->Subscribe<CBulletTimeSignal>(*_use, [this](const CBulletTimeSignal& signal) { ChangeLODModel(signal); });
    }
}

void CCharacterVisual::ShowHit(const CHitInfo& hitInfo, const SBodyPartHitInfo& bodyPartHit)
{
    if (_bloodVisual)
    {
        // Painting runs as a task that is not awaited, with this component as its owner, so the
        // material reaction below does not wait for it.
        _bloodVisual->ShowBlood(bodyPartHit).OwnedBy(*this).Forget();
    }
    if (_materialHitReactionVisual)
    {
        _materialHitReactionVisual->ReactToHit(hitInfo);
    }
}

void CCharacterVisual::ShowWholeBodyBurn(float duration)
{
    if (_burnVisual)
    {
        _burnVisual->StartWholeBodyBurn(duration);
    }
}

void CCharacterVisual::ShowBurnAtHitPoint(ServerData::EBodyPart bodyPart, Platform::vec3 hitPoint, float duration)
{
    if (_burnVisual)
    {
        _burnVisual->StartBurnAtHitPoint(bodyPart, hitPoint, duration);
    }
}

void CCharacterVisual::ShowBleedingAtHitPoint(ServerData::EBodyPart bodyPart, Platform::vec3 hitPoint, Platform::vec3 hitDirection,
                                              float duration)
{
    if (_bloodVisual)
    {
        _bloodVisual->ShowBleedingAtHitPoint(bodyPart, hitPoint, hitDirection, duration);
    }
}

// An index of 0 or more pins that level on every live renderer, and any negative one, such as -3,
// is passed on as -1 to lift the pin. On an inactive object neither the flag nor the renderers
// change.
void CCharacterVisual::ForceLODModel(int indexLOD)
{
    if (!Object().ActiveInHierarchy())
    {
        return;
    }
    _isForcedLod = indexLOD >= 0;
    for (const auto& renderer : _allRenderers)
    {
        if (renderer)
        {
            renderer->SetForcedLod(indexLOD >= 0 ? indexLOD : -1);
        }
    }
}

void CCharacterVisual::ChangeLODModel(const CBulletTimeSignal& signal)
{
    // Only the end of bullet time matters here, and only if a level is still pinned; the start
    // signal is ignored.
    if (!signal.IsActive && _isForcedLod)
    {
        ForceLODModel(-1);
    }
}

void CCharacterVisual::OnGetFromPool()
{
    EnsureBuilt();
    if (_bloodVisual)
    {
        _bloodVisual->OnGetFromPool(Object());
    }
}

void CCharacterVisual::OnReturnToPool()
{
    if (_bloodVisual)
    {
        _bloodVisual->OnReturnToPool();
    }
    if (_burnVisual)
    {
        _burnVisual->OnReturnToPool();
    }
    if (_outlineVisual)
    {
        _outlineVisual->OnReturnToPool();
    }
    _use.reset();
}

REGISTER_COMPONENT(CCharacterVisual);

} // namespace Morvik
