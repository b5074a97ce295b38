/*
 * Computes the list price and the price to pay from a weapon's configured price and the player's
 * progress through a chapter's boss missions. Weapons outside the scaling get their configured
 * price twice and a discount of 0.
 */
#include "game/player/weapons/WeaponsModifierPriceManager.h"

#include "engine/math/Math.h"
#include "data/values/ConsumableValueEntity.h"
#include "data/weapons/WeaponsConfigBase.h"
#include "game/config/remote/RemoteConfig.h"
#include "game/player/campaign/UserPlayModes.h"
#include "game/player/weapons/UserWeapons.h"

namespace Morvik
{

using namespace ServerData;

SModifiedWeaponPriceInfo CWeaponsModifierPriceManager::GetModifiedPrice(EWeaponId id, bool skipOwnedTest) const
{
    const CWeaponConfig& config = _weaponsConfig.GetWeaponConfig(id);
    SModifiedWeaponPriceInfo info{config.Price(), config.Price(), 0.0f};
    const auto price = std::dynamic_pointer_cast<const CConsumableValueEntity>(config.Price());
    // skipOwnedTest lets a caller get the scaled price of a weapon that is already owned at some
    // tier.
    if (!price || price->Id() != EValueEntity::HardCurrency || (!skipOwnedTest && _weapons.IsOwnedWeapon(id, -1)) ||
        _remoteConfig.GetValue(ERemoteConfigKey::WeaponHcPriceScalingVariant).IntValue == 0)
    {
        return info;
    }
    const CCampaign& campaign = _playModes.GetCampaign();
    // A weapon without a tier follows the current chapter instead.
    const auto chapter = config.Tier() ? campaign.GetChapter(ChapterOfNumber(*config.Tier())) : campaign.GetCurrentChapter();
    const int completed = chapter ? chapter->GetCountCompletedMissions(EMissionType::Bosses) : 0;
    const int total = chapter ? chapter->GetCountMaxMissions(EMissionType::Bosses) : 0;
    // A chapter without boss missions has nothing to clear: its price stays raised.
    const float progress =
        total > 0 ? OrvaneEngine::CMath::Min(2.0f * static_cast<float>(completed) / static_cast<float>(total), 1.0f) : 0.0f;
    // Progress is full once half the boss missions are done. With a base of 100 and 3 of 10
    // completed, progress is 0.6 and the factor 1.05: list price 150, price to pay 105, discount
    // 0.3. From 5 of 10 on, the factor stays at 0.75, half the list price.
    const float factor = 0.75f + 0.75f * (1.0f - progress);
    const float base = static_cast<float>(price->Count());
    const float fullPrice = 1.5f * base;
    const float discountPrice = factor * base;
    info.FullPrice = CConsumableValueEntity::HardCurrency(OrvaneEngine::CMath::RoundToInt(fullPrice));
    info.DiscountPrice = CConsumableValueEntity::HardCurrency(OrvaneEngine::CMath::RoundToInt(discountPrice));
    // Taken from the unrounded prices, so it can differ slightly from the ratio of the two rounded
    // ones.
    info.DiscountPercent = fullPrice > 0.0f ? 1.0f - discountPrice / fullPrice : 0.0f;
    return info;
}

} // namespace Morvik
