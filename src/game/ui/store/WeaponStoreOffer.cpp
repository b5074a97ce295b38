/*
 * Fills a store card from an offer that holds a weapon and consumables, and keeps it in step with
 * the store tab, the language and the purchase. SetOffer is the main path: the weapon reward picks
 * an authored visual, the consumables become currency rows, and the rows' visual sources go to the
 * buy button. Opening the store tab repaints tiers and rewards and binds the button again, while
 * closing it stops the glow and the countdown. The weapon id set while painting the weapon gates
 * both the tier text and the card's visibility, so the weapon has to be painted first.
 */
#include "game/ui/store/WeaponStoreOffer.h"

#include "platform/content/Template.h"
#include "platform/core/Log.h"
#include "platform/core/text/Format.h"
#include "platform/scene/Object.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/graphics/SpriteAtlas.h"
#include "platform/ui/layout/LayoutGroup.h"
#include "engine/events/EventBus.h"
#include "engine/translation/ITranslation.h"
#include "engine/uiwrappers/UiComponentImage.h"
#include "engine/uiwrappers/UiComponentText.h"
#include "engine/widgets/UiTextBgResizer.h"
#include "data/values/ConsumableValueEntity.h"
#include "data/values/EEntityModificationSource.h"
#include "data/values/TagValueEntity.h"
#include "data/weapons/WeaponConfig.h"
#include "data/weapons/WeaponsConfigBase.h"
#include "services/purchasing/Purchasing.h"
#include "game/messages/economy/EconomySignals.h"
#include "game/messages/ui/UiSignals.h"
#include "game/player/IOffer.h"
#include "game/player/User.h"
#include "game/player/campaign/Campaign.h"
#include "game/player/campaign/NewGamePlusProvider.h"
#include "game/player/campaign/UserPlayModes.h"
#include "game/player/offers/DynamicOffer.h"
#include "game/player/weapons/UserWeapons.h"
#include "game/ui/buttons/UiBuyButton.h"
#include "game/ui/goto/GoToData.h"
#include "game/ui/mainmenu/MainMenuHudTabId.h"
#include "game/ui/particles/UiParticlesManager.h"
#include "game/ui/particles/WeaponParticleElement.h"
#include "game/ui/store/OfferRemainingTimer.h"
#include "game/ui/store/StoreContent.h"
#include "game/ui/widgets/animators/RectTransformRotator.h"
#include "game/ui/widgets/rewards/EntityCurrencyReward.h"

namespace Morvik
{

using namespace Platform;

REGISTER_COMPONENT(CWeaponStoreOffer);

void CWeaponStoreOffer::Inject(CUser& user, CSoftCurrencyInflationHandler& inflationHandler, Tessaro::IPurchasing& purchasing,
                               CUiParticlesManager* particlesManager, CNewGamePlusProvider& newGamePlus,
                               const ServerData::CWeaponsConfigBase& weaponsConfig, OrvaneEngine::ITranslation& translation,
                               OrvaneEngine::IEventBus& eventBus)
{
    CStoreDynamicOffer::Inject(user, inflationHandler, purchasing);
    // The particles' layer may be absent, so it is kept as a reference that can be empty and is
    // tested before use.
    _particlesManager = particlesManager ? CRef<CUiParticlesManager>(*particlesManager) : CRef<CUiParticlesManager>();
    _newGamePlus = &newGamePlus;
    _weaponsConfig = &weaponsConfig;
    _translation = &translation;
    _eventBus = &eventBus;
}

void CWeaponStoreOffer::Initialize()
{
    _rewardWithVisualSources.clear();
    // Both texts hold translated words: the title comes from its key and the tier line from the
    // word before its numbers, so a language change redraws the two.
    _translation->OnLanguageChanged().Subscribe(*this,
                                                [this](const OrvaneEngine::ITranslation&)
                                                {
                                                    RepaintTitle();
                                                    RepaintTiers();
                                                });
    _eventBus->Subscribe(this, &CWeaponStoreOffer::OnTabSwitched);
}

COfferRemainingTimer* CWeaponStoreOffer::RemainingTimer() const
{
    return _remainingTimer.Get();
}

// The id stays None until RepaintWeapon has found a config, so a card with no known weapon stays
// hidden. After that the player must still be eligible for the weapon and the purchasing service
// must be ready.
bool CWeaponStoreOffer::ShouldBeVisible() const
{
    if (_weaponId == ServerData::EWeaponId::None)
    {
        return false;
    }
    return User().Weapons().CanOfferWeapon(_weaponId) && Purchasing().IsInitialized();
}

void CWeaponStoreOffer::SetOffer(std::shared_ptr<IOffer> offer)
{
    // The base takes the offer even when it is null; the early return below then leaves this
    // card's own widgets as they were.
    CStoreDynamicOffer::SetOffer(offer);
    if (!offer)
    {
        return;
    }
    if (auto* sender = _analyticsSender.Get())
    {
        sender->Setup(offer);
    }
    if (auto* timer = _remainingTimer.Get())
    {
        // The cast gives null for an offer that is not a CDynamicOffer, and the timer is handed
        // that null.
        timer->SetOffer(std::dynamic_pointer_cast<CDynamicOffer>(offer));
    }
    // All holders go dark before the rewards are read, because RepaintWeapon lights the one that
    // belongs to the new weapon. In the other order this loop would put it out again.
    for (auto& visual : _visuals)
    {
        if (auto* holder = visual.ParticleHolder.Get())
        {
            holder->SetActive(false);
        }
    }
    if (auto* ribbon = _extraRibbon.Get())
    {
        ribbon->Refresh(offer);
    }
    if (auto* fake = _fakePrice.Get())
    {
        fake->Setup(offer->Price(), offer->FakePrice());
    }
    for (const auto& reward : offer->Rewards())
    {
        if (const auto* weapon = dynamic_cast<const ServerData::CTagValueEntity*>(reward.get()))
        {
            RepaintWeapon(*weapon);
        }
    }
    // Needs the weapon id that the loop above has just set; with None it returns without writing.
    RepaintTiers();
    // Drawn above the whole store, so that the flight crosses the tab bar.
    if (_particlesManager)
    {
        _weaponParticle->Object().SetParent(&_particlesManager->Object(), true);
    }
    // Must come before BindBuyButton, which hands the button the visual sources this call
    // produces.
    RepaintRewards(ConsumableRewards());
    BindBuyButton();
    // A card made while the store is on show (the player's offers came in while it was open) has missed the tab's
    // opening, and its countdown would stand empty until the next visit.
    if (IsStoreOnShow())
    {
        OnStoreOpened();
    }
}

bool CWeaponStoreOffer::IsStoreOnShow() const
{
    const auto* store = Object().GetComponentInParent<CStoreContent>();
    return store && store->IsActive();
}

// Picks the consumables out of the offer's rewards in their order, leaving out the weapon and
// other kinds. Without an offer the list is empty.
std::vector<std::shared_ptr<ServerData::IValueEntity>> CWeaponStoreOffer::ConsumableRewards() const
{
    std::vector<std::shared_ptr<ServerData::IValueEntity>> consumables;
    if (const auto& offer = Offer())
    {
        for (auto& reward : offer->Rewards())
        {
            if (std::dynamic_pointer_cast<const ServerData::CConsumableValueEntity>(reward))
            {
                consumables.push_back(reward);
            }
        }
    }
    return consumables;
}

void CWeaponStoreOffer::BindBuyButton()
{
    _buyButton->SetOffer(Offer(), _rewardWithVisualSources, ServerData::EEntityModificationSource::Shop, EGotoDataSource::Shop);
    _buyButton->SetSuccessAction([this] { OnPurchased(); });
}

// Turns the weapon reward into the card's look through two lookups, by config and then by authored
// visual. With no config the card is left untouched. With no visual the weapon id has already been
// taken, so the tier text follows the new weapon while picture, colours and title stay as they
// were.
void CWeaponStoreOffer::RepaintWeapon(const ServerData::CTagValueEntity& weapon)
{
    const auto* config = _weaponsConfig->TryGetWeaponConfig(weapon.Id());
    if (!config)
    {
        LogError("Cannot find weapon config for id: {}", static_cast<int>(weapon.Id()));
        return;
    }
    _weaponId = config->Id();
    const auto visual = std::ranges::find(_visuals, _weaponId, &SWeaponStoreVisual::WeaponId);
    if (visual == _visuals.end())
    {
        LogError("Not found visual data for weapon id: {}", static_cast<int>(_weaponId));
        return;
    }
    _entityId = weapon.Id();
    _titleLocalizationKey = visual->TitleLocalizationKey;
    auto& sprites = CUiSystem::Current().Sprites();
    auto picture = sprites.Find(visual->OfferWeaponSprite);
    // A rifle whose picture is not drawn yet shows no blank plate where it would stand.
    _weaponImage->SetAlpha(picture ? 1.0f : 0.0f);
    _weaponImage->SetSprite(std::move(picture));
    RepaintTitle();
    // The glow is made visible for every weapon with a visual; UseStarGlow decides only whether it
    // rotates.
    if (auto* glow = _glowRotator.Get())
    {
        glow->Object().SetActive(true);
    }
    _useStarGlow = visual->UseStarGlow;
    if (auto* tier = _tierBackground.Get())
    {
        tier->Component().SetColor(visual->TierBgTextColor);
    }
    if (auto* solid = _solidBackground.Get())
    {
        solid->Component().SetColor(visual->OfferColor);
    }
    // An empty sprite name keeps the background already on the card, and the header image below
    // follows the same rule.
    if (auto* special = _specialBackground.Get(); special && !visual->SpecialBackgroundSprite.empty())
    {
        special->SetSprite(sprites.Find(visual->SpecialBackgroundSprite));
    }
    if (auto* title = _titleImage.Get(); title && !visual->HeaderTitleSprite.empty())
    {
        title->SetSprite(sprites.Find(visual->HeaderTitleSprite));
    }
    // A weapon without particles clears the reference, so that later tab switches do not light the
    // holder of the weapon shown before.
    _currentParticleHolder = visual->ParticleHolder.Get() ? CRef<CObject>(*visual->ParticleHolder) : CRef<CObject>();
    if (_currentParticleHolder)
    {
        _currentParticleHolder->SetActive(true);
    }
}

void CWeaponStoreOffer::RepaintTitle()
{
    if (_titleLocalizationKey.empty())
    {
        return;
    }
    // Falls back to the key itself when the translation has no entry, then fits the background to
    // the new words.
    _titleText->SetValue(_translation->GetText(_titleLocalizationKey).value_or(_titleLocalizationKey));
    if (auto* resizer = _titleTextBgResizer.Get())
    {
        resizer->Resize();
    }
}

void CWeaponStoreOffer::RepaintTiers()
{
    if (_weaponId == ServerData::EWeaponId::None)
    {
        return;
    }
    const int tier = _newGamePlus->GetDisplayTier(User().PlayModes().GetCampaign().GetLastUnlockedChapterTier());
    const int next = _weaponsConfig->GetNextTiers(_weaponId);
    const std::string word = _translation->GetText("General.Tier").value_or("Tier");
    // The range includes both ends, hence the minus one: display tier 3 with 2 next tiers reads
    // "Tier 3-4", and with 1 it reads "Tier 3-3".
    _tierText->SetValue(Format("{0} {1}-{2}", word, tier, tier + next - 1));
    if (auto* resizer = _tierTextBgResizer.Get())
    {
        resizer->Resize();
    }
}

// Draws the rows and replaces the list of visual sources with the ones just drawn. An offer tagged
// StaticOffer asks for its amounts to be shown without scaling.
void CWeaponStoreOffer::RepaintRewards(const std::vector<std::shared_ptr<ServerData::IValueEntity>>& rewards)
{
    const bool ignoreScaling = Offer() && Offer()->HasTag(ServerData::EOfferTag::StaticOffer);
    _rewardWithVisualSources = ShowConsumableRewards(_currencies, rewards, false, ignoreScaling);
}

// Starts the flight from the card's weapon picture and gives the flying icon the same sprite, then
// runs the outside action if one was set.
void CWeaponStoreOffer::OnPurchased()
{
    _weaponParticle->Run(_weaponImage->RectTransform(), _weaponId);
    _weaponParticle->OverrideWeaponIcon(_weaponImage->Sprite());
    if (_onPurchasedAction)
    {
        _onPurchasedAction();
    }
}

void CWeaponStoreOffer::PulseOfferReward()
{
    CTransform& transform = _weaponImage->Object().Transform();
    const vec3 rest = transform.LocalScale();
    // Yoyo loops alternate between growing and shrinking, so an even count ends back at the rest
    // scale: from 1.0 the picture goes to 1.2, back, to 1.2 and back. Unscaled time keeps the
    // pulse running while game time is slowed or paused.
    TweenScale(transform, rest * PulseScale, PulseDuration).SetEase(EEase::InOutSine).SetLoops(4, ELoopType::Yoyo).SetUnscaled();
}

// Touches only the glow and the current weapon's particles; the countdown and the currency layout
// are left to SetStoreShown.
void CWeaponStoreOffer::TryActiveParticles(bool active)
{
    if (auto* glow = _glowRotator.Get())
    {
        if (active && _useStarGlow)
        {
            glow->StartRotate(0);
        }
        else
        {
            glow->StopRotate();
        }
    }
    if (_currentParticleHolder)
    {
        _currentParticleHolder->SetActive(active);
    }
}

void CWeaponStoreOffer::SetStoreShown(bool shown)
{
    if (auto* glow = _glowRotator.Get())
    {
        if (shown && _useStarGlow)
        {
            glow->StartRotate(0);
        }
        else
        {
            glow->StopRotate();
        }
    }
    if (auto* layout = _currenciesLayoutGroup.Get())
    {
        layout->SetEnabled(shown);
    }
    if (auto* timer = _remainingTimer.Get())
    {
        if (shown)
        {
            timer->StartCountdown();
        }
        else
        {
            timer->StopCountdown();
        }
    }
}

void CWeaponStoreOffer::OnTabSwitched(const CMainMenuHudTabSwitchedSignal& signal)
{
    // The template the section copies cards from has no offer and nothing to show.
    if (!Offer())
    {
        return;
    }
    // Closing and opening are tested separately, since one signal carries both tabs: moving from
    // the store to another tab meets the first test, and coming back meets the second.
    if (signal.ClosedTab == EMainMenuHudTabId::Store)
    {
        SetStoreShown(false);
        if (auto* holder = _particleHolder.Get())
        {
            holder->SetActive(false);
        }
    }
    if (signal.OpenedTab == EMainMenuHudTabId::Store)
    {
        OnStoreOpened();
    }
}

// Brings the card up to date for a visit, as the campaign tier and the reward amounts may have
// changed since it was last drawn. The button is bound last because RepaintRewards has just
// replaced the visual sources it is given.
void CWeaponStoreOffer::OnStoreOpened()
{
    SetStoreShown(true);
    if (_currentParticleHolder)
    {
        _currentParticleHolder->SetActive(true);
    }
    if (auto* resizer = _titleTextBgResizer.Get())
    {
        resizer->Resize();
    }
    RepaintTiers();
    RepaintRewards(ConsumableRewards());
    BindBuyButton();
}

void CWeaponStoreOffer::OnDestroy()
{
    // The rotation and the countdown are stopped here because the card may be destroyed while the
    // store is still open and no tab signal has stopped them.
    if (auto* glow = _glowRotator.Get())
    {
        glow->StopRotate();
    }
    if (auto* timer = _remainingTimer.Get())
    {
        timer->StopCountdown();
    }
    // The flying icon was lent to the particles' layer; it goes with the card, once it has landed.
    if (_weaponParticle)
    {
        _weaponParticle->ReleaseWhenLanded();
    }
}

} // namespace Morvik
