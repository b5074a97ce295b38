#include "game/ui/armory/weapons/WeaponListCard.h"

#include "platform/content/Template.h"
#include "platform/core/text/Format.h"
#include "platform/scene/Object.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/graphics/UiImage.h"
#include "engine/events/EventBus.h"
#include "engine/translation/ITranslation.h"
#include "data/features/dailyrewards/DailyRewardsConfigBase.h"
#include "data/values/IValueEntity.h"
#include "data/weapons/WeaponConfig.h"
#include "data/weapons/WeaponsConfigBase.h"
#include "game/messages/economy/ProgressionSignals.h"
#include "game/player/User.h"
#include "game/player/campaign/Campaign.h"
#include "game/player/campaign/CampaignChapter.h"
#include "game/player/campaign/NewGamePlusProvider.h"
#include "game/player/campaign/UserPlayModes.h"
#include "game/player/events/HeadshotManiaPrizeManager.h"
#include "game/player/offers/UserOffers.h"
#include "game/player/weapons/UserWeapons.h"
#include "game/player/weapons/WeaponsModifierPriceManager.h"
#include "game/ui/mainmenu/MainMenuHud.h"
#include "game/ui/markers/badges/UiMarker.h"

namespace Morvik
{

using namespace Platform;
using ServerData::EWeaponRarity;

REGISTER_COMPONENT(CWeaponListCard);

namespace WeaponListCardDetail
{

/// Grey common, blue rare, violet epic, amber legendary; the events' rifles in their own warm and cool tones.
SColor Hex(std::string_view text)
{
    return ParseHexColor(text).value_or(SColor::White());
}

const std::vector<SColor>& DefaultRarityColors()
{
    static const std::vector<SColor> colors = {Hex("#9AA8B6"), Hex("#9AA8B6"), Hex("#3D9BFF"), Hex("#A566FF"),
                                               Hex("#FFB020"), Hex("#E5484D"), Hex("#FF7A2F"), Hex("#2FD1C5")};
    return colors;
}

} // namespace WeaponListCardDetail

using namespace WeaponListCardDetail;

void CWeaponListCard::Inject(CWeaponsModifierPriceManager& modifierPriceManager, const ServerData::CWeaponsConfigBase& weaponsConfig,
                             OrvaneEngine::ITranslation& translation, OrvaneEngine::IEventBus& eventBus, CUser& user,
                             CNewGamePlusProvider& newGamePlus, CHeadshotManiaPrizeManager* eventPrizeManager,
                             const ServerData::CDailyRewardsConfigBase& dailyRewardsConfig)
{
    _dailyRewardsConfig = &dailyRewardsConfig;
    _newGamePlus = &newGamePlus;
    _eventPrizeManager = eventPrizeManager;
    _modifierPriceManager = &modifierPriceManager;
    _weaponsConfig = &weaponsConfig;
    _translation = &translation;
    _eventBus = &eventBus;
    _user = &user;
}

void CWeaponListCard::Initialize()
{
    // The badge comes from the main menu's HUD that the armory stands in.
    _mainMenuHud = Object().GetComponentInParent<CMainMenuHud>();
    if (_mainMenuHud)
    {
        _uiMarker = &_mainMenuHud->CreateMarker([this] { return GetMarkerCount(); }, EMenuMarkerType::Important, *_markerPoint,
                                                EMenuMarkerInfoType::Auto);
    }
    // Selecting changes nothing in the list's entries, so the card that was clicked stays bound through it.
    _button->SetAction(
        [this]
        {
            if (auto* list = List(); list && _data)
            {
                list->SwitchWeaponCard(_data->WeaponId, _data->Tier, true);
            }
        });
    SetGlow(false);
}

CArmoryWeaponsViewList* CWeaponListCard::List() const
{
    return Object().GetComponentInParent<CArmoryWeaponsViewList>();
}

SColor CWeaponListCard::RarityColor(EWeaponRarity rarity) const
{
    const auto& colors = _rarityColors.empty() ? DefaultRarityColors() : _rarityColors;
    const auto index = static_cast<std::size_t>(rarity);
    return index < colors.size() ? colors[index] : colors.front();
}

void CWeaponListCard::Use(const OrvaneEngine::TPooledViewDataItem& data)
{
    auto weaponData = std::dynamic_pointer_cast<CListViewWeaponData>(data);
    if (!weaponData)
    {
        return;
    }
    _data = std::move(weaponData);
    // Named by its place in the list, so that a script can find the card as a player sees it.
    Object().SetName(Format("WeaponCard{0}", _data->SortIndex));
    if (_uiMarker)
    {
        _uiMarker->SetActive(true);
        _uiMarker->Refresh();
    }
    Object().SetActive(true);
    Repaint();
    const auto* list = List();
    SetGlow(list && list->SelectedWeaponId() == _data->WeaponId && list->SelectedTier() == _data->Tier);
}

bool CWeaponListCard::IsLocked() const
{
    // Locked as the panel's buttons say: the world of the rifle's tier is not reached yet.
    const auto chapter =
        _user->PlayModes().GetCampaign().GetChapter(static_cast<ServerData::EChapterId>(_newGamePlus->GetContentTier(_data->Tier)));
    return !_data->IsOwned && (!chapter || !chapter->IsUnlocked());
}

bool CWeaponListCard::IsSoldHere() const
{
    // As the weapon panel decides: a rifle the daily calendar gives names its day, one of a world still ahead asks for
    // that world, one on offer leads to its offer, and a purchase adds a rifle at the current cycle's tier, so none of
    // these, nor an earlier cycle's entry, has a price to show.
    const ServerData::CWeaponConfig& config = _weaponsConfig->GetWeaponConfig(_data->WeaponId);
    if (_dailyRewardsConfig->HasInRewards(config.ValueEntity()) || IsLocked() || _user->Offers().HasWeaponOffer(config.ValueEntity()))
    {
        return false;
    }
    return config.Tier() && _newGamePlus->GetDisplayTier(*config.Tier()) == _data->Tier;
}

void CWeaponListCard::Repaint()
{
    _nameText->SetValue(_data->Name);
    const auto tierWord = _translation->GetText("General.Tier").value_or("General.Tier");
    _tierText->SetValue(Format("{0} {1}", tierWord, _data->Tier));
    if (_data->Icon)
    {
        _iconImage->SetSprite(_data->Icon);
    }
    else
    {
        _iconImage->ResetSprite();
    }
    const SColor rarity = RarityColor(_data->Rarity);
    _rarityStrip->Component().SetColor(rarity);
    // The panel takes a little of the rarity's colour, so rarer rifles stand out along the row.
    _cardImage->Component().SetColor(SColor(glm::mix(vec4(1), vec4(rarity), 0.22f)).WithAlpha(1));

    const bool locked = IsLocked();
    _lock->SetActive(locked);
    _iconImage->Component().SetColor(SColor(1, 1, 1, locked ? 0.45f : 1.0f));
    _ribbonSale->SetActive(!_data->IsOwned && _modifierPriceManager->HasDiscount(_data->WeaponId) && IsSoldHere());
    _ribbonContent->SetActive(_data->IsOwned);
    if (_data->IsOwned)
    {
        _ribbonBgSwapper->SetSprite(_data->IsEquipped ? 1 : 0);
        const char* key = _data->IsEquipped ? "Weapon.State.Equipped" : "Weapon.State.Owned";
        _ribbonText->SetValue(ToUpper(_translation->GetText(key).value_or(key)));
    }
}

void CWeaponListCard::SetGlow(bool on) const
{
    _glowImage->Object().SetActive(on);
}

bool CWeaponListCard::IsGlowing() const
{
    return _glowImage->Object().ActiveSelf();
}

int CWeaponListCard::GetMarkerCount() const
{
    if (!_data)
    {
        return 0;
    }
    if (_data->IsEventWeapon)
    {
        return _eventPrizeManager && _eventPrizeManager->CanShowMarkerForClaimedWeaponReward() ? 1 : 0;
    }
    // Daily-reward rifles are marked by their own feature, which the game does not have yet.
    if (_user->Offers().HasWeaponOffer(_data->ValueEntity))
    {
        return 0;
    }
    const bool isFree = _data->Price && _data->Price->Id() == ServerData::EValueEntity::Free;
    const int lastTier = _user->PlayModes().GetCampaign().GetLastUnlockedChapterTier();
    return isFree && !_data->IsOwned && _data->Tier <= lastTier ? 1 : 0;
}

void CWeaponListCard::Select()
{
    if (_data)
    {
        if (_data->IsEventWeapon && _eventPrizeManager)
        {
            _eventPrizeManager->SetWeaponRewardSeenStatus();
            if (_uiMarker)
            {
                _uiMarker->SetActive(true);
                _uiMarker->Refresh();
            }
        }
        _eventBus->Send(CArmoryWeaponSeenSignal(_data->WeaponId, _data->ValueEntity));
    }
    SetGlow(true);
}

void CWeaponListCard::Unselect()
{
    SetGlow(false);
}

void CWeaponListCard::Recycle(std::function<void()> onComplete)
{
    Object().SetActive(false);
    onComplete();
}

void CWeaponListCard::SetPosition(vec3 position)
{
    Object().Transform().SetLocalPosition(position);
}

void CWeaponListCard::SetParent(CObject& parent)
{
    Object().SetParent(&parent);
}

} // namespace Morvik
