/*
 * Shows one weapon reward as a card, joining two configurations: the server's weapon data, which
 * gives the id and the tier, and the resource model, which gives the name and the icon. Setup
 * needs both and refuses the entity when either is missing, so Inject must have supplied the
 * services first. SetHolder then moves the card to its slot.
 */
#include "game/ui/popupoffer/PopUpOfferWeaponCard.h"

#include "platform/content/Template.h"
#include "platform/core/Log.h"
#include "platform/core/text/Format.h"
#include "platform/scene/Object.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/graphics/SpriteAtlas.h"
#include "engine/translation/ITranslation.h"
#include "data/values/IValueEntity.h"
#include "data/weapons/WeaponConfig.h"
#include "data/weapons/WeaponsConfigBase.h"
#include "game/config/WeaponResourceConfig.h"
#include "game/player/campaign/NewGamePlusProvider.h"
#include "game/player/weapons/UserWeapons.h"

namespace Morvik
{

using namespace Platform;

REGISTER_COMPONENT(CPopUpOfferWeaponCard);

void CPopUpOfferWeaponCard::Inject(OrvaneEngine::ITranslation& translation, CNewGamePlusProvider& newGamePlus,
                                   const CUserWeapons& userWeapons, const ServerData::CWeaponsConfigBase& weaponsConfig)
{
    _translation = &translation;
    _newGamePlus = &newGamePlus;
    _userWeapons = &userWeapons;
    _weaponsConfig = &weaponsConfig;
}

bool CPopUpOfferWeaponCard::Setup(std::shared_ptr<const ServerData::IValueEntity> entity)
{
    // The lookups form a chain: no entity gives no server data, and no server data gives no model.
    // The single test below therefore catches a failure at any step.
    _serverDataConfig = entity ? _weaponsConfig->TryGetWeaponConfig(entity->Id()) : nullptr;
    _modelConfig = _serverDataConfig ? _userWeapons->GetWeaponConfigModel(_serverDataConfig->Id()) : nullptr;
    if (!_serverDataConfig || !_modelConfig)
    {
        LogError("The offer pop-up cannot show the weapon {}", entity ? EnumName(entity->Id()) : std::string("None"));
        SetVisible(false);
        return false;
    }
    _entity = std::move(entity);
    SetVisible(true);
    _nameText->SetValue(WeaponDisplayName(*_translation, _modelConfig));
    // A model without an icon name skips the atlas, and a null icon makes the image fully
    // transparent instead of stopping the setup.
    auto icon = _modelConfig->Icon.empty() ? nullptr : CUiSystem::Current().Sprites().Find(_modelConfig->Icon);
    // A rifle whose picture is not drawn yet shows no blank plate where it would stand.
    _iconImage->SetAlpha(icon ? 1.0f : 0.0f);
    // The icon is moved away here, so the alpha has to be worked out from it beforehand.
    _iconImage->SetSprite(std::move(icon));
    if (const auto tier = _serverDataConfig->Tier())
    {
        // The number comes from the New Game Plus provider, not straight from the config. If it
        // returns 3 and the word has no translation, the text reads "Tier 3".
        const std::string word = _translation->GetText("General.Tier").value_or("Tier");
        _tierText->SetValue(Format("{0} {1}", word, _newGamePlus->GetDisplayTier(*tier)));
    }
    // A weapon that only offers or events bring comes at no tier of its own.
    _tierBadge->SetActive(_serverDataConfig->Tier().has_value());
    return true;
}

void CPopUpOfferWeaponCard::SetHolder(const CRectTransform& holder)
{
    // Only the anchored position is taken over; the card keeps its own size and scale.
    RectTransform().SetAnchoredPosition(holder.AnchoredPosition());
}

} // namespace Morvik
