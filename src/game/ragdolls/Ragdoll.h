#pragma once

#include "platform/core/lifetime/Signal.h"
#include "engine/lifecycle/instantiation/OrvaneInstantiator.h"
#include "engine/pools/BundledPool.h"
#include "engine/pools/PooledObject.h"
#include "game/ragdolls/RagdollBodyPart.h"

#include <optional>
#include <vector>

namespace Morvik
{

class CCharacterModel;
struct SBodyPartHitInfo;

/// A pooled skeleton of rigid bodies laid over a character model when it goes limp: it takes the hit's push and
/// drives the model's bones while it falls, and lets them blend back if the character gets up.
class CRagdoll final : public Platform::CComponent, public OrvaneEngine::IOnGetFromPool, public OrvaneEngine::IOnReturnToPool
{
public:
    static constexpr float AdditionalForceCoef = 1.0f;

    void Link(CCharacterModel& characterModel);
    void Fall();
    void Recover(float portion);
    void ApplyHit(const SBodyPartHitInfo& hitInfo);
    CRagdollBodyPart* GetBodyPartOrDefault(ServerData::EBodyPart bodyPart) const;
    /// None puts it back under the parent it had when taken from the pool.
    void SetParent(Platform::CTransform* newParent);
    const std::vector<CRagdollBodyPart*>& BodyParts() const;

    void OnGetFromPool() override;
    void OnReturnToPool() override;

protected:
    void LateUpdate() override;
    void OnEnable() override;

private:
    void FollowPhysics();

    mutable std::optional<std::vector<CRagdollBodyPart*>> _bodyParts;
    Platform::CRef<Platform::CObject> _poolParent;
    bool _hasPoolParent = false;
    bool _followsSteps = false;
};

/// The ragdolls of a mission, from one bundled template.
class CRagdollPool final : public OrvaneEngine::CBundledPool<CRagdoll>
{
};

} // namespace Morvik
