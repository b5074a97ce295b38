#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/core/tasks/Task.h"
#include "platform/scene/Component.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "game/ui/buttons/UiBuyButton.h"
#include "game/ui/store/StoreCategory.h"

#include <functional>
#include <memory>

namespace Platform
{
class CCancellationToken;
class CRectTransform;
} // namespace Platform

namespace OrvaneEngine
{
class CUiColorSwapper;
class CUiComponentImage;
class CUiComponentText;
class CUiSpriteSwapper;
class IEventBus;
} // namespace OrvaneEngine

namespace ServerData
{
class IValueEntity;
}

namespace Morvik
{

class CResourceConfigs;
class CSoftCurrencyInflationHandler;
class CStoreOfferAnalyticsSender;
class CUiRibbon;

/// A card of the store's currency packs: the amount a pack gives, its ribbon and its buy button, which sells the
/// offer and flies the amount from the card to the top bar. Shown amounts of soft currency follow the chapter's
/// inflation, but for packs whose amount is fixed.
class CGoldPackOffer : public Platform::CComponent, public IStoreOffer, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    static constexpr float PulseScale = 0.3f;
    static constexpr float PulseDuration = 0.4f;

    void Inject(OrvaneEngine::IEventBus& eventBus, CSoftCurrencyInflationHandler& softCurrencyInflationHandler);
    void Initialize() override;

    std::shared_ptr<IOffer> Offer() const override { return _offer; }
    void SetOffer(std::shared_ptr<IOffer> offer);
    virtual void Refresh();
    /// The card's place among the section's paid cards, from 0: the pictures of a size follow it.
    void SetViewIndex(int index) { _viewIndex = index; }
    int ViewIndex() const { return _viewIndex; }
    void SetPurchasedCallback(std::function<void()> callback) { _onPurchased = std::move(callback); }
    void SetActive(bool active);
    Platform::CTask<> PulseBuyButton(Platform::CCancellationToken token);

    /// The reward the card shows: the offer's first, through the inflation unless the pack's amount is fixed; none
    /// for an offer without rewards.
    std::shared_ptr<ServerData::IValueEntity> ShownReward() const;
    CUiBuyButton& BuyButton() const { return *_buyButton; }
    OrvaneEngine::CUiComponentText& ValueText() const;

protected:
    void ApplyOffer();

private:
    Platform::CTask<> Punch();

    Platform::CRef<CUiBuyButton> _buyButton;
    Platform::CRef<OrvaneEngine::CUiComponentText> _valueText;
    Platform::COptionalRef<CUiRibbon> _ribbon;
    Platform::CRef<Platform::CRectTransform> _particleSource;
    Platform::COptionalRef<CStoreOfferAnalyticsSender> _analyticsSender;
    /// A gold pack's picture by its size; the cash and skip-its cards pick theirs themselves.
    Platform::COptionalRef<OrvaneEngine::CUiSpriteSwapper> _pictureSwapper;
    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;
    Platform::CServiceRef<CSoftCurrencyInflationHandler> _softCurrencyInflationHandler;
    std::function<void()> _onPurchased;
    std::shared_ptr<IOffer> _offer;
    int _viewIndex = 0;

    AUTHORED_FIELDS(CGoldPackOffer, _buyButton, _valueText, _ribbon, _particleSource, _analyticsSender, _pictureSwapper)
};

/// A skip-its pack: its picture and colour go by its size.
class CSkipItsPackOffer final : public CGoldPackOffer
{
public:
    void Refresh() override;

private:
    Platform::CRef<OrvaneEngine::CUiSpriteSwapper> _spriteSwapper;
    Platform::COptionalRef<OrvaneEngine::CUiColorSwapper> _colorSwapper;

    AUTHORED_FIELDS_EXTEND(CSkipItsPackOffer, CGoldPackOffer, _spriteSwapper, _colorSwapper)
};

/// A cash pack: its picture goes by its size; the free daily cash shows its own icon.
class CSoftCurrencyPackOffer final : public CGoldPackOffer
{
public:
    void Inject(OrvaneEngine::IEventBus& eventBus, CSoftCurrencyInflationHandler& softCurrencyInflationHandler,
                const CResourceConfigs& resourceConfigs);
    void Refresh() override;

private:
    Platform::CServiceRef<const CResourceConfigs> _resourceConfigs;
    Platform::CRef<OrvaneEngine::CUiSpriteSwapper> _spriteSwapper;
    Platform::CRef<OrvaneEngine::CUiComponentImage> _entityIcon;
    std::string _overrideCashIcon;

    AUTHORED_FIELDS_EXTEND(CSoftCurrencyPackOffer, CGoldPackOffer, _spriteSwapper, _entityIcon, _overrideCashIcon)
};

} // namespace Morvik
