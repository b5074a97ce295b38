/*
 * Carries a shot from the scope's ray to its impacts. TryStartBulletTime casts the whole line at
 * once and offers the result to the bullet time controller, while ProcessBulletTrajectory walks
 * the line step by step and ends either in the animation or in ApplyDamage. Both find their
 * impacts through CalculateDamage, where the ammunition's modifier decides the damage and whether
 * the bullet goes on. The modifier's shot data and the burn flag live across shots, so both paths
 * reset them first.
 */
#include "game/bullets/BaseBullet.h"

#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/Object.h"
#include "platform/scene/Transform.h"
#include "engine/cancellation/CtsProvider.h"
#include "engine/events/EventBus.h"
#include "data/values/IBonusValue.h"
#include "game/bullets/IBulletModifier.h"
#include "game/bullets/RaycastShoot.h"
#include "game/bullets/SortedRaycastHits.h"
#include "game/bullettime/BulletTimeController.h"
#include "game/hits/ICharacterBodyPart.h"
#include "game/messages/gameplay/GameplaySignals.h"

namespace Morvik
{

CBaseBullet::CBaseBullet(SBulletContext context, float velocity, OrvaneEngine::IEventBus& eventBus, OrvaneEngine::ICtsProvider& ctsProvider,
                         CRaycastShoot& raycastShoot, Platform::CTransform& shootPosition, CBulletTimeController& bulletTimeController)
    : _context(std::move(context)),
      _velocity(velocity),
      _eventBus(eventBus),
      _ctsProvider(ctsProvider),
      _raycastShoot(raycastShoot),
      _shootPosition(shootPosition),
      _bulletTimeController(bulletTimeController)
{
    // The factories are flattened into a list in the map's order, which is also the order in which
    // CreateActiveEffects makes the effects.
    for (const auto& [type, factory] : _context.EffectFactories)
    {
        _effectFactories.push_back(factory);
    }
}

CBaseBullet::~CBaseBullet() = default;

namespace
{
IImpactable* ImpactableOf(const Platform::SRaycastHit& hit)
{
    // Null stands both for a hit without a collider and for an object that cannot be impacted;
    // callers skip either one.
    return hit.Collider ? hit.Collider->Object().GetComponent<IImpactable>() : nullptr;
}
} // namespace

std::vector<SShootImpactInfo> CBaseBullet::CalculateDamage(const CSortedRaycastHits& sortedHits, Platform::vec3 shootDirection)
{
    // The modifier gets the whole set of hits before it is asked about single ones. During a
    // flight this happens once per step, with that step's hits only.
    BulletModifier().PreCalculate(sortedHits);
    std::vector<SShootImpactInfo> impacts;
    // The hits belong to the raycaster's shared buffer; nothing below casts, so they stay as they are while walked.
    for (const auto& hit : sortedHits)
    {
        IImpactable* impactable = ImpactableOf(hit);
        if (!impactable)
        {
            continue;
        }
        const CDamageResult result = BulletModifier().CalculateDamage(*impactable, Damage());
        // Such a hit adds no impact and cannot stop the bullet, because the trajectory check below
        // is skipped as well.
        if (result.TypeResult() == EDamageResult::EqualsId)
        {
            continue;
        }
        // The distance is measured from the shoot position rather than from the start of the
        // current step, so it covers the whole way even late in a flight.
        impacts.emplace_back(Platform::CRef<IImpactable>(impactable), result.Damage(), Force(), hit.Point, hit.Normal, shootDirection,
                             glm::distance(_shootPosition.Position(), hit.Point));
        // The impact is stored before this check, so the one that stops the bullet still counts.
        // With hits A, B and C where B stops it, the result is A and B.
        if (!BulletModifier().CanBulletContinueTrajectory(impacts.back()) || result.TypeResult() == EDamageResult::ImpulseEnd)
        {
            // There is no source before the first flight, and TryStartBulletTime can get here
            // without one.
            if (_shotCts)
            {
                _shotCts->Cancel();
            }
            break;
        }
    }
    return impacts;
}

void CBaseBullet::ApplyDamage(const std::vector<SShootImpactInfo>& impacts)
{
    // By index over a copy: a kill can start the next wave inside a hit.
    const std::vector<SShootImpactInfo> toApply = impacts;
    for (std::size_t i = 0; i < toApply.size(); ++i)
    {
        BulletModifier().OnHit(toApply[i], *this);
    }
}

bool CBaseBullet::TryStartBulletTime()
{
    // The reset has to come before CalculateDamage, which already consults the modifier.
    BulletModifier().ResetShootData();
    _burnVfxSpawned = false;
    const Platform::SRay ray = _raycastShoot.GetRayFromScope();
    const std::vector<SShootImpactInfo> impacts =
        CalculateDamage(_raycastShoot.RaycastDistance(ray, CRaycastShoot::MaxDistance), ray.Direction);
    // On a refusal the impacts found here are dropped without being applied; a flight works out
    // its own from the start.
    if (!_bulletTimeController.TryShowAnimation(*this, impacts))
    {
        return false;
    }
    _bulletTimeController.ShowBulletTimeAnimation(_shootPosition, *this);
    _eventBus.Send(CShootAudioSignal(true));
    return true;
}

Platform::CTask<> CBaseBullet::ProcessBulletTrajectory()
{
    if (_shotCts)
    {
        // An unfinished earlier flight ends at its next wait and applies what it collected.
        _shotCts->Cancel();
    }
    // Each flight needs a fresh source: a cancelled one stays cancelled and would end the new
    // flight before its first step.
    _shotCts = _ctsProvider.GetNewLinkedCts();
    return FlyTrajectory(_shotCts->Token());
}

void CBaseBullet::CancelBulletTrajectory()
{
    if (_shotCts)
    {
        _shotCts->Cancel();
    }
}

Platform::CTask<> CBaseBullet::FlyTrajectory(Platform::CCancellationToken token)
{
    std::vector<SShootImpactInfo> impacts;
    bool bulletTime = false;
    Platform::SRay currentRay = _raycastShoot.GetRayFromScope();
    float passedDistance = 0;
    BulletModifier().ResetShootData();
    _burnVfxSpawned = false;
    // The distance covered in one physics step: a velocity of 800 with a fixed step of 0.02 gives
    // 16. It is read once, so the step length stays the same for the whole flight.
    const float stepSize = _velocity * Platform::CPhysicsWorld::Current().FixedStep();

    while (!token.IsCancellationRequested() && !_raycastShoot.IsReachedBorder(currentRay, passedDistance))
    {
        // Copied before the cast, so the impacts keep the direction this step began with even if
        // the cast changes the ray.
        const Platform::vec3 direction = currentRay.Direction;
        const std::vector<SShootImpactInfo> stepImpacts =
            CalculateDamage(_raycastShoot.RaycastsByStep(stepSize, passedDistance, currentRay), direction);
        // Once the controller has accepted a step, the short circuit keeps the flag true and the
        // controller is not asked again for this flight.
        bulletTime = bulletTime || _bulletTimeController.TryShowAnimation(*this, stepImpacts);
        // This must come before the cancellation check, since the impact that stopped the bullet
        // is among these and would otherwise be lost.
        impacts.insert(impacts.end(), stepImpacts.begin(), stepImpacts.end());
        if (token.IsCancellationRequested())
        {
            break;
        }
        // Wait for the next physics step; a cancellation (a stopping impact, a newer flight, the game's end) ends the
        // flight, which still runs its end step.
        bool cancelled = false;
        // The token is a parameter and not a capture: a coroutine copies its parameters into its
        // own frame, while captures stay in the lambda object.
        auto step = [](Platform::CCancellationToken stepToken) -> Platform::CTask<>
        {
            co_await Platform::AfterPhysics();
            stepToken.ThrowIfCancellationRequested();
        };
        auto wait = step(token);
        wait.CancelledBy(token);
        // If the exception left this method, the shot's sound and the impacts of all earlier steps
        // would be lost with it.
        try
        {
            co_await wait;
        }
        catch (const Platform::CTaskCancelled&)
        {
            cancelled = true;
        }
        if (cancelled)
        {
            break;
        }
    }

    // Sent only now because the signal carries the bullet time flag, which any step of the flight
    // could still have set.
    _eventBus.Send(CShootAudioSignal(bulletTime));
    if (bulletTime)
    {
        _bulletTimeController.ShowBulletTimeAnimation(_shootPosition, *this);
    }
    else
    {
        ApplyDamage(impacts);
    }
}

std::vector<SShootImpactInfo> CBaseBullet::CalculateShootImpactInBulletTime(const std::vector<SShootImpactInfo>& previousImpacts,
                                                                            const CSortedRaycastHits& sortedHits,
                                                                            const SShootImpactInfo& targetImpact,
                                                                            Platform::vec3 shootDirection, Platform::vec3 pointShoot,
                                                                            IBulletModifier& modifier)
{
    std::vector<SShootImpactInfo> impacts;
    auto* targetDamageable = dynamic_cast<IImpactDamageable*>(targetImpact.Impactable.Get());
    for (const auto& hit : sortedHits)
    {
        IImpactable* impactable = ImpactableOf(hit);
        if (!impactable)
        {
            continue;
        }
        const float distance = glm::distance(pointShoot, hit.Point);
        auto previous = std::find_if(previousImpacts.begin(), previousImpacts.end(),
                                     [impactable](const SShootImpactInfo& impact) { return impact.Impactable.Get() == impactable; });
        // A target already judged keeps its damage and force, and the modifier is not asked again.
        // Only the point, normal, direction and distance are taken from the new hit.
        if (previous != previousImpacts.end())
        {
            impacts.emplace_back(Platform::CRef<IImpactable>(impactable), previous->Damage, previous->RagdollForce, hit.Point, hit.Normal,
                                 shootDirection, distance);
            continue;
        }
        const CDamageResult result = modifier.CalculateDamage(*impactable, Damage());
        float damage = result.Damage();
        auto* damageable = dynamic_cast<IImpactDamageable*>(impactable);
        // Ids can be compared only when both sides are damageable; otherwise the modifier's damage
        // stands.
        if (damageable && targetDamageable)
        {
            // Another part with the target's id takes the target's damage: if the target has 80
            // and the modifier gives this part 50, 80 is stored. This is tested before EqualsId,
            // which would drop the hit.
            if (damageable->HitId() == targetDamageable->HitId())
            {
                damage = targetImpact.Damage;
            }
            else if (result.TypeResult() == EDamageResult::EqualsId)
            {
                continue;
            }
        }
        impacts.emplace_back(Platform::CRef<IImpactable>(impactable), damage, Force(), hit.Point, hit.Normal, shootDirection, distance);
    }
    return impacts;
}

const CSortedRaycastHits& CBaseBullet::BulletTimeRaycast(Platform::vec3 from, Platform::vec3 to)
{
    // The hits lie in the raycaster's shared buffer, so use them before the next cast.
    return _raycastShoot.RaycastDirection(from, to);
}

bool CBaseBullet::IsDeadlyDamage(const ICharacterBodyPart& bodyPart, const SShootImpactInfo& impact) const
{
    // The body part judges the damage only after the modifier has worked its resistance in, not
    // the raw damage of the impact.
    return bodyPart.IsDeadlyDamage(BulletModifier().AgentDamageReduction(impact.Damage, bodyPart.ResistancePercent()));
}

std::vector<std::shared_ptr<IEffect>> CBaseBullet::CreateActiveEffects() const
{
    std::vector<std::shared_ptr<IEffect>> effects;
    effects.reserve(_effectFactories.size());
    for (const auto& factory : _effectFactories)
    {
        effects.push_back(factory->Create());
    }
    return effects;
}

bool CBaseBullet::HasBonus(ServerData::EBonusValueId bonusValueId) const
{
    for (const auto& bonus : _context.ActiveBonuses)
    {
        if (bonus && bonus->Id() == bonusValueId)
        {
            return true;
        }
    }
    return false;
}

bool CBaseBullet::TryMarkBurnVfxSpawned()
{
    if (_burnVfxSpawned)
    {
        return false;
    }
    // The flag stays set until the next shot begins, so later calls within the same shot return
    // false.
    _burnVfxSpawned = true;
    return true;
}

} // namespace Morvik
