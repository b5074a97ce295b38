#pragma once

#include "platform/math/Math.h"

namespace OrvaneEngine
{
class IEventBus;
}

namespace Morvik
{

class CBaseBullet;
class CMissionTargetCollection;
class CPerkImpactVfxHandler;
class CPlayerRotation;
struct SShootImpactInfo;

/// The last step of a player's bullet hit: the impact effect, the hit on what was struck, the fire-ammo flame and the
/// alerting of enemies near the point.
class CHitHandler final
{
public:
    CHitHandler(CMissionTargetCollection& missionTargetCollection, CPerkImpactVfxHandler& perkImpactVfxHandler,
                CPlayerRotation& playerRotation, OrvaneEngine::IEventBus& eventBus);

    static constexpr float HitAlertRange = 3.0f;

    void ProcessHit(const SShootImpactInfo& impactInfo, CBaseBullet& bullet);
    /// Every living mission target within HitAlertRange of the point is asked to become alerted.
    void TryAlertAgents(Platform::vec3 hitPoint);

private:
    CMissionTargetCollection& _missionTargetCollection;
    CPerkImpactVfxHandler& _perkImpactVfxHandler;
    CPlayerRotation& _playerRotation;
    OrvaneEngine::IEventBus& _eventBus;
};

} // namespace Morvik
