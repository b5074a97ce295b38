/*
 * Builds a bullet from a weapon's gameplay data and the active bonuses. Create gathers damage,
 * force, effect factories and one modifier in a context and moves it into the bullet. The bonuses
 * are weighed at that moment, so a later change to the list does not alter the force, effects or
 * modifier of a bullet already built.
 */
#include "game/bullets/BulletFactory.h"

#include "data/values/IBonusValue.h"
#include "game/bullets/ExplosiveBulletModifier.h"
#include "game/bullets/NormalBulletModifier.h"
#include "game/bullets/PiercingBulletModifier.h"
#include "game/config/ResourceConfigs.h"
#include "game/config/WeaponResourceConfig.h"
#include "game/gun/WeaponGameplayData.h"
#include "game/hits/DamageOverTimeEffect.h"
#include "game/hits/ParalyzingEffect.h"
#include "game/mission/GameplayConfig.h"

namespace Morvik
{

using ServerData::EBonusValueId;

CBulletFactory::CBulletFactory(OrvaneEngine::IEventBus& eventBus, OrvaneEngine::ICtsProvider& ctsProvider, CHitHandler& hitHandler,
                               CVfxCollection& vfxCollection, const CResourceConfigs& resourceConfigs,
                               const CGameplayConfig& gameplayConfig, CExplosionHandler& explosionHandler,
                               CBulletTimeController& bulletTimeController, CPerkImpactVfxHandler& perkImpactVfxHandler)
    : _eventBus(eventBus),
      _ctsProvider(ctsProvider),
      _hitHandler(hitHandler),
      _vfxCollection(vfxCollection),
      _resourceConfigs(resourceConfigs),
      _gameplayConfig(gameplayConfig),
      _explosionHandler(explosionHandler),
      _bulletTimeController(bulletTimeController),
      _perkImpactVfxHandler(perkImpactVfxHandler)
{
}

std::unique_ptr<CBaseBullet> CBulletFactory::Create(const CWeaponGameplayData& gameplayData, const CBonuses& gamePlayBonuses,
                                                    CRaycastShoot& raycastShoot, Platform::CTransform& shootPosition)
{
    const CWeaponResourceConfig* weapon = _resourceConfigs.GetWeaponConfig(gameplayData.WeaponId);
    // A weapon without a config gets no force at all, whatever its bonuses: 0 times 1.5 is still
    // 0. Its damage and velocity come from the gameplay data and are not affected.
    const float ragdollForce = weapon ? weapon->RagdollForce : 0.0f;
    SBulletContext context;
    // The force must be final before the modifier is made below, because the explosive modifier
    // receives it as a value of its own.
    context.Force = ragdollForce * GetForceBonusValue(gamePlayBonuses);
    context.Damage = gameplayData.Damage;
    context.ActiveBonuses = gamePlayBonuses;
    context.EffectFactories = GetEffectFactories(gamePlayBonuses);
    context.Modifier = GetBulletModifier(gamePlayBonuses, context.Force);
    // The bullet keeps references to the raycaster and the shoot position, so both have to outlive
    // it.
    return std::make_unique<CBaseBullet>(std::move(context), gameplayData.Velocity, _eventBus, _ctsProvider, raycastShoot, shootPosition,
                                         _bulletTimeController);
}

float CBulletFactory::GetForceBonusValue(const CBonuses& bonuses)
{
    // Starting at 1 leaves the force unchanged when no bonus applies. Bonuses add up instead of
    // multiplying: 0.2 and 0.3 give 1.5, not 1.56.
    float value = 1;
    for (const auto& bonus : bonuses)
    {
        // The cast gives null for an empty entry as well as for a bonus without a percentage, so
        // one test skips both.
        if (auto* percent = dynamic_cast<const ServerData::IPercentBonusValue*>(bonus.get());
            percent && percent->Id() == EBonusValueId::WeaponForce)
        {
            value += percent->Percent();
        }
    }
    return value;
}

CEffectFactoryMap CBulletFactory::GetEffectFactories(const CBonuses& bonuses) const
{
    CEffectFactoryMap factories;
    // Found over the whole list before the loop, so the fire effect learns of explosive ammo even
    // when that bonus comes after the fire bonus.
    const bool explosive = HasBonus(EBonusValueId::ExplosiveAmmo, bonuses);
    for (const auto& bonus : bonuses)
    {
        if (!bonus)
        {
            continue;
        }
        // The first bonus of an effect type wins.
        switch (bonus->Id())
        {
        case EBonusValueId::FireAmmo:
            // A second fire bonus changes nothing: the strength, duration and interval come from
            // the gameplay config, not from the bonus.
            if (!factories.Find(EEffectType::Fire))
            {
                factories.Insert(EEffectType::Fire, std::make_shared<CFireEffectFactory>(_ctsProvider, _gameplayConfig.FireDamagePercent(),
                                                                                         _gameplayConfig.FireDuration(),
                                                                                         _gameplayConfig.FireTickInterval(), explosive));
            }
            break;
        case EBonusValueId::BleedingAmmo:
            if (!factories.Find(EEffectType::Bleeding))
            {
                factories.Insert(EEffectType::Bleeding, std::make_shared<CBleedingEffectFactory>(
                                                            _ctsProvider, _gameplayConfig.BleedingDamagePercent(),
                                                            _gameplayConfig.BleedingDuration(), _gameplayConfig.BleedingTickInterval()));
            }
            break;
        case EBonusValueId::ParalyzingAmmo:
            if (!factories.Find(EEffectType::Paralyzing))
            {
                factories.Insert(EEffectType::Paralyzing, std::make_shared<CParalyzingEffectFactory>(_vfxCollection));
            }
            break;
        // Bonuses such as WeaponForce or PiercingAmmo bring no effect of their own; they act
        // through the force and the modifier.
        default:
            break;
        }
    }
    return factories;
}

std::shared_ptr<IBulletModifier> CBulletFactory::GetBulletModifier(const CBonuses& bonuses, float force) const
{
    // A bullet has exactly one modifier, so the order of these checks is the priority. With both
    // explosive and piercing ammo, the explosive modifier is chosen and the piercing bonus has no
    // say here.
    if (HasBonus(EBonusValueId::ExplosiveAmmo, bonuses))
    {
        return std::make_shared<CExplosiveBulletModifier>(_hitHandler, _perkImpactVfxHandler, _explosionHandler, force);
    }
    if (HasBonus(EBonusValueId::PiercingAmmo, bonuses))
    {
        return std::make_shared<CPiercingBulletModifier>(_gameplayConfig, _hitHandler);
    }
    // The fallback keeps the modifier from ever being null, which the bullet relies on when it
    // dereferences it unchecked.
    return std::make_shared<CNormalBulletModifier>(_gameplayConfig, _hitHandler);
}

bool CBulletFactory::HasBonus(EBonusValueId bonusId, const CBonuses& bonuses)
{
    for (const auto& bonus : bonuses)
    {
        // Empty entries are passed over, and one match is enough, so duplicates make no
        // difference.
        if (bonus && bonus->Id() == bonusId)
        {
            return true;
        }
    }
    return false;
}

} // namespace Morvik
