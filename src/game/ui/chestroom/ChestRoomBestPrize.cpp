/*
 * Paints one prize into a panel of three images and three tabs. Repaint passes the same entity
 * through four independent steps: the image is chosen by the reward icon kind, the tabs by the
 * entity's type and, for the perk, by the weapon config found under its tag id. Each step sets its
 * visibility both ways, so a repaint with another prize leaves nothing of the last one showing.
 * The animator only switches a tweener on and off with the menu.
 */
#include "game/ui/chestroom/ChestRoomBestPrize.h"

#include "platform/content/Template.h"
#include "platform/scene/Object.h"
#include "platform/ui/graphics/UiImage.h"
#include "engine/translation/ITranslation.h"
#include "engine/uiwrappers/UiComponentText.h"
#include "engine/widgets/Tweener.h"
#include "data/features/perks/PerkId.h"
#include "data/values/ConsumableValueEntity.h"
#include "data/values/IBonusValue.h"
#include "data/values/TagValueEntity.h"
#include "data/weapons/WeaponConfig.h"
#include "data/weapons/WeaponsConfigBase.h"
#include "game/player/chestroom/ChestRoomRewardIconProvider.h"
#include "game/ui/widgets/ValueFormatter.h"

#include <string>

namespace Morvik
{

using namespace ServerData;

namespace ChestRoomBestPrizeDetail
{
void SetImageAlpha(Platform::CUiImage& image, float alpha)
{
    image.SetColor(image.Color().WithAlpha(alpha));
}
} // namespace ChestRoomBestPrizeDetail

void CChestRoomBestPrize::Inject(CChestRoomRewardIconProvider& rewardIconProvider, const CWeaponsConfigBase& weaponsConfig,
                                 OrvaneEngine::ITranslation& translation)
{
    _rewardIconProvider = &rewardIconProvider;
    _weaponsConfig = &weaponsConfig;
    _translation = &translation;
}

void CChestRoomBestPrize::Repaint(const std::shared_ptr<IValueEntity>& prize)
{
    RepaintPrizeSprite(prize);
    RepaintBonusesTab(prize);
    RepaintAvatarTab(prize);
    RepaintCurrencyTab(prize);
}

void CChestRoomBestPrize::RepaintPrizeSprite(const std::shared_ptr<IValueEntity>& prize)
{
    using ChestRoomBestPrizeDetail::SetImageAlpha;
    // All three go transparent first, so a change from a weapon to a currency can't leave both
    // visible, and a prize without a sprite leaves the place blank.
    SetImageAlpha(*_currencyRewardImage, 0);
    SetImageAlpha(*_weaponRewardImage, 0);
    SetImageAlpha(*_avatarRewardImage, 0);
    auto sprite = _rewardIconProvider->GetRewardSpriteOrDefault(prize);
    if (!sprite)
    {
        return;
    }
    // Currency is the starting choice, so an icon kind outside the cases below would land in this
    // image too.
    Platform::CUiImage* image = _currencyRewardImage.Get();
    switch (_rewardIconProvider->GetRewardIcon(prize))
    {
    case EChestRoomRewardIcon::Weapon:
        image = _weaponRewardImage.Get();
        break;
    case EChestRoomRewardIcon::Avatar:
        image = _avatarRewardImage.Get();
        break;
    case EChestRoomRewardIcon::Currency:
        break;
    }
    image->SetSprite(std::move(sprite));
    SetImageAlpha(*image, 1);
}

void CChestRoomBestPrize::RepaintBonusesTab(const std::shared_ptr<IValueEntity>& prize)
{
    const EPerkId perk = ResolveBonusPerkId(prize);
    _bonusesTab->SetActive(perk != EPerkId::None);
    if (perk != EPerkId::None)
    {
        // The key uses the number of the enum, so a perk with value 7 reads "PerkCard.PerkName.7",
        // and renumbering EPerkId would mix up the names. Without a translation the key itself is
        // shown.
        const std::string key = "PerkCard.PerkName." + std::to_string(static_cast<int>(perk));
        _bonusText->SetValue(_translation->GetText(key).value_or(key));
    }
}

void CChestRoomBestPrize::RepaintAvatarTab(const std::shared_ptr<IValueEntity>& prize)
{
    // Being a tag isn't enough, since weapons are tags too; the provider must also class the prize
    // as an avatar. A null prize fails the cast, which hides the tab without asking the provider.
    _avatarTab->SetActive(dynamic_cast<const CTagValueEntity*>(prize.get()) &&
                          _rewardIconProvider->GetRewardIcon(prize) == EChestRoomRewardIcon::Avatar);
}

void CChestRoomBestPrize::RepaintCurrencyTab(const std::shared_ptr<IValueEntity>& prize)
{
    const auto* countable = dynamic_cast<const CConsumableValueEntity*>(prize.get());
    _currencyTab->SetActive(countable != nullptr);
    if (countable)
    {
        _currencyCountText->SetValue(CValueFormatter::GetValueShort(countable->Count()));
    }
}

EPerkId CChestRoomBestPrize::ResolveBonusPerkId(const std::shared_ptr<IValueEntity>& prize) const
{
    const auto* tag = dynamic_cast<const CTagValueEntity*>(prize.get());
    const CWeaponConfig* weapon = tag ? _weaponsConfig->TryGetWeaponConfig(tag->Id()) : nullptr;
    // Only the first bonus counts: with a bonus that maps to None in front and a silencer second,
    // the result is None. The checks run left to right, so front() is reached only on a list that
    // isn't empty.
    if (!weapon || weapon->Bonuses().empty() || !weapon->Bonuses().front())
    {
        return EPerkId::None;
    }
    return MapBonusValueToPerkId(weapon->Bonuses().front()->Id());
}

EPerkId CChestRoomBestPrize::MapBonusValueToPerkId(EBonusValueId bonus)
{
    switch (bonus)
    {
    case EBonusValueId::MagazineSize:
        return EPerkId::MagazineSize;
    case EBonusValueId::ReloadSpeed:
        return EPerkId::ReloadSpeed;
    // The one pair whose names differ, so the mapping can't be replaced by matching names.
    case EBonusValueId::WeaponForce:
        return EPerkId::ForceAmmo;
    case EBonusValueId::ExplosiveAmmo:
        return EPerkId::ExplosiveAmmo;
    case EBonusValueId::ThermalVision:
        return EPerkId::ThermalVision;
    case EBonusValueId::Silencer:
        return EPerkId::Silencer;
    case EBonusValueId::ParalyzingAmmo:
        return EPerkId::ParalyzingAmmo;
    case EBonusValueId::BleedingAmmo:
        return EPerkId::BleedingAmmo;
    case EBonusValueId::PiercingAmmo:
        return EPerkId::PiercingAmmo;
    case EBonusValueId::FireAmmo:
        return EPerkId::FireAmmo;
    default:
        // Damage, cash, energy, gold and the shop perks name no perk of a rifle.
        return EPerkId::None;
    }
}

// Runs when the menu starts to open; Stop follows only at the end of closing, so the motion lasts
// through the closing itself.
void CChestRoomBestPrizeAnimator::Play()
{
    _tweener->Enable();
}

void CChestRoomBestPrizeAnimator::Stop()
{
    _tweener->Disable();
}

REGISTER_COMPONENT(CChestRoomBestPrize);
REGISTER_COMPONENT(CChestRoomBestPrizeAnimator);

} // namespace Morvik
