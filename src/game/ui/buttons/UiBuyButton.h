#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/core/tasks/Task.h"
#include "platform/scene/Component.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace OrvaneEngine
{
class CAudioClip;
class CTweener;
class CUiButton;
class CUiComponentText;
class IAudioManager;
class ICtsProvider;
class ITranslation;
} // namespace OrvaneEngine

namespace ServerData
{
enum class EAdPlacement : int;
enum class EEntityModificationSource : int;
class IValueEntity;
} // namespace ServerData

namespace Tessaro
{
enum class EAdUnit : int;
}

namespace Morvik
{

class CBuyButtonHandlerFactory;
class CRewardedAdOpportunityAggregator;
struct CRewardWithVisualSource;
class CUiBuyButtonVisual;
class CUiChargeablePriceVisual;
class CUiVisibilityProbe;
class IBuyButtonHandler;
class IOffer;
enum class EGotoDataSource : int;
using Tessaro::EAdUnit;

/// The one buy button of every screen that sells, spends or rewards. The screen gives it a price or an offer; a
/// press runs the screen's click action, its condition, a click, and then the strategy the price calls for: an
/// advert, spending an owned amount, or claiming the offer. A completed purchase rings.
class CUiBuyButton final : public Platform::CComponent,
                           public OrvaneEngine::OrvaneFramework::IConstructable,
                           public OrvaneEngine::OrvaneFramework::IInitializable,
                           public OrvaneEngine::OrvaneFramework::ITickable,
                           public OrvaneEngine::OrvaneFramework::IIHaveChildFrameworkComponents
{
public:
    /// The sounds, by index.
    enum ESound : int
    {
        Click = 0,
        Refused = 1,
        Purchased = 2,
    };

    using CCondition = std::function<Platform::CTask<bool>(Platform::CCancellationToken)>;

    CUiBuyButton();
    ~CUiBuyButton() override;

    /// Without the opportunity count (a scene without adverts) no opportunities are reported; without a translation
    /// the offer's name goes without its kind.
    void Inject(CRewardedAdOpportunityAggregator* opportunityAggregator, CBuyButtonHandlerFactory& buyButtonHandlerFactory,
                OrvaneEngine::IAudioManager& audioManager, OrvaneEngine::ICtsProvider& ctsProvider,
                OrvaneEngine::ITranslation* translation);
    void Construct() override;
    void Initialize() override;
    void Tick() override;
    std::vector<OrvaneEngine::OrvaneFramework::IOrvaneFrameworkComponent*> GetChildFrameworkComponents() override;

    /// An advert price makes an ad button; any other price, or none, spends an owned amount.
    void SetPrice(std::shared_ptr<const ServerData::IValueEntity> price);
    void SetOffer(std::shared_ptr<IOffer> offer, std::vector<CRewardWithVisualSource> particleSources,
                  ServerData::EEntityModificationSource modificationSource, EGotoDataSource goToSource);
    void SetAdButton(ServerData::EAdPlacement placement, EAdUnit adUnit);
    /// The placement of a rewarded advert price, else none.
    static std::optional<ServerData::EAdPlacement> GetRewardedAdPlacementOrDefault(const ServerData::IValueEntity* price);

    void SetActionText(const std::string& text);
    /// The offer's name as the card shows it, with the markup it is drawn with; empty without a name on the card.
    std::string ShownProductName() const;
    void SetAdText(const std::string& text);
    void SetFreeText(const std::string& text);
    /// The attention pulse of a button that the screen wants noticed.
    void ToggleTween(bool enabled);
    void SetClickAction(std::function<void()> action) { _clickAction = std::move(action); }
    void SetSuccessAction(std::function<void()> action) { _successAction = std::move(action); }
    void SetFailAction(std::function<void()> action) { _failAction = std::move(action); }
    void SetCondition(CCondition condition, std::function<void()> onFail);
    /// A condition that needs no waiting.
    void SetCondition(std::function<bool()> condition, std::function<void()> onFail);
    void SetSourceDetail(const std::string& sourceDetail);
    /// Only a button that spends owned amounts offers to buy the missing currency.
    void SetBuyCurrencyAction(std::function<void()> action);

    void OnClick();
    /// A press from code, optionally without asking the condition.
    void InvokeClickAction(bool skipCondition);
    bool IsInteractable() const;
    /// On screen and pressable.
    bool IsShownToPlayer() const;

private:
    Platform::CTask<> RunClickFlow(bool skipCondition);
    static Platform::CTask<> RunHandler(std::shared_ptr<IBuyButtonHandler> handler, std::function<void()> success,
                                        std::function<void()> fail, Platform::CCancellationToken token);
    void OnPurchased();
    void PlaySound(ESound sound);

    Platform::COptionalRef<OrvaneEngine::CUiComponentText> _actionText;
    // What the card shows as the offer's name, which the payment sheet repeats: its title, or its amount followed by
    // the translation of the kind key ("100" and "Gold" under the store's gold heading).
    Platform::COptionalRef<OrvaneEngine::CUiComponentText> _productName;
    std::string _productKindKey;
    // The control and the price label are the object's own unless a layout puts the button beside them.
    Platform::COptionalRef<OrvaneEngine::CUiButton> _button;
    Platform::COptionalRef<CUiBuyButtonVisual> _visual;
    Platform::CRef<CUiChargeablePriceVisual> _chargeablePriceVisual;
    Platform::COptionalRef<OrvaneEngine::CTweener> _tweener;
    bool _enableAudio = true;
    std::vector<std::shared_ptr<OrvaneEngine::CAudioClip>> _buttonSounds;

    Platform::CServiceRef<CRewardedAdOpportunityAggregator> _opportunityAggregator;
    Platform::CServiceRef<CBuyButtonHandlerFactory> _buyButtonHandlerFactory;
    Platform::CServiceRef<OrvaneEngine::IAudioManager> _audioManager;
    Platform::CServiceRef<OrvaneEngine::ICtsProvider> _ctsProvider;
    Platform::CServiceRef<OrvaneEngine::ITranslation> _translation;

    Platform::CRef<CUiBuyButtonVisual> _buyButtonVisual;
    Platform::CRef<OrvaneEngine::CUiButton> _buyButton;
    std::unique_ptr<CUiVisibilityProbe> _visibilityProbe;

    // A press while an advert or a purchase of this button runs is ignored, so a double tap never pays twice.
    bool _flowRunning = false;
    std::function<void()> _clickAction;
    std::function<void()> _successAction;
    std::function<void()> _failAction;
    CCondition _condition;
    std::function<bool()> _syncCondition;
    std::function<void()> _failConditionAction;
    std::shared_ptr<IBuyButtonHandler> _buyButtonHandler;
    std::optional<ServerData::EAdPlacement> _rewardedAdPlacement;

    AUTHORED_FIELDS(CUiBuyButton, _actionText, _productName, _productKindKey, _button, _visual, _chargeablePriceVisual, _tweener,
                    _enableAudio, _buttonSounds)
};

} // namespace Morvik
