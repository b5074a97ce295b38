/*
 * Turns a weapon offer into a filled try-gun menu. Setup first resets everything an earlier offer
 * left behind, then finds the weapon through TrySetTargetWeapon and its entry among the authored
 * visuals, and only then dresses the menu and marks it filled. That mark and the background-click
 * setting change together, and they decide whether the player may leave without choosing.
 * OnMenuCloseEnd drops the particles and the mark, while the target weapon and mission data stay
 * until the next Setup.
 */
#include "game/ui/popups/TryOfferGunMenu.h"

#include "platform/content/Template.h"
#include "platform/core/Log.h"
#include "platform/core/text/EnumNames.h"
#include "platform/core/text/Format.h"
#include "platform/scene/Object.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/graphics/SpriteAtlas.h"
#include "engine/translation/ITranslation.h"
#include "engine/uiwrappers/UiComponentImage.h"
#include "engine/uiwrappers/UiComponentText.h"
#include "engine/widgets/Tweener.h"
#include "engine/widgets/UiButton.h"
#include "engine/widgets/UiColorSwapper.h"
#include "engine/widgets/UiSpriteSwapper.h"
#include "engine/widgets/UiTextBgResizer.h"
#include "data/values/TagValueEntity.h"
#include "data/weapons/WeaponsConfig.h"
#include "game/config/ResourceConfigs.h"
#include "game/config/WeaponResourceConfig.h"
#include "game/config/remote/RemoteConfig.h"
#include "game/player/IOffer.h"
#include "game/player/User.h"
#include "game/player/campaign/Campaign.h"
#include "game/player/campaign/CampaignChapter.h"
#include "game/player/campaign/NewGamePlusProvider.h"
#include "game/player/campaign/UserPlayModes.h"
#include "game/player/weapons/UserWeapons.h"
#include "game/ui/buttons/UiBuyButton.h"
#include "game/ui/luckywheel/LuckyWheelMenuTrigger.h"

#include <algorithm>

namespace Morvik
{

REGISTER_COMPONENT(CTryOfferGunMenu);

void CTryOfferGunMenu::Inject(OrvaneEngine::CEventSystem& eventSystem, OrvaneEngine::IMenuManager& menuManager,
                              OrvaneEngine::IEventBus& eventBus, OrvaneEngine::IAudioManager& audioManager,
                              OrvaneEngine::ICtsProvider& ctsProvider, IMarkersManager* markersManager, CPlayerTopBar* playerTopBar,
                              CLuckyWheelMenuTrigger& luckyWheelMenuTrigger, CNewGamePlusProvider& newGamePlus, CUser& user,
                              const CResourceConfigs& resourceConfigs, const ServerData::CWeaponsConfig& weaponsConfig,
                              IRemoteConfig& remoteConfig, OrvaneEngine::ITranslation& translation)
{
    // The base takes the weapons config, remote config and user in a different order from this
    // method's own parameters.
    CTryGunMenuCore::Inject(eventSystem, menuManager, eventBus, audioManager, ctsProvider, markersManager, playerTopBar,
                            luckyWheelMenuTrigger, newGamePlus, translation, weaponsConfig, remoteConfig, user);
    _resourceConfigs = &resourceConfigs;
}

void CTryOfferGunMenu::Initialize()
{
    CTryGunMenuCore::Initialize();
    // All particle objects start switched off, so that ShowWeapon has to turn on just the one it
    // needs.
    for (const auto& visual : _weaponVisualsMap)
    {
        visual.ParticleSource->SetActive(false);
    }
}

void CTryOfferGunMenu::Setup(std::shared_ptr<IOffer> offer, SMissionPlayData missionData)
{
    // The reset runs before the offer is looked at, so each early return below leaves a plain
    // unfilled menu instead of a mix of two offers.
    _missionData = missionData;
    _isFilled = false;
    _targetWeaponConfig = nullptr;
    DeactivateParticle();
    // Left unfilled, the menu offers nothing to try and may be left like any other.
    HideTryButtons();
    SetCloseMenuOnBackgroundClick(true);
    if (!offer || !TrySetTargetWeapon(*offer))
    {
        return;
    }
    // A weapon can be valid in the weapons config and still have no entry here, so this check is
    // separate from the one in TrySetTargetWeapon.
    const auto found = std::ranges::find(_weaponVisualsMap, _targetWeaponConfig->Id(), &STryOfferGunWeaponVisual::WeaponId);
    if (found == _weaponVisualsMap.end())
    {
        Platform::LogError("The try-offer-gun menu has no visual for weapon {0} of offer {1}.",
                           Platform::EnumName(_targetWeaponConfig->Id()), offer->AnalyticsId());
        // The target was already set by TrySetTargetWeapon. It is taken back so that
        // TargetWeapon() reports none and TryGunAction has nothing to lend.
        _targetWeaponConfig = nullptr;
        return;
    }
    // The position in the list is the colour and sprite index: the third entry gives index 2.
    // Reordering the visuals therefore means reordering the swappers' colours and sprites as well.
    const int index = static_cast<int>(found - _weaponVisualsMap.begin());
    for (const auto& swapper : _colorSwappers)
    {
        swapper->SetColor(index);
    }
    for (const auto& swapper : _spriteSwappers)
    {
        swapper->SetSprite(index);
    }
    // Recorded once both lookups have succeeded, so an offer the menu could not show does not
    // count as shown.
    _user->Weapons().AddShownTryGunId(_targetWeaponConfig->Id());
    ShowWeapon(*found);
    ShowTierRange();
    ShowTitle(*found);
    ShowTryButtons(true);
    // From here on leaving always starts the mission, whose energy is spent.
    _isFilled = true;
    SetCloseMenuOnBackgroundClick(false);
}

// Takes the weapon from the first reward that is a tag value entity, and ignores any others. On
// the first two failures the target keeps the null that Setup gave it; on the third, the failed
// lookup itself stores null.
bool CTryOfferGunMenu::TrySetTargetWeapon(const IOffer& offer)
{
    if (!offer.HasTag(ServerData::EOfferTag::WeaponOffer))
    {
        Platform::LogError("Offer {0} has not a weapon offer.", offer.AnalyticsId());
        return false;
    }
    const auto rewards = offer.Rewards();
    // The search goes by the reward's runtime type, so a reward of another kind listed ahead of
    // the weapon is passed over.
    const auto reward = std::ranges::find_if(rewards, [](const auto& entity)
                                             { return dynamic_cast<const ServerData::CTagValueEntity*>(entity.get()) != nullptr; });
    if (reward == rewards.end())
    {
        Platform::LogError("Weapon offer {0} has not a tag value entity as a reward.", offer.AnalyticsId());
        return false;
    }
    _targetWeaponConfig = _weaponsConfig->TryGetWeaponConfig((*reward)->Id());
    if (!_targetWeaponConfig)
    {
        Platform::LogError("Weapon offer {0} has invalid weapon id {1}.", offer.AnalyticsId(), Platform::EnumName((*reward)->Id()));
        return false;
    }
    return true;
}

void CTryOfferGunMenu::ShowWeapon(const STryOfferGunWeaponVisual& visual)
{
    auto& sprites = Platform::CUiSystem::Current().Sprites();
    _specialBgImage->SetSprite(sprites.Find(visual.SpecialBackground));
    // Remembered so that DeactivateParticle can switch off this same object later without
    // searching the visuals again.
    _currentParticle = visual.ParticleSource;
    _currentParticle->SetActive(true);
    const auto* resource = _resourceConfigs->GetWeaponConfig(_targetWeaponConfig->Id());
    // A missing resource config and a missing sprite are handled alike. Neither stops the menu
    // from being filled: it logs a warning and goes on without the preview picture.
    auto preview = resource ? sprites.Find(resource->PopUpPreviewIcon) : nullptr;
    if (!preview)
    {
        Platform::LogWarning("Weapon {0} has no pop-up preview picture.", Platform::EnumName(_targetWeaponConfig->Id()));
        _weaponImage->ResetSprite();
        return;
    }
    _weaponImage->SetSprite(preview);
}

void CTryOfferGunMenu::ShowTierRange()
{
    const int first = _newGamePlus->GetDisplayTier(_user->PlayModes().GetCampaign().GetLastUnlockedChapterTier());
    // Both ends of the range are shown, hence the minus one: a first tier of 3 with 4 next tiers
    // gives "3-6".
    const int last = first + _weaponsConfig->GetNextTiers(_targetWeaponConfig->Id()) - 1;
    _tierText->SetValue(Platform::Format("{0} {1}-{2}", _translation->GetText("General.Tier").value_or(""), first, last));
    // Resized after the text is set, because the background has to fit the new text; ShowTitle
    // keeps the same order.
    _tierTextBgResizer->Resize();
}

void CTryOfferGunMenu::ShowTitle(const STryOfferGunWeaponVisual& visual)
{
    // Without a translation the key itself is shown, which makes the missing text easy to spot.
    _titleText->SetValue(_translation->GetText(visual.LocalizationTitleKey).value_or(visual.LocalizationTitleKey));
    _titleBgResizer->Resize();
}

void CTryOfferGunMenu::OnMenuCloseEnd()
{
    DeactivateParticle();
    // With the mark cleared, CanBeClosedByEscape allows the back key again until another Setup
    // fills the menu.
    _isFilled = false;
    CTryGunMenuCore::OnMenuCloseEnd();
}

void CTryOfferGunMenu::DeactivateParticle()
{
    // There may be no current particle, as on the first Setup or when closing an unfilled menu.
    // Forgetting the object afterwards makes a repeated call do nothing.
    if (_currentParticle)
    {
        _currentParticle->SetActive(false);
    }
    _currentParticle = {};
}

OrvaneEngine::CTweener& CTryOfferGunMenu::TryGunTweener() const
{
    return *_tryGunTweener;
}

OrvaneEngine::CTweener& CTryOfferGunMenu::TryGunForAdTweener() const
{
    return *_tryGunForAdTweener;
}

int CTryOfferGunMenu::TryGunTier() const
{
    // This is the current chapter's own tier, whereas ShowTierRange starts from the display tier
    // of the last unlocked chapter, so the two numbers need not agree.
    return _user->PlayModes().GetCampaign().GetCurrentChapter()->Tier();
}

} // namespace Morvik
