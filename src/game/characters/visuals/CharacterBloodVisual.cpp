/*
 * Paints blood on a character's meshes where it is hit, attaches a bleeding effect to the bone
 * and, some time after death, lays a blood pool on the ground. OnGetFromPool prepares private
 * meshes and their painters, and Setup then binds the agent's state and listens for its death.
 * Painting and the pool timer run as coroutines that can outlast the call that began them.
 * OnReturnToPool therefore cancels both and restores the colours before the model is used again.
 */
#include "game/characters/visuals/CharacterBloodVisual.h"

#include "platform/physics/PhysicsWorld.h"
#include "platform/render/renderers/SkinnedMeshRenderer.h"
#include "platform/render/resources/Mesh.h"
#include "platform/scene/Object.h"
#include "engine/cancellation/CtsProvider.h"
#include "game/actors/states/CharacterState.h"
#include "game/characters/CharacterBodyPart.h"
#include "game/characters/CharacterBodyPartCollection.h"
#include "game/characters/CharacterModel.h"
#include "game/vfx/TimedVisual.h"
#include "game/vfx/VfxCollection.h"
#include "game/world/Layer.h"

namespace Morvik
{

CCharacterBloodVisual::CCharacterBloodVisual(OrvaneEngine::ICtsProvider& ctsProvider,
                                             std::vector<Platform::CRef<Platform::CSkinnedMeshRenderer>> skinnedMesh,
                                             CBloodGradient bloodGradient, float radiusBlood, float radiusHole, float timeToStartBleeding)
    : _ctsProvider(ctsProvider),
      _skinnedMesh(std::move(skinnedMesh)),
      _bloodGradient(std::move(bloodGradient)),
      _radiusBlood(radiusBlood),
      _radiusHole(radiusHole),
      _timeToStartBleeding(timeToStartBleeding)
{
}

CCharacterBloodVisual::~CCharacterBloodVisual() = default;

void CCharacterBloodVisual::OnGetFromPool(Platform::CObject& /*parent*/)
{
    // Painters from the last use go first, as new ones are made below for the fresh mesh copies.
    _meshColors.clear();
    for (const auto& renderer : _skinnedMesh)
    {
        if (!renderer || !renderer->Mesh())
        {
            continue;
        }
        // A private copy: painting must never touch the mesh every model of this kind shares.
        renderer->SetMesh(renderer->Mesh()->Clone());
        _meshColors.push_back(std::make_unique<CMeshVertexColor>(*renderer, _bloodGradient));
    }
}

void CCharacterBloodVisual::Setup(CCharacterState& state, CCharacterModel& characterModel, CVfxCollection& vfxCollection)
{
    _state = &state;
    _characterModel = &characterModel;
    _vfxCollection = &vfxCollection;
    // The subscription and the pool timer are both tied to this scope, which lasts for one use of
    // the model.
    _use = std::make_unique<CUseScope>();
    state.OnStateChanged.Subscribe(*_use, [this] { OnStateChanged(); });
}

// The hit is taken by value because the coroutine can outlive the caller's record.
Platform::CTask<> CCharacterBloodVisual::ShowBlood(SBodyPartHitInfo hitInfo)
{
    // A new hit cancels the painting of the one before, so the latest hit wins.
    if (_bleedCts)
    {
        _bleedCts->Cancel();
    }
    _bleedCts = _ctsProvider.GetNewLinkedCts();
    co_await PaintHit(hitInfo.HitPoint, _bleedCts->Token());
}

Platform::CTask<> CCharacterBloodVisual::PaintHit(Platform::vec3 hitPoint, Platform::CCancellationToken token)
{
    for (std::size_t i = 0; i < _meshColors.size(); ++i)
    {
        CMeshVertexColor* colors = _meshColors[i].get();
        // The pose is baked anew for each mesh, because the character may have moved during the
        // wait on the previous one.
        colors->BakePose();
        // The result is a pointer and not a copy, so it is read only after the check below has
        // passed.
        const std::vector<Platform::vec4>* painted = co_await colors->GetBloodVertexColor(hitPoint, _radiusBlood, _radiusHole, token);
        // The list may have been rebuilt while this painting waited (the model went back to its pool and out again).
        if (i < _meshColors.size() && _meshColors[i].get() == colors)
        {
            if (Platform::CSkinnedMeshRenderer* renderer = _skinnedMesh.size() > i ? _skinnedMesh[i].Get() : nullptr;
                renderer && renderer->Mesh())
            {
                renderer->Mesh()->SetColors(*painted);
            }
        }
    }
}

void CCharacterBloodVisual::ShowBleedingAtHitPoint(ServerData::EBodyPart bodyPart, Platform::vec3 hitPoint, Platform::vec3 hitDirection,
                                                   float duration)
{
    // HasBodyPart is asked first because GetBodyPart throws for a zone the model lacks.
    if (!_vfxCollection || !_characterModel || !_characterModel->BodyPartsCollection().HasBodyPart(bodyPart))
    {
        return;
    }
    auto& bleeding = _vfxCollection->Get<CTimedVisual>(EVfxId::CharacterBleeding);
    // Kept so that OnReturnToPool can give the effect back if the model leaves before it has
    // ended.
    _bleedingEffect = bleeding;
    bleeding.Setup(*_vfxCollection, duration, duration);
    // Hung on the bone so that the effect moves with the body. The part's Transform would give the
    // armour instead while the zone is armoured.
    bleeding.SetParent(_characterModel->BodyPartsCollection().GetBodyPart(bodyPart).BoneTransform());
    // The hit direction's components serve as Euler angles, as the effect was authored that way.
    bleeding.SetPositionAndRotation(hitPoint, Platform::EulerToQuat(hitDirection));
}

void CCharacterBloodVisual::OnStateChanged()
{
    if (!_state || _state->State() != EAgentState::Dead)
    {
        return;
    }
    const SBodyPartHitInfo* hit = _state->RagdollHit();
    // A death without a ragdoll hit, or with no zone recorded, leaves no pool.
    if (!hit || hit->BodyPart == ServerData::EBodyPart::None)
    {
        return;
    }
    _poolCts = _ctsProvider.GetNewLinkedCts();
    StartBleedingTimer(hit->BodyPart, _poolCts->Token()).OwnedBy(*_use).Forget();
}

Platform::CTask<> CCharacterBloodVisual::StartBleedingTimer(ServerData::EBodyPart bodyPart, Platform::CCancellationToken token)
{
    co_await Platform::Delay(_timeToStartBleeding);
    // The delay is not given the token, so a cancel is noticed only here: a model returned during
    // the wait spawns no pool.
    if (!token.IsCancellationRequested())
    {
        SpawnBloodPool(bodyPart);
    }
}

void CCharacterBloodVisual::SpawnBloodPool(ServerData::EBodyPart bodyPartId)
{
    if (!_vfxCollection || !_characterModel || !_characterModel->BodyPartsCollection().HasBodyPart(bodyPartId) ||
        !Platform::CPhysicsWorld::HasCurrent())
    {
        return;
    }
    // The bone's position is read after the delay, so the pool lies under where the body has come
    // to be, not where it was hit.
    const Platform::vec3 from = _characterModel->BodyPartsCollection().GetBodyPart(bodyPartId).BoneTransform().Position();
    auto ground = Platform::CPhysicsWorld::Current().Raycast(from, Platform::vec3(0, -1, 0), GroundDistance, CLayerMask::Ground());
    // A body with no ground within GroundDistance below it gets no pool.
    if (!ground)
    {
        return;
    }
    auto& pool = _vfxCollection->Get<CTimedVisual>(EVfxId::BloodPool);
    pool.Setup(*_vfxCollection);
    // Lifted by OffsetY so that the pool does not coincide with the ground surface. The identity
    // rotation is used whatever the slope.
    pool.SetPositionAndRotation(ground->Point + Platform::vec3(0, OffsetY, 0), Platform::quat(1, 0, 0, 0));
    const float size = GetBloodPoolSize(bodyPartId);
    // Equal ends of the range give the particles one fixed size.
    pool.SetStartParticleSize(SParticleSizeRange{size, size});
}

float CCharacterBloodVisual::GetBloodPoolSize(ServerData::EBodyPart bodyPart)
{
    using ServerData::EBodyPart;
    // Arms, hands, lower legs, feet and toes get the limb size. Upper legs are not listed, so they
    // take the default size along with the head and torso.
    switch (bodyPart)
    {
    case EBodyPart::LeftFoot:
    case EBodyPart::RightFoot:
    case EBodyPart::LeftLowerLeg:
    case EBodyPart::RightLowerLeg:
    case EBodyPart::LeftToe:
    case EBodyPart::RightToe:
    case EBodyPart::LeftHand:
    case EBodyPart::RightHand:
    case EBodyPart::LeftUpperArm:
    case EBodyPart::RightUpperArm:
    case EBodyPart::RightLowerArm:
    case EBodyPart::LeftLowerArm:
        return LimbBloodPoolSize;
    default:
        return DefaultBloodPoolSize;
    }
}

void CCharacterBloodVisual::OnReturnToPool()
{
    for (std::size_t i = 0; i < _meshColors.size() && i < _skinnedMesh.size(); ++i)
    {
        if (Platform::CSkinnedMeshRenderer* renderer = _skinnedMesh[i].Get(); renderer && renderer->Mesh())
        {
            renderer->Mesh()->SetColors(_meshColors[i]->GetResetVertexColor());
        }
    }
    // An effect that is no longer active is not returned a second time.
    if (CTimedVisual* bleeding = _bleedingEffect.Get(); bleeding && bleeding->IsActive())
    {
        bleeding->Return();
    }
    _bleedingEffect.Reset();
    if (_bleedCts)
    {
        // A painting still under way would stain the next wearer of this model.
        _bleedCts->Cancel();
    }
    // Stops a pool that is still waiting on its timer. One already on the ground is not tracked
    // here and stays behind.
    if (_poolCts)
    {
        _poolCts->Cancel();
    }
    _use.reset();
    // OnStateChanged checks this pointer, so a late call after the return does nothing. The model
    // and effect collection stay until the next Setup replaces them.
    _state = nullptr;
}

} // namespace Morvik
