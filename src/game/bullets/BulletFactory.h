/*
 * Puts together a bullet for a weapon and hands it to the caller, who owns it. Long-lived services
 * are held by reference for the factory's whole life, while the weapon data, the bonus list, the
 * ray caster and the shoot position are passed in with each call to Create. The bonus list is the
 * common input: the force value, the effect factories and the modifier all take it.
 */
#pragma once

#include "game/bullets/BaseBullet.h"

#include <memory>
#include <vector>

namespace OrvaneEngine
{
class IEventBus;
class ICtsProvider;
} // namespace OrvaneEngine

namespace Platform
{
class CTransform;
}

namespace Morvik
{

// Only references to these types appear below, so forward declarations are enough; code that calls
// into them has to include their headers.
class CBulletTimeController;
class CExplosionHandler;
class CGameplayConfig;
class CHitHandler;
class CPerkImpactVfxHandler;
class CRaycastShoot;
class CResourceConfigs;
class CVfxCollection;
class CWeaponGameplayData;

/// Builds the mission's player bullet from the weapon and the mission's bonuses: its damage, force, ammunition
/// behaviour and ammo effects.
class CBulletFactory final
{
public:
    CBulletFactory(OrvaneEngine::IEventBus& eventBus, OrvaneEngine::ICtsProvider& ctsProvider, CHitHandler& hitHandler,
                   CVfxCollection& vfxCollection, const CResourceConfigs& resourceConfigs, const CGameplayConfig& gameplayConfig,
                   CExplosionHandler& explosionHandler, CBulletTimeController& bulletTimeController,
                   CPerkImpactVfxHandler& perkImpactVfxHandler);

    using CBonuses = std::vector<std::shared_ptr<ServerData::IBonusValue>>;

    std::unique_ptr<CBaseBullet> Create(const CWeaponGameplayData& gameplayData, const CBonuses& gamePlayBonuses,
                                        CRaycastShoot& raycastShoot, Platform::CTransform& shootPosition);

    /// 1 plus the weapon-force percents, as fractions.
    static float GetForceBonusValue(const CBonuses& bonuses);
    CEffectFactoryMap GetEffectFactories(const CBonuses& bonuses) const;
    std::shared_ptr<IBulletModifier> GetBulletModifier(const CBonuses& bonuses, float force) const;
    static bool HasBonus(ServerData::EBonusValueId bonusId, const CBonuses& bonuses);

private:
    // None of these are owned, so each must outlive the factory. Reference members also make the
    // factory non-assignable.
    OrvaneEngine::IEventBus& _eventBus;
    OrvaneEngine::ICtsProvider& _ctsProvider;
    CHitHandler& _hitHandler;
    CVfxCollection& _vfxCollection;
    const CResourceConfigs& _resourceConfigs;
    const CGameplayConfig& _gameplayConfig;
    CExplosionHandler& _explosionHandler;
    CBulletTimeController& _bulletTimeController;
    CPerkImpactVfxHandler& _perkImpactVfxHandler;
};

} // namespace Morvik
