/*
 * Looks a rarity up in the resource configs and shows its background sprite, or hides the panel
 * when there is none to show. Construct hides the card until the first Repaint, which needs the
 * configs from Inject.
 */
#include "game/ui/widgets/WeaponRarityCard.h"

#include "platform/content/Template.h"
#include "engine/uiwrappers/UiComponentImage.h"
#include "data/weapons/EWeaponRarity.h"
#include "game/config/ResourceConfigs.h"
#include "game/config/WeaponResourceConfig.h"

namespace Morvik
{

REGISTER_COMPONENT(CWeaponRarityCard);

void CWeaponRarityCard::Inject(const CResourceConfigs& resourceConfigs)
{
    _resourceConfigs = &resourceConfigs;
}

void CWeaponRarityCard::Construct()
{
    SetVisible(false);
}

void CWeaponRarityCard::Repaint(ServerData::EWeaponRarity rarity)
{
    // No rarity skips the lookup and then hides the card just as a rarity without a config does.
    const auto* config = rarity == ServerData::EWeaponRarity::None ? nullptr : _resourceConfigs->WeaponRarity.Find(rarity);
    if (!config)
    {
        SetVisible(false);
        return;
    }
    _bgImage->SetSprite(LoadSpriteOrDefault(config->CardBackground));
    SetVisible(true);
}

} // namespace Morvik
