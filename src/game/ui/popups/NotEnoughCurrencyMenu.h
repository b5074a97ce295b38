#pragma once

#include "platform/core/lifetime/ServiceRef.h"
#include "game/ui/buttons/UiBuyButton.h"
#include "game/ui/menus/MorvikMenu.h"

#include <functional>
#include <memory>

namespace OrvaneEngine
{
class ITranslation;
}

namespace ServerData
{
class CConsumableValueEntity;
class IValueEntity;
} // namespace ServerData

namespace Morvik
{

class CResourceConfigs;
class CSoftCurrencyInflationHandler;
class CUser;
class IRemoteConfig;
class ITutorialManager;

/// Opens when a soft-currency price cannot be paid: shows the shortfall and offers to buy exactly that much with
/// hard currency, or one mission's cash for a rewarded advert. The store and the map's grinding missions are further
/// ways to earn it.
class CNotEnoughCurrencyMenu final : public CMorvikMenu<CNotEnoughCurrencyMenu>
{
public:
    void Inject(OrvaneEngine::CEventSystem& eventSystem, OrvaneEngine::IMenuManager& menuManager, OrvaneEngine::IEventBus& eventBus,
                OrvaneEngine::IAudioManager& audioManager, OrvaneEngine::ICtsProvider& ctsProvider, IMarkersManager* markersManager,
                CPlayerTopBar* playerTopBar, CSoftCurrencyInflationHandler& inflation, CUser& user, CResourceConfigs& resourceConfigs,
                ITutorialManager& tutorialManager, IRemoteConfig& remoteConfig, OrvaneEngine::ITranslation& translation);

    EMenuId MenuId() const override { return EMenuId::NotEnoughCurrency; }
    void Initialize() override;
    void OnMenuOpenStart() override;
    void OnMenuOpenEnd() override;

    /// The full price that could not be paid; set right before the menu opens.
    void SetRequiredCurrency(std::shared_ptr<ServerData::IValueEntity> totalCurrencyRequired);
    /// Run after the missing currency was bought (not after an advert).
    void SetBuyCurrencyAction(std::function<void()> action) { _onBuyCurrency = std::move(action); }

    /// The soft currency still missing from the required price.
    std::shared_ptr<ServerData::CConsumableValueEntity> MissingCurrency() const;
    /// What the missing currency costs in hard currency, at least 1. Only soft currency can be bought.
    std::shared_ptr<ServerData::CConsumableValueEntity> GetPrice() const;
    /// One normal mission's soft currency at the player's furthest campaign mission: the advert's reward.
    std::shared_ptr<ServerData::CConsumableValueEntity> GetCurrentMissionReward() const;
    /// The hard-currency price for a missing amount at an inflation multiplier.
    static int HardPriceOf(int missingSoft, float multiplier);

private:
    void SendPlayerToShop();
    void SendPlayerToDefendMission();
    void GivePlayerCurrency();
    void AddRewardedVideoCurrency();
    void Grant(const std::shared_ptr<ServerData::CConsumableValueEntity>& amount);

    Platform::CRef<OrvaneEngine::CUiComponentText> _missingCurrencyText;
    Platform::CRef<Platform::CRectTransform> _missingCurrencyIconTransform;
    Platform::CRef<OrvaneEngine::CUiComponentText> _infoText;
    Platform::CRef<CUiBuyButton> _buyButton;
    Platform::CRef<CUiBuyButton> _adsButton;
    Platform::CRef<OrvaneEngine::CUiButton> _shopButton;
    Platform::CRef<OrvaneEngine::CUiButton> _missionButton;
    Platform::CRef<OrvaneEngine::CUiComponentText> _shopButtonText;

    std::shared_ptr<ServerData::CConsumableValueEntity> _totalCurrencyRequired;
    std::function<void()> _onBuyCurrency;

    Platform::CServiceRef<CSoftCurrencyInflationHandler> _inflation;
    Platform::CServiceRef<CUser> _user;
    Platform::CServiceRef<CResourceConfigs> _resourceConfigs;
    Platform::CServiceRef<ITutorialManager> _tutorialManager;
    Platform::CServiceRef<IRemoteConfig> _remoteConfig;
    Platform::CServiceRef<OrvaneEngine::ITranslation> _translation;

    AUTHORED_FIELDS_EXTEND(CNotEnoughCurrencyMenu, CMorvikMenuCore, _missingCurrencyText, _missingCurrencyIconTransform, _infoText,
                           _buyButton, _adsButton, _shopButton, _missionButton, _shopButtonText)
};

} // namespace Morvik
