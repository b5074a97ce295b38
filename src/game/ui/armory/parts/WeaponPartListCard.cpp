/*
 * Shows one weapon part as a card with icon, name, level pips, selection glow and marker. The
 * plain Initialize subscribes to the armory's signals, while the one with arguments gives the card
 * its part type and click action; both use the injected services. Repaint reads the player's
 * weapon and passes the level numbers to the progress viewer, which holds the card's level from
 * then on. Mission requirements only start or stop the pulsing of those pips.
 */
#include "game/ui/armory/parts/WeaponPartListCard.h"

#include "platform/content/Template.h"
#include "platform/core/tasks/Scheduler.h"
#include "platform/core/text/Format.h"
#include "platform/scene/Object.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/graphics/SpriteAtlas.h"
#include "engine/events/EventBus.h"
#include "engine/translation/ITranslation.h"
#include "engine/uiwrappers/UiComponentImage.h"
#include "engine/uiwrappers/UiComponentText.h"
#include "engine/widgets/UiButton.h"
#include "data/weapons/WeaponsConfigBase.h"
#include "game/config/ResourceConfigs.h"
#include "game/config/WeaponResourceConfig.h"
#include "game/messages/economy/ArmorySignals.h"
#include "game/player/User.h"
#include "game/player/campaign/NewGamePlusProvider.h"
#include "game/player/weapons/UserWeapons.h"
#include "game/player/weapons/Weapon.h"
#include "game/shell/translation/TranslationProvider.h"
#include "game/ui/armory/parts/WeaponPartLevelsViewer.h"

namespace Morvik
{

using namespace Platform;
using ServerData::EWeaponPartType;

REGISTER_COMPONENT(CWeaponPartListCard);

Platform::CRectTransform& CWeaponPartListCard::RectTransform() const
{
    return *_rectTransform;
}

CWeaponPartLevelsViewer& CWeaponPartListCard::ProgressViewer() const
{
    return *_progressViewer;
}

void CWeaponPartListCard::Inject(CTranslationProvider& translationProvider, CNewGamePlusProvider& newGamePlus,
                                 CResourceConfigs& resourceConfigs, const ServerData::CWeaponsConfigBase& weaponsConfig,
                                 OrvaneEngine::IEventBus& eventBus, CUser& user)
{
    _translationProvider = &translationProvider;
    _newGamePlus = &newGamePlus;
    _resourceConfigs = &resourceConfigs;
    _weaponsConfig = &weaponsConfig;
    _eventBus = &eventBus;
    _user = &user;
}

void CWeaponPartListCard::Initialize()
{
    _eventBus->Subscribe(this, &CWeaponPartListCard::OnRequirementsChanged);
    _eventBus->Subscribe(this, &CWeaponPartListCard::OnBackFromParts);
}

void CWeaponPartListCard::Initialize(EWeaponPartType type, CClickAction onClick)
{
    // Set first, because LoadIcon and RefreshName below look up their content by type.
    _type = type;
    _onClickAction = std::move(onClick);
    _cardButton->SetAction(
        [this]
        {
            if (_onClickAction)
            {
                _onClickAction(*this);
            }
        });
    LoadIcon();
    Unselect();
    SetVisibleMarker(false);
    RefreshName();
    // The name is fetched again on a language change, since the text holds an already translated
    // string.
    _translationProvider->Translation.OnLanguageChanged().Subscribe(*this, [this](const OrvaneEngine::ITranslation&) { RefreshName(); });
}

void CWeaponPartListCard::RefreshName()
{
    _nameText->SetValue(ToUpper(_translationProvider->GetWeaponPartName(_type)));
}

void CWeaponPartListCard::LoadIcon()
{
    const auto* config = _resourceConfigs->GetWeaponPartConfig(_type);
    auto* ui = CUiSystem::TryCurrent();
    // Without a config or a UI system the image keeps the sprite it has.
    if (config && ui)
    {
        _iconImage->SetSprite(ui->Sprites().Find(config->Icon));
    }
}

void CWeaponPartListCard::Repaint(ServerData::EWeaponId weaponId, int tier)
{
    // Hidden before the weapon is looked up, so the marker is cleared even when the player does
    // not own the weapon; the pips then stay as they were.
    SetVisibleMarker(false);
    auto weapon = _user->Weapons().GetWeapon(weaponId, tier);
    if (!weapon)
    {
        return;
    }
    _tier = weapon->Tier();
    // The pip count comes from the content tier, which the new game plus provider derives from the
    // weapon's own tier.
    const int contentTier = _newGamePlus->GetContentTier(_tier);
    _maxLevel = _weaponsConfig->Tiers().GetWeaponPartsConfig(contentTier).GetCountUpgradesByType(_type);
    // Stays 0 when the weapon does not list the part. Levels start at 1, so a part at level 4
    // shows 3 bought pips.
    int progress = 0;
    for (const auto& part : weapon->Parts())
    {
        if (part.Type == _type)
        {
            progress = part.Level - 1;
            break;
        }
    }
    _progressViewer->Repaint(progress, _maxLevel);
}

int CWeaponPartListCard::Level() const
{
    // The number of bought upgrades, one less than the part's level on the weapon.
    return _progressViewer->CurrentProgress();
}

int CWeaponPartListCard::ViewIndex() const
{
    // The inactive template is the container's first child, so the card at sibling index 1 is view
    // index 0.
    return static_cast<int>(Object().SiblingIndex()) - 1;
}

float CWeaponPartListCard::Width() const
{
    return _rectTransform->Rect().Width();
}

void CWeaponPartListCard::Select()
{
    _glowImage->SetAlpha(1.0f);
}

void CWeaponPartListCard::Unselect()
{
    _glowImage->SetAlpha(0.0f);
}

bool CWeaponPartListCard::IsSelected() const
{
    // The glow's alpha is the only record of the selection; Select and Unselect set it to 1 or 0,
    // and the middle tells them apart.
    return _glowImage->Alpha() > 0.5f;
}

void CWeaponPartListCard::SetVisibleMarker(bool visible)
{
    _marker->Object().SetActive(visible);
}

void CWeaponPartListCard::Upgrade()
{
    // Moves the pips on by one from the viewer's own count, without reading the weapon again.
    _progressViewer->ShowNextUpgradePoint();
    // The running flash is ended before the next begins, so its restore does not bring the
    // background back in the middle of the new flash.
    _flash.Cancel();
    _flash = FlashBackground();
    _flash.OwnedBy(*this);
}

CTask<> CWeaponPartListCard::FlashBackground()
{
    // A card taken down mid-flash has no background left to restore.
    CScopeGuard restore(
        [this]
        {
            if (IsAlive())
            {
                _backgroundImage->SetAlpha(1.0f);
            }
        });
    // Hidden only after the guard exists, so the background returns both when the delay ends and
    // when the flash is cancelled.
    _backgroundImage->SetAlpha(0.0f);
    co_await Delay(UpgradeFlashSeconds);
}

void CWeaponPartListCard::OnRequirementsChanged(const CGotoWeaponUpgradesDataChangedSignal& signal)
{
    // Find gives null for a part the mission does not ask for, and the card then stops pulsing.
    if (const int* required = signal.Data.Find(_type))
    {
        _progressViewer->StartFadeAnimation(*required);
    }
    else
    {
        _progressViewer->StopFadeAnimation();
    }
}

void CWeaponPartListCard::OnBackFromParts(const CArmoryBackWeaponsPartSignal&)
{
    // Leaving the parts ends the pulse whatever the requirements are.
    _progressViewer->StopFadeAnimation();
}

} // namespace Morvik
