#pragma once
// Stand-ins for what the player's shot strikes (characters' zones, walls, drones) and for the services around the
// bullet, so that shots, modifiers and the kill camera can be tested without a mission.

#include "platform/physics/BoxCollider.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scene.h"
#include "engine/cancellation/CtsProvider.h"
#include "data/missions/EBodyPart.h"
#include "game/bullets/IBulletModifier.h"
#include "game/bullets/ShootImpactInfo.h"
#include "game/bullets/SortedRaycastHits.h"
#include "game/bullettime/IGameClock.h"
#include "game/hits/HitInfo.h"
#include "game/hits/ICharacterBodyPart.h"

#include <map>
#include <memory>
#include <vector>

namespace MorvikTest
{

/// A wall, a crate or glass: struck, never damaged.
class CFakeSurface final : public Platform::CComponent, public Morvik::IImpactable
{
public:
    Morvik::EImpactId ImpactId() const override { return Morvik::EImpactId::Concrete; }
    Platform::CTransform& Transform() const override { return CComponent::Transform(); }
    bool IsReduceDamage() const override { return ReduceDamage; }
    bool TriggerShoot() const override { return false; }
    bool IsShootThrough() const override { return ShootThrough; }
    float ImpactScale() const override { return 1; }

    bool ShootThrough = false;
    bool ReduceDamage = true;
};

/// One zone of a character: several zones share the character's hit id.
class CFakeBodyPart final : public Platform::CComponent, public Morvik::ICharacterBodyPart
{
public:
    Morvik::EImpactId ImpactId() const override { return Morvik::EImpactId::Flesh; }
    Platform::CTransform& Transform() const override { return CComponent::Transform(); }
    bool IsReduceDamage() const override { return true; }
    bool TriggerShoot() const override { return true; }
    bool IsShootThrough() const override { return true; }
    float ImpactScale() const override { return 1; }
    Platform::SUniqueId HitId() const override { return Id; }
    void Hit(const Morvik::CHitInfo& hitInfo) override
    {
        Hits.push_back(hitInfo.Damage);
        *Health -= hitInfo.Damage;
    }
    ServerData::EBodyPart BodyPart() const override { return Part; }
    float ResistancePercent() const override { return Resistance; }
    bool IsEnemyRequiredToMission() const override { return Required; }
    bool IsDeadlyDamage(float damage) const override { return *Health > 0 && *Health - damage <= 0; }
    void ForceModelLOD() override { ++LodForced; }
    Platform::CTransform& ModelTransform() const override { return CComponent::Transform(); }
    Platform::CTransform& CameraFocusTransform() const override { return CComponent::Transform(); }

    Platform::SUniqueId Id = Platform::SUniqueId::New();
    ServerData::EBodyPart Part = ServerData::EBodyPart::UpperBody;
    float Resistance = 0;
    bool Required = true;
    std::shared_ptr<float> Health = std::make_shared<float>(100.0f);
    std::vector<float> Hits;
    int LodForced = 0;
};

/// What a hostage's rope and body answer alike: shots pass through them, set nothing off, and leave them rescuable.
template <class TPart, Morvik::EImpactId Impact, bool ReducesDamage>
class CFakeHostagePart : public Platform::CComponent, public TPart
{
public:
    Morvik::EImpactId ImpactId() const override { return Impact; }
    Platform::CTransform& Transform() const override { return CComponent::Transform(); }
    bool IsReduceDamage() const override { return ReducesDamage; }
    bool TriggerShoot() const override { return false; }
    bool IsShootThrough() const override { return true; }
    float ImpactScale() const override { return 1; }
    Platform::SUniqueId HitId() const override { return Id; }
    void Hit(const Morvik::CHitInfo&) override {}
    bool IsRescueAvailable() const override { return true; }

    Platform::SUniqueId Id = Platform::SUniqueId::New();
};

/// A hostage's rope.
class CFakeHostageRope final : public CFakeHostagePart<Morvik::IHostageBinding, Morvik::EImpactId::Rope, false>
{
public:
    Platform::vec3 RopeCenterPosition() const override { return Center; }

    Platform::vec3 Center{1, 2, 3};
};

/// A hostage's body, bound by its rope.
class CFakeHostageBody final : public CFakeHostagePart<Morvik::IHostageBodyPart, Morvik::EImpactId::Flesh, true>
{
public:
    Morvik::IHostageBinding& Binding() const override { return *Rope; }

    Morvik::IHostageBinding* Rope = nullptr;
};

/// A shot's impact on a thing at a point.
inline Morvik::SShootImpactInfo ImpactOn(Morvik::IImpactable& impactable, float damage = 100)
{
    const Platform::vec3 point = impactable.Transform().Position();
    return Morvik::SShootImpactInfo(Platform::CRef<Morvik::IImpactable>(&impactable), damage, 5, point, {0, 0, -1}, {0, 0, 1}, point.z);
}

class CFakeClock final : public Morvik::IGameClock
{
public:
    float GameTimeScale() const override { return Scale; }
    void SetTimeScale(float timeScale) override { Scale = timeScale; }
    float Scale = 1;
};

/// A modifier that records what it delivers, for the kill camera's bullet.
class CRecordingModifier final : public Morvik::IBulletModifier
{
public:
    void OnHit(const Morvik::SShootImpactInfo& shootImpact, Morvik::CBaseBullet&) override
    {
        Delivered.push_back(shootImpact.Impactable.Get());
    }
    void PreCalculate(const Morvik::CSortedRaycastHits&) override {}
    bool CanBulletContinueTrajectory(const Morvik::SShootImpactInfo& shootImpact) override
    {
        return shootImpact.Impactable.Get() != StopAt;
    }
    Morvik::CDamageResult CalculateDamage(Morvik::IImpactable&, float damageGun) override
    {
        return Morvik::CDamageResult(damageGun, Morvik::EDamageResult::Success);
    }
    float AgentDamageReduction(float damage, float) const override { return damage; }
    void ResetShootData() override { ++Resets; }

    std::vector<Morvik::IImpactable*> Delivered;
    Morvik::IImpactable* StopAt = nullptr;
    int Resets = 0;

    int Count(const Morvik::IImpactable* impactable) const
    {
        int count = 0;
        for (auto* delivered : Delivered)
        {
            count += delivered == impactable ? 1 : 0;
        }
        return count;
    }
};

/// Objects along the z axis that a ray from the origin meets, each with a collider and what it stands for.
class CShotLine
{
public:
    explicit CShotLine(Platform::CScene& scene) : _scene(scene) { Buffer.reserve(64); }

    template <class T>
    T& Add(float z, std::string name)
    {
        Platform::CObject& object = _scene.CreateObject(std::move(name));
        object.Transform().SetPosition({0, 0, z});
        auto& collider = object.AddComponent<Platform::CBoxCollider>();
        auto& component = object.AddComponent<T>();
        Platform::SRaycastHit hit;
        hit.Collider = Platform::CRef<Platform::CCollider>(&collider);
        hit.Point = {0, 0, z};
        hit.Normal = {0, 0, -1};
        hit.Distance = z;
        Buffer.push_back(hit);
        return component;
    }

    /// The hits as a cast would give them, nearest first.
    const Morvik::CSortedRaycastHits& Hits()
    {
        _sorted.UpdateSort(static_cast<int>(Buffer.size()));
        return _sorted;
    }

    std::vector<Platform::SRaycastHit> Buffer;

private:
    Platform::CScene& _scene;
    Morvik::CSortedRaycastHits _sorted{Buffer};
};

} // namespace MorvikTest
