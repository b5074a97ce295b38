#include "game/bullettime/BulletTimeObject.h"

#include "platform/content/Template.h"
#include "platform/scene/Object.h"
#include "platform/scene/Transform.h"
#include "game/bullets/BaseBullet.h"
#include "game/bullets/IBulletModifier.h"
#include "game/hits/ICharacterBodyPart.h"

namespace Morvik
{

namespace
{
constexpr float ReachedDistance = 0.1f;
}

void CBulletTimeObject::SetImpactResults(const SShootImpactInfo& targetImpact, Platform::CTransform& pointShoot, CBaseBullet& bullet,
                                         IBulletModifier& modifier)
{
    _bullet = bullet;
    _modifier = &modifier;
    _targetImpact = targetImpact;
    _pointShoot = pointShoot.Object();
    _modifier->ResetShootData();
}

void CBulletTimeObject::RefreshShootImpact(const CSortedRaycastHits& sortedHits, Platform::vec3 shotDirection)
{
    if (!_modifier || !_bullet)
    {
        return;
    }
    _currentIndex = 0;
    _prevDistance = std::numeric_limits<float>::max();
    _prevPosition.reset();
    _modifier->PreCalculate(sortedHits);
    _shootImpactResults =
        _bullet->CalculateShootImpactInBulletTime(_shootImpactResults, sortedHits, _targetImpact, shotDirection,
                                                  _pointShoot ? _pointShoot->Transform().Position() : Platform::vec3(0), *_modifier);
}

std::optional<Platform::vec3> CBulletTimeObject::LandingPoint() const
{
    if (!_modifier || _shootImpactResults.empty())
    {
        return std::nullopt;
    }
    for (const auto& impact : _shootImpactResults)
    {
        if (!_modifier->CanBulletContinueTrajectory(impact))
        {
            return impact.HitPoint;
        }
    }
    return _shootImpactResults.back().HitPoint;
}

bool CBulletTimeObject::ApplyCurrent()
{
    // Copy the impact: a kill can start the next wave inside the hit, and nothing may hold on to the list meanwhile.
    const SShootImpactInfo impact = _shootImpactResults[_currentIndex];
    const bool canContinue = _modifier->CanBulletContinueTrajectory(impact);
    bool apply = impact.IsValid();
    if (auto* bodyPart = dynamic_cast<ICharacterBodyPart*>(impact.Impactable.Get()))
    {
        // One flight hits each agent once, at the first of its zones the bullet reaches.
        apply = _uniqueIDs.insert(bodyPart->HitId()).second;
    }
    if (apply)
    {
        _modifier->OnHit(impact, *_bullet);
    }
    return canContinue;
}

void CBulletTimeObject::Step()
{
    if (!_modifier || _currentIndex >= _shootImpactResults.size())
    {
        return;
    }
    const Platform::vec3 position = Transform().Position();
    float distance = glm::distance(position, _shootImpactResults[_currentIndex].HitPoint);
    while (distance < ReachedDistance || distance > _prevDistance || IsBehind(_shootImpactResults[_currentIndex].HitPoint, position))
    {
        // Reached, or passed between two frames (the distance grows again).
        const bool canContinue = ApplyCurrent();
        if (!_modifier)
        {
            return;
        }
        ++_currentIndex;
        if (_currentIndex >= _shootImpactResults.size() || !canContinue)
        {
            Finish();
            return;
        }
        distance = glm::distance(position, _shootImpactResults[_currentIndex].HitPoint);
        _prevDistance = std::numeric_limits<float>::max();
    }
    _prevDistance = distance;
    _prevPosition = position;
}

bool CBulletTimeObject::IsBehind(Platform::vec3 point, Platform::vec3 position) const
{
    // A fast flight carries the bullet past several points in one frame: each that this frame's move reached or went
    // past counts, not only the first.
    if (!_prevPosition)
    {
        return false;
    }
    const Platform::vec3 move = position - *_prevPosition;
    const float moved = glm::dot(move, move);
    return moved > 0 && glm::dot(point - *_prevPosition, move) <= moved;
}

void CBulletTimeObject::ForceBulletToEnd()
{
    // A skip applies only what the flight has not reached yet, and each agent once, just as the flight would.
    while (_modifier && _currentIndex < _shootImpactResults.size())
    {
        const bool canContinue = ApplyCurrent();
        ++_currentIndex;
        if (!canContinue)
        {
            break;
        }
    }
    if (_modifier)
    {
        Finish();
    }
}

void CBulletTimeObject::Finish()
{
    Object().SetActive(false);
    Clear();
}

void CBulletTimeObject::Clear()
{
    _uniqueIDs.clear();
    _shootImpactResults.clear();
    _currentIndex = 0;
    _prevDistance = std::numeric_limits<float>::max();
    _prevPosition.reset();
    _targetImpact = SShootImpactInfo();
    _modifier = nullptr;
    _bullet = nullptr;
}

REGISTER_COMPONENT(CBulletTimeObject);

} // namespace Morvik
