/*
 * Fills the replacement table through a chained builder that remembers the current key, original
 * weapon and variant number. AddReplacedWeapon must come first, since each later Replace or Swap
 * takes its group from that state.
 */
#include "game/config/remote/WeaponReplacementsConfig.h"

#include <stdexcept>

namespace Morvik
{

using ServerData::EWeaponId;

CWeaponReplacementsBuilder& CWeaponReplacementsBuilder::AddReplacedWeapon(ERemoteConfigKey remoteConfigKey, EWeaponId originalId)
{
    _currentRemoteConfigKey = remoteConfigKey;
    _currentOriginalId = originalId;
    _currentVariant = 0;
    return *this;
}

CWeaponReplacementsBuilder& CWeaponReplacementsBuilder::Replace(EWeaponId replacementId)
{
    const int variant = NextVariant();
    _replacements.emplace_back(_currentRemoteConfigKey, replacementId, _currentOriginalId, variant);
    return *this;
}

CWeaponReplacementsBuilder& CWeaponReplacementsBuilder::Swap(EWeaponId replacementId)
{
    const int variant = NextVariant();
    _replacements.emplace_back(_currentRemoteConfigKey, replacementId, _currentOriginalId, variant);
    // The mirrored rule shares the variant number, so both directions belong to the same variant.
    // The three swaps in the constructor give six rules, numbered 1, 1, 2, 2, 3, 3.
    _replacements.emplace_back(_currentRemoteConfigKey, _currentOriginalId, replacementId, variant);
    return *this;
}

int CWeaponReplacementsBuilder::NextVariant()
{
    if (_currentOriginalId == EWeaponId::None)
    {
        throw std::logic_error("Replace or Swap called before AddReplacedWeapon - replacement would never activate.");
    }
    // Incrementing before returning makes the first variant 1, leaving 0 without a rule.
    return ++_currentVariant;
}

CWeaponReplacementsConfig::CWeaponReplacementsConfig()
{
    GetBuilder()
        .AddReplacedWeapon(ERemoteConfigKey::WeaponFirstPremiumVariant, EWeaponId::Hero_M101)
        .Swap(EWeaponId::ASHBURY_Samurai)
        .Swap(EWeaponId::FG42)
        .Swap(EWeaponId::GM6Street);
}

} // namespace Morvik
