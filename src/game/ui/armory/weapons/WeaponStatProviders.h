#pragma once

#include "platform/core/lifetime/ServiceRef.h"
#include "data/weapons/EWeaponId.h"
#include "data/weapons/EWeaponPartType.h"
#include "data/weapons/EWeaponRarity.h"
#include "data/weapons/EWeaponStatId.h"

#include <memory>
#include <string>
#include <string_view>

namespace ServerData
{
class CWeaponsConfigBase;
class CWeaponTierConfig;
} // namespace ServerData

namespace Morvik
{

class CUser;

/// What one stat card draws: the bar's three layers as shares of the stat's fixed scale, and its two texts.
struct CWeaponStatProgressData
{
    /// Each share is capped at a full bar; none has a lower bound.
    CWeaponStatProgressData(float currentProgress, float nextUpgradeProgress, std::string nextUpgradeDifferencePercent, float maxProgress,
                            std::string visualValue, bool canShowBonus, bool isPartsMode);

    /// The gain of the selected part's next upgrade, ready to show.
    std::string NextUpgradeDifferencePercent;
    float NextUpgradeProgress = 0;
    float CurrentProgress = 0;
    /// The share the weapon reaches with every part at its last level.
    float MaxProgress = 0;
    std::string VisualValue;
    bool CanShowBonus = false;
    /// A part is selected: the bar animates as the parts panel wants.
    bool IsPartsMode = false;
};

/// Reads one stat of a weapon from the balance tables and the player's weapon. Every stat is a sum over the parts that
/// carry it; the scale is the stat of a fully upgraded epic weapon of the last tier, the same for every weapon.
class CWeaponStatProgressProvider
{
public:
    using EWeaponId = ServerData::EWeaponId;
    using EWeaponPartType = ServerData::EWeaponPartType;
    using EWeaponStatId = ServerData::EWeaponStatId;

    virtual ~CWeaponStatProgressProvider() = default;

    void Inject(const ServerData::CWeaponsConfigBase& weaponsConfig, CUser& user);

    virtual void Initialize() {}
    virtual CWeaponStatProgressData GetProgress(EWeaponId weaponId, int tier, EWeaponPartType selectedPart) const = 0;

    /// The scale: a custom tier of -1 stands for the last tier.
    float GetMaxProgress(EWeaponStatId stat, int customTier = -1) const;
    float GetCurrentProgressValue(EWeaponId weaponId, int tier, EWeaponStatId stat) const;
    float GetMaxProgressValue(EWeaponId weaponId, int tier, EWeaponStatId stat) const;
    /// The value once the selected part has taken its next step; 0 when no part is selected or it carries no such stat.
    float GetNextProgressValue(EWeaponId weaponId, int tier, EWeaponPartType selectedPart, EWeaponStatId stat) const;
    /// 1 for a weapon the player does not own or a part it lacks.
    int GetUserWeaponPartLevel(EWeaponId weaponId, int tier, EWeaponPartType type) const;
    bool HasUserWeapon(EWeaponId weaponId, int tier) const;
    ServerData::EWeaponRarity GetWeaponRarity(EWeaponId weaponId) const;
    const ServerData::CWeaponTierConfig& WeaponTierConfig() const;

protected:
    /// The three numbers every stat starts from.
    struct SValues
    {
        float Scale = 0;
        float Current = 0;
        float Full = 0;
        float Next = 0;
    };
    SValues ReadValues(EWeaponId weaponId, int tier, EWeaponPartType selectedPart, EWeaponStatId stat) const;
    /// A stat shown in whole units on its own scale: the gain rounded and the value cut to a whole number, each with the unit.
    static CWeaponStatProgressData WholeUnitsProgress(const SValues& values, std::string_view unit, EWeaponPartType selectedPart);

private:
    /// The stat summed over the parts that carry it, each at the level index that levelOf gives.
    template <class TLevelOf>
    float SumOverParts(EWeaponStatId stat, int tier, ServerData::EWeaponRarity rarity, TLevelOf levelOf) const;

    Platform::CServiceRef<const ServerData::CWeaponsConfigBase> _weaponsConfig;
    Platform::CServiceRef<CUser> _user;
};

class CWeaponDamageStatProgressProvider final : public CWeaponStatProgressProvider
{
public:
    CWeaponStatProgressData GetProgress(EWeaponId weaponId, int tier, EWeaponPartType selectedPart) const override;
};

class CWeaponStabilityStatProgressProvider final : public CWeaponStatProgressProvider
{
public:
    CWeaponStatProgressData GetProgress(EWeaponId weaponId, int tier, EWeaponPartType selectedPart) const override;
};

class CWeaponRangeStatProgressProvider final : public CWeaponStatProgressProvider
{
public:
    CWeaponStatProgressData GetProgress(EWeaponId weaponId, int tier, EWeaponPartType selectedPart) const override;
};

class CWeaponMagazineStatProgressProvider final : public CWeaponStatProgressProvider
{
public:
    CWeaponStatProgressData GetProgress(EWeaponId weaponId, int tier, EWeaponPartType selectedPart) const override;
};

/// Less is better: the bar shows how far the reload time stays below eight seconds.
class CWeaponReloadStatProgressProvider final : public CWeaponStatProgressProvider
{
public:
    static constexpr float SlowestReload = 8;

    CWeaponStatProgressData GetProgress(EWeaponId weaponId, int tier, EWeaponPartType selectedPart) const override;
};

class CWeaponVelocityStatProgressProvider final : public CWeaponStatProgressProvider
{
public:
    CWeaponStatProgressData GetProgress(EWeaponId weaponId, int tier, EWeaponPartType selectedPart) const override;
};

/// One provider of each stat, by stat id.
std::unique_ptr<CWeaponStatProgressProvider> MakeWeaponStatProgressProvider(ServerData::EWeaponStatId stat);

} // namespace Morvik
