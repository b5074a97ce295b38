/*
 * Fills the weapon panel's name, stat cards and level from armory signals. The info panel
 * remembers the selected weapon and repaints its cards for the whole weapon or for one part, as
 * the latest signal asks. The level panel works on its own from the same selection signal: it
 * slides and fades the old level out, swaps the text while hidden, and brings it back. A newer
 * selection cancels a switch still in progress.
 */
#include "game/ui/armory/weapons/WeaponInfoPanel.h"

#include "platform/content/Template.h"
#include "platform/core/text/Format.h"
#include "platform/di/Container.h"
#include "platform/scene/Object.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "engine/cancellation/CtsProvider.h"
#include "engine/events/EventBus.h"
#include "engine/translation/ITranslation.h"
#include "engine/widgets/TextWaveAnim.h"
#include "data/weapons/WeaponConfig.h"
#include "data/weapons/WeaponPartsConfig.h"
#include "data/weapons/WeaponTierConfig.h"
#include "data/weapons/WeaponsConfigBase.h"
#include "game/config/ResourceConfigs.h"
#include "game/config/WeaponResourceConfig.h"
#include "game/messages/economy/ArmorySignals.h"
#include "game/player/User.h"
#include "game/player/campaign/NewGamePlusProvider.h"
#include "game/player/weapons/UserWeapons.h"
#include "game/ui/armory/weapons/WeaponStatCard.h"
#include "game/ui/menus/animation/JumpRectComponent.h"

namespace Morvik
{

using namespace Platform;
using ServerData::EWeaponPartType;
using ServerData::EWeaponStatId;

REGISTER_COMPONENT(CWeaponInfoPanel);
REGISTER_COMPONENT(CWeaponInfoLevelPanel);

// The info panel

CWeaponInfoPanel::CWeaponInfoPanel()
{
    // One provider per stat is made here, but they get their services only in Initialize, when the
    // container is at hand.
    for (const auto stat : {EWeaponStatId::Damage, EWeaponStatId::Magazine, EWeaponStatId::Range, EWeaponStatId::Reload,
                            EWeaponStatId::Stability, EWeaponStatId::Velocity})
    {
        _statProgressProvidersMap.Insert(stat, MakeWeaponStatProgressProvider(stat));
    }
}

void CWeaponInfoPanel::Inject(const ServerData::CWeaponsConfigBase& weaponsConfig, CUser& user, OrvaneEngine::ICtsProvider& ctsProvider,
                              OrvaneEngine::ITranslation& translation, CContainer& container, OrvaneEngine::IEventBus& eventBus)
{
    _translation = &translation;
    _weaponsConfig = &weaponsConfig;
    _weapons = &user.Weapons();
    _ctsProvider = &ctsProvider;
    _container = &container;
    _eventBus = &eventBus;
}

void CWeaponInfoPanel::Construct()
{
    _eventBus->Subscribe(this, &CWeaponInfoPanel::OnPartSelected);
    _eventBus->Subscribe(this, &CWeaponInfoPanel::WeaponSelected);
    _eventBus->Subscribe(this, &CWeaponInfoPanel::OnBackToWeapons);
}

void CWeaponInfoPanel::Initialize()
{
    // The providers must be ready before the cards, as each card is handed the provider for its
    // own stat. A card's id therefore has to be one of the six stats listed in the constructor.
    for (auto& [stat, provider] : _statProgressProvidersMap)
    {
        _container->Inject(*provider);
        provider->Initialize();
    }
    for (auto& card : _statCards)
    {
        card->Initialize(**_statProgressProvidersMap.Find(card->Id()));
    }
}

void CWeaponInfoPanel::WeaponSelected(const CArmoryWeaponSelectedSignal& signal)
{
    // Stored first, because both repaints read the selection from this field.
    _selectedWeapon = {signal.WeaponId, signal.WeaponTier};
    RepaintName();
    RepaintStats(EWeaponPartType::None);
}

void CWeaponInfoPanel::OnPartSelected(const CArmoryWeaponPartSelectedSignal& signal)
{
    // The selected weapon stays as it was; only the part passed to the cards changes.
    RepaintStats(signal.Type);
}

void CWeaponInfoPanel::OnBackToWeapons(const CArmoryBackWeaponsPartSignal&)
{
    RepaintStats(EWeaponPartType::None);
}

void CWeaponInfoPanel::RepaintStats(EWeaponPartType partType)
{
    // A part or back signal can arrive before any weapon is selected, and there is nothing to show
    // then.
    if (_selectedWeapon.first == EWeaponId::None)
    {
        return;
    }
    for (auto& card : _statCards)
    {
        card->Repaint(_selectedWeapon.first, _selectedWeapon.second, partType);
    }
}

void CWeaponInfoPanel::RepaintName()
{
    const auto [weaponId, tier] = _selectedWeapon;
    const auto* look = _weapons->GetWeaponConfigModel(weaponId);
    const std::string name = WeaponDisplayName(*_translation, look);
    // A tier set in the weapon's config means the rifle exists at that tier alone, so the name is
    // enough.
    const bool fixedTier = _weaponsConfig->GetWeaponConfig(weaponId).Tier().has_value();
    // A rifle that follows the campaign is owned at several tiers: its tier tells them apart.
    const std::string tierWord = _translation->GetText("General.Tier").value_or("General.Tier");
    _weaponNameText->SetValue(fixedTier ? ToUpper(name) : ToUpper(Format("{0} {1} {2}", name, tierWord, tier)));
    // Stops the wave of the previous name before a new one may start. With the animator absent or
    // inactive, the name simply appears.
    _nameAnimation.Cancel();
    if (_weaponNameWaveAnimator && _weaponNameWaveAnimator->Object().ActiveInHierarchy())
    {
        _nameAnimation = PlayNameWave();
    }
}

CTask<> CWeaponInfoPanel::PlayNameWave()
{
    // Held in a local so that the source lasts as long as the animation awaiting its token.
    auto source = _ctsProvider->GetNewLinkedCts();
    co_await _weaponNameWaveAnimator->PlayAnim(source->Token());
}

// The level

void CWeaponInfoLevelPanel::Inject(CNewGamePlusProvider& newGamePlus, const ServerData::CWeaponsConfigBase& weaponsConfig,
                                   OrvaneEngine::ICtsProvider& ctsProvider, OrvaneEngine::IEventBus& eventBus, CUser& user)
{
    _newGamePlus = &newGamePlus;
    _weaponsConfig = &weaponsConfig;
    _ctsProvider = &ctsProvider;
    _eventBus = &eventBus;
    _user = &user;
}

void CWeaponInfoLevelPanel::Initialize()
{
    // The authored resting height has to be read before any switch moves the content, since each
    // switch ends by returning to it.
    _startContentPosY = _viewContent->AnchoredPosition().y;
    _eventBus->Subscribe(this, &CWeaponInfoLevelPanel::OnWeaponSelected);
    _eventBus->Subscribe(this, &CWeaponInfoLevelPanel::OnWeaponUpgraded);
}

std::string CWeaponInfoLevelPanel::LevelText(EWeaponId weaponId, int tier) const
{
    // A weapon the user doesn't own counts as having no upgrades, so it shows the first level.
    const auto weapon = _user->Weapons().GetWeapon(weaponId, tier);
    const int taken = weapon ? weapon->GetUpgradeCount() : 0;
    // The maximum comes from the parts of the content tier that the campaign provider maps this
    // tier to, while the upgrades taken are looked up under the tier itself.
    const auto& parts = _weaponsConfig->Tiers().GetWeaponPartsConfig(_newGamePlus->GetContentTier(tier));
    // Levels count from 1 on both sides: 3 upgrades taken out of 10 read "4/11", and none taken
    // read "1/11".
    return Format("{0}/{1}", taken + 1, parts.GetCountUpgrades() + 1);
}

void CWeaponInfoLevelPanel::RepaintWeaponLevel(EWeaponId weaponId, int tier)
{
    _levelText->SetValue(LevelText(weaponId, tier));
}

void CWeaponInfoLevelPanel::OnWeaponSelected(const CArmoryWeaponSelectedSignal& signal)
{
    // The old switch must end before the new one starts, because both animate the same content and
    // share one tween list.
    _switchTask.Cancel();
    _switchTask = SwitchAsync(signal.WeaponId, signal.WeaponTier);
    _switchTask.CancelledBy(_ctsProvider->Token());
}

void CWeaponInfoLevelPanel::OnWeaponUpgraded(const CArmoryWeaponUpgradedSignal& signal)
{
    // An upgrade changes the number in place, without the slide and fade; the optional jump draws
    // the eye to it.
    RepaintWeaponLevel(signal.WeaponId, signal.Tier);
    if (_jumper)
    {
        _jumper->Jump();
    }
}

void CWeaponInfoLevelPanel::SetContentY(float y) const
{
    _viewContent->SetAnchoredPosition({_viewContent->AnchoredPosition().x, y});
}

void CWeaponInfoLevelPanel::KillTweens()
{
    for (auto& tween : _tweens)
    {
        tween.Kill();
    }
    // Emptied as well as stopped, so that the list's last entry belongs to the phase now being
    // started.
    _tweens.clear();
}

// Runs in two phases, hide and show, with the text swapped between them. Cancellation arrives as
// an exception at either await.
CTask<> CWeaponInfoLevelPanel::SwitchAsync(EWeaponId weaponId, int tier)
{
    auto* group = &*_viewGroup;
    try
    {
        KillTweens();
        // Hiding starts from the current alpha and height rather than from fixed values, so there
        // is no jump if the content is not at rest.
        _tweens.push_back(
            TweenFloat(*this, group->Alpha(), 0, 0.12f, [group](float a) { group->SetAlpha(a); }).SetEase(EEase::InSine).SetUnscaled());
        _tweens.push_back(
            TweenFloat(*this, _viewContent->AnchoredPosition().y, _hideAnimationPosY, 0.16f, [this](float y) { SetContentY(y); })
                .SetEase(EEase::InCubic)
                .SetUnscaled());
        // The slide is pushed last and lasts 0.16 seconds against 0.12 for the fade, so waiting
        // for it covers both.
        co_await _tweens.back();
        // The content is fully transparent here, so the change of number isn't seen.
        RepaintWeaponLevel(weaponId, tier);
        KillTweens();
        _tweens.push_back(TweenFloat(*this, 0, 1, 0.12f, [group](float a) { group->SetAlpha(a); }).SetEase(EEase::OutSine).SetUnscaled());
        _tweens.push_back(TweenFloat(*this, _hideAnimationPosY, _startContentPosY, 0.16f, [this](float y) { SetContentY(y); })
                              .SetEase(EEase::OutCubic)
                              .SetUnscaled());
        co_await _tweens.back();
        KillTweens();
    }
    catch (const CTaskCancelled&)
    {
        // Ended with the panel, whose parts may be gone already: nothing is left to put at rest.
        if (!IsAlive())
        {
            throw;
        }
        // A newer rifle or a reset took over: this one's level stands at rest until the next switch moves it.
        KillTweens();
        // Cancellation can strike at any point of the slide or fade, so height, alpha and text are
        // all set outright. The text matters when the switch was cut off before its swap.
        SetContentY(_startContentPosY);
        group->SetAlpha(1);
        RepaintWeaponLevel(weaponId, tier);
        // Passed on so that the task still ends as cancelled.
        throw;
    }
}

} // namespace Morvik
