/*
 * Declares the component that owns a character's visual helpers and offers the rest of the game
 * one place to report hits, burns and bleeding. It is pooled, so its state has two lifetimes:
 * services, authored values and helpers stay for the life of the component, while subscriptions
 * last for one use. Inject comes first, then Setup for each use, and OnReturnToPool closes that
 * use.
 */
#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Lifetime.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/math/Math.h"
#include "platform/render/renderers/SkinnedMeshRenderer.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"
#include "engine/events/EventBusSignal.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "engine/pools/PooledObject.h"
#include "data/missions/EBodyPart.h"
#include "game/hits/Effect.h"

#include <memory>
#include <vector>

namespace OrvaneEngine
{
class ICtsProvider;
class IEventBus;
} // namespace OrvaneEngine

namespace Morvik
{

class CAgentHealth;
class CCharacterBloodVisual;
class CCharacterBurnVisual;
class CCharacterMaterialHitReactionVisual;
class CCharacterModel;
class CCharacterOutlineVisual;
class CCharacterState;
class CGameplayConfig;
class CHitInfo;
class CVfxCollection;
struct CBulletTimeSignal;
struct SBodyPartHitInfo;

/// How a character's look reacts to the fight: blood where it is shot, burns, a material flash from explosives,
/// an outline while it lives, the finest level of detail under the kill camera.
class CCharacterVisual final : public Platform::CComponent,
                               public OrvaneEngine::OrvaneFramework::IInitializable,
                               public OrvaneEngine::IOnGetFromPool,
                               public OrvaneEngine::IOnReturnToPool,
                               public IEffectVisual
{
public:
    CCharacterVisual();
    // Defined in the source file because destroying the unique_ptr members needs the full helper
    // types, which are only forward declared here.
    ~CCharacterVisual() override;

    void Inject(const CGameplayConfig& gameplayConfig, OrvaneEngine::ICtsProvider& ctsProvider, OrvaneEngine::IEventBus& eventBus);
    void Initialize() override;
    // Call this for each use, since OnReturnToPool drops the bullet-time subscription that it
    // makes.
    void Setup(CCharacterState& state, CCharacterModel& characterModel, CVfxCollection& vfxCollection, CAgentHealth& agentHealth);

    void ShowHit(const CHitInfo& hitInfo, const SBodyPartHitInfo& bodyPartHit);
    void ShowWholeBodyBurn(float duration) override;
    void ShowBurnAtHitPoint(ServerData::EBodyPart bodyPart, Platform::vec3 hitPoint, float duration) override;
    void ShowBleedingAtHitPoint(ServerData::EBodyPart bodyPart, Platform::vec3 hitPoint, Platform::vec3 hitDirection,
                                float duration) override;
    void ForceLODModel(int indexLOD);
    void ChangeLODModel(const CBulletTimeSignal& signal);

    void OnGetFromPool() override;
    void OnReturnToPool() override;

private:
    void EnsureBuilt();

    std::vector<Platform::CRef<Platform::CSkinnedMeshRenderer>> _bodySkinnedMesh;
    // Used both for the outline, which leaves out armour, and for forcing a level of detail, which
    // does not.
    std::vector<Platform::CRef<Platform::CMeshRenderer>> _allRenderers;
    float _radiusBlood = 0.3f;
    float _radiusHole = 0.1f;
    float _timeToStartBleeding = 0.3f;
    // The source file checks the services before using them: a missing config changes the blood
    // colour, a missing provider leaves out blood, and a missing bus leaves out the bullet-time
    // subscription.
    Platform::CServiceRef<const CGameplayConfig> _gameplayConfig;
    Platform::CServiceRef<OrvaneEngine::ICtsProvider> _ctsProvider;
    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;
    std::unique_ptr<CCharacterMaterialHitReactionVisual> _materialHitReactionVisual;
    std::unique_ptr<CCharacterOutlineVisual> _outlineVisual;
    std::unique_ptr<CCharacterBloodVisual> _bloodVisual;
    std::unique_ptr<CCharacterBurnVisual> _burnVisual;
    // True while a level of 0 or higher is pinned, so the end of bullet time knows whether there
    // is anything to lift.
    bool _isForcedLod = false;
    /// Ends the bullet-time subscription of the current use.
    class CUseScope final : public Platform::CLifetimeOwner
    {
    };
    // Declared after the helpers and so destroyed before them, which ends the subscription, whose
    // callback uses this object, while the other members still exist.
    std::unique_ptr<CUseScope> _use;

    // EnsureBuilt hands these values to the helpers by copy, so they must be filled in before it
    // runs; later changes do not reach helpers already built.
    AUTHORED_FIELDS(CCharacterVisual, _bodySkinnedMesh, _allRenderers, _radiusBlood, _radiusHole, _timeToStartBleeding)
};

} // namespace Morvik
