#pragma once

#include "platform/core/lifetime/Lifetime.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/core/tasks/Cancellation.h"
#include "platform/core/tasks/Task.h"
#include "data/missions/EBodyPart.h"
#include "game/characters/visuals/MeshVertexColor.h"

#include <map>
#include <memory>
#include <vector>

namespace OrvaneEngine
{
class ICtsProvider;
}

namespace Platform
{
class CObject;
class CSkinnedMeshRenderer;
} // namespace Platform

namespace Morvik
{

class CCharacterModel;
class CCharacterState;
class CTimedVisual;
class CVfxCollection;
struct SBodyPartHitInfo;

/// Blood on a character: stains painted into private copies of its body meshes where shots strike, the bleeding
/// effect of bleeding ammunition, and a pool of blood under the zone that killed it.
class CCharacterBloodVisual final : public Platform::CLifetimeOwner
{
public:
    static constexpr float DefaultBloodPoolSize = 2.5f;
    static constexpr float LimbBloodPoolSize = 1.5f;
    /// Length of the ray down to the ground for the blood pool.
    static constexpr float GroundDistance = 2.0f;
    /// Height of the blood pool above the ground.
    static constexpr float OffsetY = 0.05f;

    CCharacterBloodVisual(OrvaneEngine::ICtsProvider& ctsProvider, std::vector<Platform::CRef<Platform::CSkinnedMeshRenderer>> skinnedMesh,
                          CBloodGradient bloodGradient, float radiusBlood, float radiusHole, float timeToStartBleeding);
    ~CCharacterBloodVisual();

    void Setup(CCharacterState& state, CCharacterModel& characterModel, CVfxCollection& vfxCollection);
    void OnGetFromPool(Platform::CObject& parent);
    Platform::CTask<> ShowBlood(SBodyPartHitInfo hitInfo);
    void ShowBleedingAtHitPoint(ServerData::EBodyPart bodyPart, Platform::vec3 hitPoint, Platform::vec3 hitDirection, float duration);
    void OnStateChanged();
    void SpawnBloodPool(ServerData::EBodyPart bodyPartId);
    static float GetBloodPoolSize(ServerData::EBodyPart bodyPart);
    void OnReturnToPool();

private:
    Platform::CTask<> StartBleedingTimer(ServerData::EBodyPart bodyPart, Platform::CCancellationToken token);
    Platform::CTask<> PaintHit(Platform::vec3 hitPoint, Platform::CCancellationToken token);

    OrvaneEngine::ICtsProvider& _ctsProvider;
    std::vector<Platform::CRef<Platform::CSkinnedMeshRenderer>> _skinnedMesh;
    CBloodGradient _bloodGradient;
    float _radiusBlood;
    float _radiusHole;
    float _timeToStartBleeding;
    Platform::CRef<CCharacterState> _state;
    Platform::CRef<CCharacterModel> _characterModel;
    Platform::CServiceRef<CVfxCollection> _vfxCollection;
    std::vector<std::unique_ptr<CMeshVertexColor>> _meshColors;
    std::unique_ptr<Platform::CCancellationSource> _bleedCts;
    std::unique_ptr<Platform::CCancellationSource> _poolCts;
    Platform::CRef<CTimedVisual> _bleedingEffect;
    /// Ends the state subscription of the current use.
    class CUseScope final : public Platform::CLifetimeOwner
    {
    };
    std::unique_ptr<CUseScope> _use;
};

} // namespace Morvik
