#pragma once

#include "platform/content/Fields.h"
#include "engine/uiwrappers/UiComponentText.h"
#include "engine/widgets/UiButton.h"
#include "game/ui/store/StoreDynamicOffer.h"
#include "game/ui/store/StoreOfferAnalyticsSender.h"
#include "game/ui/subscription/SubscriptionWeaponPreview.h"
#include "game/ui/widgets/rewards/EntityCurrencyReward.h"

namespace OrvaneEngine
{
class CUiButton;
class CUiComponentText;
class IEventBus;
class ITranslation;
} // namespace OrvaneEngine

namespace Morvik
{

class CEntityCurrencyReward;
struct CMainMenuHudTabSwitchedSignal;

/// The premium subscription's card: the currency bonus it brings, the share more of every mission's cash and the
/// subscriber's rifle for the chapter played. Nothing is bought here: its button opens the subscription's own offer
/// menu while there is one to buy.
class CStoreDynamicOfferSubscription final : public CStoreDynamicOffer
{
public:
    /// The card's own services after the ones every card takes.
    void Inject(CUser& user, CSoftCurrencyInflationHandler& inflationHandler, Tessaro::IPurchasing& purchasing,
                OrvaneEngine::ITranslation& translation, OrvaneEngine::IEventBus& eventBus);
    void Initialize() override;

    ServerData::EValueEntity EntityId() const override { return ServerData::EValueEntity::PremiumSubscription; }
    bool ShouldBeVisible() const override;

    OrvaneEngine::CUiButton& PremiumButton() const { return *_premiumButton; }
    CEntityCurrencyReward& BonusReward() const { return *_bonusReward; }

private:
    void RepaintBonuses();
    void OpenSubscriptionOffer();
    void OnTabSwitched(const CMainMenuHudTabSwitchedSignal& signal);

    Platform::CRef<OrvaneEngine::CUiButton> _premiumButton;
    Platform::CRef<CEntityCurrencyReward> _bonusReward;
    Platform::CRef<OrvaneEngine::CUiComponentText> _bonusCashText;
    Platform::CRef<CSubscriptionWeaponPreview> _subscriptionWeaponPreview;
    Platform::COptionalRef<CStoreOfferAnalyticsSender> _analyticsSender;

    Platform::CServiceRef<OrvaneEngine::ITranslation> _translation;
    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;

    AUTHORED_FIELDS(CStoreDynamicOfferSubscription, _premiumButton, _bonusReward, _bonusCashText, _subscriptionWeaponPreview,
                    _analyticsSender)
};

} // namespace Morvik
