#pragma once

#include "platform/core/UniqueId.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/scene/Component.h"
#include "game/bullets/ShootImpactInfo.h"

#include <limits>
#include <optional>
#include <unordered_set>
#include <vector>

namespace Morvik
{

class CBaseBullet;
class CSortedRaycastHits;
class IBulletModifier;

/// The kill camera's bullet: a component on the bullet model that applies the shot's hits one by one as the model
/// passes their points, each agent once.
class CBulletTimeObject final : public Platform::CComponent
{
public:
    void SetImpactResults(const SShootImpactInfo& targetImpact, Platform::CTransform& pointShoot, CBaseBullet& bullet,
                          IBulletModifier& modifier);
    void RefreshShootImpact(const CSortedRaycastHits& sortedHits, Platform::vec3 shotDirection);
    /// Applies every impact the flight has not reached yet, at once: from the current one on, each agent once, stopping
    /// where the bullet cannot go on. Nothing is left for the per-frame step.
    void ForceBulletToEnd();
    void Clear();
    /// One frame of the flight: applies the impacts the model has reached or passed.
    void Step();

    /// Where the flight stops: the first impact the bullet cannot pass, else the last one; none without impacts.
    std::optional<Platform::vec3> LandingPoint() const;

    const std::vector<SShootImpactInfo>& ShootImpactResults() const { return _shootImpactResults; }
    std::size_t CurrentIndex() const { return _currentIndex; }

protected:
    void Update() override { Step(); }

private:
    /// Applies the impact at the current index unless its agent was already hit; false when the bullet stops there.
    bool ApplyCurrent();
    /// Whether this step's move, from the previous position to this one, reached or passed the point.
    bool IsBehind(Platform::vec3 point, Platform::vec3 position) const;
    void Finish();

    std::vector<SShootImpactInfo> _shootImpactResults;
    std::unordered_set<Platform::SUniqueId> _uniqueIDs;
    SShootImpactInfo _targetImpact;
    std::size_t _currentIndex = 0;
    float _prevDistance = std::numeric_limits<float>::max();
    /// Where the bullet stood at the previous step of this flight.
    std::optional<Platform::vec3> _prevPosition;
    IBulletModifier* _modifier = nullptr;
    Platform::CRef<Platform::CObject> _pointShoot;
    Platform::CRef<CBaseBullet> _bullet;
};

} // namespace Morvik
