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

/// Applies one hit of the player's bullet: the impact effect, the damage to what was struck, the fire-ammo flame
/// and the alerting of enemies near the point. The bullet modifiers call it for every hit they apply.
class CHitHandler final
{
public:
    static constexpr float HitAlertRange = 3.0f;

    CHitHandler(CMissionTargetCollection& missionTargetCollection, CPerkImpactVfxHandler& perkImpactVfxHandler,
                CPlayerRotation& playerRotation, OrvaneEngine::IEventBus& eventBus);

    void ProcessHit(const SShootImpactInfo& impactInfo, CBaseBullet& bullet);

private:
    CMissionTargetCollection& _missionTargetCollection;
    CPerkImpactVfxHandler& _perkImpactVfxHandler;
    CPlayerRotation& _playerRotation;
    OrvaneEngine::IEventBus& _eventBus;
};

} // namespace Morvik
