/*
 * Turns one weapon stat into the numbers and texts of a stat card. The shared base reads the
 * balance tables and the player's part levels and sums the stat over the weapon's parts; each
 * derived provider picks its stat and decides how those sums become bar shares, a gain text and a
 * value text. Control runs from the factory to Inject, then to GetProgress, which starts with
 * ReadValues. The getters go through the two injected references, so Inject has to come before the
 * first read. Nothing is cached between calls, so a new call sees the part levels as they are
 * then.
 */
#include "game/ui/armory/weapons/WeaponStatProviders.h"

#include "platform/core/text/Format.h"
#include "engine/math/Math.h"
#include "data/weapons/WeaponConfig.h"
#include "data/weapons/WeaponPartsConfig.h"
#include "data/weapons/WeaponTierConfig.h"
#include "data/weapons/WeaponsConfigBase.h"
#include "game/player/User.h"
#include "game/player/weapons/UserWeapons.h"
#include "game/ui/widgets/ValueFormatter.h"

#include <algorithm>
#include <cmath>

namespace Morvik
{

using namespace Platform;
using OrvaneEngine::CMath;
using ServerData::EWeaponRarity;
using ServerData::EWeaponStatId;

// Caps each share with std::min, so a weapon that beats the scale draws a full bar: 1.2 becomes 1.
// The texts are built by the caller from uncapped values and may therefore show more than the bar
// does.
CWeaponStatProgressData::CWeaponStatProgressData(float currentProgress, float nextUpgradeProgress, std::string nextUpgradeDifferencePercent,
                                                 float maxProgress, std::string visualValue, bool canShowBonus, bool isPartsMode)
    : NextUpgradeDifferencePercent(std::move(nextUpgradeDifferencePercent)),
      NextUpgradeProgress(std::min(nextUpgradeProgress, 1.0f)),
      CurrentProgress(std::min(currentProgress, 1.0f)),
      MaxProgress(std::min(maxProgress, 1.0f)),
      VisualValue(std::move(visualValue)),
      CanShowBonus(canShowBonus),
      IsPartsMode(isPartsMode)
{
}

void CWeaponStatProgressProvider::Inject(const ServerData::CWeaponsConfigBase& weaponsConfig, CUser& user)
{
    _weaponsConfig = &weaponsConfig;
    _user = &user;
}

const ServerData::CWeaponTierConfig& CWeaponStatProgressProvider::WeaponTierConfig() const
{
    return _weaponsConfig->Tiers();
}

// The one summing loop behind current, full, next and scale values; they differ only in tier,
// rarity and the level index that levelOf returns. That index counts from 0, so a part at level 1
// is read at index 0 and a fully upgraded one at its upgrade count.
template <class TLevelOf>
float CWeaponStatProgressProvider::SumOverParts(EWeaponStatId stat, int tier, EWeaponRarity rarity, TLevelOf levelOf) const
{
    const auto& tiers = WeaponTierConfig();
    const auto& parts = tiers.GetWeaponPartsConfig(tier);
    float sum = 0;
    for (const EWeaponPartType type : tiers.GetAllPartTypes())
    {
        if (!tiers.HasStatId(stat, type))
        {
            continue;
        }
        const auto values = parts.GetPartStatsValues(type, levelOf(type, parts), rarity);
        // A part may be listed for the stat and still have no value at this level and rarity; it
        // then adds nothing to the sum.
        if (const float* value = values.Find(stat))
        {
            sum += *value;
        }
    }
    return sum;
}

// No weapon id enters here: rarity is fixed to epic and each part stands at its last index.
// Dividing by this one number makes the bars of different weapons comparable.
float CWeaponStatProgressProvider::GetMaxProgress(EWeaponStatId stat, int customTier) const
{
    const int tier = customTier == -1 ? ServerData::CWeaponTierConfigBase::MaxTier : customTier;
    return SumOverParts(stat, tier, EWeaponRarity::Epic, [](EWeaponPartType type, const ServerData::CWeaponPartsConfig& parts)
                        { return parts.GetCountUpgradesByType(type); });
}

// Levels count from 1 and table indices from 0, hence the minus one. For a weapon the player
// lacks, each part reads as level 1, so the result is the stat before any upgrade.
float CWeaponStatProgressProvider::GetCurrentProgressValue(EWeaponId weaponId, int tier, EWeaponStatId stat) const
{
    return SumOverParts(stat, tier, GetWeaponRarity(weaponId), [&](EWeaponPartType type, const ServerData::CWeaponPartsConfig&)
                        { return GetUserWeaponPartLevel(weaponId, tier, type) - 1; });
}

// Uses the weapon's own tier and rarity, unlike the scale, so a fully upgraded weapon of a lower
// tier can end well short of a full bar.
float CWeaponStatProgressProvider::GetMaxProgressValue(EWeaponId weaponId, int tier, EWeaponStatId stat) const
{
    return SumOverParts(stat, tier, GetWeaponRarity(weaponId), [](EWeaponPartType type, const ServerData::CWeaponPartsConfig& parts)
                        { return parts.GetCountUpgradesByType(type); });
}

// Recomputes the whole sum with one part moved. With 5 upgrades, a selected part at level 3 goes
// from index 2 to 3; at level 6 its index 5 is already the last, so the result equals the current
// value and no bonus shows.
float CWeaponStatProgressProvider::GetNextProgressValue(EWeaponId weaponId, int tier, EWeaponPartType selectedPart,
                                                        EWeaponStatId stat) const
{
    if (selectedPart == EWeaponPartType::None || !WeaponTierConfig().HasStatId(stat, selectedPart))
    {
        return 0;
    }
    return SumOverParts(stat, tier, GetWeaponRarity(weaponId),
                        [&](EWeaponPartType type, const ServerData::CWeaponPartsConfig& parts)
                        {
                            const int index = GetUserWeaponPartLevel(weaponId, tier, type) - 1;
                            // Only the selected part takes a step, and none past its last level.
                            return type == selectedPart && index < parts.GetCountUpgradesByType(type) ? index + 1 : index;
                        });
}

int CWeaponStatProgressProvider::GetUserWeaponPartLevel(EWeaponId weaponId, int tier, EWeaponPartType type) const
{
    // The lookup takes id and tier together, so the level belongs to that tier's weapon and not to
    // the id alone.
    const auto weapon = _user->Weapons().GetWeapon(weaponId, tier);
    if (!weapon)
    {
        return 1;
    }
    for (const auto& part : weapon->Parts())
    {
        if (part.Type == type)
        {
            return part.Level;
        }
    }
    return 1;
}

bool CWeaponStatProgressProvider::HasUserWeapon(EWeaponId weaponId, int tier) const
{
    return _user->Weapons().GetWeapon(weaponId, tier) != nullptr;
}

EWeaponRarity CWeaponStatProgressProvider::GetWeaponRarity(EWeaponId weaponId) const
{
    return _weaponsConfig->GetWeaponConfig(weaponId).Rarity();
}

// Scale is taken without a tier, which means the last one, while the other three use the weapon's
// tier. Next is 0 when no part is selected or the part lacks the stat, and the providers must not
// take that for a real value.
CWeaponStatProgressProvider::SValues CWeaponStatProgressProvider::ReadValues(EWeaponId weaponId, int tier, EWeaponPartType selectedPart,
                                                                             EWeaponStatId stat) const
{
    return {.Scale = GetMaxProgress(stat),
            .Current = GetCurrentProgressValue(weaponId, tier, stat),
            .Full = GetMaxProgressValue(weaponId, tier, stat),
            .Next = GetNextProgressValue(weaponId, tier, selectedPart, stat)};
}

// With Scale 200, Current 50.6, Next 61.2 and unit "m", the shares are 0.253 and 0.306, the gain
// 10.6 reads "11m" and the current value is cut to "50m". The bonus test compares the raw floats,
// so a Next of 0 or equal to Current turns it off.
CWeaponStatProgressData CWeaponStatProgressProvider::WholeUnitsProgress(const SValues& v, std::string_view unit,
                                                                        EWeaponPartType selectedPart)
{
    return {v.Current / v.Scale,
            v.Next / v.Scale,
            Format("{0}{1}", CMath::RoundToInt(v.Next - v.Current), unit),
            v.Full / v.Scale,
            Format("{0}{2}/{1}{2}", CMath::TruncateToInt(v.Current), v.Full, unit),
            v.Next > v.Current,
            selectedPart != EWeaponPartType::None};
}

CWeaponStatProgressData CWeaponDamageStatProgressProvider::GetProgress(EWeaponId weaponId, int tier, EWeaponPartType selectedPart) const
{
    const auto v = ReadValues(weaponId, tier, selectedPart, EWeaponStatId::Damage);
    return WholeUnitsProgress(v, "", selectedPart);
}

CWeaponStatProgressData CWeaponStabilityStatProgressProvider::GetProgress(EWeaponId weaponId, int tier, EWeaponPartType selectedPart) const
{
    const auto v = ReadValues(weaponId, tier, selectedPart, EWeaponStatId::Stability);
    // The gain is measured in points of the scale, not of the stat: with Scale 80, going from 40
    // to 44 is 0.55 - 0.5, shown as "5%", while the value text still starts from the raw 40.
    const float gain = (v.Next / v.Scale - v.Current / v.Scale) * 100;
    return {v.Current / v.Scale,
            v.Next / v.Scale,
            Format("{0}%", CMath::RoundToInt(gain)),
            v.Full / v.Scale,
            Format("{0}%/{1}%", CMath::TruncateToInt(v.Current), v.Full),
            gain > 0,
            selectedPart != EWeaponPartType::None};
}

CWeaponStatProgressData CWeaponRangeStatProgressProvider::GetProgress(EWeaponId weaponId, int tier, EWeaponPartType selectedPart) const
{
    const auto v = ReadValues(weaponId, tier, selectedPart, EWeaponStatId::Range);
    return WholeUnitsProgress(v, "m", selectedPart);
}

CWeaponStatProgressData CWeaponMagazineStatProgressProvider::GetProgress(EWeaponId weaponId, int tier, EWeaponPartType selectedPart) const
{
    const auto v = ReadValues(weaponId, tier, selectedPart, EWeaponStatId::Magazine);
    // Rounds come whole: a gain inside the same whole number is no gain.
    const int current = CMath::TruncateToInt(v.Current);
    // Going from 30.6 to 30.9 gives 30 both times, so the gain is 0 and there is no bonus; 31.1
    // gives a gain of 1. The bar uses the cut numbers too, so it moves only together with the
    // text. Full stays uncut.
    const int next = CMath::TruncateToInt(v.Next);
    return {static_cast<float>(current) / v.Scale, static_cast<float>(next) / v.Scale,
            Format("{0}", next - current),         v.Full / v.Scale,
            Format("{0}/{1}", current, v.Full),    current < next,
            selectedPart != EWeaponPartType::None};
}

CWeaponStatProgressData CWeaponReloadStatProgressProvider::GetProgress(EWeaponId weaponId, int tier, EWeaponPartType selectedPart) const
{
    const auto v = ReadValues(weaponId, tier, selectedPart, EWeaponStatId::Reload);
    // The width of the bar in seconds, from the slowest reload down to the scale's. With Scale 2
    // it is 6, so a reload of 5 fills (8 - 5) / 6 = 0.5 and one of 4.4 fills 0.6. This relies on
    // Scale being below SlowestReload. Next must also be above 0 for a bonus, since the 0 of an
    // unselected part would otherwise pass as the fastest reload.
    const float range = SlowestReload - v.Scale;
    return {(SlowestReload - v.Current) / range, (SlowestReload - v.Next) / range,
            // The seconds saved, as a gain: a shorter reload reads "0.25s", not a loss.
            CValueFormatter::ReloadSeconds(v.Current - v.Next), (SlowestReload - v.Full) / range,
            CValueFormatter::ReloadSeconds(v.Current) + "/" + CValueFormatter::ReloadSeconds(v.Full), v.Next < v.Current && v.Next > 0,
            selectedPart != EWeaponPartType::None};
}

CWeaponStatProgressData CWeaponVelocityStatProgressProvider::GetProgress(EWeaponId weaponId, int tier, EWeaponPartType selectedPart) const
{
    const auto v = ReadValues(weaponId, tier, selectedPart, EWeaponStatId::Velocity);
    return WholeUnitsProgress(v, "", selectedPart);
}

// Each call creates a new provider that still needs Inject. None, or a value outside the cases,
// yields nullptr, so callers have to check. With no default case, compilers can warn when a new
// stat id is left out.
std::unique_ptr<CWeaponStatProgressProvider> MakeWeaponStatProgressProvider(EWeaponStatId stat)
{
    switch (stat)
    {
    case EWeaponStatId::Damage:
        return std::make_unique<CWeaponDamageStatProgressProvider>();
    case EWeaponStatId::Stability:
        return std::make_unique<CWeaponStabilityStatProgressProvider>();
    case EWeaponStatId::Range:
        return std::make_unique<CWeaponRangeStatProgressProvider>();
    case EWeaponStatId::Magazine:
        return std::make_unique<CWeaponMagazineStatProgressProvider>();
    case EWeaponStatId::Reload:
        return std::make_unique<CWeaponReloadStatProgressProvider>();
    case EWeaponStatId::Velocity:
        return std::make_unique<CWeaponVelocityStatProgressProvider>();
    case EWeaponStatId::None:
        break;
    }
    return nullptr;
}

} // namespace Morvik
