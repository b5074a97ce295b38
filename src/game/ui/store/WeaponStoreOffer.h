/*
 * Declares the weapon card of the store and the authored record that dresses it for one weapon.
 * The card holds a list of such records and picks one by weapon id when an offer is set; the
 * chosen title key, glow flag and particle holder are then copied into its runtime state, which
 * language changes and tab switches read later. Most decorations are optional references and are
 * tested before use, while the texts, weapon picture, flying element and buy button are used
 * without a test and must be authored.
 */
#pragma once

#include "platform/content/Fields.h"
#include "platform/ui/Color.h"
#include "engine/uiwrappers/UiComponentImage.h"
#include "engine/uiwrappers/UiComponentText.h"
#include "data/values/EValueEntity.h"
#include "data/weapons/EWeaponId.h"
#include "game/messages/economy/EconomySignals.h"
#include "game/ui/buttons/UiBuyButton.h"
#include "game/ui/particles/WeaponParticleElement.h"
#include "game/ui/store/FakePriceOfferContent.h"
#include "game/ui/store/OfferExtraRibbon.h"
#include "game/ui/store/OfferRemainingTimer.h"
#include "game/ui/store/StoreDynamicOffer.h"
#include "game/ui/store/StoreOfferAnalyticsSender.h"

#include <functional>
#include <string>
#include <vector>

namespace OrvaneEngine
{
class CUiComponentImage;
class CUiComponentText;
class CUiTextBgResizer;
class IEventBus;
class ITranslation;
} // namespace OrvaneEngine

namespace Platform
{
class CLayoutGroup;
class CObject;
} // namespace Platform

namespace ServerData
{
class CTagValueEntity;
class CWeaponsConfigBase;
} // namespace ServerData

namespace Morvik
{

class CNewGamePlusProvider;
class COfferRemainingTimer;
class CRectTransformRotator;
class CUiBuyButton;
class CUiParticlesManager;
class CWeaponParticleElement;
struct CMainMenuHudTabSwitchedSignal;

/// How the weapon card dresses for one weapon: its header, backgrounds, picture, colours, title and the glow behind it.
struct SWeaponStoreVisual
{
    // The key the card searches by; the first record with a matching id wins, so a second one for
    // the same weapon has no effect.
    ServerData::EWeaponId WeaponId = ServerData::EWeaponId::None;
    // May be empty, as may the special background below: the card then keeps the sprite it already
    // has.
    std::string HeaderTitleSprite;
    std::string SpecialBackgroundSprite;
    // When no sprite is found under this name, the weapon image is made fully transparent.
    std::string OfferWeaponSprite;
    Platform::SColor OfferColor{1, 1, 1, 1};
    // Tints the image behind the tier text, not the letters.
    Platform::SColor TierBgTextColor{1, 1, 1, 1};
    // Kept by the card after painting, so the title can be translated again when the language
    // changes.
    std::string TitleLocalizationKey;
    bool UseStarGlow = false;
    // Lit when this weapon is painted. The holders of all records are switched off first, so one
    // weapon's particles do not stay on under another.
    Platform::COptionalRef<Platform::CObject> ParticleHolder;

    AUTHORED_FIELDS(SWeaponStoreVisual, WeaponId, HeaderTitleSprite, SpecialBackgroundSprite, OfferWeaponSprite, OfferColor,
                    TierBgTextColor, TitleLocalizationKey, UseStarGlow, ParticleHolder)
};

/// A rifle sold for real money with a few currencies: the tiers it is good for, the price struck through, how much
/// more it is worth, and a countdown that starts over. Bought, the rifle's picture flies to the armory tab.
class CWeaponStoreOffer final : public CStoreDynamicOffer
{
public:
    // A factor on the picture's own scale, not an absolute size: a picture resting at 0.5 grows to
    // 0.6.
    static constexpr float PulseScale = 1.2f;
    static constexpr float PulseDuration = 0.2f;

    /// The card's own services after the ones every card takes. Without the particles' layer (a scene that has
    /// none) the flying picture stays in the card.
    void Inject(CUser& user, CSoftCurrencyInflationHandler& inflationHandler, Tessaro::IPurchasing& purchasing,
                CUiParticlesManager* particlesManager, CNewGamePlusProvider& newGamePlus,
                const ServerData::CWeaponsConfigBase& weaponsConfig, OrvaneEngine::ITranslation& translation,
                OrvaneEngine::IEventBus& eventBus);
    void Initialize() override;

    // None until a weapon reward has matched both a config and a visual. WeaponId is set one step
    // earlier, as soon as the config is found.
    ServerData::EValueEntity EntityId() const override { return _entityId; }
    ServerData::EWeaponId WeaponId() const { return _weaponId; }
    bool ShouldBeVisible() const override;
    void SetOffer(std::shared_ptr<IOffer> offer) override;
    void PulseOfferReward() override;
    /// Lights the rifle's glow and particles, or puts them out, for a card shown outside the store tab.
    void TryActiveParticles(bool active);
    /// Runs after a purchase, once the flight has started.
    void SetPurchasedAction(std::function<void()> action) { _onPurchasedAction = std::move(action); }

    CUiBuyButton& BuyButton() const { return *_buyButton; }
    // The currency rows as last drawn, in the form the buy button receives them. The list is
    // replaced on each redraw, so do not keep references to its elements.
    const std::vector<CRewardWithVisualSource>& FlyingRewards() const { return _rewardWithVisualSources; }
    OrvaneEngine::CUiComponentText& TierText() const { return *_tierText; }
    CWeaponParticleElement& WeaponParticle() const { return *_weaponParticle; }
    // Null when the card has no countdown authored.
    COfferRemainingTimer* RemainingTimer() const;

protected:
    void OnDestroy() override;

private:
    void RepaintWeapon(const ServerData::CTagValueEntity& weapon);
    void RepaintTitle();
    void RepaintTiers();
    // Call BindBuyButton afterwards, or the button is left with the sources of the previous draw.
    void RepaintRewards(const std::vector<std::shared_ptr<ServerData::IValueEntity>>& rewards);
    std::vector<std::shared_ptr<ServerData::IValueEntity>> ConsumableRewards() const;
    void BindBuyButton();
    void OnPurchased();
    void OnTabSwitched(const CMainMenuHudTabSwitchedSignal& signal);
    void OnStoreOpened();
    // Looks for the store content among the card's parents; a card outside a store counts as not
    // on show.
    bool IsStoreOnShow() const;
    // Switches the glow's rotation, the currency layout and the countdown together; the particle
    // holders are handled by the callers.
    void SetStoreShown(bool shown);

    Platform::CRef<OrvaneEngine::CUiComponentText> _tierText;
    Platform::CRef<OrvaneEngine::CUiComponentText> _titleText;
    Platform::COptionalRef<OrvaneEngine::CUiTextBgResizer> _titleTextBgResizer;
    Platform::COptionalRef<OrvaneEngine::CUiTextBgResizer> _tierTextBgResizer;
    Platform::COptionalRef<OrvaneEngine::CUiComponentImage> _titleImage;
    Platform::COptionalRef<OrvaneEngine::CUiComponentImage> _solidBackground;
    Platform::COptionalRef<OrvaneEngine::CUiComponentImage> _specialBackground;
    Platform::COptionalRef<OrvaneEngine::CUiComponentImage> _tierBackground;
    Platform::CRef<OrvaneEngine::CUiComponentImage> _weaponImage;
    Platform::CRef<CWeaponParticleElement> _weaponParticle;
    // One record per weapon the card can dress for; an offer for a weapon missing here logs an
    // error and keeps the previous look.
    std::vector<SWeaponStoreVisual> _visuals;
    Platform::COptionalRef<Platform::CLayoutGroup> _currenciesLayoutGroup;
    std::vector<Platform::CRef<CEntityCurrencyReward>> _currencies;
    Platform::COptionalRef<COfferExtraRibbon> _extraRibbon;
    Platform::COptionalRef<CFakePriceOfferContent> _fakePrice;
    Platform::CRef<CUiBuyButton> _buyButton;
    Platform::COptionalRef<CStoreOfferAnalyticsSender> _analyticsSender;
    Platform::COptionalRef<CRectTransformRotator> _glowRotator;
    Platform::COptionalRef<COfferRemainingTimer> _remainingTimer;
    Platform::COptionalRef<Platform::CObject> _particleHolder;

    // Empty in a scene without the layer, unlike the service references below, which Inject fills
    // from references.
    Platform::CRef<CUiParticlesManager> _particlesManager;
    Platform::CServiceRef<CNewGamePlusProvider> _newGamePlus;
    Platform::CServiceRef<const ServerData::CWeaponsConfigBase> _weaponsConfig;
    Platform::CServiceRef<OrvaneEngine::ITranslation> _translation;
    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;

    std::vector<CRewardWithVisualSource> _rewardWithVisualSources;
    // The chosen record's holder, or empty when that weapon has none.
    Platform::CRef<Platform::CObject> _currentParticleHolder;
    ServerData::EValueEntity _entityId = ServerData::EValueEntity::None;
    ServerData::EWeaponId _weaponId = ServerData::EWeaponId::None;
    // Optional; an empty function is skipped after a purchase.
    std::function<void()> _onPurchasedAction;
    std::string _titleLocalizationKey;
    bool _useStarGlow = false;

    // Lists the members filled from authored content. The services and the state taken from the
    // current offer are left out, since Inject and SetOffer provide them at run time.
    AUTHORED_FIELDS(CWeaponStoreOffer, _tierText, _titleText, _titleTextBgResizer, _tierTextBgResizer, _titleImage, _solidBackground,
                    _specialBackground, _tierBackground, _weaponImage, _weaponParticle, _visuals, _currenciesLayoutGroup, _currencies,
                    _extraRibbon, _fakePrice, _buyButton, _analyticsSender, _glowRotator, _remainingTimer, _particleHolder)
};

} // namespace Morvik
